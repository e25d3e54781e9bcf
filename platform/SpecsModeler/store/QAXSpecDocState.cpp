/*
 * Attaches the modeler's state to a document as its content and answers lookups by identifier.
 * Features are held as plain pointers, while each listed container carries one reference, given
 * back by ForgetContainer or DiscardAll. Registering a feature or adding a container also moves
 * the next identifier past the one seen.
 */
#include "QAXSpecDocState.h"

#include <algorithm>

#include "QAXDocument.h"
#include "QAXSpecContainer.h"
#include "QAXSpecFeature.h"
#include "QAXSpecRemoval.h"

QAXSpecDocState::~QAXSpecDocState() {
  DiscardAll();
}

QAXSpecDocState& QAXSpecDocState::Of(QAXDocument* iDocument) {
  if (QAXSpecDocState* state = Find(iDocument))
    return *state;
  auto state = std::make_unique<QAXSpecDocState>();
  // Taken before the move, which leaves the unique_ptr null.
  QAXSpecDocState* raw = state.get();
  iDocument->SetContent(std::move(state));
  return *raw;
}

QAXSpecDocState* QAXSpecDocState::Find(QAXDocument* iDocument) {
  return iDocument ? dynamic_cast<QAXSpecDocState*>(iDocument->GetContent()) : nullptr;
}

void QAXSpecDocState::Register(QAXSpecFeature* iFeature) {
  const int64_t id = iFeature->Id();
  if (uint64_t(id) == _byId.size() && id >= 0) { // the next one, as features mostly come
    _byId.push_back(iFeature);
    SeenFeatureId(id);
    return;
  }
  // Bounds the memory one stray identifier can cost: with an empty table, 65535 grows it to 65536
  // slots, while 65536 goes to the map.
  if (id >= 0 && uint64_t(id) < 2 * uint64_t(_byId.size()) + 65536) {
    if (uint64_t(id) >= _byId.size())
      _byId.resize(size_t(id) + 1, nullptr);
    _byId[size_t(id)] = iFeature;
  } else {
    _farIds[id] = iFeature;
  }
  SeenFeatureId(id);
}

void QAXSpecDocState::Unregister(QAXSpecFeature* iFeature) {
  const int64_t id = iFeature->Id();
  // The slot is cleared only if it still holds this feature, so another registered since under the
  // same identifier stays findable.
  if (id >= 0 && uint64_t(id) < _byId.size() && _byId[size_t(id)] == iFeature) {
    _byId[size_t(id)] = nullptr;
    return;
  }
  auto it = _farIds.find(id);
  if (it != _farIds.end() && it->second == iFeature)
    _farIds.erase(it);
}

QAXSpecFeature* QAXSpecDocState::FindFarFeature(int64_t iId) const {
  if (_farIds.empty())
    return nullptr;
  auto it = _farIds.find(iId);
  return it == _farIds.end() ? nullptr : it->second;
}

void QAXSpecDocState::AddContainer(QAXSpecContainer* iContainer) {
  _containers.push_back(iContainer);
  SeenContainerId(iContainer->Id());
}

QAXSpecContainer* QAXSpecDocState::FindContainer(int64_t iId) const {
  for (QAXSpecContainer* c : _containers)
    if (c->Id() == iId)
      return c;
  return nullptr;
}

void QAXSpecDocState::ForgetContainer(QAXSpecContainer* iContainer) {
  auto it = std::find(_containers.begin(), _containers.end(), iContainer);
  if (it == _containers.end())
    return;
  // Only a listed container is released, so a second call does not give the reference back twice.
  _containers.erase(it);
  iContainer->Release();
}

void QAXSpecDocState::DiscardAll() {
  std::vector<QAXSpecContainer*> containers;
  // Emptied first, so calls made back during the discard find no container here, and a repeated
  // DiscardAll has nothing to release.
  containers.swap(_containers);
  // Every feature goes: none is detached from the others first.
  _byId.clear();
  _farIds.clear();
  for (QAXSpecContainer* c : containers)
    c->Discard();
  // Released only once all are discarded, the last added first.
  for (auto it = containers.rbegin(); it != containers.rend(); ++it)
    (*it)->Release();
}
