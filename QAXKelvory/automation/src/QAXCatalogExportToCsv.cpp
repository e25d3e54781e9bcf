/*
 * Exports a catalog document as a CSV file, from a document already in memory or from a path it
 * opens first. Both entries meet in one routine that writes the header into a table, walks the
 * chapters from the root, and writes the table's text to the output in one go. The walk's state
 * lives in members that are cleared before and after each export, so one object can serve several
 * exports in turn, but not two at once.
 */
#include "QAXCatalogExportToCsv.h"

#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXFile.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXInit.h"
#include "QAXPath.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXIExportTypeManager.h"

QAXKelvoryClass(QAXCatalogExportToCsv, 2, QAXBaseUnknown, "catalog_csv");
QAXImplementTIE(QAXIExportTypeManager, QAXCatalogExportToCsv, 6);

HRESULT QAXCatalogExportToCsv::ExportFromDocument(QAXDocument* iDocument,
                                                  QAXUnicodeString iOutputPath) {
  if (!iDocument)
    return E_FAIL;
  return Export(*iDocument, iOutputPath);
}

HRESULT QAXCatalogExportToCsv::ExportFromFile(QAXUnicodeString iInputPath,
                                              QAXUnicodeString iOutputPath) {
  QAXDocument* document = nullptr;
  // The exact code is kept because it is needed again after the export, to decide whether the
  // document is removed.
  const HRESULT opened = QAXDocumentServices::OpenDocument(iInputPath, document, 0);
  if (FAILED(opened) || !document)
    return FAILED(opened) ? opened : E_FAIL;
  // The lock covers the export only and is lifted before any removal.
  QAXLockDocument(document);
  HRESULT hr = Export(*document, iOutputPath);
  QAXUnLockDocument(document);
  // Only a document this export loaded leaves the session; one the user had open stays.
  if (hr == S_OK && opened == S_OK)
    hr = QAXDocumentServices::Remove(document, 1);
  return hr;
}

HRESULT QAXCatalogExportToCsv::Export(QAXDocument& iDocument, const QAXUnicodeString& iOutputPath) {
  // Writing over the catalog's own file would lose it.
  if (QAXIsSameFile(iDocument.StorageName(), iOutputPath))
    return E_FAIL;
  unsigned int output = 0;
  const HRESULT opened = QAXFOpen(iOutputPath, "wt", &output);
  if (FAILED(opened))
    return opened;
  // A catalog without a root chapter still yields a file holding the header.
  _table.WriteHeader();
  _walking.clear();
  _partNumbers.clear();
  _pointed.clear();
  QAXInit_var init(static_cast<QAXBaseUnknown*>(&iDocument));
  QAXBaseUnknown* container = !init ? nullptr : init->GetRootContainer("QAXIContainer");
  QAXICatalogChapterFactory_var factory(container);
  if (container)
    container->Release();
  QAXICatalogChapter* root = nullptr;
  if (!!factory)
    factory->GetRootChapter(root);
  if (root) {
    _exported = &iDocument;
    WalkChapter(*root, QAXUnicodeString());
    root->Release();
  }
  // The pointer must not outlive the walk, since the caller may remove the document next.
  _exported = nullptr;
  _walking.clear();
  _partNumbers.clear();
  _pointed.clear();
  // The result is kept so that the file is closed even when writing failed.
  const HRESULT written = WriteTable(output);
  QAXFClose(output);
  return written;
}

HRESULT QAXCatalogExportToCsv::WriteTable(unsigned int iOutput) {
  const std::string text = _table.TakeText();
  return QAXFWrite(iOutput, text.data(), int(text.size()));
}
