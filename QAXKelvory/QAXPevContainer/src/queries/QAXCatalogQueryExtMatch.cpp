// The first description a query selects, and whether it selects a given description.
#include <memory>

#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogQueryExt.h"
#include "QAXCatalogQueryExtScope.h"
#include "QAXCatalogQueryExtWalk.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogChapter.h"
#include "QAXIType.h"
#include "QAXLifErrorManager.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXParmDictionary.h"

namespace {

// Built at the first call and shared afterwards. The operations here pass this name to the walk
// directly, as ChapterType does not give out the type it holds.
const QAXUnicodeString& ChapterTypeName() {
  static const QAXUnicodeString name("QAXCatalogChapter");
  return name;
}

// The chapter's type for the length of one operation.
class ChapterType {
public:
  // The outcome of the creation is not reported. If no type was made, _type stays null and the
  // destructor removes nothing.
  explicit ChapterType(QAXICatalogChapter* iChapter) { CreateChapterType(iChapter, _type); }
  ~ChapterType() {
    QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
    if (_type && dictionary)
      dictionary->RemoveType(_type);
  }
  ChapterType(const ChapterType&) = delete;
  ChapterType& operator=(const ChapterType&) = delete;

private:
  QAXIType_var _type;
};

} // namespace

// Stops at the first match, in list order. Null stands both for no match and for a query that
// could not be run.
QAXICatalogDescription* QAXCatalogQueryExt::FindFirstDescription(const QAXUnicodeString& iQuery) {
  QAXICatalogChapter_var chapter;
  if (QAXICatalogChapter* own = Chapter()) {
    chapter = own;
    own->Release();
  }
  if (iQuery.IsEmpty()) {
    std::unique_ptr<QAXListValQAXICatalogDescription_var> listed(
        chapter ? chapter->ListDescriptions() : nullptr);
    // The description lives in the catalog document: it is handed out without a reference.
    return listed && listed->Size() > 0 ? (QAXICatalogDescription*)(*listed)[1] : nullptr;
  }
  // Declared ahead of the walk and the scopes so that it is destroyed after them. The type is
  // still in the dictionary while the compiled function exists.
  ChapterType type(chapter);
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  if (!errors)
    return nullptr;
  QAXCatalogQueryExtScope compiling(*errors);
  QAXCatalogQueryExtWalk walk(chapter, ChapterTypeName(), iQuery);
  // Closed by hand with level 4, so that compiling and evaluating have separate scopes. The
  // destructor then finds the scope closed and does nothing.
  compiling.Close(4);
  QAXCatalogChapterExtForExpr* instance = walk.IsValid() ? walk.Instance() : nullptr;
  if (!instance)
    return nullptr;
  QAXCatalogQueryExtScope evaluating(*errors);
  int index = instance->GoToFirstDescription();
  if (!walk.Prepare() || !chapter)
    return nullptr;
  while (index != 0) {
    // Evaluates one description at a time instead of using SelectKept, which would go on past the
    // first match until it met a description it cannot decide.
    const bool selected = walk.Evaluate();
    // A failed evaluation is no match, as in a walk of RunQuery.
    if (errors->HasErrorsInScope())
      errors->HandleErrorClass("QAXLifEvaluationError", 2, nullptr);
    if (selected)
      return instance->GetCurrentDescription();
    index = instance->GoToNextDescription();
  }
  return nullptr;
}

// S_OK means the question was answered, with the answer in oMatch, and E_FAIL that it could not be
// put. oMatch is 0 on each failure. An empty text matches without looking at iDescription, even a
// null one.
HRESULT QAXCatalogQueryExt::IsDescriptionMatching(unsigned char& oMatch,
                                                  QAXICatalogDescription* iDescription,
                                                  const QAXUnicodeString& iQuery) {
  oMatch = 0;
  if (iQuery.IsEmpty()) {
    oMatch = 1;
    return S_OK;
  }
  QAXICatalogChapter_var chapter;
  if (QAXICatalogChapter* own = Chapter()) {
    chapter = own;
    own->Release();
  }
  ChapterType type(chapter);
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  if (!errors)
    return E_FAIL;
  QAXCatalogQueryExtScope compiling(*errors);
  QAXCatalogQueryExtWalk walk(chapter, ChapterTypeName(), iQuery);
  compiling.Close(4);
  QAXCatalogChapterExtForExpr* instance = walk.IsValid() ? walk.Instance() : nullptr;
  if (!instance)
    return E_FAIL;
  // Places the cursor on the description, so that the function reads its values. Position 0 means
  // the chapter has no description of that feature name, which is a failure and not a mismatch.
  const int index = instance->GoToDescription(iDescription);
  if (!walk.Prepare() || index == 0)
    return E_FAIL;
  QAXCatalogQueryExtScope evaluating(*errors);
  const bool selected = walk.Evaluate();
  errors->HandleErrorClass("QAXLifEvaluationError", 2, nullptr);
  oMatch = selected ? 1 : 0;
  return S_OK;
}
