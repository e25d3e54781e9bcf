// A document as the store's stream (platform internal): the header holds its properties and
// preview, every container with the catalogs opened in it and the definition of every start-up
// its features use (and their super start-ups); then every feature with its local values, one at
// a time, in container and member order. Links are written as link names, never resolved.
#pragma once

#include <set>
#include <unordered_set>
#include <string>
#include <utility>

#include "QAXSpecDocImage.h"
#include "QAXSpecDocStream.h"

class QAXDocument;
class QAXSpecContainer;
class QAXSpecFeature;
struct QAXSpecStartUpData;

namespace qax::spec {

class DocumentSource : public QAXSpecDocSource {
public:
  explicit DocumentSource(QAXDocument* iDocument);

  const QAXSpecDocImage& Header() override { return _header; }
  const QAXSpecDocImage::Feature* Next() override;

private:
  void UseStartUp(const QAXSpecFeature* iStartUp);

  QAXSpecDocImage _header;
  QAXSpecDocImage::Feature _feature;
  std::unordered_set<const void*> _dataSeen;
  std::set<std::pair<std::string, std::string>> _startUpsSeen;
  std::vector<QAXSpecContainer*> _containers;
  size_t _container = 0;
  QAXSpecFeature* _next = nullptr;
  const QAXSpecStartUpData* _lastData = nullptr; // whose texts _feature holds
};

} // namespace qax::spec
