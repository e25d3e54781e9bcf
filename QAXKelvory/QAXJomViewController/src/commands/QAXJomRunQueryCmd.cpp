/*
 * Carries out actions on stored queries: deleting, running, emptying them, and opening their
 * default values for editing. The list actions walk handles from index 1, pass over null ones,
 * accept a null list as nothing to do, and answer S_OK in every case. After changing a query they
 * redraw its chapter and refresh the catalog window, while they still hold the chapter reference
 * that GetChapter gave them. Emptying a query reuses the description deletion of QAXJomRunCmd, so
 * its rules on sub-chapters apply to stored results too.
 */
#include "QAXJomRunQueryCmd.h"

#include <memory>

#include "QAXApplicationFrame.h"
#include "QAXDelete.h"
#include "QAXDlgNotify.h"
#include "QAXExternalObject.h"
#include "QAXICatalogChapter.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXJomCatalogWindowRefresh.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXJomCommandEvents.h"
#include "QAXJomRunCmd.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPevNames.h"
#include "QAXTime.h"

namespace {

// The chapter is redrawn and the current catalog window shows it again.
void RedrawAndRefresh(QAXICatalogChapter* iChapter) {
  QAXIRedrawEvent_var redraw(iChapter);
  if (!!redraw)
    redraw->Redraw();
  QAXJomRefreshCatalogWindow(iChapter);
}

void ShowUndefinedQuery() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  QAXDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (!mainWindow)
    return;
  auto* box = new QAXDlgNotify(mainWindow, "error", 0x8000000);
  box->DisplayBlocked(
      QAXMsgCatalog::BuildMessage("QAXJomQueryDefinitionPanel", "UndefineQuery", nullptr, 0, ""),
      QAXMsgCatalog::BuildMessage("QAXJomQueryDefinitionPanel", "Error", nullptr, 0, ""));
  // DisplayBlocked has returned by now, so the box is no longer needed.
  box->RequestDelayedDestruction();
}

} // namespace

HRESULT QAXJomRunQueryCmd::RunDeletePersistentQuery(
    const QAXListValQAXICatalogPersistentQuery_var* iQueries) {
  for (int i = 1; iQueries && i <= iQueries->Size(); ++i) {
    QAXICatalogPersistentQuery_var query = (*iQueries)[i];
    if (!query)
      continue;
    // A query without chapter is skipped whole: no event is sent and nothing is removed.
    QAXICatalogChapter* chapter = query->GetChapter();
    if (!chapter)
      continue;
    // The events precede the removal, the query's before the chapter's, in the same order as for a
    // deleted description.
    QAXJomDispatchDelete(query);
    QAXJomDispatchDelete(chapter);
    chapter->RemovePersistentQuery(query, 1);
    RedrawAndRefresh(chapter);
    chapter->Release();
  }
  return S_OK;
}

HRESULT
QAXJomRunQueryCmd::RunResolveQuery(const QAXListValQAXICatalogPersistentQuery_var* iQueries) {
  for (int i = 1; iQueries && i <= iQueries->Size(); ++i) {
    QAXICatalogPersistentQuery_var query = (*iQueries)[i];
    if (!query)
      continue;
    QAXUnicodeString text;
    query->GetQuery(text);
    // An empty text is reported and the loop goes on, so two undefined queries in a list of five
    // show two boxes and the other three still run.
    if (text.IsEmpty()) {
      ShowUndefinedQuery();
      continue;
    }
    QAXListValQAXICatalogDescription_var* results = nullptr;
    query->RunQuery(1, results);
    // The result list is not read here; the pointer only takes ownership so that it is deleted at
    // the end of the pass, and it may be null.
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(results);
    if (QAXICatalogChapter* chapter = query->GetChapter()) {
      RedrawAndRefresh(chapter);
      chapter->Release();
    }
  }
  return S_OK;
}

HRESULT QAXJomRunQueryCmd::RunResetQuery(const QAXListValQAXICatalogPersistentQuery_var* iQueries) {
  for (int i = 1; iQueries && i <= iQueries->Size(); ++i) {
    QAXICatalogPersistentQuery_var query = (*iQueries)[i];
    if (!query)
      continue;
    QAXListValQAXICatalogDescription_var* stored = nullptr;
    query->GetResultDescriptions(stored);
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(stored);
    // Each call also redraws and refreshes the description's chapter. With no stored list the loop
    // is skipped, yet the stamp is still reset.
    for (int j = 1; stored && j <= stored->Size(); ++j)
      QAXJomRunCmd::RunDeleteDescription((*stored)[j]);
    // The stamp is replaced by a default-constructed time after the results are gone, before the
    // chapter is shown again.
    query->SetLocalStamp(QAXTime());
    if (QAXICatalogChapter* chapter = query->GetChapter()) {
      RedrawAndRefresh(chapter);
      chapter->Release();
    }
  }
  return S_OK;
}

// Follows the query's default-values attribute to the object it refers to and starts the editing
// command on that object's implementation. If the attribute access, key or object is missing, no
// command starts and the answer is still S_OK.
HRESULT QAXJomRunQueryCmd::RunEditDefaultValue(const QAXICatalogPersistentQuery_var& iQuery) {
  if (!iQuery)
    return S_OK;
  QAXISpecAttrAccess_var access(iQuery);
  QAXISpecAttrKey* key =
      !!access ? access->GetAttrKey(strPevDefaultValues.ConvertToChar()) : nullptr;
  QAXISpecObject* values = key ? access->GetSpecObject(key) : nullptr;
  // The key served only for the lookup and is released even when that found no object.
  if (key)
    key->Release();
  if (!values)
    return S_OK;
  QAXCreateExternalObject("QAXJomChapterDesc", nullptr, "QAXJomCommands", values->GetImpl(0));
  values->Release();
  return S_OK;
}
