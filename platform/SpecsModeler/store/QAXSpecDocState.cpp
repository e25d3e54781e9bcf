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
  QAXSpecDocState* raw = state.get();
  iDocument->SetContent(std::move(state));
  return *raw;
}

QAXSpecDocState* QAXSpecDocState::Find(QAXDocument* iDocument) {
  return iDocument ? dynamic_cast<QAXSpecDocState*>(iDocument->GetContent()) : nullptr;
}

void QAXSpecDocState::Register(QAXSpecFeature* iFeature) {
  _features[iFeature->Id()] = iFeature;
  SeenFeatureId(iFeature->Id());
}

void QAXSpecDocState::Unregister(QAXSpecFeature* iFeature) {
  auto it = _features.find(iFeature->Id());
  if (it != _features.end() && it->second == iFeature)
    _features.erase(it);
}

QAXSpecFeature* QAXSpecDocState::FindFeature(int64_t iId) const {
  auto it = _features.find(iId);
  return it == _features.end() ? nullptr : it->second;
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
  _containers.erase(it);
  iContainer->Release();
}

void QAXSpecDocState::DiscardAll() {
  std::vector<QAXSpecContainer*> containers;
  containers.swap(_containers);
  // Every feature goes: none is detached from the others first.
  _features.clear();
  for (QAXSpecContainer* c : containers)
    c->Discard();
  for (auto it = containers.rbegin(); it != containers.rend(); ++it)
    (*it)->Release();
  _features.clear();
}
