// The generative table driven in a test window: the stored queries of a chapter with their date,
// readable text and status, their stored results below, and the menu through which they are
// resolved, reset, removed and their default values edited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "GenerativeTableCalls.h"
#include "KelvoryCatalogFixture.h"
#include "StoredQueriesFixture.h"
#include "TableSets.h"
#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgMultiList.h"
#include "QAXExternalObjectLog.h"
#include "QAXHSO.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXMessageBoxLog.h"
#include "QAXPSO.h"
#include "QAXTime.h"

namespace kelvory::test {
namespace {

// A chapter without private side, hence without families, whose stored queries are those of a
// real chapter.
class QueriesOnlyChapter : public ChapterDouble {
public:
  // The real chapter is held without a reference, so it has to outlive this one.
  explicit QueriesOnlyChapter(QAXICatalogChapter* iQueries)
      : ChapterDouble("QueriesOnly"), _queries(iQueries) {}
  HRESULT ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*& ioQueries) override {
    return _queries->ListPersistentQueries(ioQueries);
  }

private:
  QAXICatalogChapter* _queries;
};

// A result of no description on such a chapter.
class EmptyResult : public QAXICatalogQueryResult {
public:
  // No reference is taken on the chapter, so whoever makes the result keeps the chapter alive and
  // releases it after the result.
  explicit EmptyResult(QAXICatalogChapter* iChapter) : _chapter(iChapter) {}
  QAXICatalogChapter* GetChapter() override {
    // The caller receives a reference of its own and has to release it. The overload below goes
    // through this one and so hands out a counted pointer too.
    _chapter->AddRef();
    return _chapter;
  }
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = GetChapter();
    return S_OK;
  }
  QAXUnicodeString GetQuery() override { return QAXUnicodeString(); }
  int Size() override { return 0; }
  int GetQueryMode() override { return 0; }
  QAXListValQAXICatalogDescription_var* AsAList() override {
    // The caller gets a new, empty list and owns it, unlike the overload below, which gives no
    // list at all.
    return new QAXListValQAXICatalogDescription_var;
  }
  HRESULT AsAList(QAXListValQAXICatalogDescription_var*& ioList) override {
    // A list passed in is freed before the pointer is cleared, so the caller must not keep another
    // pointer to it. Deleting null is harmless, which covers a caller that starts with no list.
    delete ioList;
    ioList = nullptr;
    return E_FAIL;
  }
  QAXICatalogDescription* DescriptionAt(int) override { return nullptr; }

protected:
  // With a protected destructor the result can live only on the heap and go through Release, which
  // is how the test that makes one ends it.
  ~EmptyResult() override = default;

private:
  QAXICatalogChapter* _chapter;
};

// A test stores its queries, makes a frame with NewFrame and fills it with Show, in that order,
// since Show passes the result to the frame. The widgets are then reached by path and the frame
// itself through the looked-up members.
class GenerativeTableTest : public StoredQueriesTest, protected TableSets {
protected:
  void SetUp() override {
    // A fatal failure inside a called function only returns from that function; the wrapper makes
    // it end this SetUp as well.
    ASSERT_NO_FATAL_FAILURE(StoredQueriesTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(SetUpChapters("generative.catalog"));
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    // Constructing the calls looks up their symbols at once, so this waits for the base SetUp and
    // is not left to the fixture's constructor.
    _calls = std::make_unique<GenerativeCalls>();
  }
  void TearDown() override {
    // A test that has already cleaned up its frame sets the pointer to null, so that this is not
    // done a second time.
    if (_frame)
      _calls->cleanUp(_frame, 1);
    _result.reset();
    _window->Release();
    QAXDlgDriver::Flush();
    ReleaseSets();
    // The clock, the application frame, the message boxes and the log are shared beyond one test,
    // so they are put back whether or not this test touched them.
    QAXTime::ResetTestClock();
    QAXApplicationFrame::Stop();
    QAXMessageBoxLog::Clear();
    QAXExternalObjectLog::Clear();
    StoredQueriesTest::TearDown();
  }

  void NewFrame(int iEdit) {
    _frame = NewExported<GenerativeCalls::New>(
        "QAXJomFrameGenerativeTable", "_ZN26QAXJomFrameGenerativeTableC1EP9QAXDialogRK9QAXStringiy",
        _window, QAXString("Gen"), iEdit, 0x80000ull);
    ASSERT_TRUE(_frame);
    // The sets are attached by the class name as it stands in symbols, preceded by its length:
    // "QAXJomFrameGenerativeTable" has 26 letters.
    AttachSets("26QAXJomFrameGenerativeTable", _frame);
  }
  // The window's result on the chapter of the stored queries.
  void Show() {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_selection.get(), "IID_QAXICatalogQuery");
    ASSERT_TRUE(query);
    // An empty query text asks for the chapter's descriptions without a filter. The fixture keeps
    // the result, since the frame only gets a plain pointer to it.
    _result.reset(query->RunQuery(QAXUnicodeString(), 0));
    ASSERT_TRUE(_result);
    _calls->setResult(_frame, _result.get());
  }
  static QAXDlgMultiList* ListAt(const char* iPath) {
    return dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(iPath));
  }
  static std::vector<std::string> Row(int iLine) {
    std::vector<std::string> cells;
    QAXDlgMultiList* list = ListAt(kList);
    // The five cells are index, name, date, readable text and status. A missing list gives an
    // empty row.
    for (int c = 0; list && c < 5; ++c)
      cells.push_back(Text(list->GetCell(iLine, c)));
    return cells;
  }
  // The "Size" column of the result table.
  static std::vector<std::string> ResultSizes() {
    std::vector<std::string> names;
    QAXDlgMultiList* list = ListAt(kResults);
    for (int i = 0; list && i < list->GetLineCount(); ++i)
      names.push_back(Text(list->GetCell(i, 1)));
    return names;
  }
  static std::vector<std::string> MenuItems() {
    std::vector<std::string> names;
    // No menu and a menu without items both give an empty list. Separators are children too and
    // appear under their own names.
    if (QAXDialog* menu = QAXDlgDriver::Find(kMenu))
      for (QAXDialog* item : menu->GetChildren())
        names.push_back(item->GetName().Str());
    return names;
  }
  static void Choose(int iLine, const char* iItem) {
    // The line is selected before the right click, since the menu stays empty while nothing is
    // selected.
    ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {iLine}));
    ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, iLine));
    ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, iItem));
  }
  int QueryCount() {
    QAXListValQAXICatalogPersistentQuery_var* queries = nullptr;
    _selection->ListPersistentQueries(queries);
    // The chapter may leave the pointer null, which counts as no queries; deleting null afterwards
    // does nothing.
    const int count = queries ? queries->Size() : 0;
    delete queries;
    return count;
  }

  Ref<QAXICatalogQueryResult> _result;
  QAXDlgDialog* _window = nullptr;
  std::unique_ptr<GenerativeCalls> _calls;
  void* _frame = nullptr;
};

TEST_F(GenerativeTableTest, ResolveShowsTheDateAndStatusAndResetUndoesThem) {
  Ref<QAXICatalogPersistentQuery> big = Query("Big", "(x.\"Size\">=4)");
  Ref<QAXICatalogPersistentQuery> small = Query("Small", "(x.\"Size\"<4)");
  NewFrame(1);
  Show();
  QAXDlgMultiList* list = ListAt(kList);
  ASSERT_TRUE(list);
  EXPECT_EQ(15, list->GetVisibleLineCount());
  EXPECT_EQ("Name", Text(list->GetColumnTitle(1)));
  EXPECT_EQ("Status", Text(list->GetColumnTitle(4)));
  ASSERT_EQ(2, list->GetLineCount());
  const std::vector<std::string> first = Row(0);
  EXPECT_EQ("1", first[0]);
  EXPECT_EQ("Big", first[1]);
  EXPECT_EQ("", first[2]);
  EXPECT_NE("", first[3]);
  // A new query has a readable text but no date, and it counts as unresolved until it is run.
  EXPECT_EQ("Unresolved", first[4]);
  EXPECT_EQ("Small", Row(1)[1]);

  QAXTime march;
  march.SetDateTime(2004, 3, 5, 10, 30, 0);
  // With the clock fixed, the date of the resolution is known in advance: 5 March 2004 shows as
  // "5-3-2004", day first, without leading zeros or the time.
  QAXTime::SetTestClock(march.ConvertToTimeT());
  Choose(0, "Resolve");
  _calls->update(_frame);
  EXPECT_EQ("5-3-2004", Row(0)[2]);
  EXPECT_EQ("Resolved", Row(0)[4]);
  // Only the chosen line is resolved; its neighbour keeps its status.
  EXPECT_EQ("Unresolved", Row(1)[4]);

  Choose(0, "Reset");
  _calls->update(_frame);
  EXPECT_EQ("", Row(0)[2]);
  EXPECT_EQ("Unresolved", Row(0)[4]);
}

TEST_F(GenerativeTableTest, TheMenuHoldsItsSevenEntriesOnceOnlyForASelectedQueryInEditMode) {
  Query("Big", "(x.\"Size\">=4)");
  Query("Small", "(x.\"Size\"<4)");
  // The count of seven includes the two separators.
  const std::vector<std::string> all = {"Edit",  "sep1", "Remove",          "Resolve",
                                        "Reset", "sep2", "EditDefaultValue"};
  NewFrame(1);
  Show();
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
  EXPECT_TRUE(MenuItems().empty()) << "nothing selected";
  // The menu is dismissed even when it came up empty, so that the next right click opens it
  // afresh.
  ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu(kMenu));
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {0}));
  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
    EXPECT_EQ(all, MenuItems());
    EXPECT_EQ(std::vector<int>{1}, ListAt(kList)->SelectedLines()) << "the line under the pointer";
    ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu(kMenu));
  }

  // The old frame has to leave the window before another one named "Gen" is made, or the fixed
  // widget paths could still lead to it. It is cleaned up, detached and marked for destruction,
  // and the flush completes that.
  _calls->cleanUp(_frame, 1);
  if (QAXDialog* old = QAXDlgDriver::Find("Window/Gen")) {
    old->Detach();
    old->RequestDelayedDestruction();
  }
  QAXDlgDriver::Flush();
  NewFrame(0);
  Show();
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {0}));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  EXPECT_TRUE(MenuItems().empty()) << "no editing without the edit flag";
  QAXExternalObjectLog::Clear();
  // Without the edit flag a double click starts no editor either, so the log stays empty.
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 0));
  EXPECT_TRUE(QAXExternalObjectLog::Entries().empty());
}

// A selected line shows its query's stored results; a refresh of a chapter that holds the
// families attribute (every chapter the factory makes) shows the window's whole result below,
// whatever was selected, and leaves no line selected.
TEST_F(GenerativeTableTest, SelectionShowsStoredResultsAndARefreshShowsTheWindowsResult) {
  // Each query matches exactly one description: size 3 for "Small", 5 for "Big" and 4 for
  // "Middle". The size shown below therefore tells whose results they are.
  Query("Small", "(x.\"Size\"<4)");
  Query("Big", "(x.\"Size\">=5)");
  Query("Middle", "(x.\"Size\"==4)");
  NewFrame(1);
  Show();
  // The right-clicked line becomes the selection; the program selects all three again.
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {0}));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  // The selection is widened while the menu is open, so Resolve works on all three lines and not
  // just on the one under the pointer.
  ListAt(kList)->SetSelectedLines({0, 1, 2});
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Resolve"));
  Show();
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {1}));
  EXPECT_EQ((std::vector<std::string>{"5"}), ResultSizes());
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {0}));
  EXPECT_EQ((std::vector<std::string>{"3"}), ResultSizes());
  ListAt(kList)->SetSelectedLines({0, 2});
  _calls->update(_frame);
  EXPECT_EQ((std::vector<std::string>{"3", "5", "4"}), ResultSizes());
  EXPECT_EQ(0, ListAt(kList)->GetSelectedLineCount());
}

// On a chapter without families, a refresh shows the stored results of the query on the first
// selected line, however many lines are selected.
TEST_F(GenerativeTableTest, UpdateShowsTheFirstSelectedQueryOfAChapterWithoutFamilies) {
  Ref<QAXICatalogPersistentQuery> small = Query("Small", "(x.\"Size\"<4)");
  Ref<QAXICatalogPersistentQuery> big = Query("Big", "(x.\"Size\">=5)");
  Ref<QAXICatalogPersistentQuery> middle = Query("Middle", "(x.\"Size\"==4)");
  // The queries are resolved directly here, without the menu, so their stored results exist before
  // a frame is made.
  for (QAXICatalogPersistentQuery* query : {small.get(), big.get(), middle.get()}) {
    QAXListValQAXICatalogDescription_var* results = nullptr;
    ASSERT_EQ(S_OK, query->RunQuery(1, results));
    delete results;
  }
  // The chapter and the result are made by hand and borrow their pointers, so both have to stay
  // alive until the frame has been cleaned up.
  auto* chapter = new QueriesOnlyChapter(_selection.get());
  auto* result = new EmptyResult(chapter);
  NewFrame(1);
  _calls->setResult(_frame, result);
  // The result holds no description, so these three lines come from the chapter's list of stored
  // queries alone.
  ASSERT_EQ(3, ListAt(kList)->GetLineCount());
  EXPECT_TRUE(ResultSizes().empty()) << "no query selected yet";
  ListAt(kList)->SetSelectedLines({0, 2});
  _calls->update(_frame);
  EXPECT_EQ((std::vector<std::string>{"3"}), ResultSizes()) << "the first query, not the second";
  ListAt(kList)->SetSelectedLines({2});
  _calls->update(_frame);
  EXPECT_EQ((std::vector<std::string>{"4"}), ResultSizes());
  EXPECT_EQ(0, ListAt(kList)->GetSelectedLineCount());
  // The frame is cleaned up before the result and the chapter it was given are released. Clearing
  // the pointer then keeps TearDown from cleaning it up again.
  _calls->cleanUp(_frame, 1);
  _frame = nullptr;
  result->Release();
  chapter->Release();
}

TEST_F(GenerativeTableTest, EditDefaultValuesKeepsTheFirstSelectedLineAndDoubleClickEdits) {
  Query("Big", "(x.\"Size\">=4)");
  Query("Small", "(x.\"Size\"<4)");
  Query("All", "(x.\"Size\">=3)");
  NewFrame(1);
  Show();
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {1, 2}));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
  ListAt(kList)->SetSelectedLines({0, 1, 2});
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "EditDefaultValue"));
  EXPECT_EQ(std::vector<int>{0}, ListAt(kList)->SelectedLines());
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomChapterDesc", QAXExternalObjectLog::Entries()[0].className);

  // The log is emptied so that the single entry expected below can come only from the double
  // click.
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 1));
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomEditResolvedFilter", QAXExternalObjectLog::Entries()[0].className);
}

TEST_F(GenerativeTableTest, RemoveDeletesTheQueryAndAnEmptyQueryIsNotResolved) {
  // The application frame runs for this test; TearDown stops it, also when an assertion ends the
  // test early.
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  Ref<QAXICatalogPersistentQuery> empty = Query("Empty", "");
  Query("Big", "(x.\"Size\">=4)");
  NewFrame(1);
  Show();
  Choose(0, "Resolve");
  ASSERT_EQ(1u, QAXDlgDriver::MessageBoxes().size());
  _calls->update(_frame);
  EXPECT_EQ("Unresolved", Row(0)[4]);
  Choose(1, "Remove");
  // The chapter itself is asked before the table is filled again, which shows that the query is
  // really gone and not merely its line.
  EXPECT_EQ(1, QueryCount());
  Show();
  EXPECT_EQ(1, ListAt(kList)->GetLineCount());
  EXPECT_EQ("Empty", Row(0)[1]);
}

} // namespace
} // namespace kelvory::test
