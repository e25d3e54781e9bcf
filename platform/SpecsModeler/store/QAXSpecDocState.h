// What the feature modeler keeps for one document (platform internal): every container (one
// reference each, those of unknown type included, which the compound container does not list),
// the live features by persistent identifier, and the next identifiers to give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "QAXDocContent.h"

class QAXDocument;
class QAXSpecContainer;
class QAXSpecFeature;

class QAXSpecDocState : public QAXDocContent {
public:
  ~QAXSpecDocState() override;

  // The state of the document, made on first use.
  static QAXSpecDocState& Of(QAXDocument* iDocument);
  // The state when made, else null.
  static QAXSpecDocState* Find(QAXDocument* iDocument);

  int64_t NewFeatureId() { return _nextFeatureId++; }
  int64_t NewContainerId() { return _nextContainerId++; }
  void SeenFeatureId(int64_t iId) {
    if (iId >= _nextFeatureId)
      _nextFeatureId = iId + 1;
  }
  void SeenContainerId(int64_t iId) {
    if (iId >= _nextContainerId)
      _nextContainerId = iId + 1;
  }

  void Register(QAXSpecFeature* iFeature);
  // The same, its identifier given: a loaded feature's is nearly always the next one.
  void Register(QAXSpecFeature* iFeature, int64_t iId) {
    if (uint64_t(iId) == _byId.size()) {
      _byId.push_back(iFeature);
      SeenFeatureId(iId);
      return;
    }
    Register(iFeature);
  }
  // True when iId is the one after those the table holds: no feature has it yet.
  bool IsNextId(int64_t iId) const { return uint64_t(iId) == _byId.size() && _farIds.empty(); }
  void Unregister(QAXSpecFeature* iFeature);
  // Asked several times for every feature a document loads: the table's answer made inline.
  [[gnu::always_inline]] QAXSpecFeature* FindFeature(int64_t iId) const {
    if (uint64_t(iId) < _byId.size() && _byId[std::size_t(iId)])
      return _byId[std::size_t(iId)];
    return _farIds.empty() ? nullptr : FindFarFeature(iId); // a load asks for each new one
  }

  // Takes over a reference on the container.
  void AddContainer(QAXSpecContainer* iContainer);
  const std::vector<QAXSpecContainer*>& Containers() const { return _containers; }
  QAXSpecContainer* FindContainer(int64_t iId) const;
  // Forgets a removed container and releases it.
  void ForgetContainer(QAXSpecContainer* iContainer);
  // Every container removed with its members, in bulk (the document is going).
  void DiscardAll();

private:
  QAXSpecFeature* FindFarFeature(int64_t iId) const;

  int64_t _nextFeatureId = 1;
  int64_t _nextContainerId = 1;
  // Identifiers are given one after the other: a table by identifier, and a map for the rare
  // identifier far beyond the others (a document written by another tool).
  std::vector<QAXSpecFeature*> _byId;
  std::unordered_map<int64_t, QAXSpecFeature*> _farIds;
  std::vector<QAXSpecContainer*> _containers;
};
