#include "QAXSpecInstances.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"
#include "QAXSpecRemoval.h"

namespace qax::spec {

namespace {

struct ComponentValue {
  int attr;
  bool isList;
  std::vector<QAXSpecFeature*> components;
};

// The component values iFeature holds itself, in attribute order.
std::vector<ComponentValue> ComponentsOf(QAXSpecFeature* iFeature) {
  std::vector<ComponentValue> out;
  for (const LocalValue& v : iFeature->Values().All()) {
    const QAXSpecAttrKeyImpl* key = iFeature->FindKey(v.attr);
    if (!key || !key->HoldsComponents())
      continue;
    ComponentValue c{v.attr, v.isList, {}};
    c.components.reserve(v.items.size() + 1);
    if (QAXSpecFeature* f = FeatureOf(v.single))
      c.components.push_back(f);
    for (const Element& e : v.items)
      if (QAXSpecFeature* f = FeatureOf(e))
        c.components.push_back(f);
    out.push_back(std::move(c));
  }
  return out;
}

// The most entries an instance's value table is made for before it valuates them.
constexpr size_t kReservedMost = 8;

// NewFeature with the state of the container's document at hand: an instance's components are
// made in its own document. iNow: an instance and its components are stamped with one reading of
// the clock.
QAXSpecFeature* MakeFeature(QAXSpecDocState& ioState, QAXSpecContainer* iContainer,
                            QAXSpecFeature* iStartUp, std::u16string_view iName, int64_t iNow) {
  auto* f = new QAXSpecFeature(iContainer, ioState.NewFeatureId(), iName, iStartUp);
  f->SetStamps(iNow, iNow);
  iContainer->AddMember(f);
  ioState.Register(f);
  return f;
}

// An instance of iReference, its last, made the same way.
QAXSpecFeature* MakeInstance(QAXSpecDocState& ioState, QAXSpecContainer* iContainer,
                             QAXSpecFeature* iReference, std::u16string_view iName, int64_t iNow) {
  const int64_t k = iReference->NextInstanceNumber();
  auto* f = new QAXSpecFeature(iContainer, ioState.NewFeatureId(), iReference, k, iName);
  f->SetStamps(iNow, iNow);
  iContainer->AddMember(f);
  ioState.Register(f);
  return f;
}

// iForCaller: one reference more for the caller (a component's copy needs none: its container
// keeps it).
QAXSpecFeature* InstantiateIn(QAXSpecDocState& ioState, QAXSpecFeature* iReference,
                              std::u16string_view iName, QAXSpecContainer* iContainer, bool iNotify,
                              bool iForCaller, int64_t iNow);

// An instance of iComponent made a component of iOwner in iAttr (no notification).
QAXSpecFeature* CopyComponent(QAXSpecDocState& ioState, QAXSpecFeature* iComponent,
                              QAXSpecFeature* iOwner, int iAttr, int64_t iNow) {
  QAXSpecFeature* copy = InstantiateIn(ioState, iComponent, std::u16string_view(),
                                       iOwner->Container(), false, false, iNow);
  copy->SetFather(iOwner, iAttr);
  return copy;
}

QAXSpecFeature* CopyComponent(QAXSpecFeature* iComponent, QAXSpecFeature* iOwner, int iAttr) {
  return CopyComponent(QAXSpecDocState::Of(iOwner->Container()->Document()), iComponent, iOwner,
                       iAttr, Now());
}

QAXSpecFeature* InstantiateIn(QAXSpecDocState& ioState, QAXSpecFeature* iReference,
                              std::u16string_view iName, QAXSpecContainer* iContainer, bool iNotify,
                              bool iForCaller, int64_t iNow) {
  QAXSpecFeature* f = nullptr;
  if (iReference->IsCatalogStartUp()) {
    f = MakeFeature(ioState, iContainer, iReference, iName, iNow);
  } else {
    // An instance mostly comes to valuate as many attributes as the one made before it (a build's
    // descriptions all get the same values): its table is made that large at once rather than
    // grown one entry at a time.
    const QAXSpecFeature* last = iReference->LastInstance();
    f = MakeInstance(ioState, iContainer, iReference, iName, iNow);
    if (last)
      f->Values().Reserve(std::min<size_t>(last->Values().All().size(), kReservedMost));
    // The reference's component values, read in place: copying its components changes none of
    // its own values.
    for (const LocalValue& r : iReference->Values().All()) {
      // A number, text or octets is no component value: its key is not looked up.
      if (!r.isList && r.single.index() != 0 && !std::holds_alternative<QAXSpecFeature*>(r.single))
        continue;
      const QAXSpecAttrKeyImpl* key = iReference->FindKey(r.attr);
      if (!key || !key->HoldsComponents())
        continue;
      QAXSpecFeature* single = FeatureOf(r.single);
      std::size_t count = single ? 1 : 0;
      for (const Element& e : r.items)
        count += FeatureOf(e) ? 1 : 0;
      // Made as the list they become, not as a vector copied into one.
      ElementList copies;
      copies.reserve(count);
      if (single)
        copies.emplace_back(CopyComponent(ioState, single, f, r.attr, iNow));
      for (const Element& e : r.items)
        if (QAXSpecFeature* component = FeatureOf(e))
          copies.emplace_back(CopyComponent(ioState, component, f, r.attr, iNow));
      const int attr = r.attr;
      const bool isList = r.isList;
      LocalValue& v = f->Values().Ensure(attr, isList);
      if (isList)
        v.items = std::move(copies);
      else if (!copies.empty())
        v.single = copies[0];
      if (isList)
        for (const Element& e : v.items)
          Point(f, attr, FeatureOf(e));
      else
        Point(f, attr, FeatureOf(v.single));
    }
  }
  if (iForCaller)
    f->AddRef();
  if (iNotify)
    Created(f);
  else
    Stamp(f);
  return f;
}

} // namespace

QAXSpecFeature* NewFeature(QAXSpecContainer* iContainer, QAXSpecFeature* iStartUp,
                           const QAXUnicodeString& iName) {
  return NewFeature(iContainer, iStartUp, std::u16string_view(iName.Units()));
}

QAXSpecFeature* NewFeature(QAXSpecContainer* iContainer, QAXSpecFeature* iStartUp,
                           std::u16string_view iName) {
  return MakeFeature(QAXSpecDocState::Of(iContainer->Document()), iContainer, iStartUp, iName,
                     Now());
}

QAXSpecFeature* Instantiate(QAXSpecFeature* iReference, const QAXUnicodeString& iName,
                            QAXSpecContainer* iContainer, bool iNotify) {
  if (!iReference || iReference->IsDead() || !iContainer || iContainer->IsDead())
    return nullptr;
  return InstantiateIn(QAXSpecDocState::Of(iContainer->Document()), iReference,
                       std::u16string_view(iName.Units()), iContainer, iNotify, true, Now());
}

void PropagateAppend(QAXSpecFeature* iOwner, int iAttr, QAXSpecFeature* iComponent) {
  if (!iOwner->HasInstances())
    return; // most owners have none: no list made
  const std::vector<QAXSpecFeature*> instances = iOwner->Instances();
  for (QAXSpecFeature* j : instances) {
    const QAXSpecAttrKeyImpl* key = j->FindKey(iAttr);
    if (!key || !key->IsList())
      continue;
    QAXSpecFeature* copy = CopyComponent(iComponent, j, iAttr);
    LocalList(j, key).items.emplace_back(copy);
    Point(j, iAttr, copy);
    ComponentAdded(j, copy);
    PropagateAppend(j, iAttr, copy);
  }
}

void PropagateSingle(QAXSpecFeature* iOwner, int iAttr, QAXSpecFeature* iComponent) {
  if (!iOwner->HasInstances())
    return; // most owners have none: no list made
  const std::vector<QAXSpecFeature*> instances = iOwner->Instances();
  for (QAXSpecFeature* j : instances) {
    if (j->Values().Find(iAttr))
      continue; // it has set its own
    QAXSpecFeature* copy = CopyComponent(iComponent, j, iAttr);
    j->Values().Ensure(iAttr, false).single = copy;
    Point(j, iAttr, copy);
    ComponentAdded(j, copy);
    PropagateSingle(j, iAttr, copy);
  }
}

void ListAllInstances(QAXSpecFeature* iFeature, std::vector<QAXSpecFeature*>& oInstances) {
  for (QAXSpecFeature* i : iFeature->Instances()) {
    oInstances.push_back(i);
    ListAllInstances(i, oInstances);
  }
}

QAXUnicodeString CutName(const QAXUnicodeString& iName) {
  QAXUnicodeString name = iName;
  for (;;) {
    const std::u16string& u = name.Units();
    size_t end = u.size();
    size_t i = end;
    while (i > 0 && u[i - 1] >= u'0' && u[i - 1] <= u'9')
      --i;
    if (i == end || i == 0 || u[i - 1] != u'.')
      return name;
    name = QAXUnicodeString(u.substr(0, i - 1));
  }
}

HRESULT ChangeReference(QAXSpecFeature* iInstance, QAXSpecFeature* iReference, bool iPlug) {
  if (!iInstance || !iReference || iInstance->IsDead() || iReference->IsDead() ||
      iReference->IsCatalogStartUp() || iInstance->Document() != iReference->Document())
    return E_FAIL;
  for (QAXSpecFeature* r = iReference; r; r = r->Reference())
    if (r == iInstance)
      return E_FAIL; // the new reference is the instance or one of its instances
  iInstance->SetReference(iReference);
  for (const ComponentValue& mine : ComponentsOf(iInstance)) {
    std::unordered_map<std::u16string, QAXSpecFeature*> theirs;
    if (const LocalValue* v = iReference->Values().Find(mine.attr)) {
      std::vector<QAXSpecFeature*> list;
      if (QAXSpecFeature* f = FeatureOf(v->single))
        list.push_back(f);
      for (const Element& e : v->items)
        if (QAXSpecFeature* f = FeatureOf(e))
          list.push_back(f);
      for (QAXSpecFeature* f : list)
        theirs.emplace(CutName(f->Name()).Units(), f);
    }
    for (QAXSpecFeature* c : mine.components) {
      auto it = theirs.find(CutName(c->Name()).Units());
      if (it != theirs.end() && c != it->second)
        ChangeReference(c, it->second, iPlug);
    }
  }
  if (iPlug) {
    for (const ComponentValue& theirs : ComponentsOf(iReference)) {
      const QAXSpecAttrKeyImpl* key = iInstance->FindKey(theirs.attr);
      if (!key || (!key->IsList() && iInstance->Values().Find(theirs.attr)))
        continue;
      std::unordered_map<std::u16string, int> have;
      if (const LocalValue* v = iInstance->Values().Find(theirs.attr)) {
        if (QAXSpecFeature* f = FeatureOf(v->single))
          have[CutName(f->Name()).Units()]++;
        for (const Element& e : v->items)
          if (QAXSpecFeature* f = FeatureOf(e))
            have[CutName(f->Name()).Units()]++;
      }
      for (QAXSpecFeature* c : theirs.components) {
        if (have[CutName(c->Name()).Units()]-- > 0)
          continue;
        QAXSpecFeature* copy = CopyComponent(c, iInstance, theirs.attr);
        if (key->IsList())
          LocalList(iInstance, key).items.emplace_back(copy);
        else
          iInstance->Values().Ensure(theirs.attr, false).single = copy;
        Point(iInstance, theirs.attr, copy);
        ComponentAdded(iInstance, copy);
      }
    }
  }
  Modified(iInstance);
  return S_OK;
}

} // namespace qax::spec
