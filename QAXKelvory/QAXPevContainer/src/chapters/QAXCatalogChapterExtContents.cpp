// The chapter's name and end-chapter flag, its default values, its descriptions (count, list,
// add, remove), the forwarding of a family creation, its icon name and dictionary type.
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogFamilyCodes.h"
#include "../../../QAXJomEditor/src/QAXCatalogInternalServices.h"
#include "QAXCatalogServices.h"
#include "LifeCycleObject.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIContainer.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecFeatureQuery.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecFeatureWriter.h"
#include "QAXSpecIterator.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"

using namespace QAXCatalogChapterExtInternal;

namespace {

// A text holding just this one space counts as no text when ReadString judges what it has read.
const QAXUnicodeString kBlank(" ");

HRESULT WriteString(QAXBaseUnknown* iChapter, const QAXUnicodeString& iAttr,
                    const QAXUnicodeString& iText) {
  QAXISpecAttrAccess_var access(iChapter);
  QAXISpecAttrKey_var key = KeyOf(access, iAttr);
  if (!key)
    return E_FAIL;
  access->SetString(key, iText);
  return S_OK;
}

// Gives S_OK only for a text with real content. The output is emptied first, so a missing or unset
// attribute leaves it empty, but a stored single space is still copied out along with E_FAIL.
// Callers have to go by the result, not by the text.
HRESULT ReadString(QAXBaseUnknown* iChapter, const QAXUnicodeString& iAttr,
                   QAXUnicodeString& oText) {
  oText = QAXUnicodeString();
  QAXISpecAttrAccess_var access(iChapter);
  QAXISpecAttrKey_var key = KeyOf(access, iAttr);
  if (!key || !access->IsValuated(key))
    return E_FAIL;
  oText = access->GetString(key);
  return oText.IsEmpty() || oText == kBlank ? E_FAIL : S_OK;
}

// The end-chapter attribute of a chapter object, when it is an integer attribute: S_OK with the
// access and key; S_FALSE for another kind; E_FAIL without access or key.
HRESULT EndChapterKey(QAXBaseUnknown* iChapter, QAXISpecAttrAccess_var& oAccess,
                      QAXISpecAttrKey_var& oKey) {
  oAccess = iChapter;
  oKey = KeyOf(oAccess, strPevkindIsEndChapter);
  if (!oKey)
    return E_FAIL;
  return oAccess->GetType(oKey) == QAXSpecKindInteger ? S_OK : S_FALSE;
}

// Third value of the end-chapter attribute beside 0 and 1. It can only be held where the attribute
// is an integer, which is why the two functions below go through EndChapterKey first.
constexpr int kForcedIntermediate = 2;

} // namespace

QAXUnicodeString QAXCatalogChapterExt::GetName() {
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(this));
  return !alias ? QAXUnicodeString() : alias->GetAlias();
}

// Callers compare the result with 1, so the forced value 2 is turned into 0 here: 0 gives 0, 1
// gives 1, 2 gives 0. A chapter without the attribute also answers 0.
unsigned char QAXCatalogChapterExt::IsEndChapter() {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevkindIsEndChapter);
  if (!key)
    return 0;
  const unsigned char value = access->GetBoolean(key);
  return value == kForcedIntermediate ? 0 : value;
}

// S_OK means the attribute holds 2, and E_FAIL covers any other integer as well as a null chapter
// or missing attribute. S_FALSE means the attribute is not an integer. As S_FALSE passes
// SUCCEEDED, a caller must compare with S_OK.
HRESULT IsIntermediateChapterFeature(QAXBaseUnknown* iChapter) {
  if (!iChapter)
    return E_FAIL;
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  const HRESULT hr = EndChapterKey(iChapter, access, key);
  if (hr != S_OK)
    return hr;
  return access->GetInteger(key) == kForcedIntermediate ? S_OK : E_FAIL;
}

// Nothing is written when the attribute is of another kind: S_FALSE comes back and the chapter
// keeps its value.
HRESULT SetIntermediateChapterFeature(QAXBaseUnknown* iChapter) {
  if (!iChapter)
    return E_FAIL;
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  const HRESULT hr = EndChapterKey(iChapter, access, key);
  if (hr != S_OK)
    return hr;
  // The value is written only when it differs, so a repeated call does not touch the feature.
  if (access->GetInteger(key) != kForcedIntermediate)
    access->SetInteger(key, kForcedIntermediate);
  return S_OK;
}

// The reference obtained by QueryInterface passes to the caller, who has to release it or adopt
// it. Null stands for every failure: no attribute, no object in it, or an object that is not a
// description.
QAXICatalogDescription* QAXCatalogChapterExt::GetDefaultValues() {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  if (!key)
    return nullptr;
  QAXISpecObject_var values = QAXAdopt(access->GetSpecObject(key));
  if (!values)
    return nullptr;
  QAXICatalogDescription* description = nullptr;
  if (FAILED(values->QueryInterface(IID_QAXICatalogDescription, (void**)&description)))
    return nullptr;
  return description;
}

// Reads the stored counter and does not measure the list. The two agree only because
// AddDescription and RemoveDescriptionFeatures change the counter along with the list, so any new
// code that edits the list has to do the same.
HRESULT QAXCatalogChapterExt::GetNumberOfDescriptions(int& oCount) {
  oCount = 0;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevnumberOfDescriptions);
  if (!key)
    return E_FAIL;
  oCount = access->GetInteger(key);
  return S_OK;
}

// The list is allocated by the overload below and handed over to the caller. It is null when the
// chapter has no descriptions, since that overload allocates only after finding a positive count.
QAXListValQAXICatalogDescription_var* QAXCatalogChapterExt::ListDescriptions() {
  QAXListValQAXICatalogDescription_var* descriptions = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->ListDescriptions(descriptions);
  return descriptions;
}

HRESULT
QAXCatalogChapterExt::ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) {
  // A list passed in is emptied and reused, even when the call then fails, so old entries never
  // mix with new ones.
  if (ioDescriptions)
    ioDescriptions->RemoveAll();
  // The descriptions among the list's iCount objects, in its order.
  auto list = [&](int iCount, auto&& iObjectAt) {
    if (!ioDescriptions)
      ioDescriptions = new QAXListValQAXICatalogDescription_var(iCount);
    // Positions in these lists start at 1. Objects that are null or not descriptions are skipped,
    // so the result may be shorter than iCount: 5 objects of which 2 are not descriptions give 3
    // entries.
    for (int i = 1; i <= iCount; ++i) {
      QAXISpecObject_var feature = QAXAdopt(iObjectAt(i));
      if (!feature)
        continue;
      QAXICatalogDescription_var description(feature);
      if (!description)
        continue;
      // Moved into an empty slot: the list takes the reference without another AddRef.
      ioDescriptions->Append(QAXICatalogDescription_var());
      (*ioDescriptions)[ioDescriptions->Size()] = std::move(description);
    }
    return S_OK;
  };
  // A chapter's feature is read as its attribute access reads it, without one.
  const QAXSpecFeatureReader reader(static_cast<QAXBaseUnknown*>(this));
  if (reader.IsFeature()) {
    static const std::string name = strPevDescriptions.ToUTF8();
    QAXISpecAttrKey_var key = QAXAdopt(reader.GetAttrKey(name.c_str()));
    if (!key)
      return E_FAIL;
    const int count = reader.GetListSize(key);
    if (count <= 0)
      return E_FAIL;
    std::vector<QAXSpecFeatureReader> features;
    reader.ListFeatures(key, features);
    // The features read in one go are used only when their number matches the list size. Otherwise
    // some position was not delivered, and the list is read position by position instead.
    if (int(features.size()) == count) {
      if (!ioDescriptions)
        ioDescriptions = new QAXListValQAXICatalogDescription_var(count);
      // The chapter's list holds the features meanwhile: no reference taken on each, and the
      // extension's lookup made once for the descriptions of one start-up.
      QAXSpecFeatureQuery query(QAXICatalogDescription::ClassId());
      for (const QAXSpecFeatureReader& feature : features) {
        void* found = nullptr;
        if (FAILED(query.Query(feature, &found)) || !found)
          continue;
        ioDescriptions->Append(QAXICatalogDescription_var());
        (*ioDescriptions)[ioDescriptions->Size()] =
            QAXAdopt(static_cast<QAXICatalogDescription*>(found));
      }
      return S_OK;
    }
    return list(count, [&](int i) { return reader.FeatureAt(key, i).GetObject(); });
  }
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDescriptions);
  if (!key)
    return E_FAIL;
  const int count = access->GetListSize(key);
  if (count <= 0)
    return E_FAIL;
  return list(count, [&](int i) { return access->GetSpecObject(key, i); });
}

QAXICatalogDescription* QAXCatalogChapterExt::AddDescription(QAXILinkableObject* iObject) {
  QAXICatalogDescription* description = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->AddDescription(description, iObject);
  return description;
}

// The new description is an instance of the chapter's default values object, so those must exist
// first. Order matters: instantiate, put in the list, check the interface, and only then raise the
// count, so that the early failures can be undone without touching the counter.
HRESULT QAXCatalogChapterExt::AddDescription(QAXICatalogDescription*& oDescription,
                                             QAXILinkableObject* iObject) {
  // Checked before anything is created or released: an incompatible object leaves both the chapter
  // and oDescription as they were. A null iObject is accepted and gives a description without an
  // object.
  if (iObject) {
    unsigned char compatible = 0;
    CheckVaultModeCompatibility(*this, *iObject, compatible);
    if (compatible != 1)
      return E_INVALIDARG;
  }
  // oDescription is read as well as written. It must come in null or holding a reference that the
  // caller gives up, never uninitialised.
  if (oDescription)
    oDescription->Release();
  oDescription = nullptr;

  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXAssert(!!feature);
  // Read and written on the chapter's feature itself: a build adds a description per row.
  const QAXSpecFeatureReader reader(static_cast<QAXBaseUnknown*>(this));
  const QAXSpecFeatureWriter writer(reader);
  static const std::string valuesName = strPevDefaultValues.ToUTF8();
  static const std::string descriptionsName = strPevDescriptions.ToUTF8();
  static const std::string countName = strPevnumberOfDescriptions.ToUTF8();
  // Looks a key up by name once and keeps it in the member passed in, so later additions skip the
  // search. A failed lookup leaves the member null and is tried again next time.
  auto keyOf = [&](QAXISpecAttrKey_var& ioKey, const std::string& iName) -> QAXISpecAttrKey* {
    if (!ioKey)
      ioKey = QAXAdopt(reader.GetAttrKey(iName.c_str()));
    return ioKey;
  };
  QAXISpecAttrKey* const valuesKey = keyOf(_defaultValuesKey, valuesName);
  QAXISpecAttrKey* const descriptionsKey = keyOf(_descriptionsKey, descriptionsName);
  if (!valuesKey || !descriptionsKey)
    return E_FAIL;
  QAXISpecObject_var values = QAXAdopt(reader.GetSpecObject(valuesKey));
  if (!values)
    return E_FAIL;
  QAXIContainer_var container = QAXAdopt(feature->GetFeatContainer());
  QAXISpecObject_var made = QAXAdopt(values->Instanciate(QAXUnicodeString(), container));
  if (!made)
    return E_FAIL;
  // When the list does not accept the new instance, it is removed again, as nothing in the chapter
  // would refer to it.
  if (FAILED(writer.SetSpecObject(descriptionsKey, made))) {
    LifeCycleObject_var life(made);
    if (!!life)
      life->remove();
    return E_FAIL;
  }
  if (FAILED(made->QueryInterface(IID_QAXICatalogDescription, (void**)&oDescription)) ||
      !oDescription) {
    // Not a description: it does not stay in the list (the count was not raised).
    oDescription = nullptr;
    QAXISpecAttrAccess_var access(feature);
    if (!!access)
      access->RemoveValue(descriptionsKey, made);
    return E_FAIL;
  }
  QAXISpecAttrKey* const countKey = keyOf(_countKey, countName);
  if (!countKey)
    return E_FAIL;
  writer.SetInteger(countKey, reader.GetInteger(countKey) + 1);
  if (iObject)
    oDescription->SetObject(iObject);
  // Its name is read when the set is next asked for another description's, unless it is
  // renamed first.
  if (_namesValid) {
    // The waiting slot holds a single feature, so the earlier one has to be recorded before the
    // assignment below replaces it.
    RecordWaitingName();
    _waitingName = made;
    ++_namesListSize;
  }
  return S_OK;
}

HRESULT QAXCatalogChapterExt::RemoveDescription(QAXICatalogDescription* iDescription) {
  if (!iDescription)
    return E_FAIL;
  // With false, a description belonging to another chapter is an error and is not passed over.
  return RemoveDescriptionFeatures({iDescription}, false);
}

// Works in phases: check every description, take them out of the list, clean up references left
// without instances, then correct the count. Since the checks come first, a foreign description
// with iSkipForeign false returns E_FAIL before anything has changed.
HRESULT
QAXCatalogChapterExt::RemoveDescriptionFeatures(const std::vector<QAXBaseUnknown*>& iDescriptions,
                                                bool iSkipForeign) {
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrAccess_var access(feature);
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var descriptionsKey = KeyOf(access, strPevDescriptions);
  QAXISpecAttrKey_var countKey = KeyOf(access, strPevnumberOfDescriptions);
  if (!descriptionsKey || !countKey)
    return E_FAIL;

  struct Removal {
    // Used only as an identity to compare with removed and gone; no reference is held through it.
    QAXBaseUnknown* impl;
    QAXISpecObject_var reference; // to clean up once its instances are gone
  };
  std::vector<Removal> removals;
  std::unordered_set<QAXBaseUnknown*> removed;
  const QAXString listName(strPevDescriptions.ToUTF8().c_str());
  for (QAXBaseUnknown* description : iDescriptions) {
    QAXISpecObject_var descriptionFeature(description);
    // Only one of this chapter's descriptions: another chapter's count and family stay as they
    // are.
    QAXISpecObject_var father;
    if (!!descriptionFeature)
      father = QAXAdopt(descriptionFeature->GetFather());
    // The father must be this chapter and the holding attribute must be its description list, so a
    // child held under another attribute is refused too. A null feature leaves father null, and
    // the second test then relies on SameImpl having refused it.
    if (!SameImpl(father, feature) || !(descriptionFeature->GetFatherAttribute() == listName)) {
      if (iSkipForeign)
        continue;
      return E_FAIL;
    }
    // The same description given twice is handled once, through whichever interface it was passed.
    if (!removed.insert(descriptionFeature->GetImpl()).second)
      continue;
    Removal removal{descriptionFeature->GetImpl(), NULL_var};
    QAXICatalogDescriptionPrivate_var PrivDesc(description);
    // The check's text is the one reported: kept as written.
    // clang-format off
    if (QAXCheck(!!PrivDesc)) {
      // clang-format on
      int type = DescriptionInstance;
      // The reference is fetched now, while the description is still in the model, for use after
      // its removal.
      if (PrivDesc->GetFamilyType(type) == S_OK && type != DescriptionReference)
        removal.reference = QAXAdopt(QAXSpecDUAServices::GetReference(descriptionFeature));
    }
    removals.push_back(removal);
  }

  // One pass from the end, so that the positions still to visit keep their place.
  HRESULT hr = S_OK;
  // What was really taken out, as opposed to removed, which is what was asked for. The cleanup and
  // the count both go by this set.
  std::unordered_set<QAXBaseUnknown*> gone;
  // With 5 entries and positions 2 and 4 to remove, taking out 4 moves the old 5 down to 4, which
  // has been visited already, while 2 has not moved.
  for (int i = access->GetListSize(descriptionsKey); i >= 1; --i) {
    QAXISpecObject_var listed = QAXAdopt(access->GetSpecObject(descriptionsKey, i));
    QAXBaseUnknown* impl = listed ? listed->GetImpl() : nullptr;
    if (!impl || !removed.count(impl) || gone.count(impl))
      continue;
    // A description that the model refuses to remove stays, counted.
    const HRESULT out = access->RemovePosition(descriptionsKey, i);
    if (SUCCEEDED(out)) {
      gone.insert(impl);
      // The variable listed still holds its reference, so the feature can be passed on after
      // leaving the list.
      ForgetDescriptionName(listed);
      --_namesListSize;
    } else if (SUCCEEDED(hr))
      hr = out;
  }

  // Runs after the whole pass, so descriptions removed together no longer count as instances of a
  // reference they shared. A reference that still has an instance is kept.
  for (Removal& removal : removals) {
    if (!removal.reference || !gone.count(removal.impl))
      continue;
    std::unique_ptr<QAXSpecIterator> instances(
        QAXSpecObjServices::ListInstances(removal.reference));
    QAXISpecObject_var first = QAXAdopt(instances ? instances->Next() : nullptr);
    if (!first)
      feature->RemoveComponent(removal.reference);
  }
  // Lowered by the removals that succeeded: with a count of 5, three asked for and one refused, 5
  // - 2 leaves 3.
  access->SetInteger(countKey, access->GetInteger(countKey) - int(gone.size()));
  // After a partial removal the set of names is marked invalid and no longer relied on.
  if (FAILED(hr))
    _namesValid = 0;
  return hr;
}

HRESULT QAXCatalogChapterExt::CreateFamilyFromDesignTable(QAXIDesignTable* iTable) {
  QAXICatalogChapter* chapter = this;
  // A chapter forced to intermediate is refused here too, since IsEndChapter turns its 2 into 0.
  if (chapter->IsEndChapter() != 1)
    return E_FAIL;
  QAXICatalogChapterPrivate* privateSide = nullptr;
  const HRESULT asked =
      QueryInterface(IID_QAXICatalogChapterPrivate, reinterpret_cast<void**>(&privateSide));
  // A query that succeeds but yields no pointer is reported as E_FAIL, so success is never
  // returned without a creation having been asked for.
  if (FAILED(asked) || !privateSide)
    return FAILED(asked) ? asked : E_FAIL;
  QAXUnicodeString message;
  const HRESULT hr =
      privateSide->CreateFamilyFromDesignTable(iTable, message, nullptr, ResolutionDefault, 0);
  // Gives back the reference from QueryInterface, whatever the creation returned. The message
  // filled by the call stays local, so the caller sees only the result code.
  privateSide->Release();
  return hr;
}

HRESULT QAXCatalogChapterExt::SetIconName(const QAXUnicodeString& iName) {
  return WriteString(this, strPevIconName, iName);
}

// An icon name stored as an empty text or a single space reads back as E_FAIL, the same as one
// never set.
HRESULT QAXCatalogChapterExt::GetIconName(QAXUnicodeString& oName) {
  return ReadString(this, strPevIconName, oName);
}

HRESULT QAXCatalogChapterExt::SetDictionaryType(const QAXUnicodeString& iType) {
  return WriteString(this, strPevDictionaryType, iType);
}

// Follows the same rule as the icon name: S_OK guarantees a text that is neither empty nor a
// single space.
HRESULT QAXCatalogChapterExt::GetDictionaryType(QAXUnicodeString& oType) {
  return ReadString(this, strPevDictionaryType, oType);
}
