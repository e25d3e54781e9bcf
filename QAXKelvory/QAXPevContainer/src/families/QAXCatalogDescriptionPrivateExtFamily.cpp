// The family role of a description, the computed state of a member and the type text of tables.
#include "QAXCatalogDescriptionPrivateExt.h"

#include "QAXCatalogComponentKind.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXISynchronize.h"
#include "QAXMsgCatalog.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"

namespace {

// 1 when the feature has "linkWithDT" and it holds a value.
bool HasDesignTableLink(QAXISpecObject* iFeature) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(iFeature));
  if (!access)
    return false;
  // GetAttrKey hands back a counted raw pointer, unlike the _var handles, so the key is released
  // by hand once its test is stored. A feature that lacks the attribute gives false, just like one
  // whose attribute is empty.
  QAXISpecAttrKey* key = access->GetAttrKey(strPevlinkWithDT.ToUTF8().c_str());
  if (!key)
    return false;
  const bool valuated = access->IsValuated(key) != 0;
  key->Release();
  return valuated;
}

// The feature the description was instantiated from, one reference, or null.
QAXISpecObject* ReferenceOf(QAXBaseUnknown* iDescription) {
  // The caller owns the returned reference and must release it, as GetFamilyType and
  // IsResolvedObjectComputed do.
  QAXISpecObject_var feature(iDescription);
  if (!feature)
    return nullptr;
  return QAXSpecDUAServices::GetReference(feature);
}

// The display name of the object the description points to; empty when it has none.
QAXUnicodeString PointedName(QAXBaseUnknown* iDescription) {
  QAXUnicodeString name;
  QAXICatalogDescription_var description(iDescription);
  if (!!description)
    description->GetObjectDisplayName(name);
  return name;
}

// Two objects count as together when neither has a container, and as apart when just one has. If
// either is not a spec object the answer is true, so SubChapterWord adds no "Ext" in that case.
bool SameContainer(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  QAXISpecObject_var first(iFirst), second(iSecond);
  if (!first || !second)
    return true;
  QAXIContainer* a = first->GetFeatContainer();
  QAXIContainer* b = second->GetFeatContainer();
  // Containers are compared through GetImpl because two interface pointers to one object can
  // differ.
  const bool same = (!a && !b) || (a && b && a->GetImpl() == b->GetImpl());
  if (a)
    a->Release();
  if (b)
    b->Release();
  return same;
}

// "Chapter" or "Family" for a sub-chapter description, "Ext" before it when the chapter lies in
// another container than the description.
QAXUnicodeString SubChapterWord(QAXICatalogDescription& iDescription) {
  QAXBaseUnknown* object = nullptr;
  if (FAILED(iDescription.GetObject(object)) || !object)
    return "Chapter";
  QAXICatalogQueryResult_var result(object);
  // The _var holds its own count, so the raw pointer from GetObject can be dropped here, before
  // the null test on result.
  object->Release();
  QAXICatalogChapter* chapter = !!result ? result->GetChapter() : nullptr;
  if (!chapter)
    return "Chapter";
  // An end chapter in another container gives "ExtFamily"; a description whose target can't be
  // read falls back to plain "Chapter".
  QAXUnicodeString word = chapter->IsEndChapter() ? "Family" : "Chapter";
  if (!SameContainer(chapter, &iDescription))
    word = QAXUnicodeString("Ext") + word;
  chapter->Release();
  return word;
}

} // namespace

// Sorts a description by where the design table link sits: on its reference (FamilyInstance), on
// itself (FamilyReference) or on neither. oType is set on every path, but S_OK alone does not
// prove a family role, so callers test both the result and the type.
HRESULT QAXCatalogDescriptionPrivateExt::GetFamilyType(int& oType) {
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  const HRESULT read = !!description ? description->KindOf(kind) : E_FAIL;
  // Only a kind that was read and is not a document ends the search here. When KindOf fails, the
  // links are still examined and can yield a family role.
  if (SUCCEEDED(read) && kind != COMPONENT_DOCUMENT) {
    oType = DescriptionInstance;
    return E_FAIL;
  }
  QAXISpecObject* reference = ReferenceOf(static_cast<QAXBaseUnknown*>(this));
  if (!reference) {
    oType = DescriptionInstance;
    // Without a reference the result is that of KindOf, so a document description gives S_OK
    // together with DescriptionInstance.
    return read;
  }
  // The reference is tested before the description itself, so a member that also shows a valued
  // link of its own is still reported as FamilyInstance.
  const bool member = HasDesignTableLink(reference);
  reference->Release();
  if (member) {
    oType = FamilyInstance;
    return S_OK;
  }
  QAXISpecObject_var self(static_cast<QAXBaseUnknown*>(this));
  if (HasDesignTableLink(self)) {
    oType = FamilyReference;
    return S_OK;
  }
  oType = DescriptionInstance;
  return E_FAIL;
}

// Fails for anything but a family member. S_OK with NotComputed means a member that has no
// resolved object of its own.
HRESULT QAXCatalogDescriptionPrivateExt::IsResolvedObjectComputed(int& oState) {
  oState = NotComputed;
  int type = DescriptionInstance;
  if (FAILED(GetFamilyType(type)) || type != FamilyInstance)
    return E_FAIL;
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey* key = access->GetAttrKey(strPevExternalObject.ToUTF8().c_str());
  if (!key)
    return E_FAIL;
  const HRESULT local = QAXSpecIsLocalValue(access, key);
  key->Release();
  if (FAILED(local))
    return E_FAIL;
  // A success code other than S_OK means the value is not set on this member, which leaves the
  // state at NotComputed.
  if (local != S_OK)
    return S_OK;
  QAXISpecObject* reference = ReferenceOf(static_cast<QAXBaseUnknown*>(this));
  const QAXUnicodeString referenceName = reference ? PointedName(reference) : QAXUnicodeString();
  if (reference)
    reference->Release();
  // A local value that still shows the same display name as the reference's object does not count
  // as computed. Two empty names also compare as identical.
  if (PointedName(static_cast<QAXBaseUnknown*>(this)).Compare(referenceName) ==
      QAXUnicodeString::Identical)
    return S_OK;
  // Plain Computed remains when the synchronization state can't be obtained; otherwise it becomes
  // ComputedOK or ComputedKO.
  oState = Computed;
  QAXISynchronize_var sync(static_cast<QAXBaseUnknown*>(this));
  int synchronized = 0;
  if (!!sync && SUCCEEDED(sync->IsSynchronized(synchronized)))
    oState = synchronized ? ComputedOK : ComputedKO;
  return S_OK;
}

QAXUnicodeString QAXCatalogDescriptionPrivateExt::GetTypeText() {
  QAXUnicodeString word = "Unset";
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  if (!!description) {
    COMPONENT_KINDOF kind = COMPONENT_UNSET;
    const bool known = SUCCEEDED(description->KindOf(kind));
    int state = NotComputed;
    // The sub-chapter test comes before the kinds, so it decides the word even when KindOf failed.
    if (description->IsObjectASubchapter())
      word = SubChapterWord(*description);
    else if (!known)
      word = "Unset";
    else if (kind == COMPONENT_FEATURE)
      word = "Feature";
    else if (kind == COMPONENT_DESCRIPTION)
      word = "Description";
    else if (kind == COMPONENT_MODEL_OR_LIBRARY)
      word = "Document";
    else if (kind == COMPONENT_DOCUMENT) {
      // Failure here means the document is not a family member, so it keeps the general word
      // "Document".
      if (FAILED(IsResolvedObjectComputed(state)))
        word = "Document";
      else {
        // The numeric state is the index, so this order has to follow the enumerators: state 2
        // gives "PartFamilyComputedKO". Values outside 0 to 3 fall back to "PartFamily".
        static const char* const kStates[] = {"PartFamily", "PartFamilyComputed",
                                              "PartFamilyComputedKO", "PartFamilyComputedOK"};
        word = state >= 0 && state <= 3 ? kStates[state] : "PartFamily";
      }
    }
  }
  // The word completes the message key: a feature looks up
  // "QAXJomCommands.Definition.Reference.Type.Feature". Changing a word above therefore changes
  // the key that the catalog must contain.
  const QAXString key(
      (QAXUnicodeString("QAXJomCommands.Definition.Reference.Type.") + word).ToUTF8());
  return QAXMsgCatalog::BuildMessage("QAXJomCommands", key, nullptr, 0, word);
}
