// CreateCatalogFromcsv: the report file, the description file, the document's chapter factory,
// the builder, and the save of a catalog built whole.
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "QAXAutomationHooks.h"
#include "QAXCatalogBuildCodes.h"
#include "QAXCatalogBuildReport.h"
#include "QAXCatalogChapterExt.h"
#include "QAXCatalogDocumentExt.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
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

// Opens the report in place of the previous one (which stays whole until the build ends); false
// when it cannot be opened, or would replace the description file itself (the file would be
// lost).
bool OpenReport(const QAXUnicodeString& iDescriptionFile, const QAXUnicodeString& iReportPath,
                unsigned int& oFd) {
  return !QAXIsSameFile(iDescriptionFile, iReportPath) &&
         SUCCEEDED(QAXFOpenReplacement(iReportPath, &oFd));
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

// A report text as one line: without the line ends and blanks around it, its inner line ends
// made blanks.
QAXUnicodeString OneLine(const QAXUnicodeString& iText) {
  std::u16string units = iText.Units();
  auto blank = [](char16_t c) { return c == u'\n' || c == u'\r' || c == u' '; };
  while (!units.empty() && blank(units.back()))
    units.pop_back();
  std::size_t first = 0;
  while (first < units.size() && blank(units[first]))
    ++first;
  units.erase(0, first);
  for (char16_t& c : units)
    if (c == u'\n' || c == u'\r')
      c = u' ';
  return QAXUnicodeString(units);
}

// Makes the cause of a failed build the last error; answers E_FAIL.
HRESULT Failed(const char* iKey, std::initializer_list<QAXUnicodeString> iParams) {
  auto* error = new QAXInternalError(iKey, QAXCatalogBuildMessages());
  const std::vector<QAXUnicodeString> params(iParams);
  error->SetNLSParameters((int)params.size(), params.data());
  const HRESULT hr = QAXError::GetReturn(error);
  error->Release();
  return hr;
}

HRESULT Failed(const QAXUnicodeString& iReportText) {
  return Failed("BuildFailed.ErrorMessage", {OneLine(iReportText)});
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
    return Failed("ReportNotCreated.ErrorMessage", {reportPath});
  }
  // The report is put in place whole when the build ends, whatever its outcome.
  auto close = [&](HRESULT iResult) {
    const bool written = SUCCEEDED(QAXFCommitReplacement(reportFd));
    if (!written)
      trace << "THE REPORT FILE COULD NOT BE WRITTEN" << QAXTraceEndLine;
    TraceExit();
    return written || SUCCEEDED(iResult) ? iResult
                                         : Failed("ReportNotCreated.ErrorMessage", {reportPath});
  };
  const QAXUnicodeString aborted = Report::Message("BatchAborted.Message");
  // iCause has already made the failure's cause the last error.
  auto abort = [&](const QAXUnicodeString& iText, HRESULT iCause) {
    Report::WriteTo(reportFd, iText + aborted);
    return close(iCause);
  };
  if (wrongExtension)
    return abort(message, Failed(message));

  Report::WriteTo(reportFd,
                  Report::Message("Parameters.Message", {iCatalogPath, iDescriptionFile}));
  // Saving over the description file would lose it.
  if (QAXIsSameFile(iDescriptionFile, iCatalogPath)) {
    const QAXUnicodeString text =
        Report::Message("CatalogIsDescription.ErrorMessage", {iCatalogPath, iDescriptionFile});
    return abort(text, Failed(text));
  }
  unsigned int descriptionFd = 0;
  if (FAILED(QAXFOpen(iDescriptionFile, "r", &descriptionFd))) {
    trace << "CSV FILE IS : " << iDescriptionFile << QAXTraceEndLine;
    const QAXUnicodeString text =
        Report::Message("OpenError.Message", {iCatalogPath, iDescriptionFile});
    return abort(text, Failed(text));
  }

  QAXDocument* document = Document();
  const char* failure = nullptr;
  QAXICatalogChapterFactory* factory = RootChapterFactory(document, failure);
  if (!factory) {
    QAXFClose(descriptionFd);
    const QAXUnicodeString text = Report::Message(failure);
    return abort(text, Failed(text));
  }

  // The links the builder makes between the catalog's own chapters name the document's file:
  // the document takes the catalog path before the build, and gives it back when it is not saved.
  const QAXUnicodeString previousStorage = document->StorageName();
  document->SetStorageName(iCatalogPath.ToUTF8().c_str());
  QAXListValQAXICatalogChapter_var* chapters = nullptr;
  QAXListValQAXUnicodeString* names = nullptr;
  int line = 0;
  const int code = BuildCatalogFromDescription(descriptionFd, reportFd, iCatalogPath, message,
                                               factory, chapters, names, &line);
  // A built chapter's name set served the build's names: the save's tables get its room.
  for (int i = 1; chapters && i <= chapters->Size(); ++i) {
    QAXICatalogChapter* chapter = (*chapters)[i];
    if (auto* extension = dynamic_cast<QAXCatalogChapterExt*>(chapter))
      extension->DropDescriptionNames();
  }
  delete chapters;
  delete names;
  factory->Release();
  QAXFClose(descriptionFd);
  if (code != 0) {
    document->SetStorageName(previousStorage);
    if (code == QAXBuildEmptyFile)
      return abort(QAXUnicodeString(),
                   Failed("EmptyDescriptionFile.ErrorMessage", {iDescriptionFile}));
    if (code == QAXBuildNoChapter)
      return abort(message,
                   Failed("BuildFailedInFile.ErrorMessage", {iDescriptionFile, OneLine(message)}));
    return abort(message, Failed("BuildFailedAtLine.ErrorMessage",
                                 {iDescriptionFile, QAXUnicodeString::BuildFromNum(line, "%d"),
                                  OneLine(message)}));
  }
  QAXUnicodeString saveError;
  // The report's lines go to the disk while the catalog is saved, not all at its commit.
  QAXFStartWriteback(reportFd);
  if (FAILED(SaveBuiltCatalog(iCatalogPath, reportFd, saveError))) {
    document->SetStorageName(previousStorage);
    return abort(QAXUnicodeString(), Failed(saveError));
  }
  Report::WriteTo(reportFd, Report::Message("BatchSuccessful.Message"));
  // A build whose report alone could not be put in place still saved its catalog.
  return close(S_OK);
}

HRESULT QAXCatalogDocumentExt::SaveBuiltCatalog(const QAXUnicodeString& iCatalogPath,
                                                unsigned int iReportFd, QAXUnicodeString& oError) {
  QAXSession* session = QAXSession::GetPtrSession();
  if (session) {
    session->Reset();
    QAXSession::ResetErrorIndicator();
  }
  QAXDocument* document = Document();
#if defined(__GLIBC__)
  // What the rows freed goes back to the system: the save's tables come on top of what stays.
  malloc_trim(0);
#endif
  // The save is atomic: a failed one leaves whatever the path held before.
  const HRESULT hr = document ? QAXDocumentServices::SaveAs(document, iCatalogPath, "", 1) : E_FAIL;
  if (FAILED(hr)) {
    oError = Report::Message("PersistentChapter.ErrorMessage");
    Report::WriteTo(iReportFd, oError);
  }
  if (session && session->HasError()) {
    QAXUnicodeString text;
    session->GetErrorText(text);
    Report::WriteTo(iReportFd, text);
    oError += QAXUnicodeString(" ") + text;
    session->Reset();
  }
  return hr;
}
