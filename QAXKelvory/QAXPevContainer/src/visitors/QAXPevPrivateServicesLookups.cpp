// The small lookups of the model: default values, catalog version, containing chapter and
// description, keyword of a keyword value.
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXPevPrivateServices.h"
#include "QAXSysAssert.h"

namespace {

// The catalog version of a description without a "Version" of its own.

// The feature held by a single feature attribute (one reference), or null.
QAXISpecObject_var SingleFeature(QAXISpecAttrAccess& iAccess, QAXISpecAttrKey& iKey) {
  // Index 0 addresses the value of a single attribute; list elements count from 1. The handle
  // takes its own reference before the raw one is released, so the feature stays alive and the
  // returned handle carries the only reference left from this call.
  QAXISpecObject* raw = iAccess.GetSpecObject(&iKey, 0);
  QAXISpecObject_var held(raw);
  if (raw)
    raw->Release();
  return held;
}

// A feature without a father gives a null handle, which callers must test. The reference from
// GetFather is traded for the handle's in the same order as in SingleFeature.
QAXISpecObject_var FatherOf(QAXISpecObject& iFeature) {
  QAXISpecObject* raw = iFeature.GetFather();
  QAXISpecObject_var held(raw);
  if (raw)
    raw->Release();
  return held;
}

// Null at any stage answers false: no object, no implementation, or a null object as
// implementation. GetDescContainingChapter relies on this, as it passes a father that may be null.
bool IsOfFeatureType(QAXBaseUnknown* iObject, const QAXUnicodeString& iType) {
  QAXBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  std::string type = iType.ToUTF8();
  return impl && !impl->IsNull() && impl->IsAKindOf(type.c_str());
}

// "DefaultValues" of a chapter or a persistent query, as a description.
HRESULT DefaultValuesOf(QAXBaseUnknown& iOwner, QAXICatalogDescription*& oDefaultValues) {
  // Cleared before the first exit, so a caller that gets E_FAIL finds null and has nothing to
  // release.
  oDefaultValues = nullptr;
  QAXISpecAttrAccess_var access(&iOwner);
  if (!access)
    return E_FAIL;
  // The attributes read through the access must be those of the owner itself, hence the check that
  // both share one implementation.
  QAXAssert(iOwner.GetImpl() == access->GetImpl());
  std::string name = strPevDefaultValues.ToUTF8();
  QAXISpecAttrKey* rawKey = access->GetAttrKey(name.c_str());
  QAXISpecAttrKey_var key(rawKey);
  if (rawKey)
    rawKey->Release();
  if (!key || key->IsNull())
    return E_FAIL;
  QAXISpecObject_var defaultValues = SingleFeature(*access, *key);
  // Unset and broken are told apart: no feature is S_OK with a null result, while a null object in
  // the attribute is E_FAIL.
  if (!defaultValues)
    return S_OK;
  if (defaultValues->IsNull())
    return E_FAIL;
  void* found = nullptr;
  // The reference that QueryInterface adds is handed straight to the caller, so there is no
  // Release here on success.
  HRESULT hr = defaultValues->QueryInterface(IID_QAXICatalogDescription, &found);
  if (FAILED(hr))
    return hr;
  QAXICatalogDescription* pDesc = static_cast<QAXICatalogDescription*>(found);
  QAXAssert(pDesc != NULL);
  oDefaultValues = pDesc;
  return hr;
}

} // namespace

HRESULT QAXPevPrivateServices::GetChapterDefaultValues(QAXICatalogChapter& iChapter,
                                                       QAXICatalogDescription*& oDefaultValues) {
  return DefaultValuesOf(iChapter, oDefaultValues);
}

HRESULT QAXPevPrivateServices::GetPQDefaultValues(QAXICatalogPersistentQuery& iQuery,
                                                  QAXICatalogDescription*& oDefaultValues) {
  return DefaultValuesOf(iQuery, oDefaultValues);
}

// Three kinds of answer: -1 when the extension is not the catalog one, Oldest when no version can
// be read, otherwise the stored integer. Callers that compare versions must allow for -1.
int QAXPevPrivateServices::GetDescCatalogVersion(QAXICatalogDescription& iDescription) {
  // The description extension is known by name; it keeps the version its "Version" gives.
  QAXBaseUnknown* pExt = iDescription.GetTiedObject();
  if (!pExt || !pExt->IsAKindOf("QAXCatalogDescriptionExt")) {
    QAXSysCheckFailure(
        "ExpressionCheck:pExt->GetMetaObject()->IsAKindOf(QAXCatalogDescriptionExt::MetaObject())",
        __FILE__, __LINE__);
    return -1;
  }
  QAXISpecAttrAccess_var access(&iDescription);
  if (!access)
    return QAXCatalogVersion::Oldest;
  std::string name = strPevVersion.ToUTF8();
  QAXISpecAttrKey* rawKey = access->GetAttrKey(name.c_str());
  QAXISpecAttrKey_var key(rawKey);
  if (rawKey)
    rawKey->Release();
  // An attribute that exists but holds no value counts like a missing one, so GetInteger is
  // reached only when there is something to read.
  if (!key || key->IsNull() || !access->IsValuated(key))
    return QAXCatalogVersion::Oldest;
  return access->GetInteger(key);
}

// Climbs at most two levels. For a description directly in a chapter the father answers as
// chapter; for one held by a persistent query the father is the query, and the query's own father
// is tried. A deeper nesting ends in E_FAIL.
HRESULT QAXPevPrivateServices::GetDescContainingChapter(QAXICatalogDescription& iDescription,
                                                        QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXISpecObject_var feature(&iDescription);
  if (!feature)
    return E_FAIL;
  QAXISpecObject_var father = FatherOf(*feature);
  QAXICatalogChapter_var HChapter(static_cast<QAXISpecObject*>(father));
  if (!HChapter) {
    // The stored results of a persistent query and its default values belong to the query's
    // chapter.
    bool HPersistentQuery = IsOfFeatureType(father, strPevCatalogPersistentQuery);
    // QAXCheck hands back its condition, so the second climb is made only from a father that is a
    // persistent query; a null or other father falls through to E_FAIL.
    if (QAXCheck(!!HPersistentQuery)) {
      QAXISpecObject_var queryFather = FatherOf(*father);
      // Assigning the feature to a chapter handle asks it for the chapter interface; the handle
      // stays null when the query's father is not a chapter.
      HChapter = static_cast<QAXISpecObject*>(queryFather);
      QAXCheck(!!HChapter);
    }
  }
  if (!HChapter)
    return E_FAIL;
  oChapter = HChapter;
  // The handle gives up its reference when the method returns, so the caller needs one of its own.
  oChapter->AddRef();
  return S_OK;
}

// Looks one level up only: the father must itself answer as a description. The handle's reference
// ends here, hence the AddRef for the caller.
HRESULT QAXPevPrivateServices::GetKVContainingDesc(QAXISpecObject& iKeywordValue,
                                                   QAXICatalogDescription*& oDescription) {
  oDescription = nullptr;
  QAXISpecObject_var father = FatherOf(iKeywordValue);
  QAXICatalogDescription_var HDesc(static_cast<QAXISpecObject*>(father));
  if (!QAXCheck(!!HDesc))
    return E_FAIL;
  oDescription = HDesc;
  oDescription->AddRef();
  return S_OK;
}

HRESULT QAXPevPrivateServices::GetKVContainingChapter(QAXISpecObject& iKeywordValue,
                                                      QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXICatalogDescription* description = nullptr;
  HRESULT hr = GetKVContainingDesc(iKeywordValue, description);
  if (FAILED(hr))
    return hr;
  // The description is only a stepping stone: it must live through this call and is then released
  // whether or not a chapter was found. On failure oChapter is null, as GetDescContainingChapter
  // clears it first.
  hr = GetDescContainingChapter(*description, oChapter);
  description->Release();
  return hr;
}

HRESULT QAXPevPrivateServices::GetKVKeyword(QAXISpecObject& iKeywordValue,
                                            QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  QAXISpecAttrAccess* rawAccess = nullptr;
  QAXISpecAttrKey* rawKey = nullptr;
  HRESULT hr =
      QAXCatalogServices::GetAttrAccessAndKey(iKeywordValue, strPevKeywordRef, rawAccess, rawKey);
  // Both handles take over before the result is tested, so a reference handed out by a call that
  // then failed is still released.
  QAXISpecAttrAccess_var access(rawAccess);
  QAXISpecAttrKey_var key(rawKey);
  if (rawAccess)
    rawAccess->Release();
  if (rawKey)
    rawKey->Release();
  if (FAILED(hr))
    return hr;
  QAXAssert(!!access && !!key);
  QAXISpecObject_var pointed = SingleFeature(*access, *key);
  // Unlike the default values, an unset reference is a failure here: a keyword value without its
  // keyword gives callers nothing to compare.
  if (!pointed || pointed->IsNull())
    return E_FAIL;
  void* found = nullptr;
  // The caller receives the reference added by this request; the pointed feature's own handle is
  // released on return.
  hr = pointed->QueryInterface(IID_QAXICatalogKeyword, &found);
  oKeyword = static_cast<QAXICatalogKeyword*>(found);
  return hr;
}
