// The class, its registration and RunQuery in both forms.
#include "QAXCatalogQueryExt.h"

#include <memory>
#include <utility>

#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogQueryExtScope.h"
#include "QAXCatalogQueryExtWalk.h"
#include "QAXCatalogQueryResult.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIType.h"
#include "QAXKelvoryRegistration.h"
#include "QAXLifErrorManager.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXParmDictionary.h"

QAXKelvoryClass(QAXCatalogQueryExt, 2, QAXICatalogQuery, "QAXCatalogChapter");
QAXImplementBOA(QAXICatalogQuery, QAXCatalogQueryExt);

QAXCatalogQueryExt::QAXCatalogQueryExt() = default;
QAXCatalogQueryExt::~QAXCatalogQueryExt() = default;

QAXICatalogChapter* QAXCatalogQueryExt::Chapter() {
  QAXBaseUnknown* component = GetImpl();
  void* chapter = nullptr;
  if (!component || FAILED(component->QueryInterface(IID_QAXICatalogChapter, &chapter)))
    return nullptr;
  return static_cast<QAXICatalogChapter*>(chapter);
}

namespace {

using Descriptions = QAXListValQAXICatalogDescription_var;
using Chapters = QAXListValQAXICatalogChapter_var;

// The chapter hands over a list of its own, deleted here once its handles are appended. A null
// chapter or a null list adds nothing.
void AppendDescriptions(QAXICatalogChapter* iChapter, Descriptions& ioList) {
  std::unique_ptr<Descriptions> listed(iChapter ? iChapter->ListDescriptions() : nullptr);
  if (listed)
    ioList.Append(*listed);
}

// The chapters a mode walks: the chapter itself (0), its end chapters (1), none (other modes).
void Gather(QAXICatalogChapter* iChapter, int iMode, Chapters& oChapters) {
  if (iMode == CatalogQueryOnChapter)
    oChapters.Append(QAXICatalogChapter_var(iChapter));
  else if (iMode == CatalogQueryOnEndChapters)
    GetEndChapters(iChapter, oChapters);
}

// A new result, with one reference for the caller.
QAXICatalogQueryResult* MakeResult(QAXICatalogChapter* iChapter, const QAXUnicodeString& iQuery,
                                   Descriptions&& iDescriptions, int iMode) {
  // QueryInterface adds the caller's reference before the one from creation is released. In the
  // opposite order the object would be gone before it could be asked.
  auto* made = new QAXCatalogQueryResult(iChapter, iQuery, std::move(iDescriptions), iMode);
  void* result = nullptr;
  made->QueryInterface(IID_QAXICatalogQueryResult, &result);
  made->Release();
  return static_cast<QAXICatalogQueryResult*>(result);
}

// The unfiltered result: every description of the chapter (mode 1: of its end chapters).
QAXICatalogQueryResult* Unfiltered(QAXICatalogChapter* iChapter, const QAXUnicodeString& iQuery,
                                   int iMode) {
  Descriptions all;
  if (iMode == CatalogQueryOnEndChapters) {
    Chapters ends;
    GetEndChapters(iChapter, ends);
    for (int i = 1; i <= ends.Size(); ++i)
      AppendDescriptions(ends[i], all);
  } else {
    // Any mode other than 1 comes here, so an empty text in an unknown mode still selects the
    // chapter's own descriptions. A text that is not empty walks no chapter in such a mode and
    // selects none.
    AppendDescriptions(iChapter, all);
  }
  return MakeResult(iChapter, iQuery, std::move(all), iMode);
}

// Takes the type out of the dictionary and then empties the handle. It is called after the walks
// are gone, since their functions are compiled against the type by name. A null type is left
// alone.
void RemoveType(QAXIType_var& ioType) {
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  if (ioType && dictionary)
    dictionary->RemoveType(ioType);
  ioType = NULL_var;
}

// NotValid means the text did not compile to a valid function. LeftOut means that it did, but the
// chapter's instance is of another class or the call is not ready. Both leave the selection
// untouched, and the callers react to NotValid alone.
enum class Walked { Completed, NotValid, LeftOut };

// Evaluates the query for every description of iChapter and appends those it selects.
Walked Walk(QAXICatalogChapter* iChapter, QAXIType* iType, const QAXUnicodeString& iQuery,
            const char* iErrorClass, QAXLifErrorManager& ioErrors, Descriptions& ioSelected) {
  // The walk keeps the keyword map on for as long as it lives, and its destructor turns it off on
  // each way out of this function.
  QAXCatalogQueryExtWalk walk(iChapter, iType->GetName(), iQuery);
  if (!walk.IsValid())
    return Walked::NotValid;
  QAXCatalogChapterExtForExpr* instance = walk.Instance();
  if (!instance)
    return Walked::LeftOut;
  // An empty chapter gives 0 here. The loop is then skipped and the walk still counts as
  // completed.
  int index = instance->GoToFirstDescription();
  if (!walk.Prepare())
    return Walked::LeftOut;
  // SelectKept appends the matches it can decide and stops at the first position it cannot, or
  // answers 0 at the end. With five descriptions of which just the third needs the evaluator, it
  // settles 1 and 2 and returns 3. EvaluateLeft decides 3, the cursor moves to 4, and SelectKept
  // settles 4 and 5 and returns 0.
  while (index != 0) {
    // The descriptions the kept columns answer, in a run; the others one by one.
    index = walk.SelectKept(index, ioSelected);
    if (index == 0)
      break;
    const bool selected = walk.EvaluateLeft();
    if (ioErrors.HasErrorsInScope())
      ioErrors.HandleErrorClass(iErrorClass, 2, nullptr);
    // The handle belongs to the cursor's present position, so it is appended before the cursor
    // moves.
    if (selected)
      ioSelected.Append(*instance->GetCurrentHandle());
    index = instance->GoToNextDescription();
  }
  return Walked::Completed;
}

} // namespace

// Answers null when the chapter or the error manager is missing. Otherwise a result is made even
// if nothing could be walked, with an empty selection. One type covers the chapters gathered and
// is removed after the last walk.
QAXICatalogQueryResult* QAXCatalogQueryExt::RunQuery(const QAXUnicodeString& iQuery, int iMode) {
  QAXICatalogChapter_var chapter;
  if (QAXICatalogChapter* own = Chapter()) {
    chapter = own;
    own->Release();
  }
  if (!chapter)
    return nullptr;
  if (iQuery.IsEmpty())
    return Unfiltered(chapter, iQuery, iMode);
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  if (!errors)
    return nullptr;
  Chapters gathered;
  Gather(chapter, iMode, gathered);
  QAXIType_var type;
  // A single chapter, whether the chapter itself or a lone end chapter, gets its type from the
  // form for one chapter. Several, or none, go through the form for a list.
  if (iMode == CatalogQueryOnChapter || gathered.Size() == 1)
    CreateChapterType(iMode == CatalogQueryOnChapter ? (QAXICatalogChapter*)chapter
                                                     : (QAXICatalogChapter*)gathered[1],
                      type);
  else
    CreateChapterType(gathered, type);
  Descriptions selected;
  // Without a type no query can be compiled, so the loop does not start and the result is empty
  // rather than null.
  for (int i = 1; i <= gathered.Size() && type; ++i) {
    QAXICatalogChapter* walked = gathered[i];
    // Each walk in a scope of its own, closed with level 2 whatever the walk gave.
    QAXCatalogQueryExtScope scope(*errors);
    if (Walk(walked, type, iQuery, "QAXLifEvaluationError", *errors, selected) ==
        Walked::NotValid) {
      // Mode 0 keeps the historic answer: a query the evaluator refuses filters nothing.
      std::unique_ptr<Descriptions> all(walked ? walked->ListDescriptions() : nullptr);
      // A walk that answers NotValid has appended nothing, so adding the whole list here cannot
      // bring in a description twice.
      if (iMode == CatalogQueryOnChapter && all)
        selected.Append(*all);
    }
  }
  RemoveType(type);
  return MakeResult(chapter, iQuery, std::move(selected), iMode);
}

// ioResult must be null or a reference the caller owns, because it is released on entry. It stays
// null on each E_FAIL.
HRESULT QAXCatalogQueryExt::RunQuery(QAXICatalogQueryResult*& ioResult,
                                     const QAXUnicodeString& iQuery, int iMode) {
  if (ioResult)
    ioResult->Release();
  ioResult = nullptr;
  QAXICatalogChapter_var chapter;
  if (QAXICatalogChapter* own = Chapter()) {
    chapter = own;
    own->Release();
  }
  if (!chapter)
    return E_FAIL;
  if (iQuery.IsEmpty()) {
    ioResult = Unfiltered(chapter, iQuery, iMode);
    return ioResult ? S_OK : E_FAIL;
  }
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  if (!errors)
    return E_FAIL;
  Chapters gathered;
  Gather(chapter, iMode, gathered);
  Descriptions selected;
  bool failed = false;
  for (int i = 1; i <= gathered.Size(); ++i) {
    QAXICatalogChapter* walked = gathered[i];
    QAXIType_var type;
    // A chapter whose type cannot be made is passed over without failing the operation.
    if (FAILED(CreateChapterType(walked, type)) || !type)
      continue;
    {
      // The inner block ends the scope, and the walk inside it, before the type is removed.
      QAXCatalogQueryExtScope scope(*errors);
      // A refused text is just noted, and the remaining chapters are still walked. Their selection
      // is then thrown away by the E_FAIL below.
      if (Walk(walked, type, iQuery, "QAXLifEvalUnsetError", *errors, selected) == Walked::NotValid)
        failed = true;
    }
    RemoveType(type);
  }
  if (failed)
    return E_FAIL;
  ioResult = MakeResult(chapter, iQuery, std::move(selected), iMode);
  return ioResult ? S_OK : E_FAIL;
}
