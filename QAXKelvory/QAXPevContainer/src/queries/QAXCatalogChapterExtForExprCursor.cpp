// The chapter's knowledge instance: the keyword lookup, the keyword map of a running query and the
// cursor over the descriptions.
#include <memory>

#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogValueSlots.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogChapter.h"
#include "QAXIFepType.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"

// Asks the component this extension belongs to for its chapter interface. A non-null answer
// carries one reference, which the callers in this file release as soon as they have their list. A
// missing component or a refused interface gives null.
QAXICatalogChapter* QAXCatalogChapterExtForExpr::Chapter() const {
  QAXBaseUnknown* component = const_cast<QAXCatalogChapterExtForExpr*>(this)->GetImpl();
  void* chapter = nullptr;
  if (!component || FAILED(component->QueryInterface(IID_QAXICatalogChapter, &chapter)))
    return nullptr;
  return static_cast<QAXICatalogChapter*>(chapter);
}

// Fills the names and the kind, leaving position to the caller, who knows the place in the list.
// The kind comes from comparing the type's pointer with the dictionary's integer, boolean and
// string types. Whatever matches none of them, a null type included, is read as a real.
void QAXCatalogChapterExtForExpr::Describe(QAXICatalogKeyword* iKeyword, Keyword& oKeyword) {
  oKeyword.keyword = iKeyword;
  oKeyword.name = iKeyword->GetName();
  oKeyword.displayName = iKeyword->GetDisplayName();
  QAXIFepType* type = iKeyword->GetType();
  if (type == QAXParmDictionary::IntegerType)
    oKeyword.kind = Kind::Integer;
  else if (type == QAXParmDictionary::BooleanType)
    oKeyword.kind = Kind::Boolean;
  else if (type == QAXParmDictionary::StringType)
    oKeyword.kind = Kind::String;
  else
    oKeyword.kind = Kind::Real;
  // GetType handed over a reference. It was needed just for the pointer comparisons, so it ends
  // here.
  if (type)
    type->Release();
}

// Answers from the kept map while it is on, else by walking a fresh keyword list. The pointer
// returned leads into _keywords in the first case, so it must not outlive the map, and to
// ioScratch in the second. A null iReport silences the checks for null handles without changing
// the answer.
QAXCatalogChapterExtForExpr::Keyword*
QAXCatalogChapterExtForExpr::FindKeywordByName(const QAXUnicodeString& iName, Keyword& ioScratch,
                                               const char* iReport) {
  if (_mapOn) {
    Keyword* mapped = MappedKeyword(iName);
    // The null handles that a walk of the list would have met before the match.
    for (int position : _nullPositions)
      if (iReport && (!mapped || position < mapped->position))
        QAXSysCheckFailure(iReport, __FILE__, __LINE__);
    return mapped;
  }
  QAXICatalogChapter* chapter = Chapter();
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter ? chapter->ListKeywords()
                                                                     : nullptr);
  if (chapter)
    chapter->Release();
  if (!keywords)
    return nullptr;
  // Lists count from 1 here, and the position stored below keeps that count.
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword) {
      if (iReport)
        QAXSysCheckFailure(iReport, __FILE__, __LINE__);
      continue;
    }
    // Either name may match, and the first keyword in list order wins. The map gives the same
    // answer, because emplace leaves a name that is already present alone.
    if (keyword->GetName() == iName || keyword->GetDisplayName() == iName) {
      Describe(keyword, ioScratch);
      ioScratch.position = i;
      return &ioScratch;
    }
  }
  return nullptr;
}

QAXCatalogChapterExtForExpr::Keyword*
QAXCatalogChapterExtForExpr::MappedKeyword(const QAXUnicodeString& iName) {
  auto found = _byName.find(iName);
  return found == _byName.end() ? nullptr : &_keywords[found->second];
}

// Turning the map off just lowers the flag, so the keywords and their columns can serve the next
// walk. Turning it on reuses them while they are valid for the model. Otherwise the keywords are
// read again, and the description list is dropped too if it belongs to an outdated model.
void QAXCatalogChapterExtForExpr::UseKeywordMap(bool iOn) {
  _mapOn = false;
  if (!iOn)
    return; // kept for the next walk
  if (_kept && IsKeptValid()) {
    _mapOn = true;
    return;
  }
  if (IsKeptValid())
    ClearMap(); // the kept description list stays
  else
    DropKept();
  _keptCount = QAXSpecObjServices::GetChangeCount();
  QAXICatalogChapter* chapter = Chapter();
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter ? chapter->ListKeywords()
                                                                     : nullptr);
  if (chapter)
    chapter->Release();
  if (!keywords)
    return; // every lookup then fails, as without a list
  // Set only once a keyword list has arrived. An empty list still makes a usable map, in which no
  // name is found.
  _mapOn = true;
  _kept = true;
  // A new layout number outdates the slots remembered under the former one, both the hints in
  // attribute names and the slots SelectKept resolved for a filter. They are looked up by name
  // again instead of pointing at the wrong keyword.
  _layout = qax::knowledge::AttributeName::NewLayoutId();
  _keywords.reserve(keywords->Size());
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword) {
      _nullPositions.push_back(i);
      continue;
    }
    Keyword described;
    Describe(keyword, described);
    described.position = i;
    // Slot and list position are different numbers. For a list of A, a null handle and B, B has
    // position 3 but slot 1, since the null handle takes no place in _keywords. _byName holds
    // slots, while the null handle checks compare positions.
    const int position = (int)_keywords.size();
    // The first keyword in list order that bears a name keeps it, whichever name it is.
    _byName.emplace(described.name, position);
    _byName.emplace(described.displayName, position);
    _keywords.push_back(std::move(described));
  }
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXBaseUnknown* volatiles = dictionary ? dictionary->GetVolatileFactory() : nullptr;
  // The handle keeps a reference of its own, so the one GetVolatileFactory gave is released below.
  _factory = volatiles;
  if (volatiles)
    volatiles->Release();
}

// Drops whatever depends on the keyword slots. The columns go with their keywords, and _slots goes
// because it was built from the keyword names in slot order. The description list and _mapOn are
// left as they are.
void QAXCatalogChapterExtForExpr::ClearMap() {
  _kept = false;
  _keywords.clear();
  _byName.clear();
  _nullPositions.clear();
  _factory = NULL_var;
  _slots.reset();
  _slotProgress.clear();
}

// A cursor under way is not cut off by this: _descriptions and _currentList share ownership of the
// list they use.
void QAXCatalogChapterExtForExpr::DropKept() {
  ClearMap();
  _keptList.reset();
}

// Gives the kept list while the model is unchanged, else reads and keeps a new one. When a walk
// turned the map on first, the map is valid but no list is kept yet, and the list read here joins
// it. The answer is null without a chapter or when the chapter gives no list.
std::shared_ptr<const QAXCatalogChapterExtForExpr::Descriptions>
QAXCatalogChapterExtForExpr::ListDescriptions() {
  if (_keptList && IsKeptValid())
    return _keptList;
  if (!IsKeptValid()) {
    // A running walk keeps a map: it is read again in the model as it is now.
    if (_mapOn)
      UseKeywordMap(true);
    else
      DropKept();
  }
  QAXICatalogChapter* chapter = Chapter();
  std::shared_ptr<const Descriptions> listed(chapter ? chapter->ListDescriptions() : nullptr);
  if (chapter)
    chapter->Release();
  // The keyword map, when kept, was read in the same model: both stay together. Its columns
  // belong to the list they were read from.
  _keptCount = QAXSpecObjServices::GetChangeCount();
  _keptList = listed;
  // An empty column is the sign by which ColumnValue sizes it for the new list and marks its
  // chunks unread. Values left over would answer for descriptions of the former list.
  for (Keyword& keyword : _keywords) {
    keyword.column.clear();
    keyword.chunks.clear();
  }
  // Progress is stored by position in the list, so it must start at zero again for the new one.
  // Slots resizes it at the next chunk read.
  _slotProgress.clear();
  return listed;
}

// Ends the cursor's hold on its list. The kept list stays for the next walk, and _currentList
// still protects the current handle.
void QAXCatalogChapterExtForExpr::DropList() {
  _descriptions.reset();
}

// _current points at a handle inside the list, not at a copy, so _currentList must hold that same
// list for as long as the pointer is used. iPosition must lie between 1 and the list's size.
// Comparing first spares a shared pointer assignment when the list is the same.
void QAXCatalogChapterExtForExpr::SetCurrent(const std::shared_ptr<const Descriptions>& iList,
                                             int iPosition) {
  if (_currentList != iList)
    _currentList = iList;
  _current = &(*iList)[iPosition];
}

void QAXCatalogChapterExtForExpr::ClearCurrent() {
  _current = nullptr;
  _currentList.reset();
}

// Starts a walk at position 1, or answers 0 with no current description when the list is missing
// or empty. The list taken here serves the whole walk, even if the kept one is replaced meanwhile.
int QAXCatalogChapterExtForExpr::GoToFirstDescription() {
  DropList();
  _descriptions = ListDescriptions();
  if (_descriptions && _descriptions->Size() > 0) {
    _index = 1;
    SetCurrent(_descriptions, 1);
    return 1;
  }
  _index = 0;
  ClearCurrent();
  DropList();
  return 0;
}

// Moves on by one and answers the new position, or 0 after the last. With three descriptions, a
// walk from the first gives 2, 3 and then 0. Reaching the end also lets go of the list, so a
// further call answers 0 again.
int QAXCatalogChapterExtForExpr::GoToNextDescription() {
  if (_descriptions && _descriptions->Size() > 0 && _index != _descriptions->Size()) {
    ++_index;
    if (_currentList != _descriptions)
      _currentList = _descriptions;
    _current = &(*_descriptions)[_index];
    return _index;
  }
  _index = 0;
  ClearCurrent();
  DropList();
  return 0;
}

namespace {

// The name of the object's feature in its container; false when it is no feature.
bool FeatureName(QAXBaseUnknown* iObject, QAXUnicodeString& oName) {
  void* feature = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(IID_QAXISpecObject, &feature)) || !feature)
    return false;
  auto* spec = static_cast<QAXISpecObject*>(feature);
  oName = spec->GetName();
  spec->Release();
  return true;
}

} // namespace

// Finds the object by its feature name, not by its pointer, and the first description bearing that
// name wins. An object that is null or no feature gives 0 before any list is read.
int QAXCatalogChapterExtForExpr::GoToDescription(QAXBaseUnknown* iObject) {
  _index = 0;
  QAXUnicodeString wanted;
  if (!FeatureName(iObject, wanted))
    return 0;
  DropList();
  _descriptions = ListDescriptions();
  if (!_descriptions)
    return 0;
  // Null handles in the list are passed over, because FeatureName answers false for them.
  for (int i = 1; i <= _descriptions->Size(); ++i) {
    QAXUnicodeString name;
    if (FeatureName((*_descriptions)[i], name) && name == wanted) {
      _index = i;
      SetCurrent(_descriptions, i);
      return i;
    }
  }
  return 0;
}
