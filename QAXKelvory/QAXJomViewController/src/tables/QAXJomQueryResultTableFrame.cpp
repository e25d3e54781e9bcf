/*
 * Shows a query result as lines of a multi-column list and turns clicks on them into selection
 * sets, father notifications and run commands. SetQueryResult rebuilds the list, keeps a reference
 * on the result and calls Fill; Update calls Fill again on the result already held. User events
 * first turn a line into _currentIndex, the 1-based position of a description in the result, and
 * the actions then fetch the description from that index. Fill ends by replaying the remembered
 * sort, so the order of the lines and the order of the result can differ at any time afterwards.
 */
#include "QAXJomQueryResultTableFrame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "QAXCSO.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgMultiList.h"
#include "QAXHSO.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXJomActivateRepTableNotification.h"
#include "QAXJomRunCmd.h"
#include "QAXJomSelectRepTableNotification.h"
#include "QAXJomTableSupport.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXPSO.h"
#include "QAXParmDictionary.h"
#include "QAXSysPreferenceRepository.h"

QAXKelvoryClassWithoutCreation(QAXJomQueryResultTableFrame, 1, QAXDlgFrame, "QAXNull");

namespace {

constexpr long kListStyle = 0x80000;
constexpr int kDefaultVisibleLines = 5;

const char* const kPreferences = "CatalogBrowser";
const char* const kVisibleLinePreference = "PLMCatalogBrowser.nbVisibleLine";

using Handler = void (QAXJomQueryResultTableFrame::*)(QAXCommand*, QAXNotification*, void*);

// The toolkit's callback type names a method of a base class, so the cast pointer may only be
// called on an object that really is this frame; BuildPanel registers the handlers with the frame
// itself.
QAXCommandMethod Method(Handler iHandler) {
  return static_cast<QAXCommandMethod>(iHandler);
}

// The lines the list shows: the stored preference, 5 when it is missing or not positive.
int VisibleLinesPreference() {
  QAXSysPreferenceRepository* repository =
      QAXSysPreferenceRepository::GetPreferenceRepository(kPreferences);
  int lines = 0;
  if (repository) {
    // Any answer other than one value read counts as missing, and lines is set back to 0 so that
    // the default applies.
    if (repository->ReadPreference(kVisibleLinePreference, &lines, 1) != 1)
      lines = 0;
    repository->Release();
  }
  return lines > 0 ? lines : kDefaultVisibleLines;
}

// PRODUCT_INSTANTIATE_LA widens the copy instantiation to products; read once per process.
bool ProductsInstantiateAsCopy() {
  // Only the presence of the variable counts: set to "0", it still switches the copy on.
  static const bool set = std::getenv("PRODUCT_INSTANTIATE_LA") != nullptr;
  return set;
}

// Parts are instantiated as copies; products too when the variable is set.
bool CopyableType(const QAXString& iDocumentType) {
  return iDocumentType == "QAXPart" ||
         (ProductsInstantiateAsCopy() && iDocumentType == "QAXProduct");
}

// Tests the internal name, not the display name that becomes the column title; a null keyword is
// simply not a match.
bool IsNameKeyword(const QAXICatalogKeyword_var& iKeyword) {
  return !!iKeyword && iKeyword->GetName() == QAXUnicodeString("Name");
}

// The keywords the columns show. Mode 0: the result's chapter, or the chapter of its first
// description when that one bears another name. Other modes: the keywords of every chapter of the
// descriptions, in order of first appearance, keeping only the first keyword named "Name".
QAXListValQAXICatalogKeyword_var* ListColumnKeywords(QAXICatalogQueryResult& iResult,
                                                     unsigned char iMode) {
  if (iMode == 0) {
    QAX_var<QAXICatalogChapter> chapter = QAXAdopt(iResult.GetChapter());
    QAX_var<QAXICatalogDescription> first = QAXAdopt(iResult.DescriptionAt(1));
    QAX_var<QAXICatalogChapter> own = !first ? nullptr : QAXAdopt(first->GetChapter());
    // Chapters are compared by name, so two different objects with the same name keep the result's
    // own chapter. A result without a chapter takes that of its first description.
    if (!!own && (!chapter || own->GetName() != chapter->GetName()))
      chapter = own;
    // The caller owns the list. With null, Fill leaves the titles alone and writes only the
    // position column.
    return !chapter ? nullptr : chapter->ListKeywords();
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iResult.AsAList());
  if (!descriptions)
    return nullptr;
  auto* keywords = new QAXListValQAXICatalogKeyword_var;
  // Two interface pointers can stand for one chapter, so the implementation is the key; otherwise
  // the chapter's keywords would be listed twice.
  std::unordered_set<QAXBaseUnknown*> seen; // chapters by implementation
  bool hasName = false;
  for (int i = 1; i <= descriptions->Size(); ++i) {
    QAXICatalogDescription_var description = (*descriptions)[i];
    QAX_var<QAXICatalogChapter> chapter =
        !description ? nullptr : QAXAdopt(description->GetChapter());
    if (!chapter || !seen.insert(chapter->GetImpl()).second)
      continue;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> own(chapter->ListKeywords());
    for (int k = 1; own && k <= own->Size(); ++k) {
      const QAXICatalogKeyword_var& keyword = (*own)[k];
      // Only "Name" is merged. Two chapters with the keywords Name, Mass and Name, Mass give Name,
      // Mass, Mass, hence four columns with the position column.
      if (IsNameKeyword(keyword)) {
        if (hasName)
          continue;
        hasName = true;
      }
      keywords->Append(keyword);
    }
  }
  return keywords;
}

// Types are compared by address with the dictionary's own. Strings and booleans sort as text,
// every other type as numbers.
bool SortsAsText(QAXIFepType* iType) {
  return iType == QAXParmDictionary::StringType || iType == QAXParmDictionary::BooleanType;
}

} // namespace

using namespace QAXJomTableSupport;

QAXJomQueryResultTableFrame::QAXJomQueryResultTableFrame(QAXDialog* iFather, const QAXString& iName,
                                                         int iEdit, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, static_cast<long>(iStyle)), _edit(iEdit) {
  BuildPanel();
}

QAXJomQueryResultTableFrame::~QAXJomQueryResultTableFrame() {
  ReleaseAll({_cso, _pso, _hso, _result, _selectNotification, _activateNotification});
}

// Runs in the constructor and again in each SetQueryResult, because the callbacks of a dropped
// list go with it and have to be registered on the new one.
void QAXJomQueryResultTableFrame::BuildPanel() {
  ListHandlers handlers;
  handlers.select = Method(&QAXJomQueryResultTableFrame::OnSelect);
  handlers.activate = Method(&QAXJomQueryResultTableFrame::OnActivate);
  handlers.columnClick = Method(&QAXJomQueryResultTableFrame::OnColumnClick);
  handlers.menuVisibility = Method(&QAXJomQueryResultTableFrame::OnMenuVisibility);
  BuildList(*this, this, "keywords", kListStyle, handlers, _list, _menu);
  // The user's line count is kept as a preference.
  AddAnalyseNotificationCB(_list, _list->GetListResizeNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnResize));
  _list->SetVisibleLineCount(VisibleLinesPreference());
  const QAXUnicodeString title;
  // The list starts with the untitled position column alone; Fill adds the keyword columns once it
  // knows them.
  _list->SetColumnTitles(1, &title);
  _list->SetVisibleColumnCount(1);
  // Positions must sort as numbers: as text, 10 would come before 2.
  _list->SetColumnSortMethod(0, QAXDlgListSortNumeric);
  Attach4Sides(_list);
}

void QAXJomQueryResultTableFrame::AttachToCSO(QAXCSO* iCSO) {
  Hold(_cso, iCSO);
}

void QAXJomQueryResultTableFrame::AttachToPSO(QAXPSO* iPSO) {
  Hold(_pso, iPSO);
}

void QAXJomQueryResultTableFrame::AttachToHSO(QAXHSO* iHSO) {
  Hold(_hso, iHSO);
}

void QAXJomQueryResultTableFrame::SetQueryResult(const QAXICatalogQueryResult* iResult,
                                                 unsigned char iMode) {
  EmptySets(_cso, _hso, _pso);
  // The caller may hand the result held: it stays alive until it is taken again.
  auto* result = const_cast<QAXICatalogQueryResult*>(iResult);
  if (result)
    result->AddRef();
  // Read before the lines go: clearing them scrolls the list to its top.
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  if (_list)
    _list->ClearLines();
  if (_result)
    _result->Release();
  // From here until the new result is taken, DescriptionAtCurrentIndex answers null whatever the
  // index is.
  _result = nullptr;

  if (_list) {
    // Every callback on the old list and its menu goes with them.
    DropList(*this, _list, _menu);
    // The new list takes the old one's place in the layout.
    ResetAttachments();
  }
  BuildPanel();

  if (!result)
    return;
  // The reference added at the top passes to _result, so there is no second AddRef here.
  _result = result;
  Fill(iMode);
}

void QAXJomQueryResultTableFrame::Update(unsigned char iMode) {
  // The same list filled again: the user's scroll is the one to keep.
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  Fill(iMode);
}

void QAXJomQueryResultTableFrame::Fill(unsigned char iMode) {
  if (!_list)
    return;
  _list->ClearLines();
  if (_result) {
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(ListColumnKeywords(*_result, iMode));
    const int keywordCount = keywords ? keywords->Size() : 0;
    if (keywords) {
      // Never fewer columns than the list shows now, so that stale titles are overwritten. With 6
      // columns shown and 3 keywords, 6 are kept: column 0 for the position, 1 to 3 for the
      // keywords, 4 and 5 with empty titles.
      const int columns = _list->GetVisibleColumnCount() > keywordCount + 1
                              ? _list->GetVisibleColumnCount()
                              : keywordCount + 1;
      std::vector<QAXUnicodeString> titles(columns);
      std::vector<int> hidden(columns, 0);
      for (int i = 1; i <= keywordCount; ++i) {
        const QAXICatalogKeyword_var& keyword = (*keywords)[i];
        // A null keyword still keeps its column, so that column i stays the one of keyword i here
        // and in the cell loop below.
        if (!keyword)
          continue;
        titles[i] = keyword->GetDisplayName();
        // When editing, a hidden keyword "Cost" is shown as "Cost*"; otherwise its column is
        // hidden but still exists, which keeps the numbering intact.
        if (keyword->IsHidden()) {
          if (_edit)
            titles[i].Append("*");
          else
            hidden[i] = 1;
        }
      }
      _list->SetColumnTitles(columns, titles.data());
      // Set on each column, shown ones included, because an earlier Fill of the same list may have
      // hidden it.
      for (int c = 0; c < columns; ++c)
        _list->SetColumnVisibility(c, hidden[c] ? QAXDlgHide : QAXDlgShow);
      _list->SetVisibleColumnCount(columns);
    }

    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result->AsAList());
    const int count = descriptions ? descriptions->Size() : 0;
    if (count > 0) {
      std::vector<QAXUnicodeString> cells(count);
      // This text is what IndexOfLine reads back after a sort, so it must remain the plain 1-based
      // position.
      for (int l = 0; l < count; ++l)
        cells[l] = QAXUnicodeString::BuildFromNum(l + 1, "%i");
      _list->SetColumnItems(0, count, cells.data());

      QAXParmDictionary* dictionary = QAXParmDictionary::Get();
      QAXIFepParmFactory_var factory =
          !dictionary ? nullptr : QAXAdopt(dictionary->GetVolatileFactory());
      for (int i = 1; i <= keywordCount; ++i) {
        const QAXICatalogKeyword_var& keyword = (*keywords)[i];
        QAXIFepType_var type = !keyword ? nullptr : QAXAdopt(keyword->GetType());
        // Without a type no literal can be made: the column keeps its title and its cells stay
        // empty.
        if (!type)
          continue;
        if (_list->GetColumnVisibility(i) != QAXDlgHide)
          _list->SetColumnSortMethod(i, SortsAsText(type) ? QAXDlgListSortText
                                                          : QAXDlgListSortNumeric);
        const QAXUnicodeString name = keyword->GetDisplayName();
        // One literal serves the whole column and is given a new value for each line.
        QAXIFepParm_var literal = !factory ? nullptr : QAXAdopt(factory->CreateLiteral(type, name));
        if (!literal)
          continue;
        for (int l = 0; l < count; ++l) {
          // A missing description leaves the literal as it was: its cell stays empty.
          const HRESULT valuated =
              QAXJomRunCmd::ValuateLiteralWithDescription(literal, name, (*descriptions)[l + 1]);
          // Both tests matter: the literal is reused, so after a failure it may still hold the
          // value of the line before, which must not be shown here.
          cells[l] = SUCCEEDED(valuated) && literal->IsSet() ? literal->Show() : QAXUnicodeString();
        }
        _list->SetColumnItems(i, count, cells.data());
      }
    }
  }

  // Comes last because the fill has just put the lines back in result order. The first visible
  // line goes into the same call, since a scroll position means little before the lines are
  // sorted.
  if (_sortColumn > 0) {
    // Replayed from ascending, whatever this list was sorted before.
    _list->ResetSortOrder();
    ReplaySort(*_list, _sortColumn, _sortCount, _firstLine);
  }
}

// The call has to be qualified: inside the class, a plain CleanUp finds this method and hides the
// function of the namespace.
void QAXJomQueryResultTableFrame::CleanUp(int iAll) {
  // The lines go even when no result is held.
  QAXJomTableSupport::CleanUp(iAll, false, _cso, _pso, _hso, _result, _list);
}

int QAXJomQueryResultTableFrame::IndexOfLine(int iLine) const {
  if (!_list || iLine < 0 || iLine >= _list->GetLineCount())
    return 0;
  const std::string cell = _list->GetCell(iLine, 0).ToUTF8();
  if (cell.empty())
    return iLine + 1;
  int index = 0;
  // Text without a leading number, and numbers below 1, give 0 as well.
  return std::sscanf(cell.c_str(), "%d", &index) == 1 && index >= 1 ? index : 0;
}

int QAXJomQueryResultTableFrame::LineOfIndex(int iIndex) const {
  for (int l = 0; _list && l < _list->GetLineCount(); ++l)
    if (IndexOfLine(l) == iIndex)
      return l;
  return -1;
}

// With several lines selected only the first one counts. With none the index becomes 0, for which
// DescriptionAtCurrentIndex answers null.
void QAXJomQueryResultTableFrame::ComputeCurrentIndex() {
  const std::vector<int>& selected = _list ? _list->SelectedLines() : std::vector<int>();
  _currentIndex = selected.empty() ? 0 : IndexOfLine(selected.front());
}

// Each caller wraps the raw pointer in QAXAdopt at once, and a new caller has to do the same.
// Positions start at 1, so 0 and below mean no selection.
QAXICatalogDescription* QAXJomQueryResultTableFrame::DescriptionAtCurrentIndex() const {
  return _result && _currentIndex > 0 ? _result->DescriptionAt(_currentIndex) : nullptr;
}

QAXICatalogDescription_var QAXJomQueryResultTableFrame::GetSelectedDescription() {
  return QAXAdopt(DescriptionAtCurrentIndex());
}

void QAXJomQueryResultTableFrame::SetSelectedDescription(
    const QAXICatalogDescription_var& iDescription, int iNotify) {
  if (!_list)
    return;
  // Cleared before the checks, so a null or unknown description leaves no line selected.
  _list->ClearSelection();
  if (!_result || !iDescription)
    return;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result->AsAList());
  // Locate gives a position in the result, not a line. If the description is third and the lines
  // show 5, 3, 1, the index is 3 and the line selected is 1.
  _currentIndex = descriptions ? descriptions->Locate(iDescription, 1) : 0;
  if (_currentIndex <= 0)
    return;
  // The line that shows that position: the list may be sorted.
  const int line = LineOfIndex(_currentIndex);
  if (line < 0)
    return;
  _list->SetSelectedLine(line, iNotify);
  ScrollIntoView(*_list, line);
}

// Fill replays a sort only for a column above 0, so the next fill leaves the lines in the order of
// the result.
void QAXJomQueryResultTableFrame::ResetColumnScroll() {
  _sortColumn = 0;
  _sortCount = 0;
  _firstLine = 0;
}

QAXNotification* QAXJomQueryResultTableFrame::GetSelectDescNotification() {
  return MadeOnce(_selectNotification);
}

QAXNotification* QAXJomQueryResultTableFrame::GetActivateDescNotification() {
  return MadeOnce(_activateNotification);
}

void QAXJomQueryResultTableFrame::OnSelect(QAXCommand*, QAXNotification*, void*) {
  ComputeCurrentIndex();
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  // The sets are fed before the father is told, so that it finds them up to date when it reacts.
  FeedSelection(_result, description, _hso, _cso);
  Notify(*this, QAXCommand::GetFather(), _selectNotification);
}

// Serves both the list's activation and the menu's "Edit", and takes the description from the
// selected line in both cases. When editing, the editor is started before the father is told.
void QAXJomQueryResultTableFrame::OnActivate(QAXCommand*, QAXNotification*, void*) {
  ComputeCurrentIndex();
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  if (_edit)
    StartDescriptionEditor(description);
  Notify(*this, QAXCommand::GetFather(), _activateNotification);
}

// Only records the click; the column and count are what ReplaySort needs to bring the same order
// back after a refill.
void QAXJomQueryResultTableFrame::OnColumnClick(QAXCommand*, QAXNotification*, void*) {
  CountColumnClick(_list ? _list->GetSelectedColumn() : 0, _sortColumn, _sortCount);
}

// The count stored here is the one VisibleLinesPreference reads whenever BuildPanel makes a list,
// so a resize outlives the list it was made on.
void QAXJomQueryResultTableFrame::OnResize(QAXCommand*, QAXNotification*, void*) {
  if (!_list)
    return;
  QAXSysPreferenceRepository* repository =
      QAXSysPreferenceRepository::GetPreferenceRepository(kPreferences);
  if (!repository)
    return;
  const int lines = _list->GetVisibleLineCount();
  repository->WritePreference(kVisibleLinePreference, &lines, 1);
  repository->Release();
}

void QAXJomQueryResultTableFrame::OnMenuVisibility(QAXCommand*, QAXNotification*,
                                                   void* iClientData) {
  // The menu is filled only when it is being shown; a change to hidden, or a call with client
  // data, leaves its entries alone.
  if (iClientData || !_menu || !_list || _menu->GetVisibility() != QAXDlgShow)
    return;
  // Whatever an earlier opening left in the menu goes first: each entry appears once. Their
  // callbacks go with them when they are destroyed.
  ClearMenu(*this, _menu, false);
  const int line = _list->GetContextualLine();
  // A right click outside the lines leaves the menu empty.
  if (line < 0)
    return;
  // The line's description is the one whose position it shows, sorted or not.
  _currentIndex = IndexOfLine(line);
  // The selection must follow the click because "Edit" runs OnActivate, which computes the index
  // again from the first selected line.
  _list->SetSelectedLine(line, 1);
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  FillMenu(description);
}

// The query-result table adds the copy instantiation, and its menu's "Edit" is a double click.
void QAXJomQueryResultTableFrame::FillMenu(QAXICatalogDescription* iDescription) {
  DescriptionMenuActions actions;
  actions.copy = Method(&QAXJomQueryResultTableFrame::OnCopy);
  actions.resolve = Method(&QAXJomQueryResultTableFrame::OnResolve);
  actions.edit = Method(&QAXJomQueryResultTableFrame::OnActivate);
  actions.remove = Method(&QAXJomQueryResultTableFrame::OnRemove);
  actions.editReferencedChapter = Method(&QAXJomQueryResultTableFrame::OnEditReferencedChapter);
  actions.instantiate = Method(&QAXJomQueryResultTableFrame::OnInstantiate);
  actions.instantiateAsCopy = Method(&QAXJomQueryResultTableFrame::OnInstantiateAsCopy);
  actions.copyableType = &CopyableType;
  actions.open = Method(&QAXJomQueryResultTableFrame::OnOpen);
  actions.editCurrentChapter = Method(&QAXJomQueryResultTableFrame::OnEditCurrentChapter);
  actions.editKeywords = Method(&QAXJomQueryResultTableFrame::OnEditKeywords);
  actions.publish = Method(&QAXJomQueryResultTableFrame::OnPublish);
  actions.replayMemberOpenName = "OpenMenuNew";
  FillDescriptionMenu(*this, _menu, iDescription, _edit, actions);
}

// Like the handlers below, it looks the description up when the entry is chosen, through the index
// set when the menu opened; no description is kept with the menu.
void QAXJomQueryResultTableFrame::OnCopy(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunCopyDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnRemove(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunDeleteDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditReferencedChapter(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditCurrentChapter(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditKeywords(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditChapterKeywords(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnPublish(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunPublishCatalogObject(QAXAdopt(DescriptionAtCurrentIndex()));
}

// The load mode travels as a number inside the client data pointer, which is therefore cast back
// and must not be dereferenced.
void QAXJomQueryResultTableFrame::OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode) {
  QAXJomRunCmd::RunOpenEditorFromDescription(
      QAXAdopt(DescriptionAtCurrentIndex()),
      static_cast<int>(reinterpret_cast<intptr_t>(iLoadMode)));
}

// Mode 1 is the ordinary instantiation and mode 0 the one as a copy.
HRESULT QAXJomQueryResultTableFrame::Instantiate(int iLinkMode) {
  return InstantiateLink(QAXAdopt(DescriptionAtCurrentIndex()), iLinkMode);
}

void QAXJomQueryResultTableFrame::OnInstantiate(QAXCommand*, QAXNotification*, void*) {
  // When the instantiation fails, the description is copied instead. FAILED is true only for
  // negative codes, so S_FALSE does not lead to the copy.
  if (FAILED(Instantiate(1)))
    QAXJomRunCmd::RunCopyDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnInstantiateAsCopy(QAXCommand*, QAXNotification*, void*) {
  // No fallback here: the status is dropped.
  Instantiate(0);
}

void QAXJomQueryResultTableFrame::OnResolve(QAXCommand*, QAXNotification*, void*) {
  ResolveDescription(GetSelectedDescription());
}

int QAXJomQueryResultTableFrame::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomQueryResultTableFrame") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
