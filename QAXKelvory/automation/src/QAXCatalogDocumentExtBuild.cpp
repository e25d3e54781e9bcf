// CreateCatalogFromcsv: the report file, the description file, the document's chapter factory,
// the builder, and the save of a catalog built whole.
#include <cstdio>
#include <memory>

#include "QAXAutomationHooks.h"
#include "QAXCatalogBuildReport.h"
#include "QAXCatalogDocumentExt.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFile.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXInit.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXPath.h"
#include "QAXPevAUTOTrace.h"
#include "QAXSession.h"

namespace {

QAXUnicodeString FromBSTR(const BSTR& iText) {
  QAXUnicodeString text;
  if (iText)
    text.BuildFromBSTR(iText);
  return text;
}

using Report = QAXCatalogBuildReport;

void TraceExit() {
  QAXQAXPevAUTOTrace << "<-- QAXCatalogDocumentExt::CreateCatalogFromcsv" << QAXTraceEndLine;
}

} // namespace

HRESULT QAXCatalogDocumentExt::CreateCatalogFromcsv(const BSTR& iDescriptionFile,
                                                    const BSTR& iCatalogPath) {
  void* context = nullptr;
  ExitBeforeCall(this, 1, context, iDescriptionFile, iCatalogPath);
  const HRESULT hr = BuildFromDescriptionFile(FromBSTR(iDescriptionFile), FromBSTR(iCatalogPath));
  ExitAfterCall(this, 1, context, hr, iDescriptionFile, iCatalogPath);
  return hr;
}

namespace {

// Opens the report file for writing; false when it cannot be opened, or would replace the
// description file itself (the file would be lost).
bool OpenReport(const QAXUnicodeString& iDescriptionFile, const QAXUnicodeString& iReportPath,
                unsigned int& oFd) {
  QAXUnicodeString realDescription, realReport;
  const bool overwritesDescription = SUCCEEDED(QAXGetRealPath(iDescriptionFile, realDescription)) &&
                                     SUCCEEDED(QAXGetRealPath(iReportPath, realReport)) &&
                                     realDescription == realReport;
  return !overwritesDescription && SUCCEEDED(QAXFOpen(iReportPath, "w", &oFd));
}

// The chapter factory of the initialised document's root container, with one reference; null,
// with the message key of the cause in oFailure, when there is none.
QAXICatalogChapterFactory* RootChapterFactory(QAXDocument* iDocument, const char*& oFailure) {
  QAXInit_var init(iDocument ? static_cast<QAXBaseUnknown*>(iDocument) : nullptr);
  if (!init) {
    oFailure = "CatalogInitFailed.ErrorMessage";
    return nullptr;
  }
  init->Init(false);
  auto* factory =
      static_cast<QAXICatalogChapterFactory*>(init->GetRootContainer("QAXICatalogChapterFactory"));
  if (!factory)
    oFailure = "CatalogDocRoot.ErrorMessage";
  return factory;
}

} // namespace

HRESULT QAXCatalogDocumentExt::BuildFromDescriptionFile(const QAXUnicodeString& iDescriptionFile,
                                                        const QAXUnicodeString& iCatalogPath) {
  QAXTrace& trace = QAXQAXPevAUTOTrace;
  trace << "--> QAXCatalogDocumentExt::CreateCatalogFromcsv" << QAXTraceEndLine;

  QAXUnicodeString message;
  int dot = -1;
  QAXUnicodeString extension, remainder;
  GetFileNamePosExtAndRem(iCatalogPath, dot, extension, remainder);
  const bool wrongExtension = extension != QAXUnicodeString("catalog");
  if (wrongExtension) {
    trace << "This is not a '.catalog' file" << QAXTraceEndLine;
    message = Report::Message("CatalogExtension.ErrorMessage");
  }

  const QAXUnicodeString reportPath = ReportPathOf(iCatalogPath);
  trace << "REPORT FILE IS : " << reportPath << QAXTraceEndLine;
  unsigned int reportFd = 0;
  if (!OpenReport(iDescriptionFile, reportPath, reportFd)) {
    trace << "IMPOSSIBLE CREATION OF THE REPORT FILE    **** BATCH ABORDED ****" << QAXTraceEndLine;
    if (wrongExtension) {
      std::fputs(message.ToUTF8().c_str(), stdout);
      std::fflush(stdout);
    }
    return E_FAIL;
  }
  const QAXUnicodeString aborted = Report::Message("BatchAborted.Message");
  auto abort = [&](const QAXUnicodeString& iText) {
    Report::WriteTo(reportFd, iText + aborted);
    QAXFClose(reportFd);
    TraceExit();
    return E_FAIL;
  };
  if (wrongExtension)
    return abort(message);

  Report::WriteTo(reportFd,
                  Report::Message("Parameters.Message", {iCatalogPath, iDescriptionFile}));
  unsigned int descriptionFd = 0;
  if (FAILED(QAXFOpen(iDescriptionFile, "r", &descriptionFd))) {
    trace << "CSV FILE IS : " << iDescriptionFile << QAXTraceEndLine;
    return abort(Report::Message("OpenError.Message", {iCatalogPath, iDescriptionFile}));
  }

  QAXDocument* document = Document();
  const char* failure = nullptr;
  QAXICatalogChapterFactory* factory = RootChapterFactory(document, failure);
  if (!factory) {
    QAXFClose(descriptionFd);
    return abort(Report::Message(failure));
  }

  // The links the builder makes between the catalog's own chapters name the document's file:
  // the document takes the catalog path before the build, and gives it back when it is not saved.
  const QAXUnicodeString previousStorage = document->StorageName();
  document->SetStorageName(iCatalogPath.ToUTF8().c_str());
  QAXListValQAXICatalogChapter_var* chapters = nullptr;
  QAXListValQAXUnicodeString* names = nullptr;
  const int code = BuildCatalogFromDescription(descriptionFd, reportFd, iCatalogPath, message,
                                               factory, chapters, names);
  delete chapters;
  delete names;
  factory->Release();
  QAXFClose(descriptionFd);
  if (code != 0) {
    document->SetStorageName(previousStorage);
    return abort(code == 1 ? QAXUnicodeString() : message);
  }
  if (FAILED(SaveBuiltCatalog(iCatalogPath, reportFd))) {
    document->SetStorageName(previousStorage);
    return abort(QAXUnicodeString());
  }
  Report::WriteTo(reportFd, Report::Message("BatchSuccessful.Message"));
  QAXFClose(reportFd);
  TraceExit();
  return S_OK;
}

HRESULT QAXCatalogDocumentExt::SaveBuiltCatalog(const QAXUnicodeString& iCatalogPath,
                                                unsigned int iReportFd) {
  QAXSession* session = QAXSession::GetPtrSession();
  if (session) {
    session->Reset();
    QAXSession::ResetErrorIndicator();
  }
  QAXDocument* document = Document();
  // The save is atomic: a failed one leaves whatever the path held before.
  const HRESULT hr = document ? QAXDocumentServices::SaveAs(document, iCatalogPath, "", 1) : E_FAIL;
  if (FAILED(hr))
    Report::WriteTo(iReportFd, Report::Message("PersistentChapter.ErrorMessage"));
  if (session && session->HasError()) {
    QAXUnicodeString text;
    session->GetErrorText(text);
    Report::WriteTo(iReportFd, text);
    session->Reset();
  }
  return hr;
}
