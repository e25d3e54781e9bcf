/*
 * Resolves the chapter that a sub-chapter description leads to, and checks whether an object may
 * be linked from a chapter. GetSubChapterDescription tries a chapter's descriptions one after
 * another through GetSubChapterOnly, which reads the link directly and falls back to GetSubChapter
 * when the link gives no chapter. GetSubChapter goes through the pointed object instead, and turns
 * to GetBrokenChapter when there is none. Chapters found through a link or a pointed object pass
 * through KeepChapterDocumentWithCatalog before they are returned. Results travel in out
 * parameters that are set to null first and carry a reference the caller must release.
 */
#include "QAXCatalogInternalServices.h"

#include <memory>

#include "QAXCatalogReporter.h"
#include "QAXDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevModuleTexts.h"
#include "QAXPevNames.h"

namespace {

// The reference that QueryInterface adds passes to the caller, who gives it back with ReleaseOf. A
// null object gives null, so calls can be chained without a check between them.
template <class I> I* Query(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &found)))
    return nullptr;
  return static_cast<I*>(found);
}

template <class I> void ReleaseOf(I*& ioObject) {
  if (ioObject)
    ioObject->Release();
  ioObject = nullptr;
}

// The document of an object that has a QAXILinkableObject, without a reference; null otherwise.
QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject* linkable = Query<QAXILinkableObject>(iObject, IID_QAXILinkableObject);
  QAXDocument* document = linkable ? linkable->GetDocument() : nullptr;
  ReleaseOf(linkable);
  return document;
}

// A chapter lying in another document goes along when the catalog is saved or undone.
void KeepChapterDocumentWithCatalog(QAXICatalogDescription* iDescription,
                                    QAXICatalogChapter* iChapter) {
  // The list lookup keeps repeated resolving of one link from registering the chapter's document
  // again.
  QAXDocument* chapterDocument = DocumentOf(iChapter);
  QAXDocument* descriptionDocument = DocumentOf(iDescription);
  if (!chapterDocument || !descriptionDocument || chapterDocument == descriptionDocument)
    return;
  if (descriptionDocument->GetListDocumentToSave().Locate(chapterDocument))
    return;
  if (descriptionDocument->GetType() != "catalog")
    return;
  descriptionDocument->SetDocumentToSave(chapterDocument);
  descriptionDocument->AddDocForUndo(chapterDocument);
}

// Best effort: a chapter without attribute access or without the key stays unmarked, and
// GetBrokenChapter still answers the factory's result.
void MarkEndChapter(QAXICatalogChapter* iChapter) {
  QAXISpecAttrAccess* access = Query<QAXISpecAttrAccess>(iChapter, IID_QAXISpecAttrAccess);
  if (!access)
    return;
  if (QAXISpecAttrKey* key = access->GetAttrKey(strPevkindIsEndChapter.ToUTF8().c_str())) {
    access->SetInteger(key, 7);
    key->Release();
  }
  access->Release();
}

} // namespace

HRESULT CheckVaultModeCompatibility(QAXICatalogChapter& iChapter, QAXILinkableObject& iObject,
                                    unsigned char& oCompatible) {
  void* found = nullptr;
  HRESULT hr = iChapter.QueryInterface(IID_QAXILinkableObject, &found);
  if (FAILED(hr))
    return hr;
  QAXILinkableObject* chapterLink = static_cast<QAXILinkableObject*>(found);
  // Set only after the interface query has succeeded, so a failure there leaves the caller's value
  // alone. An object convention of 2, for example, matches neither branch below and ends as 0 with
  // a success code, without the chapter's document being asked.
  oCompatible = 0;
  // A transient object or chapter (no document) is refused, not fatal.
  int convention = 0;
  QAXDocument* objectDocument = iObject.GetDocument();
  hr = objectDocument ? objectDocument->GetNamingConvention(convention) : E_FAIL;
  if (SUCCEEDED(hr)) {
    if (convention == 0) {
      oCompatible = 1;
    } else if (convention == 1) {
      int chapterConvention = 0;
      QAXDocument* chapterDocument = chapterLink ? chapterLink->GetDocument() : nullptr;
      hr = chapterDocument ? chapterDocument->GetNamingConvention(chapterConvention) : E_FAIL;
      if (SUCCEEDED(hr))
        oCompatible = chapterConvention != 0 ? 1 : 0;
    }
  }
  ReleaseOf(chapterLink);
  return FAILED(hr) ? E_FAIL : hr;
}

HRESULT GetBrokenChapter(QAXICatalogDescription* iDescription, QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  if (!iDescription)
    return E_FAIL;
  QAXUnicodeString name("BrokenChapter");
  QAXUnicodeString value;
  if (SUCCEEDED(iDescription->GetValue(strPevName, value)))
    name = value;
  // A description named "Bolts" leads to "Bolts_Broken"; one whose name cannot be read leads to
  // "BrokenChapter_Broken".
  name += QAXUnicodeString("_Broken");

  QAXISpecObject* feature = Query<QAXISpecObject>(iDescription, IID_QAXISpecObject);
  QAXIContainer* container = feature ? feature->GetFeatContainer() : nullptr;
  QAXICatalogChapterFactory* factory =
      Query<QAXICatalogChapterFactory>(container, IID_QAXICatalogChapterFactory);
  ReleaseOf(container);
  ReleaseOf(feature);
  if (!factory)
    return E_FAIL;

  // Looking before creating lets a second repair under the same name reuse the first replacement.
  // A chapter found here is returned as it is; only a new one is marked as an end chapter.
  HRESULT hr = factory->FindChapter(name, oChapter);
  if (SUCCEEDED(hr) && oChapter) {
    factory->Release();
    return hr;
  }
  // Gives back whatever an unsuccessful search left in the pointer, before CreateChapter writes to
  // it.
  ReleaseOf(oChapter);
  hr = factory->CreateChapter(name, 1, oChapter);
  if (SUCCEEDED(hr) && oChapter)
    MarkEndChapter(oChapter);
  factory->Release();
  return hr;
}

HRESULT GetSubChapter(QAXICatalogDescription* iDescription, QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  if (!iDescription || !iDescription->IsObjectASubchapter())
    return E_FAIL;

  QAXBaseUnknown* object = nullptr;
  HRESULT hr = iDescription->GetObject(object);
  if (FAILED(hr) || !object) {
    // GetObject may fail and still have set the pointer, hence the release on this path too.
    ReleaseOf(object);
    hr = GetBrokenChapter(iDescription, oChapter);
    if (SUCCEEDED(hr))
      return hr;
    // Reached only when the repair has failed as well; a repaired link returns above without a
    // message.
    ReportCatalogMessage(QAXCatalogEditorMsg, "DescPointsToNullObject.FatalErrorMessage", 2,
                         nullptr, 0);
    return E_FAIL;
  }

  QAXICatalogQueryResult* result =
      Query<QAXICatalogQueryResult>(object, IID_QAXICatalogQueryResult);
  // The query result has its own reference by now, so the object can go before the check.
  object->Release();
  if (!result) {
    ReportCatalogMessage(QAXCatalogEditorMsg, "NoDescriptionInChapter.WarningMessage", 3, nullptr,
                         0);
    return E_FAIL;
  }
  oChapter = result->GetChapter();
  result->Release();
  if (!oChapter) {
    ReportCatalogMessage(QAXCatalogEditorMsg, "PointedChapterRetrievalFailed.FatalErrorMessage", 2,
                         nullptr, 0);
    return E_FAIL;
  }
  KeepChapterDocumentWithCatalog(iDescription, oChapter);
  return S_OK;
}

HRESULT GetSubChapterOnly(QAXICatalogDescription* iDescription, QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  if (!iDescription || !iDescription->IsObjectASubchapter())
    return E_FAIL;
  // The filter query only narrows the descriptions shown; the chapter is the link's own.
  if (SUCCEEDED(iDescription->GetSubChapter(oChapter)) && oChapter) {
    KeepChapterDocumentWithCatalog(iDescription, oChapter);
    return S_OK;
  }
  // GetSubChapter starts by setting the pointer to null, which would lose a reference still held
  // in it.
  ReleaseOf(oChapter);
  return GetSubChapter(iDescription, oChapter);
}

HRESULT GetSubChapterDescription(const QAXICatalogChapter* iChapter,
                                 const QAXICatalogChapter* iSubChapter,
                                 QAXICatalogDescription*& oDescription) {
  oDescription = nullptr;
  if (!iChapter || !iSubChapter)
    return E_FAIL;
  // The list belongs to this function and is deleted on every return.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
      const_cast<QAXICatalogChapter*>(iChapter)->ListDescriptions());
  if (!descriptions)
    return E_FAIL;
  // List positions start at 1, and the loop stops as soon as a description has been taken.
  for (int i = 1; i <= descriptions->Size() && !oDescription; ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    if (!description || !description->IsObjectASubchapter())
      continue;
    QAXICatalogChapter* chapter = nullptr;
    if (SUCCEEDED(GetSubChapterOnly(description, chapter)) && chapter == iSubChapter) {
      // The caller's reference must be taken here, because the list goes away on return.
      description->AddRef();
      oDescription = description;
    }
    // Released on every pass, match or not: the chapter serves only for the comparison.
    ReleaseOf(chapter);
  }
  return oDescription ? S_OK : E_FAIL;
}
