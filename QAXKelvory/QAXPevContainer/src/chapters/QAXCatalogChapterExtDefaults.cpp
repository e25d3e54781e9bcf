// The default value of each keyword, held twice: by the keyword's own parameter and in the
// chapter's default values (version 7 and above in the keyword's value feature, below in an
// attribute of the default values named after the keyword). A keyword that a relation computes
// has no stored default: its default is the parameter's current value.
//
// The storage is found by the feature name of the keyword found under the name given, so a
// renamed keyword keeps its default under its new display name, and it is found before anything
// changes, so a missing storage leaves the parameter as it was.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIParmValuator.h"
#include "QAXISpecObject.h"
#include "QAXParmDictionary.h"
#include "QAXPevNames.h"
#include "QAXSysAssert.h"

using namespace QAXCatalogChapterExtInternal;

namespace {

// The four forms, by the keyword type they serve.
using Form = QAXCatalogKeywordForm;

// Reals and magnitudes are held alike, as reals.
Form FormOfType(QAXIFepType* iType) {
  const Form form = QAXCatalogFormOf(iType);
  return form == Form::Magnitude ? Form::Real : form;
}

const QAXUnicodeString& ValueAttribute(Form iForm) {
  switch (iForm) {
  case Form::String:
    return strPevValueString;
  case Form::Real:
    return strPevValueDouble;
  default:
    return strPevValueInteger;
  }
}

// A keyword found through the chapter, with what holds its default value.
struct Found {
  QAXICatalogKeyword_var keyword;
  QAXIFepParm_var parameter;
  Form form = Form::Real;
  bool computed = false;
  // Version 7 and above: the value feature's access and the form's attribute in it; below: the
  // default values' access and the keyword's attribute.
  QAXISpecAttrAccess_var storage;
  QAXISpecAttrKey_var key;
};

HRESULT FindKeywordOf(QAXICatalogChapter& iChapter, const QAXUnicodeString& iName, Found& oFound) {
  QAXICatalogKeyword* keyword = nullptr;
  if (FAILED(iChapter.FindKeyword(iName, keyword)) || !keyword)
    return E_FAIL;
  oFound.keyword = QAXAdopt(keyword);
  QAXIFepType* type = keyword->GetType();
  oFound.form = FormOfType(type);
  if (type)
    type->Release();
  oFound.computed = !!keyword->GetValuator();
  oFound.parameter = keyword;
  return S_OK;
}

// The storage of iForm's value (iForm's attribute in version 7 and above, the keyword's own
// attribute below).
HRESULT FindStorage(QAXCatalogChapterExt& iChapter, Found& ioFound, Form iForm) {
  const QAXUnicodeString name = ioFound.keyword->GetName();
  if (QAXCatalogVersion::HasValueFeatures(iChapter.GetCatalogVersion())) {
    ioFound.storage = QAXAdopt(iChapter.GetAttrAccessValue(name));
    ioFound.key = KeyOf(ioFound.storage, ValueAttribute(iForm));
  } else {
    QAXICatalogDescription_var values = QAXAdopt(iChapter.GetDefaultValues());
    ioFound.storage = values;
    ioFound.key = KeyOf(ioFound.storage, name);
  }
  return !ioFound.key ? E_FAIL : S_OK;
}

// Reads the stored value when there is one.
template <class T>
unsigned char ReadStored(QAXCatalogChapterExt& iChapter, Found& iFound, Form iForm, T& oValue) {
  if (FAILED(FindStorage(iChapter, iFound, iForm)) || !iFound.storage->IsValuated(iFound.key))
    return 0;
  QAXISpecAttrAccess* access = iFound.storage;
  QAXISpecAttrKey* key = iFound.key;
  const bool old = !QAXCatalogVersion::HasValueFeatures(iChapter.GetCatalogVersion());
  if constexpr (std::is_same_v<T, QAXUnicodeString>)
    oValue = access->GetString(key);
  else if constexpr (std::is_same_v<T, unsigned char>)
    oValue = old ? (access->GetBoolean(key) ? 1 : 0) : (access->GetInteger(key) != 0 ? 1 : 0);
  else if constexpr (std::is_same_v<T, int>)
    oValue = access->GetInteger(key);
  else
    oValue = access->GetReal(key);
  return 1;
}

template <class T> HRESULT WriteStored(QAXCatalogChapterExt& iChapter, Found& iFound, T iValue) {
  QAXISpecAttrAccess* access = iFound.storage;
  QAXISpecAttrKey* key = iFound.key;
  const bool old = !QAXCatalogVersion::HasValueFeatures(iChapter.GetCatalogVersion());
  if constexpr (std::is_same_v<T, QAXUnicodeString>)
    return access->SetString(key, iValue);
  else if constexpr (std::is_same_v<T, unsigned char>)
    return old ? access->SetBoolean(key, iValue ? 1 : 0) : access->SetInteger(key, iValue ? 1 : 0);
  else if constexpr (std::is_same_v<T, int>)
    return access->SetInteger(key, iValue);
  else
    return access->SetReal(key, iValue);
}

template <class T> Form FormOf() {
  if constexpr (std::is_same_v<T, QAXUnicodeString>)
    return Form::String;
  else if constexpr (std::is_same_v<T, unsigned char>)
    return Form::Boolean;
  else if constexpr (std::is_same_v<T, int>)
    return Form::Integer;
  else
    return Form::Real;
}

template <class T> HRESULT Valuate(QAXIFepParm* iParameter, T iValue) {
  if constexpr (std::is_same_v<T, unsigned char>)
    return iParameter->Valuate(iValue ? QAXFep::True : QAXFep::False);
  else
    return iParameter->Valuate(iValue);
}

template <class T> void ReadParameter(QAXIFepParm* iParameter, T& oValue) {
  if constexpr (std::is_same_v<T, QAXUnicodeString>)
    oValue = iParameter->ValueAsString();
  else if constexpr (std::is_same_v<T, unsigned char>)
    oValue = iParameter->ValueAsBoolean() == QAXFep::True ? 1 : 0;
  else if constexpr (std::is_same_v<T, int>)
    oValue = iParameter->ValueAsInteger();
  else
    oValue = iParameter->ValueAsReal();
}

template <class T>
unsigned char GetDefault(QAXCatalogChapterExt& iChapter, const QAXUnicodeString& iName, T& oValue) {
  oValue = T();
  Found found;
  if (FAILED(FindKeywordOf(iChapter, iName, found)) || found.form != FormOf<T>())
    return 0;
  if (found.computed) {
    if (!found.parameter || !found.parameter->IsSet())
      return 0;
    ReadParameter(found.parameter, oValue);
    return 1;
  }
  return ReadStored(iChapter, found, found.form, oValue);
}

template <class T>
HRESULT SetDefault(QAXCatalogChapterExt& iChapter, const QAXUnicodeString& iName, T iValue) {
  Found found;
  if (FAILED(FindKeywordOf(iChapter, iName, found)) || found.computed ||
      found.form != FormOf<T>() || !found.parameter)
    return E_FAIL;
  if (FAILED(FindStorage(iChapter, found, found.form)))
    return E_FAIL;
  const HRESULT valuated = Valuate<T>(found.parameter, iValue);
  if (FAILED(valuated))
    return valuated;
  const HRESULT stored = WriteStored<T>(iChapter, found, iValue);
  return FAILED(stored) ? stored : S_OK;
}

} // namespace

QAXISpecAttrAccess* QAXCatalogChapterExt::GetAttrAccessValue(const QAXUnicodeString& iKeywordName) {
  QAXICatalogChapter* chapter = this;
  QAXICatalogKeyword* keyword = nullptr;
  QAXUnicodeString name = iKeywordName;
  if (SUCCEEDED(chapter->FindKeyword(iKeywordName, keyword)) && keyword) {
    name = keyword->GetName();
    keyword->Release();
  }
  QAXICatalogDescription_var Dv = QAXAdopt(chapter->GetDefaultValues());
  // The check's text is the one reported: kept as written.
  // clang-format off
  if (!QAXCheck(Dv != NULL && ! Dv->GetImpl()->IsNull()))
    return nullptr;
  // clang-format on
  QAXISpecObject* value = nullptr;
  QAXCatalogServices::GetDescKVFromKwdSOName(*Dv, name, value);
  if (!value)
    return nullptr;
  QAXISpecAttrAccess* access = nullptr;
  value->QueryInterface(IID_QAXISpecAttrAccess, (void**)&access);
  value->Release();
  return access;
}

unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                    QAXUnicodeString& oValue) {
  return GetDefault(*this, iKeyword, oValue);
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                    unsigned char& oValue) {
  return GetDefault(*this, iKeyword, oValue);
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                    double& oValue) {
  return GetDefault(*this, iKeyword, oValue);
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString& iKeyword, int& oValue) {
  return GetDefault(*this, iKeyword, oValue);
}

HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString& iKeyword,
                                              const QAXUnicodeString& iValue) {
  return SetDefault<QAXUnicodeString>(*this, iKeyword, iValue);
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString& iKeyword,
                                              unsigned char iValue) {
  return SetDefault<unsigned char>(*this, iKeyword, iValue);
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString& iKeyword, double iValue) {
  return SetDefault<double>(*this, iKeyword, iValue);
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString& iKeyword, int iValue) {
  return SetDefault<int>(*this, iKeyword, iValue);
}

HRESULT QAXCatalogChapterExt::UnsetDefaultValue(const QAXUnicodeString& iKeyword) {
  Found found;
  if (FAILED(FindKeywordOf(*this, iKeyword, found)) || found.computed || !found.parameter)
    return E_FAIL;
  // Every attribute to unset is found first: a missing one changes nothing.
  std::vector<QAXISpecAttrKey_var> keys;
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    for (Form form : {Form::Integer, Form::String, Form::Real}) {
      if (FAILED(FindStorage(*this, found, form)))
        return E_FAIL;
      keys.push_back(found.key);
    }
  } else {
    if (FAILED(FindStorage(*this, found, found.form)))
      return E_FAIL;
    keys.push_back(found.key);
  }
  const HRESULT unset = found.parameter->Unset();
  if (FAILED(unset))
    return unset;
  for (QAXISpecAttrKey_var& key : keys)
    found.storage->Unset(key);
  return S_OK;
}
