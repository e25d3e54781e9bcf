// The list walks over chapters and descriptions.
#include "QAXICatalogChapter.h"
#include "QAXCatalogVersion.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPevNames.h"
#include "QAXPevPntdDescKVVisitor.h"
#include "QAXPevPntdPQDVVisitor.h"
#include "QAXPevPntdSpecObjVisitor.h"
#include "QAXPevPrivateServicesInternal.h"
#include "QAXSysAssert.h"

using ErrorType = QAXPevPrivateServices::AttrErrorType;

namespace {

// Below this size a list is read element by element.
constexpr int kWholeListThreshold = 1000;

void Report(ErrorType* oError, ErrorType iError) {
  if (oError)
    *oError = iError;
}

// The chapter's feature and attribute access, which share the chapter's implementation.
bool ChapterHandles(QAXICatalogChapter& iChapter, QAXISpecObject_var& oFeature,
                    QAXISpecAttrAccess_var& oAccess) {
  // Each assignment asks the chapter for another of its interfaces; a handle left null means the
  // chapter lacks it.
  oFeature = &iChapter;
  oAccess = &iChapter;
  if (!oFeature || !oAccess)
    return false;
  QAXAssert(iChapter.GetImpl() == oFeature->GetImpl() && iChapter.GetImpl() == oAccess->GetImpl());
  return true;
}

// Runs WalkList on one attribute of the chapter and decides whether its absence is a failure.
HRESULT WalkChapterList(QAXICatalogChapter& iChapter, const QAXUnicodeString& iAttrName,
                        bool iMissingTolerated, QAXPevPntdSpecObjVisitor& iVisitor,
                        ErrorType* oError) {
  QAXISpecObject_var feature;
  QAXISpecAttrAccess_var access;
  if (!ChapterHandles(iChapter, feature, access))
    return E_FAIL;
  ErrorType error = QAXPevPrivateServices::NoAttrError;
  std::string name = iAttrName.ToUTF8();
  HRESULT hr = qax::pev::WalkList(*feature, *access, name.c_str(), iVisitor, error);
  // Only a missing attribute is forgiven. A null element also gives E_FAIL, but with error type 0,
  // and stays a failure. The report keeps type 1 even though the result becomes S_OK.
  if (FAILED(hr) && iMissingTolerated && error == QAXPevPrivateServices::AttrMissing)
    hr = S_OK;
  Report(oError, error);
  return hr;
}

// After a submission with a non-negative result: S_OK while the visitor accepts more.
HRESULT AfterSubmission(HRESULT iResult, QAXPevPntdSpecObjVisitor& iVisitor, ErrorType& ioError) {
  if (FAILED(iResult))
    return iResult;
  // Asked after the submission, so the element that fills the visitor has still been received.
  if (iVisitor.AcceptsMore())
    return S_OK;
  ioError = QAXPevPrivateServices::VisitorFull;
  return S_FALSE;
}

} // namespace

namespace qax::pev {

HRESULT WalkList(QAXISpecObject& iFeature, QAXISpecAttrAccess& iAccess, const char* iAttrName,
                 QAXPevPntdSpecObjVisitor& iVisitor, ErrorType& ioError) {
  ioError = QAXPevPrivateServices::NoAttrError;
  QAXAssert(iFeature.GetImpl() == iAccess.GetImpl());
  // Asked before the attribute is looked up: a visitor that is already full gets S_FALSE even
  // where the attribute is missing.
  if (!iVisitor.AcceptsMore()) {
    ioError = QAXPevPrivateServices::VisitorFull;
    return S_FALSE;
  }
  QAXISpecAttrKey* rawKey = iAccess.GetAttrKey(iAttrName);
  QAXISpecAttrKey_var key(rawKey);
  if (rawKey)
    rawKey->Release();
  if (!key || key->IsNull()) {
    ioError = QAXPevPrivateServices::AttrMissing;
    return E_FAIL;
  }

  HRESULT hr = S_OK;
  // A list of 999 elements is read one by one, so a visitor that fills early spares the remaining
  // reads; from 1000 on the list is fetched whole.
  int count = iAccess.GetListSize(key);
  if (count < kWholeListThreshold) {
    // The loop needs exactly S_OK, since S_FALSE also counts as success but must stop it. If the
    // visitor is full after element 2 of 5, hr is S_FALSE and element 3 is never read.
    for (int i = 1; i <= count && hr == S_OK; ++i) {
      QAXISpecObject* element = iAccess.GetSpecObject(key, i);
      QAXISpecObject_var held(element);
      if (element)
        element->Release();
      // An empty or null element ends the walk with E_FAIL and error type 0; the elements before
      // it stay submitted.
      if (!held || held->IsNull())
        return E_FAIL;
      hr = AfterSubmission(iVisitor.Submit(iFeature, iAccess, *key, *held), iVisitor, ioError);
    }
    return hr;
  }

  // The list belongs to this function. Null is taken as nothing to submit.
  QAXListValQAXBaseUnknown_var* elements = iAccess.ListSpecObjects(key);
  if (!elements)
    return S_OK;
  for (int i = 1; i <= elements->Size() && hr == S_OK; ++i) {
    QAXISpecObject_var element((*elements)[i]);
    // Leaves by break, not return, so that the list below is still deleted.
    if (!element) {
      hr = E_FAIL;
      break;
    }
    hr = AfterSubmission(iVisitor.Submit(iFeature, iAccess, *key, *element), iVisitor, ioError);
  }
  delete elements;
  return hr;
}

} // namespace qax::pev

HRESULT QAXPevPrivateServices::GetChapterListOfDV(QAXICatalogChapter& iChapter,
                                                  QAXPevPntdSpecObjVisitor& iVisitor,
                                                  AttrErrorType* oError) {
  return WalkChapterList(iChapter, strPevListDefaultValues, true, iVisitor, oError);
}

HRESULT QAXPevPrivateServices::GetChapterListOfDesc(QAXICatalogChapter& iChapter,
                                                    QAXPevPntdSpecObjVisitor& iVisitor,
                                                    AttrErrorType* oError) {
  // The one chapter list whose absence stays a failure, which also decides the result of
  // GetChapterAllDesc.
  return WalkChapterList(iChapter, strPevDescriptions, false, iVisitor, oError);
}

HRESULT QAXPevPrivateServices::GetChapterListOfPQ(QAXICatalogChapter& iChapter,
                                                  QAXPevPntdSpecObjVisitor& iVisitor,
                                                  AttrErrorType* oError) {
  return WalkChapterList(iChapter, strPevPersistentQueries, true, iVisitor, oError);
}

// Four steps in a fixed order, each followed by a test of the visitor, so that a full one ends the
// walk with S_FALSE before the next attribute is read. A failure in one step keeps the later ones
// from running.
HRESULT QAXPevPrivateServices::GetChapterAllDesc(QAXICatalogChapter& iChapter,
                                                 QAXPevPntdSpecObjVisitor& iVisitor,
                                                 AttrErrorType* oError) {
  Report(oError, NoAttrError);
  QAXISpecObject_var feature;
  QAXISpecAttrAccess_var access;
  if (!ChapterHandles(iChapter, feature, access))
    return E_FAIL;
  if (!iVisitor.AcceptsMore()) {
    Report(oError, VisitorFull);
    return S_FALSE;
  }

  // The chapter's own default values.
  std::string dvName = strPevDefaultValues.ToUTF8();
  QAXISpecAttrKey* rawKey = access->GetAttrKey(dvName.c_str());
  QAXISpecAttrKey_var dvKey(rawKey);
  if (rawKey)
    rawKey->Release();
  // Stricter than the lists below: a chapter without this attribute fails, and only an attribute
  // without a value is skipped.
  if (!dvKey)
    return E_FAIL;
  QAXISpecObject* rawDV = access->GetSpecObject(dvKey, 0);
  QAXISpecObject_var defaultValues(rawDV);
  if (rawDV)
    rawDV->Release();
  if (defaultValues) {
    if (defaultValues->IsNull())
      return E_FAIL;
    void* description = nullptr;
    // Requested only to make sure the feature is a description. The reference is released at once
    // because the visitor is given the feature itself, still held by defaultValues.
    HRESULT hr = defaultValues->QueryInterface(IID_QAXICatalogDescription, &description);
    if (FAILED(hr))
      return hr;
    static_cast<QAXICatalogDescription*>(description)->Release();
    hr = iVisitor.Submit(*feature, *access, *dvKey, *defaultValues);
    if (FAILED(hr))
      return hr;
    if (!iVisitor.AcceptsMore()) {
      Report(oError, VisitorFull);
      return S_FALSE;
    }
  }

  // The default values of the families.
  HRESULT hr = GetChapterListOfDV(iChapter, iVisitor, oError);
  if (FAILED(hr))
    return hr;
  // A visitor that filled up during the families gives S_FALSE, which passes the FAILED test above
  // and is caught here.
  if (!iVisitor.AcceptsMore()) {
    Report(oError, VisitorFull);
    return S_FALSE;
  }

  // The default values of the persistent queries, not the queries.
  QAXPevPntdPQDVVisitor queryDefaults(iVisitor);
  ErrorType error = NoAttrError;
  std::string pqName = strPevPersistentQueries.ToUTF8();
  // The wrapper stands between this walk and the caller's visitor: WalkList hands it the queries,
  // so the plain GetChapterListOfPQ, which would submit the queries themselves, cannot be used
  // here.
  hr = qax::pev::WalkList(*feature, *access, pqName.c_str(), queryDefaults, error);
  if (FAILED(hr) && error == AttrMissing)
    hr = S_OK;
  // Replaces what the families' walk reported. With no family list oError is 1 after that step,
  // then 0 here if the query list exists; the caller finally sees the report of the last step that
  // ran.
  Report(oError, error);
  if (FAILED(hr))
    return hr;
  if (!iVisitor.AcceptsMore()) {
    Report(oError, VisitorFull);
    return S_FALSE;
  }
  // Passes on an S_FALSE that came while the caller's visitor still accepts more.
  if (hr != S_OK)
    return hr;

  return GetChapterListOfDesc(iChapter, iVisitor, oError);
}

HRESULT QAXPevPrivateServices::GetChapterAllKV(QAXICatalogChapter& iChapter,
                                               QAXPevPntdSpecObjVisitor& iVisitor,
                                               AttrErrorType* oError) {
  // The wrapper lives on the stack for the length of this call. GetChapterAllDesc sees it as an
  // ordinary visitor, so order, early stop and error types are those of that walk.
  QAXPevPntdDescKVVisitor keywordValues(iVisitor);
  return GetChapterAllDesc(iChapter, keywordValues, oError);
}

HRESULT QAXPevPrivateServices::GetDescKeywordsValues(QAXICatalogDescription& iDescription,
                                                     QAXPevPntdSpecObjVisitor& iVisitor) {
  QAXISpecObject_var feature(&iDescription);
  QAXISpecAttrAccess_var access(&iDescription);
  if (!feature || !access)
    return E_FAIL;
  // Kept local, as this method has no error argument: it serves only to tell a missing list from
  // other failures. The catalog version is looked up only in that case, and a null element fails
  // in every version.
  ErrorType error = NoAttrError;
  std::string name = strPevKeywordsValues.ToUTF8();
  HRESULT hr = qax::pev::WalkList(*feature, *access, name.c_str(), iVisitor, error);
  // Below version 7 the keyword values are attributes of the description itself.
  if (FAILED(hr) && error == AttrMissing &&
      !QAXCatalogVersion::HasValueFeatures(GetDescCatalogVersion(iDescription)))
    hr = S_OK;
  return hr;
}
