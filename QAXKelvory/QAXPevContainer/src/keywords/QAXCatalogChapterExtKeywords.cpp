// The chapter's keyword operations, its keyword list and name index, and its catalog version.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "LifeCycleObject.h"
#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXCatalogVersion.h"
#include "QAXError.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXIAlias.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListPtrQAXPevPntngAttrAccess.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXParmDictionary.h"
#include "QAXPevFailureTrace.h"
#include "QAXPevNames.h"
#include "QAXPevPntngAttrAccess.h"
#include "QAXPevPntngAttrAccessListFiller.h"
#include "QAXPevPrivateServices.h"
#include "QAXSpecAttrKind.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

using QAXCatalogChapterExtInternal::KeyOf;
using QAXCatalogChapterExtInternal::SameImpl;
using QAXPevFailureTrace::Fail;

namespace {

// Exact comparison; it decides whether a keyword stands under one name or two in the index.
bool Same(const QAXUnicodeString& iFirst, const QAXUnicodeString& iSecond) {
  return iFirst.Compare(iSecond) == QAXUnicodeString::Identical;
}

// The attribute kind that holds a keyword's default value in catalogs without value features.
int KindOfType(QAXIFepType* iType) {
  // Integer, boolean and string have kinds of their own; every other form is stored as a real.
  switch (QAXCatalogFormOf(iType)) {
  case QAXCatalogKeywordForm::Integer:
    return QAXSpecKindInteger;
  case QAXCatalogKeywordForm::Boolean:
    return QAXSpecKindBoolean;
  case QAXCatalogKeywordForm::String:
    return QAXSpecKindString;
  default:
    return QAXSpecKindReal;
  }
}

// Shifts out the three lowest bits, which are equal for objects aligned to eight bytes: 0x1000 and
// 0x1008 give 0x200 and 0x201. Different addresses may still share a hash, which is why
// SameAddress compares them in full.
unsigned int HashOnAddress(void* iObj) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iObj) >> 3);
}
// Gives 1 for equal addresses, unlike a sorting comparison, where 0 means equal.
int SameAddress(void* iFirst, void* iSecond) {
  return iFirst == iSecond ? 1 : 0;
}

// Removes a keyword made by this operation that could not be given its storage.
void DiscardKeyword(QAXICatalogKeyword*& ioKeyword) {
  // The feature is removed while the reference still holds it. Clearing the pointer afterwards
  // means a caller of AddKeyword gets null along with the failure.
  LifeCycleObject_var life(ioKeyword);
  if (!!life)
    life->remove();
  ioKeyword->Release();
  ioKeyword = nullptr;
}

// Names of copies end in "." and digits: such a name would be cut when compared, so it is refused
// with the naming-convention error.
HRESULT CheckNamingConvention(const QAXUnicodeString& iName) {
  // The shortened copy shows whether there was a suffix: "Width.2" is cut to "Width", 5 characters
  // against 7, and is refused, while "Width" keeps its length and passes. Both forms go into the
  // message.
  QAXUnicodeString cut(iName);
  QAXCatalogServices::CutSpecObjNameNb(cut);
  if (cut.GetLengthInChar() >= iName.GetLengthInChar())
    return S_OK;
  QAXInternalError* error = new QAXInternalError("NamingConvention.ErrorMessage", "QAXPevMsg");
  const QAXUnicodeString parameters[2] = {iName, cut};
  error->SetNLSParameters(2, parameters);
  error->SetInformationOnErrorType(2);
  const HRESULT hr = QAXError::GetReturn(error);
  error->Release();
  return hr;
}

// The keyword's feature, made by the container's keyword factory.
HRESULT CreateKeywordFeature(QAXIContainer* iContainer, const QAXUnicodeString& iName,
                             QAXIFepType* iType, QAXICatalogKeyword*& oKeyword) {
  // A factory that reports success but gives no keyword counts as a failure, so after a success
  // the caller can use oKeyword without a test.
  QAXICatalogKeywordFactory_var factory(iContainer);
  if (!factory)
    return Fail("AddKeyword", "the catalog container makes no keywords");
  const HRESULT created = factory->CreateKeyword(iName, iType, oKeyword);
  if (FAILED(created))
    return created;
  return !oKeyword ? Fail("AddKeyword", "the keyword factory gave no keyword") : created;
}

// With value features: one "QAXCatalogValue" feature named after the keyword, pointing at it and
// listed in the default values' "KeywordsValues". A half-made value feature is removed.
HRESULT AddValueFeature(QAXISpecAttrAccess* iDefaultValues, QAXIContainer* iContainer,
                        QAXISpecObject* iKeywordFeature, const QAXUnicodeString& iKeywordName) {
  QAXISpecObject_var value;
  InstantiateStartUp(value, QAXBaseUnknown_var(iContainer), QAXString("QAXCatalogValue"),
                     iKeywordName);
  QAXISpecAttrAccess_var valueAccess(value);
  QAXISpecAttrKey_var refKey = KeyOf(valueAccess, strPevKeywordRef);
  QAXISpecAttrKey_var listKey = KeyOf(iDefaultValues, strPevKeywordsValues);
  // The conditions run from left to right: the value is pointed at its keyword first and listed
  // second, so an unlinked value does not enter the list. Any condition that fails leads to the
  // removal below.
  if (!!value && !!refKey && !!listKey && iKeywordFeature &&
      SUCCEEDED(valueAccess->SetSpecObject(refKey, iKeywordFeature)) &&
      SUCCEEDED(iDefaultValues->SetSpecObject(listKey, value)))
    return S_OK;
  LifeCycleObject_var life(value);
  if (!!life)
    life->remove();
  return Fail("AddKeyword", !value ? "no \"QAXCatalogValue\" could be instantiated"
                                   : "the value feature could not be linked to the keyword");
}

// Gives a new keyword the storage of its default value: a value feature with value features, an
// attribute of the default values of the kind of its type before.
HRESULT StoreDefaultValue(QAXISpecAttrAccess& iChapter, QAXIContainer* iContainer,
                          QAXISpecObject* iKeywordFeature, const QAXUnicodeString& iKeywordName,
                          QAXIFepType* iType, bool iValueFeatures) {
  // The "DefaultValues" feature serves both storage forms: it holds the list of value features in
  // one and the attributes named after keywords in the other.
  QAXISpecAttrKey_var valuesKey = KeyOf(&iChapter, strPevDefaultValues);
  QAXISpecObject_var defaultValues;
  if (!!valuesKey)
    defaultValues = QAXAdopt(iChapter.GetSpecObject(valuesKey));
  if (iValueFeatures)
    return AddValueFeature(QAXISpecAttrAccess_var(defaultValues), iContainer, iKeywordFeature,
                           iKeywordName);
  if (!!defaultValues) {
    QAXISpecAttrKey_var added =
        QAXAdopt(defaultValues->AddAttribute(iKeywordName.ToUTF8().c_str(), KindOfType(iType), 0));
  }
  return S_OK;
}

// Without value features: the keyword's attribute goes from every description and from the
// default values. Every description is checked before any value goes, so a hole removes nothing.
HRESULT RemoveValueAttributes(QAXISpecAttrAccess& iChapter, const QAXUnicodeString& iName) {
  // Three stages: check the keys and the default values, collect all descriptions, then remove.
  // The failure returns all lie in the first two stages, so a refused call changes nothing.
  QAXISpecAttrKey_var descriptionsKey = KeyOf(&iChapter, strPevDescriptions);
  QAXISpecAttrKey_var valuesKey = KeyOf(&iChapter, strPevDefaultValues);
  if (!descriptionsKey || !valuesKey)
    return Fail("RemoveKeyword", "the chapter has no \"Descriptions\" or \"DefaultValues\"");
  QAXISpecObject_var defaultValues = QAXAdopt(iChapter.GetSpecObject(valuesKey));
  QAXISpecAttrAccess_var valuesAccess(defaultValues);
  if (!valuesAccess || !KeyOf(valuesAccess, iName))
    return Fail("RemoveKeyword", "the default values hold no attribute of the keyword");
  std::vector<QAXISpecObject_var> descriptions;
  const int count = iChapter.GetListSize(descriptionsKey);
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var description = QAXAdopt(iChapter.GetSpecObject(descriptionsKey, i));
    if (!description)
      return Fail("RemoveKeyword", "a description of the chapter cannot be read");
    descriptions.push_back(description);
  }
  // The text is kept in a variable because c_str() is used in every pass of the loop and again
  // after it.
  const std::string attribute = iName.ToUTF8();
  for (const QAXISpecObject_var& description : descriptions) {
    QAXISpecAttrAccess_var descriptionAccess(description);
    // A description without the attribute is passed over and does not make the removal fail.
    if (!!descriptionAccess && !!KeyOf(descriptionAccess, iName))
      description->RemoveAttribute(attribute.c_str());
  }
  defaultValues->RemoveAttribute(attribute.c_str());
  return S_OK;
}

// The records sorted on their pointed reference, then each value after every value that is an
// instance of it.
QAXListPtrQAXPevPntngAttrAccess InstancesFirst(QAXListPtrQAXPevPntngAttrAccess& iRecords) {
  // Lists count from 1 and the array from 0, hence the shift by one. The records themselves are
  // not copied; all the lists here hold the same pointers.
  const int count = iRecords.Size();
  std::vector<void*> array(count);
  for (int i = 1; i <= count; ++i)
    array[i - 1] = iRecords[i];
  void** sorting = array.data();
  QAXCatalogServices::Sort(sorting, count, &QAXPevPntngAttrAccess::CompareOnPntdRef);
  QAXListPtrQAXPevPntngAttrAccess sorted(count);
  for (int i = 0; i < count; ++i)
    sorted.Append(static_cast<QAXPevPntngAttrAccess*>(sorting[i]));
  QAXListPtrQAXPevPntngAttrAccess ordered(count);
  // Shared by all the calls below, so that a record already placed through another one can be
  // recognised by its address.
  QAXSysSimpleHashTable visited(count, &HashOnAddress, &SameAddress);
  for (int i = 1; i <= sorted.Size(); ++i)
    QAXPevPntngAttrAccess::AppendPntdInstThenPntdRef(*sorted[i], sorted, ordered, visited);
  // As many records must come out as went in; a missing one would leave a value that points at a
  // removed keyword.
  QAXAssert(ordered.Size() == count);
  return ordered;
}

// With value features: every keyword value pointing at the keyword goes from the list that holds
// it, instances before the values they are made from.
HRESULT RemoveValueFeatures(QAXICatalogChapter& iChapter, QAXICatalogKeyword& iKeyword) {
  // The filler writes into this list, and the records in it have to be deleted here. The ordered
  // list made later holds the same pointers, so deletion goes through this list alone.
  QAXListPtrQAXPevPntngAttrAccess records;
  QAXPevPntngAttrAccessListFiller filler(records);
  const HRESULT hr = QAXPevPrivateServices::GetChapterPointingKV(iChapter, iKeyword, filler);
  auto deleteRecords = [&records] {
    for (int i = 1; i <= records.Size(); ++i)
      delete records[i];
    records.RemoveAll();
  };
  // The number of values pointing at the keyword. AddKeyword gives each keyword a value feature in
  // such catalogs, so a count of zero is treated as an error further down.
  const int NbKV = records.Size();
  if (FAILED(hr)) {
    // The filler may have added records before the failure, so they are deleted on this path as
    // well.
    deleteRecords();
    return hr;
  }
  // The check's text is the one reported: kept as written.
  // clang-format off
  if (!QAXCheck(NbKV > 0))
    return E_FAIL;
  // clang-format on
  QAXListPtrQAXPevPntngAttrAccess ordered = InstancesFirst(records);
  for (int i = 1; i <= ordered.Size(); ++i) {
    QAXPevPntngAttrAccess* record = ordered[i];
    // The record's getters hand out references; the handles give them back.
    QAXISpecAttrAccess_var holder = QAXAdopt(record->GetAttrAccess());
    QAXISpecAttrKey_var key = QAXAdopt(record->GetAttrKey());
    QAXISpecObject_var value = QAXAdopt(record->GetPointedSpecObj());
    holder->RemoveValue(key, value);
  }
  // Deletion waits until the loop is over, since the ordered list points at these same records.
  deleteRecords();
  return hr;
}

} // namespace

// Reads the version once and caches it, -1 meaning not read yet. ResetKeywordCache does not touch
// it, so the value stays for the life of the object.
int QAXCatalogChapterExt::GetCatalogVersion() {
  if (_catalogVersion != -1)
    return _catalogVersion;
  // Set before the reading starts, so a chapter without "DefaultValues" or without a valued
  // "Version" counts as the oldest version, and that answer is cached too.
  _catalogVersion = QAXCatalogVersion::Oldest;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  if (!key)
    return _catalogVersion;
  QAXISpecAttrAccess_var values(QAXAdopt(access->GetSpecObject(key)));
  QAXISpecAttrKey_var version = KeyOf(values, strPevVersion);
  // An unvalued "Version" reads as no version at all.
  if (!!version && values->IsValuated(version))
    _catalogVersion = values->GetInteger(version);
  return _catalogVersion;
}

// Clears only the two flags. The old list and index, with the references they hold, stay until the
// next load replaces them.
HRESULT QAXCatalogChapterExt::ResetKeywordCache() {
  _listValid = 0;
  _indexValid = 0;
  return S_OK;
}

// Goes from the given interface to the implementation and resets the cache found there. The result
// is S_OK even when the object turns out to have no such cache.
HRESULT ResetChapterKeywordCache(QAXICatalogChapter*& iChapter) {
  if (!iChapter)
    return E_FAIL;
  QAXBaseUnknown* impl = iChapter->GetImpl();
  if (!impl)
    return E_FAIL;
  QAXICatalogChapter* chapter = nullptr;
  if (FAILED(impl->QueryInterface(IID_QAXICatalogChapter, (void**)&chapter)) || !chapter)
    return E_FAIL;
  // A query result answers the interface too, with no keyword cache of its own.
  if (auto* extension = dynamic_cast<QAXCatalogChapterExt*>(chapter))
    extension->ResetKeywordCache();
  chapter->Release();
  return S_OK;
}

// Reads the chapter's "Keywords" into the list and the set of feature names. The index is declared
// invalid at the start, because it was built from the list being replaced.
void QAXCatalogChapterExt::LoadKeywordList() {
  _keywords.RemoveAll();
  _featureNames.clear();
  _indexValid = 0;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevKeywords);
  // Returning before _listValid is set means that the next caller tries again.
  if (!key)
    return;
  const int count = access->GetListSize(key);
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var feature = QAXAdopt(access->GetSpecObject(key, i));
    if (!feature)
      continue;
    QAXICatalogKeyword_var keyword(feature);
    // Features that are no keywords go in as null handles, so code that walks _keywords has to
    // test each entry.
    _keywords.Append(keyword);
    if (!!keyword)
      _featureNames.insert(keyword->GetName());
  }
  _listValid = 1;
}

// Each entry holds one reference, so a keyword indexed under two names comes up twice here and is
// released twice. The releases come before RemoveAll, which would otherwise lose the pointers.
void QAXCatalogChapterExt::ClearIndex() {
  int state = 0;
  while (void* entry = _index.Next(state))
    static_cast<QAXICatalogKeyword*>(entry)->Release();
  _index.RemoveAll();
}

void QAXCatalogChapterExt::LoadKeywordIndex() {
  // Must come before the assignment below, which replaces the table whose entries hold the
  // references. As for the new size, 3 keywords give 10 and 8 give 16.
  ClearIndex();
  // Sized to the keywords: each stands under one or two names.
  _index = QAXHashDico(std::max(10, 2 * _keywords.Size()));
  for (int i = 1; i <= _keywords.Size(); ++i)
    if (QAXICatalogKeyword* keyword = _keywords[i])
      AddKeywordToIndex(keyword);
  _indexValid = 1;
}

// Enters the keyword under its display name and, if that differs, under its feature name, with one
// reference for each entry made. When the display name is refused, the feature name is not tried.
HRESULT QAXCatalogChapterExt::AddKeywordToIndex(QAXICatalogKeyword* iKeyword) {
  const QAXUnicodeString displayName = iKeyword->GetDisplayName();
  if (!_index.Insert(displayName, iKeyword))
    return E_FAIL;
  iKeyword->AddRef();
  const QAXUnicodeString name = iKeyword->GetName();
  if (!Same(name, displayName) && _index.Insert(name, iKeyword))
    iKeyword->AddRef();
  return S_OK;
}

// Needs the names as they were when the entry was made, so callers read them before changing or
// dropping the keyword.
void QAXCatalogChapterExt::RemoveIndexEntry(const QAXUnicodeString& iKey,
                                            QAXICatalogKeyword* iKeyword) {
  // A key taken by another keyword stays: it is that keyword's.
  auto* held = static_cast<QAXICatalogKeyword*>(_index.Locate(iKey));
  if (!held || !SameImpl(held, iKeyword))
    return;
  // The reference given back is the one the entry held, taken from the stored pointer.
  _index.Remove(iKey);
  held->Release();
}

// The keyword belongs here only if its feature's father is this very chapter. This keeps
// RemoveKeyword and RenameKeyword from changing the cache for a keyword of another chapter.
HRESULT QAXCatalogChapterExt::CheckKeywordOwner(QAXICatalogKeyword* iKeyword) {
  QAXISpecObject_var feature(iKeyword);
  if (!feature)
    return E_FAIL;
  QAXICatalogChapter_var father(QAXAdopt(feature->GetFather()));
  if (!father || !SameImpl(father, this))
    return E_FAIL;
  return S_OK;
}

// Starts from a null pointer, so the overload allocates the list, and the caller has to delete it.
QAXListValQAXICatalogKeyword_var* QAXCatalogChapterExt::ListKeywords() {
  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->ListKeywords(keywords);
  return keywords;
}

// Fills the caller's list, or a new one if the pointer is null, replacing its former content. The
// caller owns the list either way. A chapter without "Keywords" gives an empty list and S_OK.
HRESULT QAXCatalogChapterExt::ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) {
  if (!_listValid)
    LoadKeywordList();
  if (!ioKeywords)
    ioKeywords = new QAXListValQAXICatalogKeyword_var;
  *ioKeywords = _keywords;
  return S_OK;
}

// The keyword comes with a reference that the caller releases; null means that the name was not
// found.
QAXICatalogKeyword* QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString& iName) {
  QAXICatalogKeyword* keyword = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->FindKeyword(iName, keyword);
  return keyword;
}

HRESULT QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString& iName,
                                          QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  // The list comes first: loading it invalidates the index, and the index is built from it.
  if (!_listValid)
    LoadKeywordList();
  if (!_indexValid)
    LoadKeywordIndex();
  oKeyword = static_cast<QAXICatalogKeyword*>(_index.Locate(iName));
  if (!oKeyword)
    return E_FAIL;
  // The index keeps its own reference, so the caller gets one more.
  oKeyword->AddRef();
  return S_OK;
}

// Turns the type name into a type through the container's factory and passes on to the overload
// that takes a type. The type is released here after use.
HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString& iName,
                                         const QAXUnicodeString& iTypeName,
                                         QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  if (iName.IsEmpty() || iTypeName.IsEmpty())
    return E_FAIL;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  if (!feature)
    return E_FAIL;
  QAXICatalogKeywordFactory_var factory(QAXAdopt(feature->GetFeatContainer()));
  if (!factory)
    return E_FAIL;
  QAXIFepType* type = nullptr;
  const HRESULT found = factory->FindType(iTypeName, type);
  if (FAILED(found))
    return found;
  if (!type)
    return E_FAIL;
  QAXICatalogChapter* chapter = this;
  const HRESULT hr = chapter->AddKeyword(iName, type, oKeyword);
  type->Release();
  return hr;
}

// Checks the name, creates the keyword's feature, gives it storage for its default value, lists it
// in "Keywords" and finally updates the cache. Anything that fails after the creation discards the
// new keyword again.
HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                                         QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  if (iName.IsEmpty() || !iType)
    return E_FAIL;
  if (const HRESULT named = CheckNamingConvention(iName); FAILED(named))
    return named;

  // The test for an existing name below reads _featureNames, which this load fills.
  if (!_listValid)
    LoadKeywordList();
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var keywordsKey = KeyOf(access, strPevKeywords);
  if (!keywordsKey)
    return Fail("AddKeyword", "the chapter has no \"Keywords\"");
  // An existing feature name is no failure: the result is S_FALSE with a null keyword. Display
  // names are not looked at here.
  if (_featureNames.count(iName))
    return S_FALSE;

  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXIContainer_var container(QAXAdopt(feature->GetFeatContainer()));
  if (const HRESULT created = CreateKeywordFeature(container, iName, iType, oKeyword);
      FAILED(created))
    return created;
  QAXISpecObject_var keywordFeature(oKeyword);
  // Read back from the keyword, because the storage and the cache must use the name it really
  // carries.
  const QAXUnicodeString keywordName = oKeyword->GetName();

  // A keyword that cannot hold its default value, or cannot be listed, is not kept.
  const HRESULT stored =
      StoreDefaultValue(*access, container, keywordFeature, keywordName, iType,
                        QAXCatalogVersion::HasValueFeatures(GetCatalogVersion()));
  if (FAILED(stored) || !keywordFeature ||
      FAILED(access->SetSpecObject(keywordsKey, keywordFeature))) {
    // A storage failure comes with its own result; only the failure to list the keyword still has
    // to be traced.
    if (SUCCEEDED(stored))
      Fail("AddKeyword", "the keyword could not be listed in \"Keywords\"");
    DiscardKeyword(oKeyword);
    return E_FAIL;
  }
  NoteKeywordAdded(oKeyword, keywordName);
  return S_OK;
}

// Runs after the keyword was listed in the feature, so a full reload already finds it and a
// further append would enter it twice.
void QAXCatalogChapterExt::NoteKeywordAdded(QAXICatalogKeyword* iKeyword,
                                            const QAXUnicodeString& iFeatureName) {
  if (!_listValid)
    LoadKeywordList();
  else {
    _keywords.Append(QAXICatalogKeyword_var(iKeyword));
    _featureNames.insert(iFeatureName);
  }
  // A reload of the list also clears this flag, so the index is then rebuilt from the new list.
  // Otherwise the list was extended above, and a rebuild finds the keyword there as well.
  if (!_indexValid)
    LoadKeywordIndex();
  else
    AddKeywordToIndex(iKeyword);
}

// Removes the keyword's values first, then its cache entries, and its entry in "Keywords" last. If
// removing the values fails, the keyword stays listed and cached.
HRESULT QAXCatalogChapterExt::RemoveKeyword(QAXICatalogKeyword* iKeyword) {
  if (!iKeyword)
    return E_FAIL;
  if (!_listValid)
    LoadKeywordList();
  if (!_indexValid)
    LoadKeywordIndex();
  if (FAILED(CheckKeywordOwner(iKeyword)))
    return E_FAIL;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  if (!access)
    return E_FAIL;
  // Taken now, while the keyword is surely intact; catalogs without value features use it to find
  // the attributes.
  const QAXUnicodeString name = iKeyword->GetName();
  QAXISpecObject* rawFeature = nullptr;
  const HRESULT isFeature = iKeyword->QueryInterface(IID_QAXISpecObject, (void**)&rawFeature);
  if (FAILED(isFeature) || !rawFeature)
    return FAILED(isFeature) ? isFeature : E_FAIL;
  QAXISpecObject_var keywordFeature = QAXAdopt(rawFeature);
  QAXISpecAttrKey_var keywordsKey = KeyOf(access, strPevKeywords);
  if (!keywordsKey)
    return Fail("RemoveKeyword", "the chapter has no \"Keywords\"");

  const HRESULT hr = QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())
                         ? RemoveValueFeatures(*this, *iKeyword)
                         : RemoveValueAttributes(*access, name);
  if (FAILED(hr))
    return hr;
  // The keyword's entries go before its feature, which the removal may end.
  ForgetKeyword(iKeyword);
  access->RemoveValue(keywordsKey, keywordFeature);
  return hr;
}

// Reads both names up front, then clears the index, the list and the set of names.
void QAXCatalogChapterExt::ForgetKeyword(QAXICatalogKeyword* iKeyword) {
  const QAXUnicodeString name = iKeyword->GetName();
  const QAXUnicodeString displayName = iKeyword->GetDisplayName();
  // Keeps the keyword alive while the index and the list give up their references.
  QAXICatalogKeyword_var held(iKeyword);
  if (_indexValid) {
    RemoveIndexEntry(name, iKeyword);
    if (!Same(displayName, name))
      RemoveIndexEntry(displayName, iKeyword);
  }
  _keywords.RemoveValue(held);
  // Erasing through the iterator takes out a single entry.
  if (auto it = _featureNames.find(name); it != _featureNames.end())
    _featureNames.erase(it);
}

// Changes the alias, which is the display name, and leaves the feature name alone. The list and
// _featureNames therefore need no update, only the index does.
HRESULT QAXCatalogChapterExt::RenameKeyword(QAXICatalogKeyword* iKeyword,
                                            const QAXUnicodeString& iNewName) {
  if (!iKeyword)
    return E_FAIL;
  const QAXUnicodeString name = iKeyword->GetName();
  const QAXUnicodeString displayName = iKeyword->GetDisplayName();
  if (Same(iNewName, displayName))
    return E_FAIL;
  if (!_listValid)
    LoadKeywordList();
  if (!_indexValid)
    LoadKeywordIndex();
  if (FAILED(CheckKeywordOwner(iKeyword)))
    return E_FAIL;
  QAXICatalogKeyword* other = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->FindKeyword(iNewName, other);
  // Finding the keyword itself is allowed. That happens when it goes back to its feature name,
  // which is still in the index.
  const bool taken = other && !SameImpl(other, iKeyword);
  if (other)
    other->Release();
  if (taken)
    return E_FAIL;
  QAXIAlias_var alias(iKeyword);
  if (!!alias)
    alias->SetAlias(iNewName);
  if (_indexValid) {
    // The entry under the feature name stays, also when it was the display name's.
    if (!Same(displayName, name))
      RemoveIndexEntry(displayName, iKeyword);
    // With feature name "Width" shown as "Breite", a rename to "Width" drops "Breite" and finds
    // "Width" already entered. The insertion is then refused, and no reference may be added for
    // it.
    if (_index.Insert(iNewName, iKeyword))
      iKeyword->AddRef();
  }
  return S_OK;
}

// Makes a keyword here for each given one, or for all of the source's when the list is null or
// empty. iSource may be null if keywords are given, but then no default values are copied.
HRESULT QAXCatalogChapterExt::ImportKeywords(const QAXICatalogChapter_var& iSource,
                                             const QAXListValQAXICatalogKeyword_var* iKeywords) {
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> listed;
  const QAXListValQAXICatalogKeyword_var* keywords = iKeywords;
  if (!keywords || keywords->Size() == 0) {
    if (!iSource)
      return E_FAIL;
    listed.reset(iSource->ListKeywords());
    keywords = listed.get();
  }
  if (!keywords)
    return E_FAIL;

  QAXICatalogChapter* chapter = this;
  // Stays E_FAIL if the list has no usable keyword, so an import that did nothing is not reported
  // as a success.
  HRESULT result = E_FAIL;
  HRESULT firstFailure = S_OK;
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* source = (*keywords)[i];
    if (!source)
      continue;
    const QAXUnicodeString displayName = source->GetDisplayName();
    QAXIFepType* type = source->GetType();
    QAXICatalogKeyword* made = nullptr;
    // The display name of the source becomes the feature name here. If that name exists already,
    // no keyword comes back, and the settings of the existing one are left as they are.
    result = chapter->AddKeyword(displayName, type, made);
    if (made) {
      made->SetParameterFlag(source->GetParameterFlag());
      made->SetHidden(source->IsHidden());
      QAXIFepParm_var sourceParm(source);
      QAXIFepParm_var madeParm(made);
      const QAXCatalogKeywordForm form = QAXCatalogFormOf(type);
      if (type && !!sourceParm && !!madeParm) {
        // String keywords carry their authorised values as texts, all other forms as reals. An
        // empty list is not passed on.
        if (form == QAXCatalogKeywordForm::String) {
          const QAXListValQAXUnicodeString& texts = sourceParm->GetAuthorisedTexts();
          if (texts.Size() > 0)
            madeParm->SetAuthorisedValues(texts);
        } else {
          const QAXListVal<double>& reals = sourceParm->GetAuthorisedReals();
          if (reals.Size() > 0)
            madeParm->SetAuthorisedValues(reals);
        }
      }
      // Only a default value the source holds is copied.
      if (type && !!sourceParm && sourceParm->IsSet() && !!iSource) {
        // The helper calls the function with a variable of the C++ type that suits the form, so
        // one body reads and writes the default value for every form.
        const unsigned char read = QAXCatalogWithValueOf(form, [&](auto& value) {
          const unsigned char found = iSource->GetDefaultValue(displayName, value);
          if (found)
            chapter->SetDefaultValue(displayName, value);
          return found;
        });
        result = read ? S_FALSE : S_OK;
      }
      made->Release();
    }
    if (type)
      type->Release();
    // Remembers the first failure while the loop goes on, so one refused keyword does not keep the
    // later ones from being imported.
    if (FAILED(result) && SUCCEEDED(firstFailure))
      firstFailure = result;
  }
  // The first failure counts: a later success must not hide a keyword left out.
  return FAILED(firstFailure) ? firstFailure : result;
}
