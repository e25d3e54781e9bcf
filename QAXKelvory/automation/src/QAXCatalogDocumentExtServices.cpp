// CreateCatalogFromLibrary and CreateChapterFromDesignTable: requests passed on to services of
// the host, after the checks made here.
#include <memory>

#include "QAXAutomationHooks.h"
#include "QAXCatalogDocumentExt.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogReporter.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXCatalogProtectedServices.h"
#include "QAXFileInfo.h"
#include "QAXFmuServices.h"
#include "QAXIDocId.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogFromLibrary.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIRedrawEvent.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPevAUTOTrace.h"
#include "QAXPevModuleTexts.h"

namespace {

// A null BSTR skips the conversion and leaves the text default-constructed, so callers can pass
// optional arguments straight through.
QAXUnicodeString FromBSTR(const BSTR& iText) {
  QAXUnicodeString text;
  if (iText)
    text.BuildFromBSTR(iText);
  return text;
}

// A path that exists, or one on the web (the import service reaches it itself).
bool PathExists(const QAXUnicodeString& iPath) {
  if (iPath.SearchSubString(QAXUnicodeString("http")) >= 0)
    return true;
  // The file information itself is not read; only the success of the query counts as existence.
  QAXFileInfo info;
  return SUCCEEDED(QAXGetFileInfo(iPath.ToUTF8().c_str(), &info));
}

void Tell(const char* iKey, int iSeverity, const QAXUnicodeString* iParameter) {
  // The local copy gives the reporting call a pointer it may write through, while the caller's
  // text stays const. Callers pass severity 3 with the aborted messages and 4 with the successful
  // one.
  QAXUnicodeString parameter = iParameter ? *iParameter : QAXUnicodeString();
  ReportCatalogMessage(QAXCatalogBatchBuilderMsg, QAXString(iKey), iSeverity,
                       iParameter ? &parameter : nullptr, 1);
}

// Makes the chapter from the one design table (with a "PartNumber" column) of the part document
// at iPath, found through the protected services. E_FAIL with the error text (empty when the
// document cannot be read or holds no such table; the "SeveralDT" message when it holds more
// than one).
HRESULT ChapterFromPartDesignTable(QAXDocument* iCatalog, QAXUnicodeString& ioName,
                                   const QAXUnicodeString& iPath, QAXUnicodeString& oError) {
  // Cleared first, so that an error text left by an earlier call cannot be taken for this one's.
  oError = QAXUnicodeString();
  QAXIDocId* id = nullptr;
  QAXFmuServices::RetreiveId(iPath, id);
  QAXListValQAXBaseUnknown_var* found = nullptr;
  const HRESULT searched =
      QAXCatalogProtectedServices::FindDesignTablesInDoc(found, id, 1, 0, nullptr);
  // Owning the list at once frees it on every return below, including a search that failed after
  // handing one out.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> tables(found);
  if (id)
    id->Release();
  // The list counts from 1. Its first entry must also answer the design table interface, otherwise
  // the result is a failure without text.
  if (FAILED(searched) || !tables || tables->Size() < 1 || !QAXIDesignTable_var((*tables)[1]))
    return E_FAIL;
  if (tables->Size() != 1) {
    oError = QAXMsgCatalog::BuildMessage(
        "QAXPevMsg", "SeveralDT.ErrorMessage", nullptr, 0,
        "The part document holds several design tables: the chapter is not made.");
    return E_FAIL;
  }
  QAXIDesignTable_var table((*tables)[1]);
  QAXICatalogChapter* chapter = nullptr;
  // The outcome is returned as it stands, with any text the service put in oError. The new chapter
  // itself is not needed here, so its reference is given back first.
  const HRESULT made =
      ChapterCreationServicesFromDesignTable(iCatalog, table, QAXUnicodeString(), 1, chapter,
                                             ioName, oError, nullptr, ResolutionDefault, 0);
  if (chapter)
    chapter->Release();
  return made;
}

} // namespace

// Checks the paths in the order first, third, second, fourth, and stops at the first one missing:
// if both the third and the fourth are absent, only the message for the third is sent. The second
// and fourth may be empty, which skips their check. The outcome reaches the user through these
// messages alone, since the method answers S_OK in every case.
HRESULT QAXCatalogDocumentExt::CreateCatalogFromLibrary(const BSTR& iPath1, const BSTR& iPath2,
                                                        const BSTR& iPath3, const BSTR& iPath4,
                                                        short iOption1, short iOption2) {
  void* context = nullptr;
  ExitBeforeCall(this, 2, context, iPath1, iPath2, iPath3, iPath4, iOption1, iOption2);
  // These copies serve the checks and messages; the service below receives the original BSTRs.
  const QAXUnicodeString first = FromBSTR(iPath1), second = FromBSTR(iPath2),
                         third = FromBSTR(iPath3), fourth = FromBSTR(iPath4);
  if (!PathExists(first)) {
    Tell("BatchAborted2.Message", 3, &first);
  } else if (!PathExists(third)) {
    Tell("BatchAborted1.Message", 3, &third);
  } else if (!second.IsEmpty() && !PathExists(second)) {
    Tell("BatchAborted3.Message", 3, &second);
  } else if (!fourth.IsEmpty() && !PathExists(fourth)) {
    Tell("BatchAborted4.Message", 3, &fourth);
  } else {
    void* found = nullptr;
    // The service is looked up on this object itself. The pointer starts null, so the tests below
    // hold even when the query leaves it untouched.
    const HRESULT asked = QueryInterface(IID_QAXICatalogFromLibrary, &found);
    auto* service = static_cast<QAXICatalogFromLibrary*>(found);
    HRESULT done = E_FAIL;
    // A request that hands out no service is a failure too.
    if (SUCCEEDED(asked) && service)
      done = service->CreateCatalogFromLibrary(iPath1, iPath2, iPath3, iPath4, iOption1, iOption2);
    if (service)
      service->Release();
    // Only an exact S_OK counts as success: another success code, such as S_FALSE, is announced as
    // aborted.
    if (done == S_OK)
      Tell("BatchSuccessful0.Message", 4, nullptr);
    else
      Tell("BatchAborted0.Message", 3, nullptr);
  }
  ExitAfterCall(this, 2, context, S_OK, iPath1, iPath2, iPath3, iPath4, iOption1, iOption2);
  return S_OK;
}

// Answers S_OK whatever happens; failures go to the trace only. The before and after hooks share
// one context and frame every path, which is why the body has no early return.
HRESULT QAXCatalogDocumentExt::CreateChapterFromDesignTable(const BSTR& iChapterName,
                                                            const BSTR& iDocumentPath) {
  void* context = nullptr;
  ExitBeforeCall(this, 3, context, iChapterName, iDocumentPath);
  QAXTrace& trace = QAXQAXPevAUTOTrace;
  QAXDocument* document = Document();
  QAXBaseUnknown* root = nullptr;
  if (document) {
    QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
    if (!init) {
      trace << "Query interface QAXInit on document failed" << QAXTraceEndLine;
    } else {
      // The document is initialised before its root container is asked for.
      init->Init(false);
      root = init->GetRootContainer("QAXIContainer");
    }
    if (!root)
      trace << "Catalog Container not found" << QAXTraceEndLine;
  }
  if (root) {
    QAXUnicodeString name, path;
    // The null tests come first, so neither conversion is given a null BSTR.
    if (!iChapterName || !iDocumentPath || FAILED(name.BuildFromBSTR(iChapterName)) ||
        FAILED(path.BuildFromBSTR(iDocumentPath))) {
      trace << "Error conversion QAXBSTR" << QAXTraceEndLine;
    } else {
      QAXUnicodeString error;
      if (FAILED(ChapterFromPartDesignTable(document, name, path, error)))
        trace << error << QAXTraceEndLine;
    }
    // The redraw is requested even when no chapter was made; a container that does not answer the
    // interface is skipped.
    QAXIRedrawEvent_var redraw(root);
    if (!!redraw)
      redraw->Redraw();
    // Gives back the reference obtained from GetRootContainer, once nothing below needs the
    // container.
    root->Release();
  }
  ExitAfterCall(this, 3, context, S_OK, iChapterName, iDocumentPath);
  return S_OK;
}
