/*
 * Registers the automation object of late type "catalog", builds a catalog from an open
 * description file and derives the report's path from the catalog's. The build itself runs in
 * QAXCatalogBatchBuilder, which is given the caller's message and lists. The constructor and
 * destructor only trace.
 */
#include "QAXCatalogDocumentExt.h"

#include <memory>

#include "QAXCatalogBatchBuilder.h"
#include "QAXIACatalogDocument.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXPath.h"
#include "QAXPevAUTOTrace.h"
#include "QAXSpecChangeBatch.h"
#include "TIE_QAXIACatalogDocument.h"

QAXKelvoryClass(QAXCatalogDocumentExt, 2, QAXBaseUnknown, "catalog");
QAXImplementTIE(QAXIACatalogDocument, QAXCatalogDocumentExt, 6);

QAXCatalogDocumentExt::QAXCatalogDocumentExt() {
  QAXQAXPevAUTOTrace << "QAXCatalogDocumentExt - Constructor" << QAXTraceEndLine;
}

QAXCatalogDocumentExt::~QAXCatalogDocumentExt() {
  QAXQAXPevAUTOTrace << "QAXCatalogDocumentExt - Destructor" << QAXTraceEndLine;
}

int QAXCatalogDocumentExt::BuildCatalogFromDescription(
    unsigned int iDescriptionFd, unsigned int iReportFd, const QAXUnicodeString& iCatalogPath,
    QAXUnicodeString& ioMessage, QAXICatalogChapterFactory* iFactory,
    QAXListValQAXICatalogChapter_var*& ioChapters, QAXListValQAXUnicodeString*& ioNames,
    int* oLine) {
  if (!ioChapters)
    ioChapters = new QAXListValQAXICatalogChapter_var;
  if (!ioNames)
    ioNames = new QAXListValQAXUnicodeString;
  QAXCatalogBatchBuilder builder(iDescriptionFd, iReportFd, iCatalogPath, ioMessage, iFactory,
                                 *ioChapters, *ioNames);
  // Declared after the builder, so the batch spans the whole build and ends before the builder is
  // destroyed.
  QAXSpecChangeBatch batch;
  const int code = builder.Build();
  // Read after success and failure alike, while the builder still exists.
  if (oLine)
    *oLine = builder.LastLine();
  return code;
}

QAXUnicodeString QAXCatalogDocumentExt::ReportPathOf(const QAXUnicodeString& iCatalogPath) {
  int dot = -1;
  QAXUnicodeString extension, remainder;
  GetFileNamePosExtAndRem(iCatalogPath, dot, extension, remainder);
  // Only the remainder is used: "parts.catalog" gives "parts.report".
  return remainder + QAXUnicodeString(".report");
}
