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
  // A report that would replace the description file itself is not made: the file would be lost.
  QAXUnicodeString realDescription, realReport;
  const bool overwritesDescription = SUCCEEDED(QAXGetRealPath(iDescriptionFile, realDescription)) &&
                                     SUCCEEDED(QAXGetRealPath(reportPath, realReport)) &&
                                     realDescription == realReport;
  unsigned int reportFd = 0;
  if (overwritesDescription || FAILED(QAXFOpen(reportPath, "w", &reportFd))) {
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
  QAXInit_var init(document ? static_cast<QAXBaseUnknown*>(document) : nullptr);
  QAXICatalogChapterFactory* factory = nullptr;
  const char* failure = nullptr;
  if (!init) {
    failure = "CatalogInitFailed.ErrorMessage";
  } else {
    init->Init(false);
    factory = static_cast<QAXICatalogChapterFactory*>(
        init->GetRootContainer("QAXICatalogChapterFactory"));
    if (!factory)
      failure = "CatalogDocRoot.ErrorMessage";
  }
  if (failure) {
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
