// The multi-column list: cells by column, lines inserted and cleared, sorting by method and
// direction, and what follows the lines when they move.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "QAXDlgFrame.h"
#include "QAXDlgMultiList.h"

namespace {

using namespace kelvory::test;

// The list has two titled columns and is exercised directly, without the driver. Fill loads both
// columns from pairs and Column reads one back from top to bottom, so a test can compare line
// order by the names in column 0.
class QAXDlgMultiListTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    _top = new QAXDlgFrame(nullptr, "Top", 0x80000);
    _list = new QAXDlgMultiList(_top, "List", 0x80000);
    const QAXUnicodeString titles[] = {"Name", "Length"};
    _list->SetColumnTitles(2, titles);
  }
  void TearDown() override {
    _top->Release();
    DialogTest::TearDown();
  }
  // Each pair is one line: first goes to column 0 and second to column 1. The list takes its cells
  // by column, so the pairs are split before being handed over.
  void Fill(const std::vector<std::pair<const char*, const char*>>& iRows) {
    std::vector<QAXUnicodeString> names, lengths;
    for (const auto& row : iRows) {
      names.emplace_back(row.first);
      lengths.emplace_back(row.second);
    }
    _list->SetColumnItems(0, (int)names.size(), names.data());
    _list->SetColumnItems(1, (int)lengths.size(), lengths.data());
  }
  std::vector<std::string> Column(int iColumn) const {
    std::vector<std::string> cells;
    for (int l = 0; l < _list->GetLineCount(); ++l)
      cells.push_back(_list->GetCell(l, iColumn).ToUTF8());
    return cells;
  }

  QAXDlgFrame* _top = nullptr;
  QAXDlgMultiList* _list = nullptr;
};

// Three names and one length give three lines; the cells a shorter column lacks read as empty.
TEST_F(QAXDlgMultiListTest, TheLongestColumnGivesTheLineCount) {
  const QAXUnicodeString names[] = {"a", "b", "c"};
  _list->SetColumnItems(0, 3, names);
  const QAXUnicodeString one[] = {"1"};
  _list->SetColumnItems(1, 1, one);
  EXPECT_EQ(_list->GetLineCount(), 3);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "", ""}));
  // A line or a column out of range also reads as empty, so reading a cell needs no bounds check.
  EXPECT_EQ(_list->GetCell(5, 0).ToUTF8(), "");
  EXPECT_EQ(_list->GetCell(0, 9).ToUTF8(), "");
  // A column beyond the titled ones is made.
  _list->SetColumnItems(3, 1, one);
  // Setting column 3 of a list with columns 0 and 1 makes column 2 as well, which gives 4.
  EXPECT_EQ(_list->GetColumnCount(), 4);
  EXPECT_EQ(_list->GetCell(0, 3).ToUTF8(), "1");
}

TEST_F(QAXDlgMultiListTest, InsertedLinesMoveTheSelectionAndTheContextualLine) {
  Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  _list->SetSelectedLines({0, 2});
  _list->SetContextualLine(2);
  _list->InsertLines(1, 2);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "", "", "b", "c"}));
  EXPECT_EQ(_list->SelectedLines(), (std::vector<int>{0, 4}));
  EXPECT_EQ(_list->GetContextualLine(), 4);
  _list->AppendLines(1);
  EXPECT_EQ(_list->GetLineCount(), 6);
  _list->SetFirstVisibleLine(3);
  // Clearing also resets what refers to lines: the selection, the contextual line to -1 and the
  // first visible line from 3 back to 0.
  _list->ClearLines();
  EXPECT_EQ(_list->GetLineCount(), 0);
  EXPECT_EQ(_list->GetSelectedLineCount(), 0);
  EXPECT_EQ(_list->GetContextualLine(), -1);
  EXPECT_EQ(_list->GetFirstVisibleLine(), 0);
}

// The first sort of a column is ascending and each repeat reverses it; sorting another column
// starts ascending again.
TEST_F(QAXDlgMultiListTest, SortingFollowsTheColumnsMethodAndTogglesOnTheSameColumn) {
  struct Row {
    const char* what;
    int method;
    std::vector<int> clicks; // columns sorted in turn
    // The names expected in column 0 afterwards, which show where each whole line went.
    std::vector<std::string> names;
  };
  // Lengths: leading numbers decide; "n/a" has none and stays after the others either way.
  const Row rows[] = {
      {"numeric ascending", QAXDlgListSortNumeric, {1}, {"mid", "small", "big", "none"}},
      {"numeric descending", QAXDlgListSortNumeric, {1, 1}, {"big", "small", "mid", "none"}},
      {"numeric ascending again",
       QAXDlgListSortNumeric,
       {1, 1, 1},
       {"mid", "small", "big", "none"}},
      {"text ascending", QAXDlgListSortText, {1}, {"mid", "small", "big", "none"}},
      {"another column starts ascending",
       QAXDlgListSortNumeric,
       {1, 0},
       {"big", "mid", "none", "small"}},
      {"not sortable", QAXDlgListNoSort, {1}, {"small", "big", "mid", "none"}},
  };
  for (const Row& row : rows) {
    // A fresh list each time: the sort memory starts over.
    _list->Detach();
    // Once detached, the old list no longer belongs to _top, so it is released here and a new one
    // can take its name.
    _list->Release();
    // The new list has no titles; its columns are made when Fill sets their cells.
    _list = new QAXDlgMultiList(_top, "List", 0x80000);
    Fill({{"small", "12.5 mm"}, {"big", "120"}, {"mid", "0.0125m"}, {"none", "n/a"}});
    _list->SetColumnSortMethod(1, row.method);
    for (int column : row.clicks)
      _list->SortColumn(column);
    EXPECT_EQ(Column(0), row.names) << row.what;
  }
}

// The sort is stable in both directions, and the selection stays with its lines, not with its
// positions.
TEST_F(QAXDlgMultiListTest, EqualCellsKeepTheirOrderAndTheSelectionFollowsItsLines) {
  Fill({{"b", "1"}, {"a", "1"}, {"c", "0"}, {"d", "1"}});
  _list->SetColumnSortMethod(1, QAXDlgListSortNumeric);
  _list->SetSelectedLines({1, 3}); // "a" and "d"
  _list->SetContextualLine(0);
  _list->SortColumn(1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "a", "d"}));
  EXPECT_EQ(_list->SelectedLines(), (std::vector<int>{2, 3}));
  // Unlike the selection, the contextual line is dropped by a sort; inserting lines moves it
  // instead.
  EXPECT_EQ(_list->GetContextualLine(), -1);
  _list->SortColumn(1); // descending: equal lines still keep their order
  EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "a", "d", "c"}));
  EXPECT_EQ(_list->SelectedLines(), (std::vector<int>{1, 2}));
}

// A visible count of 2 would take in column 1, but hiding that column explicitly has priority.
TEST_F(QAXDlgMultiListTest, AHiddenColumnStaysHiddenWhateverTheVisibleColumnCount) {
  _list->SetColumnVisibility(1, QAXDlgHide);
  _list->SetVisibleColumnCount(2);
  EXPECT_EQ(_list->GetColumnVisibility(1), QAXDlgHide);
  EXPECT_EQ(_list->GetColumnVisibility(0), QAXDlgShow);
}

// Only a cell that begins with a number (after blanks) sorts by it: words that a C reader takes
// for numbers stay with the cells without one, in their order ("0x10" reads 0, like "-1e-999").
TEST_F(QAXDlgMultiListTest, ANumericColumnReadsOnlyRealLeadingNumbers) {
  Fill({{"nan", "nanometre"},
        {"inf", "infinity"},
        {"hex", "0x10"},
        {"exp", "1e-05m"},
        {"neg", "-2 mm"},
        {"plus", "+3"},
        {"frac", ".5m"},
        {"blank", "  7"},
        {"dot", "."},
        {"huge", "1e999"},
        {"tiny", "-1e-999"},
        {"empty", ""}});
  // The keys in order are -2, then 0 for both hex and tiny, 0.00001, 0.5, 3, 7 and the overflowing
  // 1e999 as the largest. Ties, and the four cells without a number, stay in the order they were
  // filled.
  _list->SetColumnSortMethod(1, QAXDlgListSortNumeric);
  _list->SortColumn(1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"neg", "hex", "tiny", "exp", "frac", "plus",
                                                 "blank", "huge", "nan", "inf", "dot", "empty"}));
}

TEST_F(QAXDlgMultiListTest, AfterResetSortOrderTheNextSortIsAscending) {
  Fill({{"b", "2"}, {"a", "1"}, {"c", "3"}});
  _list->SetColumnSortMethod(1, QAXDlgListSortNumeric);
  _list->SortColumn(1);
  // Forgets the last sort without moving a line. Otherwise the next sort of column 1 would count
  // as a repeat and turn descending.
  _list->ResetSortOrder();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "b", "c"})) << "the lines stay";
  _list->SortColumn(1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "b", "c"}));
  // Toggling works as usual after the reset: this is the second sort since then, so it is
  // descending.
  _list->SortColumn(1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "a"}));
}

} // namespace
