/*
 * Shows a chapter's stored queries and part families in one list and, below it, the results behind
 * the selected line. SetQueryResult takes a result, makes the list anew and calls Update, which
 * asks the result's chapter for both lists and writes one row per entry, queries first. The index
 * cell ties a row to its object: the selection methods read it, ask the chapter again and turn the
 * index into a query or a family. Selecting a row feeds the embedded result table, while double
 * clicks and menu items hand the chosen objects to commands.
 */
#include "QAXJomFrameGenerativeTable.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "QAXCSO.h"
#include "QAXCatalogQueryResult.h"
#include "QAXCatalogSpecServices.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgLabel.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparator.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXDlgSplitter.h"
#include "QAXExternalObject.h"
#include "QAXHSO.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXICatalogQuery.h"
#include "QAXISpecObject.h"
#include "QAXJomGenerativeTableNotifications.h"
#include "QAXJomQueryResultTableFrame.h"
#include "QAXJomRunQueryCmd.h"
#include "QAXJomTableSupport.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPSO.h"
#include "QAXSpecObjServices.h"
#include "QAXTime.h"

QAXKelvoryClassWithoutCreation(QAXJomFrameGenerativeTable, 1, QAXDlgFrame, "QAXNull");

namespace {

const char* const kCatalog = "QAXCatalogWindow";
const int kColumns = 5;

QAXUnicodeString WindowText(const char* iKey) {
  return QAXMsgCatalog::BuildMessage(kCatalog, iKey, nullptr, 0, "");
}

// An int needs at most 11 characters and the terminator, so 16 are enough.
QAXUnicodeString Number(int iValue) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", iValue);
  return QAXUnicodeString(text);
}

// A run was stored: the stamp reads and is a real date. The zero time, which reset writes, is
// valid for the platform but means "never run".
bool StampOf(QAXICatalogPersistentQuery* iQuery, QAXTime& oStamp) {
  // The order of the tests matters: the stamp is looked at only once GetLocalStamp has succeeded
  // in filling it.
  return SUCCEEDED(iQuery->GetLocalStamp(oStamp)) && oStamp.GetStatus() == 1 && !oStamp.IsZero();
}

// A label "title" over a separator "sep", the texts from the resource path.
QAXDlgFrame* TitledFrame(QAXDialog* iFather, const char* iName, const char* iPath) {
  auto* frame = new QAXDlgFrame(iFather, iName, 0x80000);
  frame->AddResourcePath(iPath, kCatalog);
  auto* title = new QAXDlgLabel(frame, "title", 0);
  auto* separator = new QAXDlgSeparator(frame, "sep", 0);
  frame->SetGridConstraints(0, 0, 1, 1, 30);
  title->SetGridConstraints(0, 0, 1, 1, 30);
  separator->SetGridConstraints(0, 1, 1, 1, 94);
  return frame;
}

// iAt counts from 1 and is not checked here; both callers keep it between 1 and the list's size.
// The list holds plain unknowns, so the result may be null for an element that is no description,
// and the callers test it.
QAXICatalogDescription_var FamilyDescription(QAXListValQAXBaseUnknown_var& iFamilies, int iAt) {
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(iFamilies[iAt]));
  return description;
}

} // namespace

using namespace QAXJomTableSupport;

// BuildFixFrame has to run before BuildFrame, which returns at once while _queryFrame is null.
// Both notifications are made here, so their getters have something to return from the start.
QAXJomFrameGenerativeTable::QAXJomFrameGenerativeTable(QAXDialog* iFather, const QAXString& iName,
                                                       int iEditFlag, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, (long)iStyle), _editFlag(iEditFlag) {
  _selectNotification = new QAXJomSelectGenerativeTableNotification;
  _activateNotification = new QAXJomActivateGenerativeTableNotification;
  AddResourcePath("QAXCatalogWindow.GenerativeTable", kCatalog);
  BuildFixFrame();
  BuildFrame();
}

// Gives back the references this frame holds. A set that was never attached, or a result never
// given, is still null in this list.
QAXJomFrameGenerativeTable::~QAXJomFrameGenerativeTable() {
  ReleaseAll({_cso, _pso, _hso, _result, _selectNotification, _activateNotification});
}

// Makes the parts that last as long as the frame: the splitter, the two titled halves and the
// embedded result table. _queryFrame doubles as the mark that this was done, so a second call
// changes nothing.
void QAXJomFrameGenerativeTable::BuildFixFrame() {
  if (_queryFrame)
    return;
  auto* splitter = new QAXDlgSplitter(this, "splitter", 0x80000);
  splitter->AddResourcePath("QAXCatalogWindow.GenerativeTable", kCatalog);
  Attach4Sides(splitter);

  auto* top = new QAXDlgFrame(splitter, "TopFrame", 0x80000);
  QAXDlgFrame* topTitle =
      TitledFrame(top, "SepFrame0", "QAXCatalogWindow.GenerativeTable.TopFrame");
  _queryFrame = new QAXDlgFrame(top, "QueryFrame", 0x80000);
  topTitle->SetGridConstraints(0, 0, 1, 1, 30);
  _queryFrame->SetGridConstraints(1, 0, 1, 1, 126);

  auto* bottom = new QAXDlgFrame(splitter, "BottomFrame", 0x80000);
  QAXDlgFrame* bottomTitle =
      TitledFrame(bottom, "SepFrame1", "QAXCatalogWindow.GenerativeTable.BottomFrame");
  auto* results = new QAXDlgFrame(bottom, "ResultFrame", 0x80000);
  bottomTitle->SetGridConstraints(0, 0, 1, 1, 30);
  results->SetGridConstraints(1, 0, 1, 1, 126);
  _resultTable = new QAXJomQueryResultTableFrame(results, "GenerativeTableResult", 1, 0x80000);
  results->Attach4Sides(_resultTable);
}

// Makes only the list and its menu, which SetQueryResult drops and makes again for each new
// result; the frames around them stay. _built keeps a second list from being made in the same
// frame.
void QAXJomFrameGenerativeTable::BuildFrame() {
  if (_built || !_queryFrame)
    return;
  // No sort memory here: a click on a column title is the toolkit's alone.
  ListHandlers handlers;
  handlers.select = (QAXCommandMethod)&QAXJomFrameGenerativeTable::SelectQuery;
  handlers.activate = (QAXCommandMethod)&QAXJomFrameGenerativeTable::ActivateQuery;
  handlers.menuVisibility = (QAXCommandMethod)&QAXJomFrameGenerativeTable::ContextQuery;
  // BuildList hands the new list and menu back through its last two arguments; the lines below
  // rely on _list being set.
  BuildList(*this, _queryFrame, "GenerativeData", 0xc0000, handlers, _list, _menu);
  _list->SetVisibleLineCount(15);
  const QAXUnicodeString titles[kColumns] = {
      QAXUnicodeString(), WindowText("QAXCatalogWindow.GenerativeTable.Name.Title"),
      WindowText("QAXCatalogWindow.GenerativeTable.Date.Title"),
      WindowText("QAXCatalogWindow.GenerativeTable.Query.Title"),
      WindowText("QAXCatalogWindow.GenerativeTable.Resolve.Title")};
  _list->SetColumnTitles(kColumns, titles);
  // The first column holds the line index. Sorted as numbers, 2 comes before 10; sorted as text it
  // would come after.
  _list->SetColumnSortMethod(0, QAXDlgListSortNumeric);
  _list->SetVisibleColumnCount(6);
  _list->SetColumnTextWidth(1, 10);
  _list->SetColumnTextWidth(3, 20);
  _queryFrame->Attach4Sides(_list);
  _built = 1;
}

// The embedded table gets the same set, so that the list and the results below it work on one
// selection. The two methods that follow do the same for the other sets.
void QAXJomFrameGenerativeTable::AttachToCSO(QAXCSO* iCSO) {
  Hold(_cso, iCSO);
  if (_resultTable)
    _resultTable->AttachToCSO(iCSO);
}

void QAXJomFrameGenerativeTable::AttachToPSO(QAXPSO* iPSO) {
  Hold(_pso, iPSO);
  if (_resultTable)
    _resultTable->AttachToPSO(iPSO);
}

void QAXJomFrameGenerativeTable::AttachToHSO(QAXHSO* iHSO) {
  Hold(_hso, iHSO);
  if (_resultTable)
    _resultTable->AttachToHSO(iHSO);
}

// The sets are emptied first, as they may still hold objects of the result about to go. The new
// result is stored in _result only after the list has been rebuilt, and Update then reads it from
// there.
void QAXJomFrameGenerativeTable::SetQueryResult(const QAXICatalogQueryResult* iResult) {
  EmptySets(_cso, _hso, _pso);
  QAXICatalogQueryResult* result = TakeResult(_result, iResult, _list);
  DropList(*this, _list, _menu);
  // Without this reset BuildFrame would take the list for built and return, and the dropped list
  // would not be replaced.
  _built = 0;
  BuildFrame();
  if (!result)
    return;
  _result = result;
  Update();
}

// Asks the chapter afresh at each call, so the answer follows queries added or removed since the
// last Update. Null comes back without a result or a chapter. The callers put the list in a
// unique_ptr, which deletes it.
QAXListValQAXICatalogPersistentQuery_var* QAXJomFrameGenerativeTable::ListQueries() {
  if (!_result)
    return nullptr;
  QAXICatalogChapter* chapter = _result->GetChapter();
  QAXListValQAXICatalogPersistentQuery_var* queries = nullptr;
  if (chapter) {
    chapter->ListPersistentQueries(queries);
    // GetChapter gave a reference that ends here; the list is already filled by then.
    chapter->Release();
  }
  return queries;
}

QAXListValQAXBaseUnknown_var* QAXJomFrameGenerativeTable::ListFamilies() {
  if (!_result)
    return nullptr;
  QAXICatalogChapter* chapter = _result->GetChapter();
  // The private interface is taken from the chapter before the chapter's reference is released,
  // because it is made from that pointer. It is null when there is no chapter, and the list then
  // stays null.
  QAXICatalogChapterPrivate_var priv(chapter);
  if (chapter)
    chapter->Release();
  QAXListValQAXBaseUnknown_var* families = nullptr;
  if (!!priv)
    priv->ListFamilies(families);
  return families;
}

// Reads the index from the cell's text, so that it stays right after the user has sorted the list:
// if the top line shows 7, IndexOfLine(0) gives 7. An empty or unreadable cell gives 0, which no
// line uses since indices start at 1.
int QAXJomFrameGenerativeTable::IndexOfLine(int iLine) const {
  if (!_list)
    return 0;
  const QAXUnicodeString cell = _list->GetCell(iLine, 0);
  int index = 0;
  if (cell.IsEmpty() || std::sscanf(cell.ToUTF8().c_str(), "%d", &index) != 1)
    return 0;
  return index;
}

// A null query, a failed call and a query without a stored result all end the same way, with the
// result table emptied, so results of an earlier selection don't stay in view.
void QAXJomFrameGenerativeTable::ShowStoredResults(const QAXICatalogPersistentQuery_var& iQuery) {
  if (!_resultTable)
    return;
  QAXICatalogQueryResult* stored = nullptr;
  if (!!iQuery && SUCCEEDED(iQuery->GetQueryResult(stored)) && stored) {
    _resultTable->SetQueryResult(stored, 0);
    stored->Release();
  } else {
    // A result handed out along with a failure code still carries a reference, which is given back
    // here.
    if (stored)
      stored->Release();
    _resultTable->CleanUp(0);
  }
}

void QAXJomFrameGenerativeTable::Update() {
  if (!_list)
    return;
  // The query shown is the one whose line was selected first, found again by its index.
  const int shownIndex =
      _list->GetSelectedLineCount() > 0 ? IndexOfLine(_list->SelectedLines().front()) : 0;
  // The selected index had to be read above this line, since clearing takes the index cells and
  // the selection away.
  _list->ClearLines();
  if (!_result)
    return;
  // Both lists are new objects that belong to this method; unique_ptr deletes them on leaving.
  // Either may be null and then counts as zero lines.
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> queries(ListQueries());
  std::unique_ptr<QAXListValQAXBaseUnknown_var> families(ListFamilies());
  const int q = queries ? queries->Size() : 0;
  const int f = families ? families->Size() : 0;
  const int lines = q + f;

  // One vector for each column, all sized to the full number of lines. A cell that isn't filled
  // below stays empty, and its row still exists.
  std::vector<QAXUnicodeString> cells[kColumns];
  for (auto& column : cells)
    column.resize(lines);
  // Each line gets its index, even one whose query or family turns out null. Skipping one would
  // shift the indices after it away from their places in the chapter's lists.
  for (int i = 0; i < lines; ++i)
    cells[0][i] = Number(i + 1);
  // The toolkit list counts from 1 and the vectors from 0, hence k for the query and k - 1 for its
  // cells.
  for (int k = 1; k <= q; ++k) {
    QAXICatalogPersistentQuery* query = (*queries)[k];
    if (!query)
      continue;
    // The name comes from the alias interface; a query that doesn't have it keeps an empty name
    // cell.
    QAXIAlias_var alias(query);
    if (!!alias)
      cells[1][k - 1] = alias->GetAlias();
    QAXTime stamp;
    const bool resolved = StampOf(query, stamp);
    if (resolved) {
      // Three ints of at most 11 characters, two dashes and the terminator make 36, so 48 are
      // enough. There is no padding: the values 5, 3 and 2024 give "5-3-2024".
      char date[48];
      std::snprintf(date, sizeof date, "%d-%d-%d", stamp.GetDay(0), stamp.GetMonth(0),
                    stamp.GetYear(0));
      cells[2][k - 1] = QAXUnicodeString(date);
    }
    QAXUnicodeString text;
    query->GetQuery(text);
    // The list shows the readable form of the stored text. The converted text goes straight into
    // the cell; the query itself is not changed.
    QAXCatalogSpecServices::ConvertQueryText(text, cells[3][k - 1]);
    cells[4][k - 1] = WindowText(resolved ? "QAXCatalogWindow.GenerativeTable.Status.Resolved"
                                          : "QAXCatalogWindow.GenerativeTable.Status.Unresolved");
  }
  // Families follow the queries. With 3 queries and 2 families, the first family (j = 1) goes to
  // slot 3 and shows index 4, from which GetSelectedFamily later gets back to 1.
  for (int j = 1; j <= f; ++j) {
    QAXICatalogDescription_var family = FamilyDescription(*families, j);
    if (!!family)
      family->GetName(cells[1][q + j - 1]);
  }
  // The columns are handed over whole. With no lines there is nothing to set, as the list was
  // cleared above.
  if (lines > 0)
    for (int c = 0; c < kColumns; ++c)
      _list->SetColumnItems(c, lines, cells[c].data());

  if (queries && _resultTable) {
    // The index was read from the old lines, so it is checked against the new number of queries:
    // index 5 finds nothing once 4 are left, and the index of a family doesn't count as a query.
    if (shownIndex >= 1 && shownIndex <= q) {
      ShowStoredResults((*queries)[shownIndex]);
    } else {
      _resultTable->SetQueryResult(_result, 0);
      _resultTable->CleanUp(0);
    }
  }
  if (families && _resultTable) {
    _resultTable->CleanUp(0);
    QAXICatalogQuery_var query(_result);
    QAXICatalogQueryResult* answer = !!query ? query->RunQuery(QAXUnicodeString(), 0) : nullptr;
    if (answer) {
      _resultTable->SetQueryResult(answer, 0);
      answer->Release();
    }
  }
  // An empty chapter has no line to show results for, so the lower table is emptied as well.
  if (lines < 1 && _resultTable)
    _resultTable->CleanUp(0);
}

// Null when nothing is selected, when the line has no index, or when the index lies beyond the
// queries. With 3 queries, index 4 is a family and GetSelectedFamily answers for it instead.
QAXICatalogPersistentQuery_var QAXJomFrameGenerativeTable::GetSelectedQuery() {
  if (!_list || _list->GetSelectedLineCount() < 1)
    return QAXICatalogPersistentQuery_var();
  const int index = IndexOfLine(_list->SelectedLines().front());
  if (index < 1)
    return QAXICatalogPersistentQuery_var();
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> queries(ListQueries());
  if (!queries || index > queries->Size())
    return QAXICatalogPersistentQuery_var();
  // The smart pointer returned is made before the unique_ptr deletes the list, so the list's own
  // elements are not used after its end.
  return (*queries)[index];
}

QAXListValQAXICatalogPersistentQuery_var* QAXJomFrameGenerativeTable::GetMultiSelectedQuery() {
  auto* selected = new QAXListValQAXICatalogPersistentQuery_var;
  if (!_list || _list->GetSelectedLineCount() < 1)
    return selected;
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> queries(ListQueries());
  if (!queries)
    return selected;
  for (int line : _list->SelectedLines()) {
    const int index = IndexOfLine(line);
    if (index >= 1 && index <= queries->Size())
      selected->Append((*queries)[index]);
  }
  return selected;
}

// The family of a line is told by its index beyond the queries, so that a query bearing the
// name of a family stays a query.
QAXICatalogDescription_var QAXJomFrameGenerativeTable::GetSelectedFamily() {
  if (!_list || _list->GetSelectedLineCount() < 1 || !_result)
    return QAXICatalogDescription_var();
  const int index = IndexOfLine(_list->SelectedLines().front());
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> queries(ListQueries());
  const int q = queries ? queries->Size() : 0;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> families(ListFamilies());
  // With 3 queries and 2 families, index 4 gives j = 1, the first family. Index 3 gives 0, which
  // is a query, and index 6 gives 3, past the end; both return null. The query count must
  // therefore come from the same chapter list that Update numbered.
  const int j = index - q;
  if (!families || j < 1 || j > families->Size())
    return QAXICatalogDescription_var();
  return FamilyDescription(*families, j);
}

void QAXJomFrameGenerativeTable::SetSelectedQuery(const QAXICatalogDescription_var iDescription,
                                                  int iNotify) {
  if (!_list)
    return;
  // Cleared before the tests, so a null or unknown description leaves the list without a
  // selection.
  _list->ClearSelection();
  if (!_result || !iDescription)
    return;
  const int position = PositionOf(*_result, iDescription);
  if (position <= 0)
    return;
  _list->SetSelectedLine(position - 1, iNotify);
  ScrollIntoView(*_list, position - 1);
}

// Only this frame's own sets, result and list are passed on; the embedded result table has its own
// CleanUp, which is not called here.
void QAXJomFrameGenerativeTable::CleanUp(int iAll) {
  QAXJomTableSupport::CleanUp(iAll, true, _cso, _pso, _hso, _result, _list);
}

// The frame keeps its reference until its destructor, and none is added here for the receiver.
QAXNotification* QAXJomFrameGenerativeTable::GetSelectDescNotification() {
  return _selectNotification;
}

QAXNotification* QAXJomFrameGenerativeTable::GetActivateDescNotification() {
  return _activateNotification;
}

// A line is either a family or a query, never both. For a family the results are put together here
// from its instances; for a query the stored ones are shown.
void QAXJomFrameGenerativeTable::SelectQuery(QAXCommand*, QAXNotification*, void*) {
  if (!_resultTable)
    return;
  QAXICatalogDescription_var family = GetSelectedFamily();
  if (!!family) {
    QAXListValQAXICatalogDescription_var members;
    QAXISpecObject_var feature(static_cast<QAXICatalogDescription*>(family));
    std::unique_ptr<QAXSpecIterator> instances(
        !!feature ? QAXSpecObjServices::ListAllInstances(feature) : nullptr);
    // Without a feature there is no iterator and the loop doesn't run. Next hands out a reference
    // for each instance, released at the end of each turn; instances that are not descriptions are
    // left out.
    while (QAXISpecObject* instance = instances ? instances->Next() : nullptr) {
      QAXICatalogDescription_var member(instance);
      if (!!member)
        members.Append(member);
      instance->Release();
    }
    QAXICatalogChapter* chapter = family->GetChapter();
    if (chapter) {
      // A temporary result object wraps the members so that the lower table can show them like the
      // results of a query.
      auto* made = new QAXCatalogQueryResult(chapter, QAXUnicodeString(), &members, 1);
      QAXICatalogQueryResult* shown = nullptr;
      made->QueryInterface(IID_QAXICatalogQueryResult, (void**)&shown);
      // Drops the reference from new. If the interface was found, shown keeps the object alive; if
      // not, the object ends here and nothing is displayed.
      made->Release();
      if (shown) {
        _resultTable->SetQueryResult(shown, 0);
        shown->Release();
      }
      chapter->Release();
    }
    return;
  }
  QAXICatalogPersistentQuery_var query = GetSelectedQuery();
  if (!!query)
    ShowStoredResults(query);
}

// Serves both the double click and the menu's Edit item. The family branch doesn't look at
// _editFlag, so a family's editor starts even when that flag is 0; a query's editor needs the
// flag.
void QAXJomFrameGenerativeTable::ActivateQuery(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var family = GetSelectedFamily();
  if (!!family) {
    QAXICatalogFamily* asFamily = nullptr;
    static_cast<QAXICatalogDescription*>(family)->QueryInterface(IID_QAXICatalogFamily,
                                                                 (void**)&asFamily);
    // The interface pointer is null when the description isn't a catalog family, and then no
    // command is started.
    if (asFamily) {
      QAXCreateExternalObject("QAXJomPartFamilyEditionCmd", nullptr, "QAXJomCommands", asFamily);
      asFamily->Release();
    }
    return;
  }
  QAXICatalogPersistentQuery_var query = GetSelectedQuery();
  if (!!query && _editFlag)
    QAXCreateExternalObject("QAXJomEditResolvedFilter", nullptr, "QAXJomCommands",
                            static_cast<QAXICatalogPersistentQuery*>(query)->GetImpl(0));
}

void QAXJomFrameGenerativeTable::ClearMenu() {
  QAXJomTableSupport::ClearMenu(*this, _menu, true);
}

// One method with two roles, told apart by iData. Value 0 is the menu's visibility change, for
// which the menu is filled; 1 to 4 come back from the items added below: 1 remove, 2 resolve, 3
// edit default values, 4 reset.
void QAXJomFrameGenerativeTable::ContextQuery(QAXCommand*, QAXNotification*, void* iData) {
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> selected(GetMultiSelectedQuery());
  // Applies to both roles: unless at least one selected line is a query, no command runs and no
  // menu is filled. Family lines don't count, as GetMultiSelectedQuery leaves them out.
  if (!selected || selected->Size() < 1)
    return;
  switch (reinterpret_cast<std::intptr_t>(iData)) {
  case 1:
    // The list stays owned by the unique_ptr above and is deleted when this method returns, after
    // the call.
    QAXJomRunQueryCmd::RunDeletePersistentQuery(selected.get());
    return;
  case 2:
    QAXJomRunQueryCmd::RunResolveQuery(selected.get());
    return;
  case 4:
    QAXJomRunQueryCmd::RunResetQuery(selected.get());
    return;
  case 3: {
    // Default values are edited for one query only. A selection of several lines is cut down to
    // its first line, the same one GetSelectedQuery has just read, so the list shows which query
    // is edited.
    QAXICatalogPersistentQuery_var query = GetSelectedQuery();
    if (_list && _list->GetSelectedLineCount() > 1)
      _list->SetSelectedLine(_list->SelectedLines().front(), 0);
    QAXJomRunQueryCmd::RunEditDefaultValue(query);
    return;
  }
  case 0:
    break;
  default:
    return;
  }
  // The callback acts only when the menu is being shown; any other visibility leaves it as it is.
  if (!_menu || !_list || _menu->GetVisibility() != QAXDlgShow)
    return;
  // Each opening starts from an empty menu, whatever the toolkit kept of the last one.
  ClearMenu();
  // A negative line means that the menu was not opened on a line; it then stays empty, having just
  // been cleared.
  const int line = _list->GetContextualLine();
  if (line < 0)
    return;
  // Selected before _editFlag is tested, so the line is selected even when the menu offers
  // nothing.
  _list->SetSelectedLine(line, 1);
  if (!_editFlag)
    return;
  // Adds one item whose activation calls iMethod with iData as client data. The lambda captures by
  // reference, which is fine because it is used only within this call. Its iData hides the
  // method's parameter of that name.
  auto push = [&](const char* iName, const char* iKey, QAXCommandMethod iMethod,
                  std::intptr_t iData) {
    auto* item = new QAXDlgPushItem(_menu, iName, 0);
    item->SetTitle(QAXMsgCatalog::BuildMessage("QAXJomMessage", iKey, nullptr, 0, ""));
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), iMethod,
                             reinterpret_cast<void*>(iData));
  };
  // These four items come back to this same method; the number given to each must match its case
  // in the switch above.
  const auto context = (QAXCommandMethod)&QAXJomFrameGenerativeTable::ContextQuery;
  push("Edit", "EditMenu", (QAXCommandMethod)&QAXJomFrameGenerativeTable::ActivateQuery, 0);
  new QAXDlgSeparatorItem(_menu, "sep1");
  push("Remove", "RemoveQueryMenu", context, 1);
  push("Resolve", "ResolveQueryMenu", context, 2);
  push("Reset", "ResetQueryMenu", context, 4);
  new QAXDlgSeparatorItem(_menu, "sep2");
  push("EditDefaultValue", "EditDefaultValueMenu", context, 3);
}

// Tests its own name first, then asks the base class; a null name skips the comparison, as strcmp
// must not get it.
int QAXJomFrameGenerativeTable::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomFrameGenerativeTable") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
