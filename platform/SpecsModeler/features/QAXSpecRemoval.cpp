/*
 * Removes features in two phases: the whole set is gathered and checked first, then taken apart,
 * so a refusal leaves the model untouched. Every feature of the set is detached before the first
 * is unregistered and marked dead, so no step meets a half-removed neighbour. Membership in the
 * set decides which ties need repair: those to outside features are cleaned, those between members
 * mostly skipped. Removing a container uses the same path with all its members as the set.
 */
#include "QAXSpecRemoval.h"

#include <unordered_set>

#include "QAXCompoundContainer.h"
#include "QAXDocument.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"

namespace qax::spec {

namespace {

using Set = std::unordered_set<const QAXSpecFeature*>;

// Walks with an explicit stack, so deep trees do not use up the call stack. Children are pushed in
// reverse: if A holds B and C, and B holds D, the result is A, B, D, C. The seen set lists a
// shared component once and ends cycles.
void Collect(QAXSpecFeature* iFeature, std::vector<QAXSpecFeature*>& ioOut, Set& ioSeen) {
  std::vector<QAXSpecFeature*> stack{iFeature};
  while (!stack.empty()) {
    QAXSpecFeature* f = stack.back();
    stack.pop_back();
    if (!ioSeen.insert(f).second)
      continue;
    ioOut.push_back(f);
    std::vector<QAXSpecFeature*> children;
    for (const LocalValue& v : f->Values().All()) {
      // Only attributes holding components are followed; a feature merely pointed at or linked to
      // does not go with its owner.
      const QAXSpecAttrKeyImpl* key = f->FindKey(v.attr);
      if (!key || !key->HoldsComponents())
        continue;
      if (QAXSpecFeature* c = FeatureOf(v.single))
        children.push_back(c);
      for (const Element& e : v.items)
        if (QAXSpecFeature* c = FeatureOf(e))
          children.push_back(c);
    }
    // Depth first, in value order.
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

// Takes every occurrence of iTarget out of iFrom's local value of iAttr.
void DropPointer(QAXSpecFeature* iFrom, int iAttr, const QAXSpecFeature* iTarget) {
  // The same pointing feature may be handled more than once; by then the value may already be
  // gone.
  LocalValue* v = iFrom->Values().Find(iAttr);
  if (!v)
    return;
  if (FeatureOf(v->single) == iTarget) {
    iFrom->Values().Erase(iAttr);
    return;
  }
  v->items.erase_if([&](const Element& e) { return FeatureOf(e) == iTarget; });
}

void Detach(QAXSpecFeature* iFeature, const Set& iSet) {
  for (const LocalValue& v : iFeature->Values().All()) {
    const QAXSpecAttrKeyImpl* key = iFeature->FindKey(v.attr);
    // Must run before Clear, since the values say which features still record this one as pointing
    // at them.
    UnpointValue(iFeature, v, key && key->ValueKind() == QAXSpecKindLink);
  }
  iFeature->Values().Clear();
  // The list is taken out of the feature before the loop, which edits the values of the pointing
  // features.
  const std::vector<QAXSpecFeature::Pointing> pointing = iFeature->TakePointedBy();
  for (const QAXSpecFeature::Pointing& p : pointing) {
    // A link keeps its name and reads as unresolved.
    if (p.link || iSet.count(p.from))
      continue;
    DropPointer(p.from, p.attr, iFeature);
    // The father of the removed feature is left out here because RemoveSet stamps it once, at its
    // end.
    if (p.from != iFeature->Father())
      Stamp(p.from);
  }
  iFeature->SetReference(nullptr);
  // RemoveFeature never gets here with an outside instance, as CanRemove refuses it. Empty makes
  // no such check, so instances living in other containers are cut loose at this point.
  for (QAXSpecFeature* i : iFeature->TakeInstances())
    if (!iSet.count(i))
      i->DropReferenceOfRemoved(); // an instance outside reads nothing from it any more
  iFeature->SetFather(nullptr, 0);
}

} // namespace

void CollectRemoved(QAXSpecFeature* iFeature, std::vector<QAXSpecFeature*>& ioSet) {
  // Seeded with what ioSet already holds, so repeated calls can build one set without duplicates.
  Set seen(ioSet.begin(), ioSet.end());
  Collect(iFeature, ioSet, seen);
}

bool CanRemove(const std::vector<QAXSpecFeature*>& iSet) {
  Set set(iSet.begin(), iSet.end());
  for (const QAXSpecFeature* f : iSet)
    for (const QAXSpecFeature* i : f->Instances())
      if (!set.count(i))
        return false;
  return true;
}

void RemoveSet(const std::vector<QAXSpecFeature*>& iSet, QAXSpecFeature* iFirst, bool iNotify) {
  if (iSet.empty())
    return;
  // Sent while the feature still has its father, values and container, so that receivers can read
  // them.
  if (iNotify && iFirst)
    AboutToRemove(iFirst);
  // Father and document are read now because Detach clears the father and the members then leave
  // their container.
  QAXSpecFeature* father = iFirst ? iFirst->Father() : nullptr;
  QAXDocument* doc = iSet.front()->Document();
  Set set(iSet.begin(), iSet.end());
  // References within the set go without searching the long instance lists one by one.
  for (QAXSpecFeature* f : iSet)
    if (f->Reference() && set.count(f->Reference()))
      f->DropReferenceOfRemoved();
  for (QAXSpecFeature* f : iSet)
    Detach(f, set);
  QAXSpecDocState* state = doc ? QAXSpecDocState::Find(doc) : nullptr;
  for (QAXSpecFeature* f : iSet) {
    QAXSpecContainer* container = f->Container();
    if (state)
      state->Unregister(f);
    f->AddRef(); // the container's release must not end it before it is marked dead
    if (container)
      container->RemoveMember(f);
    f->MarkDead();
    f->Release();
  }
  if (father && !father->IsDead())
    Stamp(father);
  if (doc && !doc->IsLoading())
    doc->MarkChanged();
}

HRESULT RemoveFeature(QAXSpecFeature* iFeature) {
  if (!iFeature || iFeature->IsDead() || iFeature->IsCatalogStartUp() || !iFeature->Container())
    return E_FAIL;
  std::vector<QAXSpecFeature*> set;
  CollectRemoved(iFeature, set);
  if (!CanRemove(set))
    return E_FAIL;
  RemoveSet(set, iFeature, true);
  return S_OK;
}

namespace {
// Copies the members first, since removing one changes the chain being walked. With no first
// feature, RemoveSet neither notifies nor stamps a father.
void Empty(QAXSpecContainer* iContainer) {
  std::vector<QAXSpecFeature*> members;
  members.reserve(iContainer->MemberCount());
  for (QAXSpecFeature* f = iContainer->FirstMember(); f; f = f->NextMember())
    members.push_back(f);
  RemoveSet(members, nullptr, false);
}
} // namespace

HRESULT RemoveContainer(QAXSpecContainer* iContainer) {
  if (!iContainer || iContainer->IsDead())
    return E_FAIL;
  QAXDocument* doc = iContainer->Document();
  Empty(iContainer);
  // Keeps the container alive through its release by the compound until MarkDead has run.
  iContainer->AddRef();
  if (doc->Compound())
    doc->Compound()->RemoveMember(iContainer);
  QAXSpecDocState::Of(doc).ForgetContainer(iContainer);
  iContainer->MarkDead();
  iContainer->Release();
  // Needed for a container without members too, where RemoveSet returns before marking the
  // document.
  doc->MarkChanged();
  return S_OK;
}

} // namespace qax::spec
