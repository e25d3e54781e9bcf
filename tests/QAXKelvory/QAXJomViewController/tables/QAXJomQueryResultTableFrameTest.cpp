// The query-result table on a real chapter: one column per keyword holding the value texts,
// numeric and text sorting, the sort and scroll memory across refreshes, selection by the
// position cell (so that the menu's Remove after sorting removes the line's description), the
// contextual menu built once per opening, hidden keywords, the visible-line preference, and empty
// or missing input.
#include "ResultTableFixture.h"

#include <memory>

#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXPathElement.h"
#include "QAXSysPreferenceRepository.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::table;

// Lengths whose text order (0.01m, 0.5m, 1e-05m, 2m) is not their numeric order; "Bare" has no
// value at all and "Tiny" no Coated value.
const ChapterTable kScrews{{{"Material", "String"},
                            {"Length", "Length", "mm"},
                            {"Count", "Integer"},
                            {"Coated", "Boolean"}},
                           {{"M6x10", {"steel", 0.01, 12, true}},
                            {"M2x2", {"Brass", 2.0, 3, false}},
                            {"M8x5", {"aluminium", 0.5, 100, true}},
                            {"Tiny", {"Zinc", 1e-05, 7}},
                            {"Bare", {}}}};

// Positions in the result of the lines, top to bottom, for Length ascending and descending.
const Names kByLength{"4", "1", "3", "2", "5"};
// This is not kByLength read backwards: 2, 0.5, 0.01 and 1e-05 give positions 2, 3, 1, 4, but the
// line without a Length (position 5) stays at the bottom in both directions.
const Names kByLengthDown{"2", "3", "1", "4", "5"};
const Names kInResultOrder{"1", "2", "3", "4", "5"};

// Puts the chapter of kScrews behind each test but makes no table: every test calls NewTable
// itself, because the edit flag it passes decides the menu and how hidden keywords appear.
class ScrewsTableTest : public ResultTableTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ResultTableTest::SetUp());
    _chapter = NewChapter("Screws");
    ASSERT_TRUE(_chapter);
    // A fatal assertion inside Fill returns from Fill alone; the macro makes SetUp stop as well,
    // so that no test runs on a half-filled chapter.
    ASSERT_NO_FATAL_FAILURE(Fill(*_chapter, kScrews));
  }
  void TearDown() override {
    // The reference is given back before the base class tears down the table, the window and then
    // the catalog, the reverse of the order in SetUp.
    _chapter.reset();
    ResultTableTest::TearDown();
  }
  // Finds the column by its title at the moment of the click. The title "" reaches the position
  // column, since ColumnOf returns the first match and column 0 is untitled. A failed click ends
  // this helper but not its caller, unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
  void Click(const char* iTitle) {
    ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, ColumnOf(iTitle))) << iTitle;
  }
  // Asks the chapter and not the table, so it tells whether a menu command changed the catalog
  // itself. The list returned belongs to the caller, hence the unique_ptr.
  Names Descriptions() {
    std::unique_ptr<QAXListValQAXICatalogDescription_var> list(_chapter->ListDescriptions());
    return NamesOf(list.get());
  }

  Ref<QAXICatalogChapter> _chapter;
};

TEST_F(ScrewsTableTest, EachKeywordHasAColumnOfTheValueTexts) {
  NewTable(0);
  Show(*_chapter);
  EXPECT_EQ(Titles(), (Names{"", "Material", "Length", "Count", "Coated"}));
  EXPECT_EQ(Column(0), kInResultOrder);
  EXPECT_EQ(Column("Material"), (Names{"steel", "Brass", "aluminium", "Zinc", ""}));
  // Length is declared with mm, yet the cells carry the value in metres: 0.01 reads "0.01m". The
  // small value keeps its exponent, which the numeric sort has to understand.
  EXPECT_EQ(Column("Length"), (Names{"0.01m", "2m", "0.5m", "1e-05m", ""}));
  EXPECT_EQ(Column("Count"), (Names{"12", "3", "100", "7", ""}));
  // Two kinds of blank meet here: Tiny stops after its third value, and Bare has none at all. Both
  // give an empty cell and not "false".
  EXPECT_EQ(Column("Coated"), (Names{"true", "false", "true", "", ""}));
  // Strings and booleans sort as text, the positions and the numbers by their value.
  QAXDlgMultiList* list = List();
  ASSERT_TRUE(list);
  // Indexed by column, from the position column to Coated: 1 is the numeric sort and 0 the text
  // sort.
  const int expected[] = {1, 0, 1, 1, 0};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(list->GetColumnSortMethod(c), expected[c]) << c;
  EXPECT_EQ(list->GetVisibleColumnCount(), 5);
}

TEST_F(ScrewsTableTest, AMagnitudeColumnSortsByItsLeadingNumberAndAStringColumnAsText) {
  NewTable(0);
  Show(*_chapter);
  Click("Length");
  EXPECT_EQ(Column(0), kByLength);
  // The number is read up to the unit, exponent included. Compared as text, "1e-05m" would come
  // after "0.5m" instead of first.
  EXPECT_EQ(Column("Length"), (Names{"1e-05m", "0.01m", "0.5m", "2m", ""}));
  // A second click on the same title turns the order round.
  Click("Length");
  EXPECT_EQ(Column(0), kByLengthDown) << "the line without value stays last";
  Click("Count");
  // As text this column would read 100, 12, 3, 7, with the blank first.
  EXPECT_EQ(Column("Count"), (Names{"3", "7", "12", "100", ""}));
  Click("Material");
  // Text sorting puts capitals before small letters, so "Zinc" precedes "aluminium", and the empty
  // text comes first. A numeric column does the opposite with a blank and keeps it last.
  EXPECT_EQ(Column("Material"), (Names{"", "Brass", "Zinc", "aluminium", "steel"}));
  EXPECT_EQ(Column(0), (Names{"5", "2", "4", "3", "1"}));
}

// What a person sees of the table: the snapshot of the list sorted by Length, downwards, with the
// line of M2x2 right-clicked.
TEST_F(ScrewsTableTest, TheSnapshotShowsTheSortedLinesAndTheMenu) {
  NewTable(0);
  Show(*_chapter);
  Click("Length");
  Click("Length");
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  // The whole text is compared, so a change to a style, title, sort method or menu entry shows up
  // here. The list's style is the value NewTable passes, and selected=[0] comes from the right
  // click, as nothing else selected a line.
  EXPECT_EQ(QAXDlgDriver::Snapshot(kList),
            "QAXDlgMultiList \"keywords\" style=0x80000 "
            "columns=[\"\",\"Material\",\"Length\",\"Count\",\"Coated\"] sort=[1,0,1,1,0] "
            "visibleLines=5 first=0 selected=[0] contextual=0\n"
            "  | \"2\" | \"Brass\" | \"2m\" | \"3\" | \"false\" |\n"
            "  | \"3\" | \"aluminium\" | \"0.5m\" | \"100\" | \"true\" |\n"
            "  | \"1\" | \"steel\" | \"0.01m\" | \"12\" | \"true\" |\n"
            "  | \"4\" | \"Zinc\" | \"1e-05m\" | \"7\" | \"\" |\n"
            "  | \"5\" | \"\" | \"\" | \"\" | \"\" |\n"
            "  QAXDlgContextualMenu \"CtxMenu\" style=0x20000\n"
            "    item \"Copy\" title=\"Copy\"\n"
            "    item \"Instantiate\" title=\"Instantiate\"\n"
            "    item \"InstanciateAsCopy\" title=\"Instantiate as Copy\" insensitive\n");
}

TEST_F(ScrewsTableTest, RemoveAfterSortingRemovesTheDescriptionOfTheRightClickedLine) {
  NewTable(1);
  Show(*_chapter);
  Click("Length");
  Click("Length");
  ASSERT_EQ(Column(0), kByLengthDown);
  // The top line shows M2x2, the second description of the result.
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  EXPECT_EQ(Selected(), "M2x2");
  ASSERT_EQ(1, _cso->GetSize());
  QAXPathElement* path = _cso->GetElements()[0];
  // The path runs from the query result to the description. GetElements counts from 0, but the
  // path's own index counts from 1, so [2] is the last element.
  ASSERT_EQ(2, path->GetSize());
  EXPECT_TRUE(SameObject((*path)[2], DescriptionNamed(*_chapter, "M2x2").get()));
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Remove"));
  EXPECT_EQ(Descriptions(), (Names{"M6x10", "M8x5", "Tiny", "Bare"}));
  // And so on the line that shows the fourth description.
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 3));
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Remove"));
  EXPECT_EQ(Descriptions(), (Names{"M6x10", "M8x5", "Bare"}));
}

struct SortMemoryCase {
  const char* name;
  // Must hold at least one title, since the test reads the last one.
  std::vector<const char*> clicks; // column titles, "" for the position column
  // An odd number of clicks in a row on one column gives ascending and an even number descending.
  // Length, Count, Length ends ascending, because the click on Count broke the row.
  Names after;                     // the positions shown after a refresh
};

class SortMemoryTest : public ScrewsTableTest,
                       public ::testing::WithParamInterface<SortMemoryCase> {};

// Clicks through the case's titles, notes the order on screen, then shows the result of a new
// query and compares. The new result comes in its own order, so a sorted list afterwards proves
// that the table applied the remembered sort again.
TEST_P(SortMemoryTest, ARefreshSortsAsTheUserLastSawIt) {
  NewTable(0);
  Show(*_chapter);
  for (const char* title : GetParam().clicks)
    ASSERT_NO_FATAL_FAILURE(Click(title));
  // What the user sees is what the refresh shows again.
  const Names seen = Column(0);
  Show(*_chapter);
  EXPECT_EQ(Column(0), GetParam().after);
  // The position column is the exception: after Length and then "", the user sees 1 to 5, but the
  // refresh returns to the Length order. The std::string makes this a comparison of texts and not
  // of pointers.
  if (std::string(GetParam().clicks.back()) != "") {
    EXPECT_EQ(Column(0), seen);
  }
}

// A new column starts at one sort, whatever the count of the column clicked before: after two
// clicks on Count, a click on Length shows and refreshes Length ascending.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SortMemoryTest,
    ::testing::Values(SortMemoryCase{"Once", {"Length"}, kByLength},
                      SortMemoryCase{"Twice", {"Length", "Length"}, kByLengthDown},
                      SortMemoryCase{"ThreeTimes", {"Length", "Length", "Length"}, kByLength},
                      SortMemoryCase{
                          "AnotherColumnAfterTwo", {"Count", "Count", "Length"}, kByLength},
                      SortMemoryCase{"BackToAColumn", {"Length", "Count", "Length"}, kByLength},
                      SortMemoryCase{"PositionColumnIsNotRemembered", {"Length", ""}, kByLength}),
    [](const ::testing::TestParamInfo<SortMemoryCase>& i) { return std::string(i.param.name); });

// Replaying the sort must not count as one more click on the title, or each update would flip
// Length between ascending and descending. The second update checks that the first left the memory
// as it was.
TEST_F(ScrewsTableTest, UpdateReplaysTheSortFromAscendingAndKeepsTheScroll) {
  NewTable(0);
  Show(*_chapter);
  Click("Length");
  List()->SetFirstVisibleLine(2);
  _calls->update(_frame, 0);
  EXPECT_EQ(Column(0), kByLength) << "the same order, not reversed";
  EXPECT_EQ(List()->GetFirstVisibleLine(), 2);
  _calls->update(_frame, 0);
  EXPECT_EQ(Column(0), kByLength);
  // A new result goes through the same memory as an update: both sort and scroll survive it.
  Show(*_chapter);
  EXPECT_EQ(Column(0), kByLength);
  EXPECT_EQ(List()->GetFirstVisibleLine(), 2);
  // Forgotten: the refresh shows the result's order from the top.
  _calls->resetColumnScroll(_frame);
  Show(*_chapter);
  EXPECT_EQ(Column(0), kInResultOrder);
  EXPECT_EQ(List()->GetFirstVisibleLine(), 0);
}

TEST_F(ScrewsTableTest, SelectingALineOfASortedListSelectsItsDescription) {
  NewTable(1);
  QAXDialog* frame = QAXDlgDriver::Find("Window/Table");
  // The frame sends these notifications, not the list inside it, and the recorder has to listen
  // before the first gesture.
  _recorder->Hear(frame, _calls->selectNotification(_frame), "select");
  _recorder->Hear(frame, _calls->activateNotification(_frame), "activate");
  QAXICatalogQueryResult* result = Show(*_chapter);
  Click("Length");
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {1}));
  EXPECT_EQ(Selected(), "M6x10");
  ASSERT_EQ(1, _hso->GetSize());
  EXPECT_TRUE(SameObject((*_hso->GetElements()[0])[1], result));
  // The whole list is compared, so this also shows that the click on the column title sent no
  // selection.
  EXPECT_EQ(_recorder->heard, (Names{"select"}));

  // A double click creates an object of this class for the description. The stub returns null, so
  // no real object is made, and the log still records the class name and the argument.
  QAXRegisterExternalClass(
      "QAXJomChapterDesc", "QAXJomCommands", [](void*) -> QAXBaseUnknown* { return nullptr; },
      nullptr);
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 2));
  EXPECT_EQ(Selected(), "M8x5");
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].className, "QAXJomChapterDesc");
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].argument,
            DescriptionNamed(*_chapter, "M8x5")->GetImpl());
  EXPECT_EQ(_recorder->heard, (Names{"select", "select", "activate"}));
  QAXUnregisterExternalClass("QAXJomChapterDesc");
}

TEST_F(ScrewsTableTest, TheWindowsRefreshSelectsTheLineThatShowsTheDescriptionKept) {
  NewTable(0);
  Show(*_chapter);
  Click("Length");
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {3}));
  ASSERT_EQ(Selected(), "M2x2");
  // As the window refreshes: the selection read, the new result shown, the selection given back.
  QAXICatalogDescription_var kept = _calls->selected(_frame);
  Show(*_chapter);
  _calls->select(_frame, kept, 0);
  EXPECT_EQ(List()->SelectedLines(), (std::vector<int>{3}));
  EXPECT_EQ(Selected(), "M2x2");
  // A description the result does not hold selects nothing.
  Ref<QAXICatalogChapter> other = NewChapter("Other");
  Ref<QAXICatalogDescription> stranger = AddDescription(*other, "Stranger");
  _calls->select(_frame, QAXICatalogDescription_var(stranger.get()), 0);
  EXPECT_TRUE(List()->SelectedLines().empty());
  EXPECT_EQ(Selected(), "<none>");
}

TEST_F(ScrewsTableTest, SelectedDescriptionScrollsIntoView) {
  NewTable(0);
  Show(*_chapter);
  ASSERT_EQ(List()->GetVisibleLineCount(), 5);
  ASSERT_EQ(S_OK, QAXDlgDriver::ResizeList(kList, 2));
  _calls->select(_frame, QAXICatalogDescription_var(DescriptionNamed(*_chapter, "Tiny").get()), 0);
  EXPECT_EQ(List()->GetFirstVisibleLine(), 2) << "line 3 is the last visible one";
  _calls->select(_frame, QAXICatalogDescription_var(DescriptionNamed(*_chapter, "M2x2").get()), 0);
  EXPECT_EQ(List()->GetFirstVisibleLine(), 1);
}

// Opens the menu twice on different lines. Entries added to a menu left from the first opening
// would appear twice in the second list.
TEST_F(ScrewsTableTest, TheMenuHoldsEachEntryOnceWhateverTheOpenings) {
  NewTable(1);
  Show(*_chapter);
  const Names editing{"Copy",        "-", "Edit",
                      "Remove",      "-", "EditChapterRefMenu",
                      "EditKeyword", "-", "PublishCatalogObject"};
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
  EXPECT_EQ(MenuItems(), editing);
  ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu(kList));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 2));
  EXPECT_EQ(MenuItems(), editing);
  EXPECT_EQ(Selected(), "M8x5");
  // Items are found by identifier below the open menu, so these lookups need the second opening to
  // be still on screen.
  QAXDialog* copy = QAXDlgDriver::Find((std::string(kMenu) + "/Copy").c_str());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetTitle().ToUTF8(), "Copy");
  EXPECT_EQ(copy->GetHelp().ToUTF8(), "Copies the selection on the clipboard");
  EXPECT_EQ(copy->GetIconName(), "I_Copy");
  QAXDialog* edit = QAXDlgDriver::Find((std::string(kMenu) + "/Edit").c_str());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->GetTitle().ToUTF8(), "Edit");
}

TEST_F(ScrewsTableTest, BrowsingOffersTheInstantiationItems) {
  NewTable(0);
  Show(*_chapter);
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  EXPECT_EQ(MenuItems(), (Names{"Copy", "Instantiate", "InstanciateAsCopy"}));
  // The identifier and the title are spelled differently: the lookup goes by "InstanciateAsCopy",
  // while the user reads "Instantiate as Copy".
  QAXDialog* asCopy = QAXDlgDriver::Find((std::string(kMenu) + "/InstanciateAsCopy").c_str());
  ASSERT_TRUE(asCopy);
  EXPECT_EQ(asCopy->GetSensitivity(), QAXDlgInsensitive);
  EXPECT_EQ(asCopy->GetTitle().ToUTF8(), "Instantiate as Copy");
  EXPECT_EQ(asCopy->GetHelp().ToUTF8(), "Instantiate as Copy");
  // The driver refuses to choose an insensitive item, as a user could not click it.
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ChooseMenuItem(kList, "InstanciateAsCopy"));
}

TEST_F(ScrewsTableTest, ARightClickBelowTheLinesOpensAnEmptyMenu) {
  NewTable(1);
  Show(*_chapter);
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {1}));
  // Line -1 stands for the area below the last line. No description is under the pointer, so the
  // menu gets no entries, not even Copy.
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, -1));
  EXPECT_TRUE(MenuItems().empty());
  EXPECT_EQ(Selected(), "M2x2") << "the selection stays";
}

struct HiddenCase {
  const char* name;
  int edit;
  const char* title;
  bool shown;
};

class HiddenKeywordTest : public ScrewsTableTest,
                          public ::testing::WithParamInterface<HiddenCase> {};

// Hiding leaves the column in place: while browsing, column 3 still has its title and cells and
// just its visibility changes, so the indexes of later columns do not shift. While editing it is
// visible and a "*" marks the title.
TEST_P(HiddenKeywordTest, AHiddenKeywordIsShownMarkedOnlyWhileEditing) {
  Ref<QAXICatalogKeyword> count(_chapter->FindKeyword(U("Count")));
  ASSERT_TRUE(count);
  count->SetHidden(1);
  NewTable(GetParam().edit);
  Show(*_chapter);
  EXPECT_EQ(Titles(), (Names{"", "Material", "Length", GetParam().title, "Coated"}));
  EXPECT_EQ(List()->GetColumnVisibility(3) != QAXDlgHide, GetParam().shown);
  EXPECT_EQ(List()->GetColumnVisibility(2), QAXDlgShow);
  EXPECT_EQ(Column(3), (Names{"12", "3", "100", "7", ""}));
  // The keyword shown again comes back with the next filling.
  count->SetHidden(0);
  // No new query is made: the filling reads the keyword's hidden flag again from the result
  // already set.
  _calls->update(_frame, 0);
  EXPECT_EQ(List()->GetColumnVisibility(3), QAXDlgShow);
}

INSTANTIATE_TEST_SUITE_P(Flags, HiddenKeywordTest,
                         ::testing::Values(HiddenCase{"Browsing", 0, "Count", false},
                                           HiddenCase{"Editing", 1, "Count*", true}),
                         [](const ::testing::TestParamInfo<HiddenCase>& i) {
                           return std::string(i.param.name);
                         });

// Builds on the plain fixture, as it needs a chapter with a keyword but no descriptions. Sorting
// and right-clicking must cope with zero lines.
TEST_F(ResultTableTest, AnEmptyChapterShowsItsColumnsWithoutLines) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Empty");
  AddKeyword(*chapter, "Diameter", "Length");
  NewTable(0);
  Show(*chapter);
  EXPECT_EQ(Titles(), (Names{"", "Diameter"}));
  EXPECT_EQ(List()->GetLineCount(), 0);
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 1));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, -1));
  EXPECT_TRUE(MenuItems().empty());
  EXPECT_EQ(Selected(), "<none>");
  // No result at all: an empty list of one column; CleanUp(0) empties the list.
  _calls->setResult(_frame, nullptr, 0);
  EXPECT_EQ(Titles(), (Names{""}));
  Show(*chapter);
  _calls->cleanUp(_frame, 0);
  EXPECT_EQ(List()->GetLineCount(), 0);
  // CleanUp(0) leaves the frame usable, so an update after it must work and bring no lines back.
  // TearDown passes 1 instead, after which the frame is not called again.
  _calls->update(_frame, 0);
  EXPECT_EQ(List()->GetLineCount(), 0);
}

// The default of 5 applies when the preference is absent and when it is 0. A written value takes
// effect at the next Show, so each write is followed by one.
TEST_F(ResultTableTest, TheVisibleLinesComeFromThePreferenceWhichAResizeWrites) {
  auto write = [](int iLines) {
    QAXSysPreferenceRepository* repository =
        QAXSysPreferenceRepository::GetPreferenceRepository("CatalogBrowser");
    ASSERT_TRUE(repository);
    EXPECT_EQ(1, repository->WritePreference("PLMCatalogBrowser.nbVisibleLine", &iLines, 1));
    repository->Release();
  };
  Ref<QAXICatalogChapter> chapter = NewChapter("Screws");
  NewTable(0);
  EXPECT_EQ(List()->GetVisibleLineCount(), 5) << "no preference";
  write(0);
  Show(*chapter);
  EXPECT_EQ(List()->GetVisibleLineCount(), 5) << "a preference of 0";
  write(8);
  Show(*chapter);
  EXPECT_EQ(List()->GetVisibleLineCount(), 8);
  // The size of 12 must replace the stored 8; otherwise the next Show would set the list back to 8
  // lines.
  ASSERT_EQ(S_OK, QAXDlgDriver::ResizeList(kList, 12));
  Show(*chapter);
  EXPECT_EQ(List()->GetVisibleLineCount(), 12);
}

} // namespace

namespace {

using namespace kelvory::test;
using namespace kelvory::test::table;

// Two end chapters below one intermediate chapter, both beginning with a keyword "Name".
class TwoChaptersTableTest : public ResultTableTest {
protected:
  // Both chapters have a keyword "Name" but differ in the second one, which is what tells joined
  // columns from repeated ones. The bolts are added first, and the result lists them first.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ResultTableTest::SetUp());
    _root = NewChapter("Fasteners", false);
    Ref<QAXICatalogChapter> bolts = NewChapter("Bolts");
    Ref<QAXICatalogChapter> nuts = NewChapter("Nuts");
    ASSERT_TRUE(_root && bolts && nuts);
    ASSERT_NO_FATAL_FAILURE(Fill(*bolts, {{{"Name", "String"}, {"Diameter", "Length"}},
                                          {{"B6", {"B6", 0.006}}, {"B8", {"B8", 0.008}}}}));
    ASSERT_NO_FATAL_FAILURE(
        Fill(*nuts, {{{"Name", "String"}, {"Pitch", "Length"}}, {{"N6", {"N6", 0.001}}}}));
    AddSubChapter(*_root, *bolts);
    AddSubChapter(*_root, *nuts);
  }
  void TearDown() override {
    _root.reset();
    ResultTableTest::TearDown();
  }
  Ref<QAXICatalogChapter> _root;
};

TEST_F(TwoChaptersTableTest, ModeOneJoinsTheChaptersKeywordsWithOneNameColumn) {
  NewTable(0);
  // Queried apart from the display, because the same result is shown in mode 1 and then in mode 0.
  // Mode 1 reaches the chapters below: two bolts and one nut make 3.
  QAXICatalogQueryResult* result = Query(*_root, 1);
  ASSERT_EQ(result->Size(), 3);
  _calls->setResult(_frame, result, 1);
  EXPECT_EQ(Titles(), (Names{"", "Name", "Diameter", "Pitch"}));
  EXPECT_EQ(Column("Name"), (Names{"B6", "B8", "N6"}));
  // N6 belongs to a chapter without Diameter, so its cell stays blank, as the cells of both bolts
  // do under Pitch.
  EXPECT_EQ(Column("Diameter"), (Names{"0.006m", "0.008m", ""}));
  EXPECT_EQ(Column("Pitch"), (Names{"", "", "0.001m"}));
  // Filled again in mode 0: the keywords of the first description's chapter; the column the list
  // had beyond them stays, untitled and empty.
  _calls->update(_frame, 0);
  EXPECT_EQ(Titles(), (Names{"", "Name", "Diameter", ""}));
  EXPECT_EQ(Column(3), (Names{"", "", ""}));
  // Shown anew in mode 0.
  _calls->setResult(_frame, result, 0);
  // Setting a result lays out the columns afresh, so the fourth one is gone, whereas the update
  // before it kept the column count.
  EXPECT_EQ(Titles(), (Names{"", "Name", "Diameter"}));
  EXPECT_EQ(Column("Diameter"), (Names{"0.006m", "0.008m", ""}));
}

} // namespace
