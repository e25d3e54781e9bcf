// The class, its registration and its query operations.
#include "QAXCatalogQueryResultExt.h"

#include "QAXKelvoryRegistration.h"
#include "QAXLifErrorManager.h"
#include "TIE_QAXICatalogChapter.h"
#include "TIE_QAXICatalogQuery.h"

// The last argument has to match the class name under which QAXCatalogQueryResult is registered,
// since that late type attaches this extension to results.
QAXKelvoryClass(QAXCatalogQueryResultExt, 3, QAXBaseUnknown, "QAXCatalogQueryResult");
QAXImplementTIE(QAXICatalogChapter, QAXCatalogQueryResultExt, 7);
QAXImplementTIE(QAXICatalogQuery, QAXCatalogQueryResultExt, 7);

QAXCatalogQueryResultExt::QAXCatalogQueryResultExt() = default;
QAXCatalogQueryResultExt::~QAXCatalogQueryResultExt() = default;

QAXICatalogQueryResult_var QAXCatalogQueryResultExt::Result() {
  QAXBaseUnknown* component = GetImpl();
  void* found = nullptr;
  if (component)
    component->QueryInterface(IID_QAXICatalogQueryResult, &found);
  auto* result = static_cast<QAXICatalogQueryResult*>(found);
  // The handle takes its own reference before the one from QueryInterface is released; in the
  // reverse order the object could die in between.
  QAXICatalogQueryResult_var held(result);
  if (result)
    result->Release();
  return held;
}

// GetChapter gives a reference as well, so the handle is filled first and the extra reference
// released after. Null when there is no result interface or no chapter.
QAXICatalogChapter_var QAXCatalogQueryResultExt::Chapter() {
  QAXICatalogQueryResult_var result = Result();
  QAXICatalogChapter* chapter = result ? result->GetChapter() : nullptr;
  QAXICatalogChapter_var held(chapter);
  if (chapter)
    chapter->Release();
  return held;
}

QAXICatalogQuery_var QAXCatalogQueryResultExt::ChapterQuery() {
  QAXICatalogChapter_var chapter = Chapter();
  // Building one handle from the other asks the chapter for its query interface, so the answer can
  // be null even with a chapter.
  return chapter ? QAXICatalogQuery_var(chapter) : QAXICatalogQuery_var();
}

// Joins the texts only; the result's own list of descriptions is not read. For example, "a OR b"
// refined with "c" gives "((a OR b) AND (c))": the inner parentheses keep the OR together, and the
// outer ones let the whole be refined again.
QAXUnicodeString QAXCatalogQueryResultExt::Refined(const QAXUnicodeString& iQuery) {
  QAXICatalogQueryResult_var result = Result();
  const QAXUnicodeString own = result ? result->GetQuery() : QAXUnicodeString();
  if (own.IsEmpty())
    return iQuery;
  if (iQuery.IsEmpty())
    return own;
  return QAXUnicodeString("((") + own + QAXUnicodeString(") AND (") + iQuery +
         QAXUnicodeString("))");
}

namespace {

// Runs iCall on the chapter's query inside a scope of the error manager; false when it cannot run.
template <class Call> bool InScope(const QAXICatalogQuery_var& iQuery, Call&& iCall) {
  // Both null tests come before OpenScope, so a scope is opened only when the call will be made
  // and the matching CloseScope reached.
  QAXLifErrorManager* errors = iQuery ? QAXLifErrorManager::Instance() : nullptr;
  if (!errors)
    return false;
  errors->OpenScope();
  iCall(static_cast<QAXICatalogQuery*>(iQuery));
  errors->CloseScope(4);
  return true;
}

} // namespace

QAXICatalogDescription*
QAXCatalogQueryResultExt::FindFirstDescription(const QAXUnicodeString& iQuery) {
  QAXICatalogDescription* found = nullptr;
  // The answer of InScope is ignored here and in the operations below: each presets its result to
  // null or E_FAIL, and that value stands when the call is not made.
  InScope(ChapterQuery(), [&](QAXICatalogQuery* q) { found = q->FindFirstDescription(iQuery); });
  return found;
}

HRESULT QAXCatalogQueryResultExt::IsDescriptionMatching(unsigned char& oMatch,
                                                        QAXICatalogDescription* iDescription,
                                                        const QAXUnicodeString& iQuery) {
  // When the query cannot run, oMatch is not written, so callers check the HRESULT before reading
  // it.
  HRESULT hr = E_FAIL;
  InScope(ChapterQuery(), [&](QAXICatalogQuery* q) {
    hr = q->IsDescriptionMatching(oMatch, iDescription, iQuery);
  });
  return hr;
}

HRESULT QAXCatalogQueryResultExt::RunQuery(QAXICatalogQueryResult*& ioResult,
                                           const QAXUnicodeString& iQuery, int iMode) {
  HRESULT hr = E_FAIL;
  QAXICatalogQuery_var query = ChapterQuery();
  // Refined before the scope opens, so only the chapter's own query runs inside it.
  const QAXUnicodeString refined = Refined(iQuery);
  InScope(query, [&](QAXICatalogQuery* q) { hr = q->RunQuery(ioResult, refined, iMode); });
  return hr;
}

QAXICatalogQueryResult* QAXCatalogQueryResultExt::RunQuery(const QAXUnicodeString& iQuery,
                                                           int iMode) {
  QAXICatalogQueryResult* made = nullptr;
  QAXICatalogQuery_var query = ChapterQuery();
  const QAXUnicodeString refined = Refined(iQuery);
  InScope(query, [&](QAXICatalogQuery* q) { made = q->RunQuery(refined, iMode); });
  return made;
}
