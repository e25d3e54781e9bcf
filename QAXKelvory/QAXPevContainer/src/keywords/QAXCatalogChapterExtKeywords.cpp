// The chapter's keyword operations, its keyword list and name index, and its catalog version.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "LifeCycleObject.h"
#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogServicesInternal.h"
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
#include "QAXPevNames.h"
#include "QAXPevPntngAttrAccess.h"
#include "QAXPevPntngAttrAccessListFiller.h"
#include "QAXPevPrivateServices.h"
#include "QAXSpecAttrKind.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

using QAXCatalogChapterExtInternal::Adopt;
using QAXCatalogChapterExtInternal::SameImpl;

namespace {

bool Same(const QAXUnicodeString& iFirst, const QAXUnicodeString& iSecond) {
  return iFirst.Compare(iSecond) == 2;
}

bool IsType(QAXIFepType* iType, QAXIFepType* iBasic) {
  return iType == iBasic || SameImpl(iType, iBasic);
}

// The attribute kind that holds a keyword's default value in catalogs below version 7.
int KindOfType(QAXIFepType* iType) {
  if (IsType(iType, QAXParmDictionary::IntegerType))
    return QAXSpecKindInteger;
  if (IsType(iType, QAXParmDictionary::BooleanType))
    return QAXSpecKindBoolean;
  if (IsType(iType, QAXParmDictionary::StringType))
    return QAXSpecKindString;
  return QAXSpecKindReal;
}

QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess* iAccess, const QAXUnicodeString& iName) {
  if (!iAccess)
    return NULL_var;
  return Adopt(iAccess->GetAttrKey(iName.ToUTF8().c_str()));
}

unsigned int HashOnAddress(void* iObj) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iObj) >> 3);
}
int SameAddress(void* iFirst, void* iSecond) {
  return iFirst == iSecond ? 1 : 0;
}

// Removes a keyword made by this operation that could not be given its storage.
void DiscardKeyword(QAXICatalogKeyword*& ioKeyword) {
  LifeCycleObject_var life(ioKeyword);
  if (!!life)
    life->remove();
  ioKeyword->Release();
  ioKeyword = nullptr;
}

} // namespace

int QAXCatalogChapterExt::GetCatalogVersion() {
  if (_catalogVersion != -1)
    return _catalogVersion;
  _catalogVersion = 5;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  if (!key)
    return _catalogVersion;
  QAXISpecAttrAccess_var values(Adopt(access->GetSpecObject(key)));
  QAXISpecAttrKey_var version = KeyOf(values, strPevVersion);
  // An unvalued "Version" reads as no version at all.
  if (!!version && values->IsValuated(version))
    _catalogVersion = values->GetInteger(version);
  return _catalogVersion;
}

HRESULT QAXCatalogChapterExt::ResetKeywordCache() {
  _listValid = 0;
  _indexValid = 0;
  return S_OK;
}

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

void QAXCatalogChapterExt::LoadKeywordList() {
  _keywords.RemoveAll();
  _featureNames.clear();
  _indexValid = 0;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevKeywords);
  if (!key)
    return;
  const int count = access->GetListSize(key);
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var feature = Adopt(access->GetSpecObject(key, i));
    if (!feature)
      continue;
    QAXICatalogKeyword_var keyword(feature);
    _keywords.Append(keyword);
    if (!!keyword)
      _featureNames.insert(keyword->GetName());
  }
  _listValid = 1;
}

void QAXCatalogChapterExt::ClearIndex() {
  int state = 0;
  while (void* entry = _index.Next(state))
    static_cast<QAXICatalogKeyword*>(entry)->Release();
  _index.RemoveAll();
}

void QAXCatalogChapterExt::LoadKeywordIndex() {
  ClearIndex();
  // Sized to the keywords: each stands under one or two names.
  _index = QAXHashDico(std::max(10, 2 * _keywords.Size()));
  for (int i = 1; i <= _keywords.Size(); ++i)
    if (QAXICatalogKeyword* keyword = _keywords[i])
      AddKeywordToIndex(keyword);
  _indexValid = 1;
}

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

void QAXCatalogChapterExt::RemoveIndexEntry(const QAXUnicodeString& iKey,
                                            QAXICatalogKeyword* iKeyword) {
  // A key taken by another keyword stays: it is that keyword's.
  auto* held = static_cast<QAXICatalogKeyword*>(_index.Locate(iKey));
  if (!held || !SameImpl(held, iKeyword))
    return;
  _index.Remove(iKey);
  held->Release();
}

HRESULT QAXCatalogChapterExt::CheckKeywordOwner(QAXICatalogKeyword* iKeyword) {
  QAXISpecObject_var feature(iKeyword);
  if (!feature)
    return E_FAIL;
  QAXICatalogChapter_var father(Adopt(feature->GetFather()));
  if (!father || !SameImpl(father, this))
    return E_FAIL;
  return S_OK;
}

QAXListValQAXICatalogKeyword_var* QAXCatalogChapterExt::ListKeywords() {
  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->ListKeywords(keywords);
  return keywords;
}

HRESULT QAXCatalogChapterExt::ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) {
  if (!_listValid)
    LoadKeywordList();
  if (!ioKeywords)
    ioKeywords = new QAXListValQAXICatalogKeyword_var;
  *ioKeywords = _keywords;
  return S_OK;
}

QAXICatalogKeyword* QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString& iName) {
  QAXICatalogKeyword* keyword = nullptr;
  QAXICatalogChapter* chapter = this;
  chapter->FindKeyword(iName, keyword);
  return keyword;
}

HRESULT QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString& iName,
                                          QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  if (!_listValid)
    LoadKeywordList();
  if (!_indexValid)
    LoadKeywordIndex();
  oKeyword = static_cast<QAXICatalogKeyword*>(_index.Locate(iName));
  if (!oKeyword)
    return E_FAIL;
  oKeyword->AddRef();
  return S_OK;
}

HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString& iName,
                                         const QAXUnicodeString& iTypeName,
                                         QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  if (iName.IsEmpty() || iTypeName.IsEmpty())
    return E_FAIL;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  if (!feature)
    return E_FAIL;
  QAXICatalogKeywordFactory_var factory(Adopt(feature->GetFeatContainer()));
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

HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                                         QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  if (iName.IsEmpty() || !iType)
    return E_FAIL;

  // Names of copies end in "." and digits: such a name would be cut when compared.
  QAXUnicodeString cut(iName);
  QAXCatalogServices::CutSpecObjNameNb(cut);
  if (cut.GetLengthInChar() < iName.GetLengthInChar()) {
    QAXInternalError* error = new QAXInternalError("NamingConvention.ErrorMessage", "QAXPevMsg");
    const QAXUnicodeString parameters[2] = {iName, cut};
    error->SetNLSParameters(2, parameters);
    error->SetInformationOnErrorType(2);
    const HRESULT hr = QAXError::GetReturn(error);
    error->Release();
    return hr;
  }

  if (!_listValid)
    LoadKeywordList();
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var keywordsKey = KeyOf(access, strPevKeywords);
  if (!keywordsKey)
    return E_FAIL;
  if (_featureNames.count(iName))
    return S_FALSE;

  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXIContainer_var container(Adopt(feature->GetFeatContainer()));
  QAXICatalogKeywordFactory_var factory(container);
  if (!factory)
    return E_FAIL;
  const HRESULT created = factory->CreateKeyword(iName, iType, oKeyword);
  if (FAILED(created))
    return created;
  if (!oKeyword)
    return E_FAIL;
  QAXISpecObject_var keywordFeature(oKeyword);
  const QAXUnicodeString keywordName = oKeyword->GetName();

  QAXISpecAttrKey_var valuesKey = KeyOf(access, strPevDefaultValues);
  QAXISpecObject_var defaultValues;
  if (!!valuesKey)
    defaultValues = Adopt(access->GetSpecObject(valuesKey));
  QAXISpecAttrAccess_var valuesAccess(defaultValues);
  if (GetCatalogVersion() >= 7) {
    // A keyword that cannot hold its default value is not kept.
    QAXISpecObject_var value;
    InstantiateStartUp(value, QAXBaseUnknown_var(container), QAXString("QAXCatalogValue"),
                       keywordName);
    QAXISpecAttrAccess_var valueAccess(value);
    QAXISpecAttrKey_var refKey = KeyOf(valueAccess, strPevKeywordRef);
    QAXISpecAttrKey_var listKey = KeyOf(valuesAccess, strPevKeywordsValues);
    if (!value || !refKey || !listKey || !keywordFeature ||
        FAILED(valueAccess->SetSpecObject(refKey, keywordFeature)) ||
        FAILED(valuesAccess->SetSpecObject(listKey, value))) {
      LifeCycleObject_var life(value);
      if (!!life)
        life->remove();
      DiscardKeyword(oKeyword);
      return E_FAIL;
    }
  } else if (!!defaultValues) {
    QAXISpecAttrKey_var added =
        Adopt(defaultValues->AddAttribute(keywordName.ToUTF8().c_str(), KindOfType(iType), 0));
  }
  if (!keywordFeature || FAILED(access->SetSpecObject(keywordsKey, keywordFeature))) {
    DiscardKeyword(oKeyword);
    return E_FAIL;
  }

  if (!_listValid)
    LoadKeywordList();
  else {
    _keywords.Append(QAXICatalogKeyword_var(oKeyword));
    _featureNames.insert(keywordName);
  }
  if (!_indexValid)
    LoadKeywordIndex();
  else
    AddKeywordToIndex(oKeyword);
  return S_OK;
}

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
  const int version = GetCatalogVersion();
  const QAXUnicodeString name = iKeyword->GetName();
  const QAXUnicodeString displayName = iKeyword->GetDisplayName();
  QAXISpecObject* rawFeature = nullptr;
  const HRESULT isFeature = iKeyword->QueryInterface(IID_QAXISpecObject, (void**)&rawFeature);
  if (FAILED(isFeature) || !rawFeature)
    return FAILED(isFeature) ? isFeature : E_FAIL;
  QAXISpecObject_var keywordFeature = Adopt(rawFeature);
  QAXISpecAttrKey_var keywordsKey = KeyOf(access, strPevKeywords);
  if (!keywordsKey)
    return E_FAIL;

  HRESULT hr = S_OK;
  if (version < 7) {
    QAXISpecAttrKey_var descriptionsKey = KeyOf(access, strPevDescriptions);
    QAXISpecAttrKey_var valuesKey = KeyOf(access, strPevDefaultValues);
    if (!descriptionsKey || !valuesKey)
      return E_FAIL;
    QAXISpecObject_var defaultValues = Adopt(access->GetSpecObject(valuesKey));
    QAXISpecAttrAccess_var valuesAccess(defaultValues);
    if (!valuesAccess || !KeyOf(valuesAccess, name))
      return E_FAIL;
    // Every description is checked before any value goes, so a hole removes nothing.
    std::vector<QAXISpecObject_var> descriptions;
    const int count = access->GetListSize(descriptionsKey);
    for (int i = 1; i <= count; ++i) {
      QAXISpecObject_var description = Adopt(access->GetSpecObject(descriptionsKey, i));
      if (!description)
        return E_FAIL;
      descriptions.push_back(description);
    }
    const std::string attribute = name.ToUTF8();
    for (const QAXISpecObject_var& description : descriptions) {
      QAXISpecAttrAccess_var descriptionAccess(description);
      if (!!descriptionAccess && !!KeyOf(descriptionAccess, name))
        description->RemoveAttribute(attribute.c_str());
    }
    defaultValues->RemoveAttribute(attribute.c_str());
  } else {
    QAXListPtrQAXPevPntngAttrAccess records;
    QAXPevPntngAttrAccessListFiller filler(records);
    hr = QAXPevPrivateServices::GetChapterPointingKV(*this, *iKeyword, filler);
    auto deleteRecords = [&records] {
      for (int i = 1; i <= records.Size(); ++i)
        delete records[i];
      records.RemoveAll();
    };
    const int NbKV = records.Size();
    if (FAILED(hr)) {
      deleteRecords();
      return hr;
    }
    // The check's text is the one reported: kept as written.
    // clang-format off
    if (!QAXCheck(NbKV > 0))
      return E_FAIL;
    // clang-format on
    std::vector<void*> array(NbKV);
    for (int i = 1; i <= NbKV; ++i)
      array[i - 1] = records[i];
    void** sorting = array.data();
    QAXCatalogServices::Sort(sorting, NbKV, &QAXPevPntngAttrAccess::CompareOnPntdRef);
    QAXListPtrQAXPevPntngAttrAccess sorted(NbKV);
    for (int i = 0; i < NbKV; ++i)
      sorted.Append(static_cast<QAXPevPntngAttrAccess*>(sorting[i]));
    // Each value goes after every value that is an instance of it.
    QAXListPtrQAXPevPntngAttrAccess ordered(NbKV);
    QAXSysSimpleHashTable visited(NbKV, &HashOnAddress, &SameAddress);
    for (int i = 1; i <= sorted.Size(); ++i)
      QAXPevPntngAttrAccess::AppendPntdInstThenPntdRef(*sorted[i], sorted, ordered, visited);
    QAXAssert(ordered.Size() == NbKV);
    for (int i = 1; i <= ordered.Size(); ++i) {
      QAXPevPntngAttrAccess* record = ordered[i];
      // The record's getters hand out references; the handles give them back.
      QAXISpecAttrAccess_var holder = Adopt(record->GetAttrAccess());
      QAXISpecAttrKey_var key = Adopt(record->GetAttrKey());
      QAXISpecObject_var value = Adopt(record->GetPointedSpecObj());
      holder->RemoveValue(key, value);
    }
    deleteRecords();
  }

  // The keyword's entries go before its feature, which the removal may end.
  QAXICatalogKeyword_var held(iKeyword);
  if (_indexValid) {
    RemoveIndexEntry(name, iKeyword);
    if (!Same(displayName, name))
      RemoveIndexEntry(displayName, iKeyword);
  }
  _keywords.RemoveValue(held);
  if (auto it = _featureNames.find(name); it != _featureNames.end())
    _featureNames.erase(it);
  access->RemoveValue(keywordsKey, keywordFeature);
  return hr;
}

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
    if (_index.Insert(iNewName, iKeyword))
      iKeyword->AddRef();
  }
  return S_OK;
}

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
  HRESULT result = E_FAIL;
  HRESULT firstFailure = S_OK;
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* source = (*keywords)[i];
    if (!source)
      continue;
    const QAXUnicodeString displayName = source->GetDisplayName();
    QAXIFepType* type = source->GetType();
    QAXICatalogKeyword* made = nullptr;
    result = chapter->AddKeyword(displayName, type, made);
    if (made) {
      made->SetParameterFlag(source->GetParameterFlag());
      made->SetHidden(source->IsHidden());
      QAXIFepParm_var sourceParm(source);
      QAXIFepParm_var madeParm(made);
      if (type && !!sourceParm && !!madeParm) {
        if (IsType(type, QAXParmDictionary::StringType)) {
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
        unsigned char read = 0;
        if (IsType(type, QAXParmDictionary::IntegerType)) {
          int value = 0;
          if ((read = iSource->GetDefaultValue(displayName, value)))
            chapter->SetDefaultValue(displayName, value);
        } else if (IsType(type, QAXParmDictionary::BooleanType)) {
          unsigned char value = 0;
          if ((read = iSource->GetDefaultValue(displayName, value)))
            chapter->SetDefaultValue(displayName, value);
        } else if (IsType(type, QAXParmDictionary::StringType)) {
          QAXUnicodeString value;
          if ((read = iSource->GetDefaultValue(displayName, value)))
            chapter->SetDefaultValue(displayName, value);
        } else {
          double value = 0.0;
          if ((read = iSource->GetDefaultValue(displayName, value)))
            chapter->SetDefaultValue(displayName, value);
        }
        result = read ? S_FALSE : S_OK;
      }
      made->Release();
    }
    if (type)
      type->Release();
    if (FAILED(result) && SUCCEEDED(firstFailure))
      firstFailure = result;
  }
  // The first failure counts: a later success must not hide a keyword left out.
  return FAILED(firstFailure) ? firstFailure : result;
}
