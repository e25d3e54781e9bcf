/*
 * Sets, inserts, moves and removes the feature values of attributes, and keeps the reverse index
 * of who points at whom in step with them. SetFeature and InsertFeature check the key and the
 * 1-based position, then hand over to SetSingle or PutInList, which work on 0-based indexes and on
 * the local value. RemoveFeatureValue finds a position and goes on to RemoveAt. A component also
 * has a father, so replacing one first collects the features that would go, asks CanRemove, and
 * only then removes the old one and adopts the new one. Plain references skip that and just swap
 * index entries.
 */
#include "QAXSpecComponents.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "QAXDocument.h"
#include "QAXDocumentTypes.h"
#include "QAXLinkNameServices.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecDocState.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecChange.h"
#include "QAXSpecFeature.h"
#include "QAXSpecInstances.h"
#include "QAXSpecRemoval.h"
#include "QAXSpecValue.h"

namespace qax::spec {

// A null on either side is ignored, so PointValue can pass on LinkTarget's answer without testing
// it.
void Point(QAXSpecFeature* iFrom, int iAttr, QAXSpecFeature* iTarget, bool iLink) {
  if (iFrom && iTarget)
    iTarget->AddPointing({iFrom, iAttr, iLink});
}

// First decides whether the name means iFrom's own document, by uuid or else by storage path, then
// looks the feature up by the number in the target field. A name of another document gives null,
// since the reverse index covers one document.
QAXSpecFeature* LinkTarget(QAXSpecFeature* iFrom, std::span<const unsigned char> iLink) {
  // The target field comes first, after the magic and its length: a link to a whole document or
  // a container ("o", "C...") names no feature, without parsing the rest.
  if (iLink.size() > 8 && iLink[8] != 'F')
    return nullptr;
  QAXDocument* doc = iFrom->Document();
  qax::links::ParsedName p;
  if (!doc || !qax::links::Parse(_SEQUENCE_octet(iLink.data(), (unsigned int)iLink.size()), p) ||
      p.target.size() < 2 || p.target[0] != 'F')
    return nullptr;
  // Two empty uuids do not count as a match; the path comparison below then decides.
  bool same = !p.uuid.empty() && p.uuid == doc->GetUuid();
  if (!same && !p.identifier.empty() && !doc->StorageName().IsEmpty()) {
    // Storage names are absolute once a document was opened or saved.
    const std::string storage = doc->StorageName().ToUTF8();
    same =
        p.identifier == (storage[0] == '/' ? storage : qax::docs::AbsolutePath(doc->StorageName()));
  }
  if (!same)
    return nullptr;
  char* end = nullptr;
  // "F42" gives 42 with end on the terminator. "F42x" leaves end on the x, and the test at the
  // return refuses it instead of taking feature 42.
  const long long id = std::strtoll(p.target.c_str() + 1, &end, 10);
  QAXSpecDocState* state = QAXSpecDocState::Find(doc);
  return state && end && *end == 0 ? state->FindFeature(id) : nullptr;
}

// Goes through the single slot and the list items alike, so the caller need not know which shape
// the value has; an element holding neither a feature nor a link adds nothing.
void PointValue(QAXSpecFeature* iFrom, const LocalValue& iValue, bool iLink) {
  auto one = [&](const Element& e) {
    // Octets are read as a link name only when iLink says so; in other attributes they are plain
    // data and must not create entries.
    if (QAXSpecFeature* t = FeatureOf(e))
      Point(iFrom, iValue.attr, t);
    else if (const OctetsBox* o = OctetsOf(e); o && iLink)
      Point(iFrom, iValue.attr, LinkTarget(iFrom, *o), true);
  };
  one(iValue.single);
  for (const Element& e : iValue.items)
    one(e);
}

// Mirror of PointValue. It works from the elements themselves and resolves link names again, so
// call it while the value still holds them, before erasing or overwriting.
void UnpointValue(QAXSpecFeature* iFrom, const LocalValue& iValue, bool iLink) {
  auto one = [&](const Element& e) {
    if (QAXSpecFeature* t = FeatureOf(e))
      Unpoint(iFrom, iValue.attr, t);
    else if (const OctetsBox* o = OctetsOf(e); o && iLink)
      Unpoint(iFrom, iValue.attr, LinkTarget(iFrom, *o));
  };
  one(iValue.single);
  for (const Element& e : iValue.items)
    one(e);
}

void Unpoint(QAXSpecFeature* iFrom, int iAttr, QAXSpecFeature* iTarget) {
  if (!iFrom || !iTarget)
    return;
  iTarget->RemovePointing(iFrom, iAttr);
}

namespace {

// Null fails here too, so a caller that takes null as "unset" has to test for it first, as
// SetSingle does.
bool Acceptable(QAXSpecFeature* iFeature, QAXSpecFeature* iValue) {
  return iValue && !iValue->IsDead() && !iValue->IsCatalogStartUp() &&
         iValue->Document() == iFeature->Document();
}

// A component may not be the feature itself or one of its fathers.
bool AcceptableComponent(QAXSpecFeature* iFeature, QAXSpecFeature* iValue) {
  // If A holds B, putting A into B is refused: A is a father of B, and the chain of fathers would
  // become a loop.
  return Acceptable(iFeature, iValue) && !iFeature->IsOrHasFather(iValue);
}

// iValue becomes a component of iFeature in iAttr (taken from its previous father first).
void Adopt(QAXSpecFeature* iFeature, int iAttr, QAXSpecFeature* iValue) {
  // Detaching reads the old father and attribute from iValue, so it has to come before SetFather
  // overwrites them.
  if (iValue->Father())
    DetachFromFather(iValue);
  iValue->SetFather(iFeature, iAttr);
}

// The features a single component replacement removes: the old component and, in every instance
// that holds a copy made from it, that copy (each with its components).
void CollectReplaced(QAXSpecFeature* iOwner, int iAttr, QAXSpecFeature* iOld,
                     std::vector<QAXSpecFeature*>& ioSet) {
  if (!iOld)
    return;
  CollectRemoved(iOld, ioSet);
  for (QAXSpecFeature* j : iOwner->Instances()) {
    const LocalValue* v = j->Values().Find(iAttr);
    QAXSpecFeature* copy = v ? FeatureOf(v->single) : nullptr;
    // An instance whose component there was not made from iOld keeps it, and the walk goes no
    // deeper below that instance.
    if (copy && copy->Reference() == iOld)
      CollectReplaced(j, iAttr, copy, ioSet);
  }
}

// References are swapped in place. Components go through collect, check, remove, adopt and
// propagate, in that order, with each refusal placed before the first change.
HRESULT SetSingle(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                  QAXSpecFeature* iValue) {
  const int attr = iKey->Id();
  LocalValue* v = iFeature->Values().Find(attr);
  QAXSpecFeature* old = v ? FeatureOf(v->single) : nullptr;
  // Null does not stop here even when old is null as well: a local entry without a feature still
  // has to be erased.
  if (v && old == iValue && iValue)
    return S_OK;
  if (!iKey->HoldsComponents()) {
    if (iValue && !Acceptable(iFeature, iValue))
      return E_FAIL;
    // The index entry of the old target goes first; once the slot is overwritten nothing here
    // would lead back to it.
    if (old)
      Unpoint(iFeature, attr, old);
    if (iValue) {
      LocalValue& lv = iFeature->Values().Ensure(attr, false);
      lv.single = iValue;
      Point(iFeature, attr, iValue);
    } else {
      iFeature->Values().Erase(attr);
    }
    Modified(iFeature);
    return S_OK;
  }
  if (iValue && !AcceptableComponent(iFeature, iValue))
    return E_FAIL;
  std::vector<QAXSpecFeature*> removed;
  CollectReplaced(iFeature, attr, old, removed);
  // Replacing A by a component found inside A is refused, because that component would be removed
  // together with A before it could be adopted.
  if (iValue && std::find(removed.begin(), removed.end(), iValue) != removed.end())
    return E_FAIL;
  // Asked while nothing has changed yet, so a refusal leaves the old component in place.
  if (!CanRemove(removed))
    return E_FAIL;
  if (old)
    RemoveSet(removed, old, true);
  if (!iValue) {
    iFeature->Values().Erase(attr);
    Modified(iFeature);
    return S_OK;
  }
  Adopt(iFeature, attr, iValue);
  // Looked up afresh instead of using v from above, since the removal and the adoption may have
  // altered the value tables.
  LocalValue& lv = iFeature->Values().Ensure(attr, false);
  lv.single = iValue;
  Point(iFeature, attr, iValue);
  ComponentAdded(iFeature, iValue);
  // Instances get their share last, when the father, the value and the index entry of iValue are
  // in place.
  PropagateSingle(iFeature, attr, iValue);
  return S_OK;
}

// Puts iValue into iFeature's list at 0-based index iAt (items.size() appends); iReplace
// replaces the element there instead.
HRESULT PutInList(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, QAXSpecFeature* iValue,
                  size_t iAt, bool iReplace) {
  const int attr = iKey->Id();
  const bool component = iKey->HoldsComponents();
  if (component ? !AcceptableComponent(iFeature, iValue) : !Acceptable(iFeature, iValue))
    return E_FAIL;
  // A component stands once in its list. Changing its place is MoveValue's work, not a second
  // insertion.
  if (component && iValue->Father() == iFeature && iValue->FatherAttr() == attr)
    return E_FAIL; // already one of this list's components
  // For references this may create the local copy of an inherited list. With [A, B] inherited,
  // appending C at index 2 gives a local [A, B, C] and leaves the reference's list as it was.
  LocalValue& list = LocalList(iFeature, iKey);
  if (iReplace) {
    QAXSpecFeature* old = FeatureOf(list.items[iAt]);
    if (old == iValue)
      return S_OK;
    if (component) {
      std::vector<QAXSpecFeature*> removed;
      CollectRemoved(old, removed);
      if (!CanRemove(removed))
        return E_FAIL;
      RemoveSet(removed, old, true); // takes old out of the list
      // Removal closes the gap, so the same index is now the insertion point: in [A, B, C],
      // replacing index 1 by X goes through [A, C] to [A, X, C]. The list is fetched again and the
      // index capped at its present size.
      return PutInList(iFeature, iKey, iValue,
                       std::min(iAt, LocalList(iFeature, iKey).items.size()), false);
    }
    // For a reference the old feature itself lives on; it just loses the index entry from this
    // attribute.
    Unpoint(iFeature, attr, old);
    list.items[iAt] = iValue;
    Point(iFeature, attr, iValue);
    Modified(iFeature);
    return S_OK;
  }
  if (component)
    Adopt(iFeature, attr, iValue);
  LocalValue& target = LocalList(iFeature, iKey); // adoption may have changed the tables
  // The index is capped because taking iValue from its previous father may have left the list
  // shorter than when the caller measured it.
  target.items.emplace(target.items.begin() + std::ptrdiff_t(std::min(iAt, target.items.size())),
                       std::in_place_type<QAXSpecFeature*>, iValue);
  Point(iFeature, attr, iValue);
  if (component) {
    ComponentAdded(iFeature, iValue);
    PropagateAppend(iFeature, attr, iValue);
  } else {
    Modified(iFeature);
  }
  return S_OK;
}

// The list a feature reads for iKey (local, else inherited); null when none.
const LocalValue* ReadList(const QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey) {
  const LocalValue* v = iFeature->ReadValue(iKey->Id());
  return v && v->isList ? v : nullptr;
}

} // namespace

// Copy on first write: callers change the returned list freely without touching the inherited one.
// The reference is into the feature's value table, so fetch it again after steps that may change
// that table.
LocalValue& LocalList(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey) {
  const int attr = iKey->Id();
  if (LocalValue* v = iFeature->Values().Find(attr))
    return *v;
  std::vector<Element> items;
  // A component has one father, so inherited components are not listed again here; a new component
  // list starts empty.
  if (!iKey->HoldsComponents())
    if (const LocalValue* inherited = iFeature->ReadValue(attr))
      items = inherited->items;
  LocalValue& v = iFeature->Values().Ensure(attr, true);
  v.items = std::move(items);
  // The copied elements are now held by iFeature as well and need index entries of their own.
  PointValue(iFeature, v, iKey->ValueKind() == QAXSpecKindLink);
  return v;
}

// Position 0 means "append" for a list and is the one valid position for a single value. Null is
// accepted for single values only.
HRESULT SetFeature(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, QAXSpecFeature* iValue,
                   int iPos) {
  if (!iKey->HoldsFeatures())
    return E_FAIL;
  if (!iKey->IsList())
    return iPos == 0 ? SetSingle(iFeature, iKey, iValue) : E_FAIL;
  if (!iValue || iPos < 0)
    return E_FAIL;
  const LocalValue* current = ReadList(iFeature, iKey);
  const bool own = iFeature->Values().Find(iKey->Id()) != nullptr;
  // Counts the list that LocalList will deliver. With three inherited references and no local list
  // n is 3, so position 2 can be replaced in the copy; with three inherited components n is 0 and
  // only appending works.
  size_t n = current && (own || !iKey->HoldsComponents()) ? current->items.size() : 0;
  if (iPos == 0)
    return PutInList(iFeature, iKey, iValue, n, false);
  if (size_t(iPos) > n)
    return E_FAIL;
  // Positions start at 1 and indexes at 0, so position 2 replaces index 1.
  return PutInList(iFeature, iKey, iValue, size_t(iPos - 1), true);
}

HRESULT InsertFeature(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                      QAXSpecFeature* iValue, int iPos) {
  if (!iKey->HoldsFeatures() || !iKey->IsList() || !iValue)
    return E_FAIL;
  const LocalValue* current = ReadList(iFeature, iKey);
  const bool own = iFeature->Values().Find(iKey->Id()) != nullptr;
  size_t n = current && (own || !iKey->HoldsComponents()) ? current->items.size() : 0;
  // With n = 3, positions 1 to 4 are valid; 4 becomes index 3, the end of the list, and so
  // appends.
  if (iPos < 1 || size_t(iPos) > n + 1)
    return E_FAIL;
  return PutInList(iFeature, iKey, iValue, size_t(iPos - 1), false);
}

HRESULT RemoveAt(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, int iPos) {
  if (!iKey->IsList() || iKey->IsOctetList())
    return E_FAIL;
  const bool component = iKey->HoldsComponents();
  // Components count only when held locally, while references may come from the inherited list,
  // which LocalList copies further down before the change.
  const LocalValue* current =
      component ? iFeature->Values().Find(iKey->Id()) : ReadList(iFeature, iKey);
  if (!current || iPos < 1 || size_t(iPos) > current->items.size())
    return E_FAIL;
  // A component does not merely leave the list, it is removed as a feature and can be refused by
  // the removal rule.
  if (component)
    return RemoveFeature(FeatureOf(current->items[size_t(iPos - 1)]));
  LocalValue& list = LocalList(iFeature, iKey);
  // The element is wrapped in a value of its own so that UnpointValue treats features and link
  // names alike.
  LocalValue gone;
  gone.attr = iKey->Id();
  gone.single = list.items[size_t(iPos - 1)];
  UnpointValue(iFeature, gone, iKey->ValueKind() == QAXSpecKindLink);
  list.items.erase(list.items.begin() + (iPos - 1));
  Modified(iFeature);
  return S_OK;
}

HRESULT RemoveFeatureValue(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                           QAXSpecFeature* iValue) {
  if (!iKey->HoldsFeatures() || !iValue)
    return E_FAIL;
  if (!iKey->IsList()) {
    // An inherited single value is not found here and gives E_FAIL, since there is no local entry
    // to erase.
    const LocalValue* v = iFeature->Values().Find(iKey->Id());
    if (!v || FeatureOf(v->single) != iValue)
      return E_FAIL;
    return SetSingle(iFeature, iKey, nullptr);
  }
  const LocalValue* current =
      iKey->HoldsComponents() ? iFeature->Values().Find(iKey->Id()) : ReadList(iFeature, iKey);
  if (!current)
    return E_FAIL;
  // Stops at the first match, so later duplicates stay. current is not touched again after
  // RemoveAt, which may change or replace the list it points to.
  for (size_t i = 0; i < current->items.size(); ++i)
    if (FeatureOf(current->items[i]) == iValue)
      return RemoveAt(iFeature, iKey, int(i + 1));
  return E_FAIL;
}

// Only the order changes. The reverse index records the attribute and not the position, so it
// needs no update.
HRESULT MoveValue(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, int iFrom, int iTo) {
  if (!iKey->IsList() || iKey->IsOctetList())
    return E_FAIL;
  const LocalValue* current = iKey->HoldsComponents() ? iFeature->Values().Find(iKey->Id())
                                                      : iFeature->ReadValue(iKey->Id());
  const int n = current ? int(current->items.size()) : 0;
  if (iFrom < 1 || iFrom > n || iTo < 1 || iTo > n)
    return E_FAIL;
  // Returning before LocalList keeps a move without effect from creating a local copy of an
  // inherited list.
  if (iFrom == iTo)
    return S_OK;
  LocalValue& list = LocalList(iFeature, iKey);
  Element moved = std::move(list.items[size_t(iFrom - 1)]);
  list.items.erase(list.items.begin() + (iFrom - 1));
  // iTo is the final position, counted after the erase. In [A, B, C, D], moving 1 to 3 goes
  // through [B, C, D] and inserts at index 2, giving [B, C, A, D].
  list.items.insert(list.items.begin() + (iTo - 1), std::move(moved));
  Modified(iFeature);
  return S_OK;
}

// Works on the local value alone; afterwards the feature reads the inherited value again, if there
// is one. Having no local value counts as success.
HRESULT Unset(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey) {
  LocalValue* v = iFeature->Values().Find(iKey->Id());
  if (!v)
    return S_OK;
  if (iKey->HoldsComponents()) {
    std::vector<QAXSpecFeature*> removed;
    if (QAXSpecFeature* c = FeatureOf(v->single))
      CollectRemoved(c, removed);
    // The components are gathered into one set and judged together, so one that may not go keeps
    // the others too.
    for (const Element& e : v->items)
      if (QAXSpecFeature* c = FeatureOf(e))
        CollectRemoved(c, removed);
    if (!CanRemove(removed))
      return E_FAIL;
    RemoveSet(removed, removed.empty() ? nullptr : removed.front(), !removed.empty());
  } else {
    UnpointValue(iFeature, *v, iKey->ValueKind() == QAXSpecKindLink);
  }
  // Erased by identifier and not through v, which may no longer be valid after RemoveSet.
  iFeature->Values().Erase(iKey->Id());
  Modified(iFeature);
  return S_OK;
}

// Drops the local values of attributes that do not hold features, so that these read from the
// reference again. Feature-holding attributes keep their local values. A value whose key is no
// longer found is dropped too.
HRESULT ResetToReference(QAXSpecFeature* iFeature) {
  std::vector<int> attrs;
  for (const LocalValue& v : iFeature->Values().All()) {
    const QAXSpecAttrKeyImpl* key = iFeature->FindKey(v.attr);
    if (!key || !key->HoldsFeatures()) {
      UnpointValue(iFeature, v, key && key->ValueKind() == QAXSpecKindLink);
      // Identifiers are noted first and erased afterwards, as erasing here would disturb the loop
      // over the same table.
      attrs.push_back(v.attr);
    }
  }
  for (int a : attrs)
    iFeature->Values().Erase(a);
  Modified(iFeature);
  return S_OK;
}

// What moves is the reference of iFeature, not iFeature itself. It goes from a single component
// attribute to the end of a component list; when it does not sit in iFromAttr there is nothing to
// do, and that is success.
HRESULT MoveReference(QAXSpecFeature* iFeature, int iFromAttr, QAXSpecFeature* iToOwner,
                      int iToAttr) {
  QAXSpecFeature* moved = iFeature->Reference();
  QAXSpecFeature* father = moved ? moved->Father() : nullptr;
  if (!father || moved->FatherAttr() != iFromAttr)
    return S_OK;
  const QAXSpecAttrKeyImpl* from = father->FindKey(iFromAttr);
  const QAXSpecAttrKeyImpl* to = iToOwner->FindKey(iToAttr);
  if (!from || from->IsList() || !from->HoldsComponents() || !to || !to->IsList() ||
      !to->HoldsComponents() || iToOwner->IsOrHasFather(moved))
    return E_FAIL;
  HRESULT hr = PutInList(iToOwner, to, moved, LocalList(iToOwner, to).items.size(), false);
  // PutInList reports the change for the new owner, and detaching merely stamps the old father, so
  // its loss of a value is reported here.
  if (SUCCEEDED(hr))
    Modified(father);
  return hr;
}

// An attribute that was not added on this feature itself keeps its key and just loses its local
// value.
HRESULT RemoveAttribute(QAXSpecFeature* iFeature, int iAttr) {
  const QAXSpecAttrKeyImpl* key = iFeature->FindKey(iAttr);
  if (!key)
    return E_FAIL;
  const bool added = iFeature->FindAddedKey(iAttr) != nullptr;
  if (added) {
    std::vector<QAXSpecFeature*> all;
    ListAllInstances(iFeature, all);
    // Instances with a value but no key of their own get a copy of the definition, so that their
    // value still has a key once this feature's is gone.
    for (QAXSpecFeature* i : all)
      if (i->Values().Find(iAttr) && !i->FindAddedKey(iAttr)) {
        auto* copy = new QAXSpecAttrKeyImpl(key->Def());
        i->AddKey(copy);
      }
  }
  auto* held = const_cast<QAXSpecAttrKeyImpl*>(key);
  held->AddRef(); // RemoveAddedKey releases the feature's own
  HRESULT hr = Unset(iFeature, held);
  // When Unset is refused the key stays, as the value that needs it is still there.
  if (SUCCEEDED(hr) && added)
    iFeature->RemoveAddedKey(iAttr);
  held->Release();
  return hr;
}

// Tag 'F' with 42 gives "F42", the form LinkTarget reads back.
std::string TargetField(char iTag, int64_t iId) {
  std::string field(1, iTag);
  field += std::to_string(iId);
  return field;
}

void DetachFromFather(QAXSpecFeature* iComponent) {
  QAXSpecFeature* father = iComponent->Father();
  if (!father)
    return;
  const int attr = iComponent->FatherAttr();
  if (LocalValue* v = father->Values().Find(attr)) {
    // A single value loses its whole entry. A list loses one element and stays as a local list
    // even when that empties it.
    if (FeatureOf(v->single) == iComponent) {
      father->Values().Erase(attr);
    } else {
      auto it = std::find_if(v->items.begin(), v->items.end(),
                             [&](const Element& e) { return FeatureOf(e) == iComponent; });
      if (it != v->items.end())
        v->items.erase(it);
    }
  }
  // Uses the father and attribute saved above; SetFather on the next line clears them in the
  // component.
  Unpoint(father, attr, iComponent);
  iComponent->SetFather(nullptr, 0);
  Stamp(father);
}

} // namespace qax::spec
