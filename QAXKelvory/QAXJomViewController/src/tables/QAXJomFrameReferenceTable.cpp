/*
 * Lists the descriptions of one query result, a row for each, and lets the user select and edit
 * them or act on them from a menu. SetQueryResult makes the list anew and Fill writes the rows,
 * after which RestoreView brings back the sort and scroll position. The index in a row's first
 * cell ties it to its description; the handlers store it in _currentIndex. The menu actions run
 * after the menu was opened and find their description through that index, so it has to be set
 * before the menu is filled.
 */
#include "QAXJomFrameReferenceTable.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "QAXCSO.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgMultiList.h"
#include "QAXHSO.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXJomRefTableNotifications.h"
#include "QAXJomRunCmd.h"
#include "QAXJomTableSupport.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPSO.h"

QAXKelvoryClassWithoutCreation(QAXJomFrameReferenceTable, 1, QAXDlgFrame, "QAXNull");

namespace {

const int kVisibleLines = 5;
const int kColumns = 4;

} // namespace

using namespace QAXJomTableSupport;

// Makes no notification: each one is created when its getter is first called.
QAXJomFrameReferenceTable::QAXJomFrameReferenceTable(QAXDialog* iFather, const QAXString& iName,
                                                     int iEditFlag, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, (long)iStyle), _editFlag(iEditFlag) {
  BuildPanel();
}

// Gives back the references held. The list and the menu are not deleted here, only their pointers
// are cleared.
QAXJomFrameReferenceTable::~QAXJomFrameReferenceTable() {
  ReleaseAll({_cso, _pso, _hso, _result, _selectNotification, _activateNotification});
  _list = nullptr;
  _menu = nullptr;
}

// Runs from the constructor and again from SetQueryResult, which clears _built after dropping the
// old list. While _built is set, a call does nothing, so the frame never gets a second list.
void QAXJomFrameReferenceTable::BuildPanel() {
  if (_built)
    return;
  ListHandlers handlers;
  handlers.select = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnSelect;
  handlers.activate = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnActivate;
  handlers.columnClick = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnColumnClick;
  handlers.menuVisibility = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnMenuVisibility;
  // The new list and menu come back through the last two arguments.
  BuildList(*this, this, "References", 0x80000, handlers, _list, _menu);
  _list->SetVisibleLineCount(kVisibleLines);
  const QAXUnicodeString titles[kColumns] = {
      QAXUnicodeString(),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Name.Title", nullptr,
                                  0, "Name"),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Type.Title", nullptr,
                                  0, "Type"),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Object.Title",
                                  nullptr, 0, "Object Name")};
  _list->SetColumnTitles(kColumns, titles);
  _list->SetVisibleColumnCount(kColumns);
  // The first column holds positions, sorted as numbers so that 10 follows 9 and not 1.
  _list->SetColumnSortMethod(0, QAXDlgListSortNumeric);
  Attach4Sides(_list);
  _built = 1;
}

void QAXJomFrameReferenceTable::AttachToCSO(QAXCSO* iCSO) {
  Hold(_cso, iCSO);
}

void QAXJomFrameReferenceTable::AttachToPSO(QAXPSO* iPSO) {
  Hold(_pso, iPSO);
}

void QAXJomFrameReferenceTable::AttachToHSO(QAXHSO* iHSO) {
  Hold(_hso, iHSO);
}

// Changes the result in a fixed order: empty the sets, note the scroll position, let the old
// result and list go, build a new list, then store the result and fill. The sort column and count
// are kept, so the new list can get the order of the old one.
void QAXJomFrameReferenceTable::SetQueryResult(const QAXICatalogQueryResult* iResult) {
  EmptySets(_cso, _hso, _pso);
  // The scroll position is read before the lines go, which scrolls the list to its top.
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  QAXICatalogQueryResult* result = TakeResult(_result, iResult, _list);
  DropList(*this, _list, _menu);
  // Lets BuildPanel run again; with _built still set it would return without making a list.
  _built = 0;
  BuildPanel();
  if (!result)
    return;
  _result = result;
  Fill();
}

// Refills the existing list from the result held; unlike SetQueryResult, it neither empties the
// sets nor makes the list again.
void QAXJomFrameReferenceTable::Update() {
  Fill();
}

// Clears the list, then writes a row for each description of _result. Without a result, or with an
// empty one, the list stays empty, but RestoreView still runs.
void QAXJomFrameReferenceTable::Fill() {
  if (!_list)
    return;
  _list->ClearLines();
  // AsAList gives a new list that belongs to this method; unique_ptr deletes it on leaving.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result ? _result->AsAList()
                                                                             : nullptr);
  if (descriptions && descriptions->Size() > 0) {
    const int count = descriptions->Size();
    std::vector<QAXUnicodeString> cells[kColumns];
    for (auto& column : cells)
      column.resize(count);
    // The position is written before the description is looked at. A null description thus keeps
    // its row, with the other cells empty, and the rows after it keep positions that match the
    // result.
    for (int i = 0; i < count; ++i) {
      char position[16];
      std::snprintf(position, sizeof position, "%i", i + 1);
      cells[0][i] = QAXUnicodeString(position);
      // The toolkit list counts from 1, the cell vectors from 0.
      QAXICatalogDescription_var description = (*descriptions)[i + 1];
      if (!description)
        continue;
      description->GetName(cells[1][i]);
      // The type text comes only from the private interface; without it the cell stays empty.
      QAXICatalogDescriptionPrivate_var priv(description);
      if (!!priv)
        cells[2][i] = priv->GetTypeText();
      description->GetObjectDisplayName(cells[3][i]);
    }
    for (int c = 0; c < kColumns; ++c)
      _list->SetColumnItems(c, count, cells[c].data());
  }
  // Comes last, because the rows were just written in the result's order and the user's sort has
  // to be applied to them again.
  RestoreView();
}

// Replays the clicks counted by OnColumnClick on the refilled list, then goes back to the first
// visible line that was noted.
void QAXJomFrameReferenceTable::RestoreView() {
  if (_list)
    ReplaySort(*_list, _sortColumn, _sortCount, _firstLine);
}

void QAXJomFrameReferenceTable::CleanUp(int iAll) {
  QAXJomTableSupport::CleanUp(iAll, true, _cso, _pso, _hso, _result, _list);
}

int QAXJomFrameReferenceTable::IndexOfLine(int iLine) {
  const QAXUnicodeString cell = _list ? _list->GetCell(iLine, 0) : QAXUnicodeString();
  int index = 0;
  if (!cell.IsEmpty() && std::sscanf(cell.ToUTF8().c_str(), "%d", &index) == 1 && index >= 1)
    return index;
  return iLine + 1;
}

// Only the first selected line counts; 0 stands for no selection, as positions start at 1.
int QAXJomFrameReferenceTable::ComputeCurrentIndex() {
  if (!_list || _list->GetSelectedLineCount() < 1)
    return 0;
  return IndexOfLine(_list->SelectedLines().front());
}

// Turns _currentIndex into a description, or null for index 0 or without a result. It reads the
// stored index and not the list's selection, so callers that react to the list must refresh the
// index first.
QAXICatalogDescription_var QAXJomFrameReferenceTable::DescriptionAtCurrentIndex() {
  if (!_result || _currentIndex <= 0)
    return QAXICatalogDescription_var();
  QAXICatalogDescription* found = _result->DescriptionAt(_currentIndex);
  QAXICatalogDescription_var description(found);
  // DescriptionAt gave a reference of its own. It is released only after the smart pointer has
  // been made from it, which keeps the object for the caller.
  if (found)
    found->Release();
  return description;
}

QAXICatalogDescription_var QAXJomFrameReferenceTable::GetSelectedDescription() {
  return DescriptionAtCurrentIndex();
}

// The old selection is cleared before anything is tested, so a null description simply deselects.
void QAXJomFrameReferenceTable::SetSelectedDescription(QAXICatalogDescription_var iDescription,
                                                       int iNotify) {
  if (!_list)
    return;
  _list->ClearSelection();
  if (!_result || !iDescription)
    return;
  const int position = PositionOf(*_result, iDescription);
  // Stored before the test: for a description that isn't in the result no usable index remains,
  // and DescriptionAtCurrentIndex then answers null.
  _currentIndex = position;
  if (position <= 0)
    return;
  const int line = position - 1;
  _list->SetSelectedLine(line, iNotify);
  ScrollIntoView(*_list, line);
}

// Forgets what RestoreView would replay, so the next Update shows the result's own order.
// SetQueryResult reads the scroll position from the list again.
void QAXJomFrameReferenceTable::ResetColumnScroll() {
  _sortColumn = 0;
  _sortCount = 0;
  _firstLine = 0;
}

// Made at the first request and kept in the member until the destructor releases it. Until then
// the member is null, and that is what OnSelect passes to Notify.
QAXNotification* QAXJomFrameReferenceTable::GetSelectDescNotification() {
  return MadeOnce(_selectNotification);
}

QAXNotification* QAXJomFrameReferenceTable::GetActivateDescNotification() {
  return MadeOnce(_activateNotification);
}

// The index is refreshed first, since the description is looked up by it. The sets are fed before
// the father is told, so it finds them up to date when it reacts. A line without a description
// changes no set and sends nothing.
void QAXJomFrameReferenceTable::OnSelect(QAXCommand*, QAXNotification*, void*) {
  _currentIndex = ComputeCurrentIndex();
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  FeedSelection(_result, description, _hso, _cso);
  Notify(*this, GetFather(), _selectNotification);
}

// _editFlag decides only whether the editor starts; the father is notified in both cases, as long
// as there is a description.
void QAXJomFrameReferenceTable::OnActivate(QAXCommand*, QAXNotification*, void*) {
  _currentIndex = ComputeCurrentIndex();
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  if (_editFlag)
    StartDescriptionEditor(description);
  Notify(*this, GetFather(), _activateNotification);
}

// A click on a column title sorts it once more (the toolkit sorted it already); a new column
// starts at one sort, so that a refresh gives the order the user sees.
void QAXJomFrameReferenceTable::OnColumnClick(QAXCommand*, QAXNotification*, void*) {
  // For example, two clicks on column 1 give a count of 2, and a click on column 3 after that
  // starts again at 1.
  if (_list)
    CountColumnClick(_list->GetSelectedColumn(), _sortColumn, _sortCount);
}

void QAXJomFrameReferenceTable::ClearMenu() {
  QAXJomTableSupport::ClearMenu(*this, _menu, true);
}

void QAXJomFrameReferenceTable::OnMenuVisibility(QAXCommand*, QAXNotification*, void* iData) {
  // Acts only for the callback without client data and only while the menu is being shown.
  if (iData || !_menu || !_list || _menu->GetVisibility() != QAXDlgShow)
    return;
  // Each opening starts from an empty menu, whatever the toolkit kept of the last one.
  ClearMenu();
  const int line = _list->GetContextualLine();
  // Opened beside the lines: the index is set to 0, so that no earlier description stays current,
  // and the menu remains empty.
  if (line < 0) {
    _currentIndex = 0;
    return;
  }
  _list->SetSelectedLine(line, 1);
  // The line's own index cell, not its line number: after a sort they differ.
  _currentIndex = IndexOfLine(line);
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  // The items run their actions later, from their own callbacks; _currentIndex keeps the line's
  // description for them until then.
  FillMenu(description, _editFlag);
}

// The reference table offers no copy instantiation; during a replay the second open item of a
// family member bears the name "OpenMenu   ".
HRESULT QAXJomFrameReferenceTable::FillMenu(const QAXICatalogDescription_var& iDescription,
                                            int iEditFlag) {
  // Ties each menu entry to its handler here; which of them appear is decided in
  // FillDescriptionMenu from the description and iEditFlag. An action that is not set keeps the
  // default of the structure.
  DescriptionMenuActions actions;
  actions.copy = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnCopy;
  actions.resolve = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnResolve;
  actions.edit = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEdit;
  actions.remove = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnRemove;
  actions.editReferencedChapter =
      (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditReferencedChapter;
  actions.instantiate = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnInstantiate;
  actions.open = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnOpen;
  actions.editCurrentChapter = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditCurrentChapter;
  actions.editKeywords = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditKeywords;
  actions.publish = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnPublish;
  actions.replayMemberOpenName = "OpenMenu   ";
  FillDescriptionMenu(*this, _menu, iDescription, iEditFlag, actions);
  // The same value is returned whatever was added, so it doesn't tell whether the menu has items.
  return S_OK;
}

// Like the actions below, works on the description the menu was opened for, found through
// _currentIndex.
void QAXJomFrameReferenceTable::OnCopy(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunCopyDescription(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnResolve(QAXCommand*, QAXNotification*, void*) {
  ResolveDescription(GetSelectedDescription());
}

// The menu's "Edit": the description at the index the menu was opened for; the father hears of
// it even when there is none.
void QAXJomFrameReferenceTable::OnEdit(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  // The editor needs both the flag and a description.
  if (_editFlag && !!description)
    StartDescriptionEditor(description);
  Notify(*this, GetFather(), _activateNotification);
}

void QAXJomFrameReferenceTable::OnRemove(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunDeleteDescription(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditReferencedChapter(DescriptionAtCurrentIndex());
}

// Tries to instantiate the description as a link first; when that fails, the same description is
// copied instead.
void QAXJomFrameReferenceTable::OnInstantiate(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (FAILED(InstantiateLink(description, 1)))
    QAXJomRunCmd::RunCopyDescription(description);
}

// The load mode travels as the item's client data, a number stored in a pointer. It goes through
// intptr_t because a pointer can't be cast directly to a smaller int.
void QAXJomFrameReferenceTable::OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode) {
  QAXJomRunCmd::RunOpenEditorFromDescription(
      DescriptionAtCurrentIndex(), static_cast<int>(reinterpret_cast<std::intptr_t>(iLoadMode)));
}

void QAXJomFrameReferenceTable::OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditCurrentChapter(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnEditKeywords(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditChapterKeywords(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnPublish(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunPublishCatalogObject(DescriptionAtCurrentIndex());
}

// Its own name is tested first, any other goes to QAXDlgFrame; null never reaches strcmp.
int QAXJomFrameReferenceTable::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomFrameReferenceTable") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
