// A part-family chapter made from a design table in a catalog document.
#include "QAXCatalogModelServices.h"
#include "QAXDocument.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDesignTable.h"
#include "QAXInit.h"
#include "QAXMsgCatalog.h"
#include "QAXSysAssert.h"

namespace {

QAXUnicodeString PevMessage(const char* iKey) {
  return QAXMsgCatalog::BuildMessage("QAXPevMsg", iKey, nullptr, 0, "");
}

// The chapter factory of the document's root container, one reference; null when none.
QAXICatalogChapterFactory* FactoryOf(QAXDocument* iDocument) {
  if (!iDocument)
    return nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  if (!init)
    return nullptr;
  QAXBaseUnknown* root = init->GetRootContainer("QAXIContainer");
  if (!root)
    return nullptr;
  // The result is reset to null on a failed query because the caller tests only the pointer.
  void* factory = nullptr;
  if (FAILED(root->QueryInterface(IID_QAXICatalogChapterFactory, &factory)))
    factory = nullptr;
  // The factory holds its own reference from QueryInterface, so the one on the container can be
  // given back here.
  root->Release();
  return static_cast<QAXICatalogChapterFactory*>(factory);
}

} // namespace

HRESULT ChapterCreationServicesFromDesignTable(
    QAXDocument* iDocument, QAXIDesignTable* iDesignTable, const QAXUnicodeString& iApplicationName,
    unsigned char iAddNameKeyword, QAXICatalogChapter*& oChapter, QAXUnicodeString& ioChapterName,
    QAXUnicodeString& oMessage, QAXListValQAXICatalogDescription_var* ioDescriptions,
    QAXCatalogResolutionMode iResolutionMode, unsigned char iSyncResolvedOnlyOnDT) {
  QAXCheck(oChapter == NULL);
  // Set before the first early return, so that each failure ahead of the chapter's creation leaves
  // the caller with null.
  oChapter = nullptr;
  QAXICatalogChapterFactory* factory = FactoryOf(iDocument);
  if (!factory) {
    oMessage = PevMessage("ChapterFactory.ErrorMessage");
    return E_FAIL;
  }
  if (!iDesignTable) {
    // The factory is already held at this point, so this exit has to release it as well.
    factory->Release();
    oMessage = PevMessage("DesignTableFound.ErrorMessage");
    return E_FAIL;
  }
  // An empty name is filled in for the caller too: a table with the alias "Bolts" gives "Bolts",
  // and one without the alias interface gives "Chapter.1".
  if (ioChapterName.IsEmpty()) {
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(iDesignTable));
    ioChapterName = alias ? alias->GetAlias() : QAXUnicodeString("Chapter.1");
  }
  QAXICatalogChapter* chapter = nullptr;
  const HRESULT created = factory->CreateChapter(ioChapterName, 1, chapter);
  factory->Release();
  if (FAILED(created) || !chapter) {
    // A chapter handed back together with a failure code is released here, since oChapter is still
    // null and nobody else would own it.
    if (chapter)
      chapter->Release();
    oMessage = PevMessage("ChapterCreation.ErrorMessage");
    return E_FAIL;
  }
  // The reference from CreateChapter passes to the caller here and is not released below, even
  // when building the family fails.
  oChapter = chapter;
  if (!iApplicationName.IsEmpty() && !(iApplicationName == QAXUnicodeString("None")))
    chapter->SetDictionaryType(iApplicationName);
  if (iAddNameKeyword) {
    // The keyword is added before the family is built, so it is already in the chapter when the
    // design table is read. The pointer handed back is not needed and is only released.
    QAXICatalogKeyword* keyword = nullptr;
    chapter->AddKeyword("Name", "String", keyword);
    if (keyword)
      keyword->Release();
  }
  // Stays E_FAIL when the chapter does not offer the private interface that builds families.
  HRESULT result = E_FAIL;
  void* family = nullptr;
  if (SUCCEEDED(chapter->QueryInterface(IID_QAXICatalogChapterPrivate, &family)) && family) {
    auto* privateSide = static_cast<QAXICatalogChapterPrivate*>(family);
    result = privateSide->CreateFamilyFromDesignTable(iDesignTable, oMessage, ioDescriptions,
                                                      iResolutionMode, iSyncResolvedOnlyOnDT);
    privateSide->Release();
  }
  return result;
}
