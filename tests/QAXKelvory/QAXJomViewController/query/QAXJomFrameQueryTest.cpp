// The query frame and its advanced panel, driven as a user drives them: the text typed or built
// from keyword rows, the history, the notification sent once per change, the panel's rows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "KelvoryGolden.h"
#include "QAXDlgCombo.h"
#include "QAXDlgDialog.h"
#include "QAXDlgLabel.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParamFrame.h"
#include "ViewFramesFixture.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::view;

// The panel hangs directly under the window and not under the frame's "Filter", so destroying the
// frame's widgets does not remove it.
constexpr const char* kCombo = "Window/Filter/QueryCombo";
constexpr const char* kPanel = "Window/QAXJomPanelQuery";
constexpr const char* kRows = "Window/QAXJomPanelQuery/Query/Basic/Query/Keywords/Basic";

// Pads the number to five digits, so Row(2) ends in "/Keyword00002". The name takes 14 bytes with
// its terminator and fits the buffer; a number of more than seven digits would be cut.
std::string Row(int iRow) {
  char name[16];
  std::snprintf(name, sizeof name, "/Keyword%.5d", iRow);
  return kRows + std::string(name);
}
std::string RowFrame(int iRow) {
  return Row(iRow) + "/Frame";
}
std::string RowOperator(int iRow) {
  return Row(iRow) + "/Operator";
}

// The tests work from both ends: the driver types, picks and presses by widget path, while _calls
// reads the frame's own text and panel. The recorder notes "changed" for each notification heard,
// so a test can tell a silent change from an announced one.
class QAXJomFrameQueryTest : public ViewFramesTest {
protected:
  // Asking the frame for its notification is more than a lookup: a frame that was never asked
  // sends none. Tests that count notifications therefore start here and not with NewQueryFrame.
  void* Frame(unsigned int iOptions = 0x60000000u) {
    void* frame = NewQueryFrame(iOptions);
    _recorder->Hear(QAXDlgDriver::Find("Window/Filter"), _calls.queryChanged(frame), "changed");
    return frame;
  }
  // The lines in combo order, newest text first. A missing combo gives an empty list.
  std::vector<std::string> History() {
    auto* combo = static_cast<QAXDlgCombo*>(QAXDlgDriver::Find(kCombo));
    std::vector<std::string> lines;
    for (int i = 0; combo && i < combo->GetLineCount(); ++i)
      lines.push_back(combo->GetLine(i).ToUTF8());
    return lines;
  }
  // The rows of the shown panel.
  size_t RowCount() {
    // A row's label shares its prefix (Keyword00000_Name beside Keyword00000), so labels are left
    // out or each row would count twice. Without a shown panel the count is 0.
    QAXDialog* rows = QAXDlgDriver::Find(kRows);
    size_t count = 0;
    for (QAXDialog* child : rows ? rows->GetChildren() : std::vector<QAXDialog*>())
      count += child->GetName().Str().rfind("Keyword", 0) == 0 && !child->IsAKindOf("QAXDlgLabel");
    return count;
  }
  // The text for a missing combo differs from "", so a test that expects an empty field cannot
  // pass because the field is gone.
  std::string Field() {
    auto* combo = static_cast<QAXDlgCombo*>(QAXDlgDriver::Find(kCombo));
    return combo ? combo->GetText().ToUTF8() : "<no combo>";
  }
  // Bolts: Name (String), Length (Length), Count (Integer), Stock (Boolean).
  Ref<QAXICatalogChapter> Bolts() {
    // The order of the keywords fixes the row numbers used with RowFrame and RowOperator: Name is
    // 0, Length 1, Count 2 and Stock 3.
    Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
    Fill(*bolts,
         {{{"Name", "String"}, {"Length", "Length"}, {"Count", "Integer"}, {"Stock", "Boolean"}},
          {{"M6", {"M6", 0.012, 10, true}}}});
    return bolts;
  }
};

TEST_F(QAXJomFrameQueryTest, EachValidationNotifiesAndTheHistoryHoldsATextOnce) {
  void* frame = Frame();
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "abc"), S_OK);
  // Validating the unchanged text notifies again but adds no second history line: two
  // notifications, one "abc".
  ASSERT_EQ(QAXDlgDriver::Validate(kCombo), S_OK);
  EXPECT_EQ(_recorder->heard.size(), 2u);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "abc");
  EXPECT_EQ(History(), std::vector<std::string>{"abc"});
  // A text that does not parse goes on exactly as typed.
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "((x.\"Name\" =="), S_OK);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "((x.\"Name\" ==");
  EXPECT_EQ(History(), (std::vector<std::string>{"((x.\"Name\" ==", "abc"}));
  EXPECT_EQ(_recorder->heard.size(), 3u);
}

TEST_F(QAXJomFrameQueryTest, PickingAHistoryLineNotifiesAndKeepsTheOrder) {
  void* frame = Frame();
  for (const char* text : {"first", "second", "third"})
    ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, text), S_OK);
  _recorder->Clear();
  ASSERT_EQ(QAXDlgDriver::SelectComboLine(kCombo, 2), S_OK);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "first");
  EXPECT_EQ(History(), (std::vector<std::string>{"third", "second", "first"}));
  EXPECT_EQ(_recorder->heard, std::vector<std::string>{"changed"});
}

TEST_F(QAXJomFrameQueryTest, ResetEmptiesTheTextAndTheFieldAndNotifies) {
  void* frame = Frame();
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "abc"), S_OK);
  _recorder->Clear();
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Reset"), S_OK);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "");
  EXPECT_EQ(Field(), "");
  // Reset clears the current text but keeps the history, and adds no line for the empty text.
  EXPECT_EQ(History(), std::vector<std::string>{"abc"});
  EXPECT_EQ(_recorder->heard, std::vector<std::string>{"changed"});
}

TEST_F(QAXJomFrameQueryTest, TheWindowSettingTheTextSendsNothing) {
  using SetText = void(void*, const QAXUnicodeString&, int);
  // The setter is called by its symbol, as the window does it from code and not through the field.
  // The declared type must match the parameters spelled in the name.
  auto* setText =
      LibraryFunction<SetText>("_ZN16QAXJomFrameQuery12SetQueryTextERK16QAXUnicodeStringi");
  void* frame = Frame();
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "abc"), S_OK);
  // With 1 as the last argument the field follows the text; with 0, as for "ghi" below, the
  // frame's text changes while the field keeps showing "def".
  setText(frame, QAXUnicodeString(""), 1);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "");
  EXPECT_EQ(Field(), "");
  setText(frame, QAXUnicodeString("def"), 1);
  EXPECT_EQ(Field(), "def");
  setText(frame, QAXUnicodeString("ghi"), 0);
  EXPECT_EQ(Field(), "def");
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "ghi");
  // Texts set by code enter the history whether or not the field shows them, but the empty one
  // does not.
  EXPECT_EQ(History(), (std::vector<std::string>{"ghi", "def", "abc"}));
  // The single notification is the one for the typed "abc"; the three calls of the setter added
  // none.
  EXPECT_EQ(_recorder->heard.size(), 1u);
}

TEST_F(QAXJomFrameQueryTest, TheOptionWordDecidesTheResetAndMultiButtons) {
  struct Row {
    unsigned int options;
    bool reset, multi;
  };
  // The rows with 0x20000000 set have the Reset button and those with 0x10000000 have CheckMulti.
  // The default 0x60000000 contains the first but not the second.
  const Row rows[] = {{0x60000000u, true, false},
                      {0, false, false},
                      {0x10000000u, false, true},
                      {0x30000000u, true, true}};
  for (const Row& row : rows) {
    void* frame = NewQueryFrame(row.options);
    EXPECT_EQ(QAXDlgDriver::Find("Window/Filter/Reset") != nullptr, row.reset) << row.options;
    EXPECT_EQ(_calls.checkMulti(frame) != nullptr, row.multi) << row.options;
    EXPECT_NE(_calls.label(frame), nullptr);
    // The label and the filter are separate children of the window, and both names must be free
    // before the next frame is made.
    Destroy("Window/Label");
    Destroy("Window/Filter");
    QAXDlgDriver::Flush();
    // The panel is the window's child: it goes with the window, not with the frame.
    if (QAXDialog* panel = QAXDlgDriver::Find(kPanel)) {
      panel->Detach();
      panel->Release();
    }
  }
}

TEST_F(QAXJomFrameQueryTest, ApplyAndOKSendTheRowsFilterOKTakesThePanelDown) {
  Ref<QAXICatalogChapter> bolts = Bolts();
  void* frame = Frame();
  _calls.setChapter(frame, bolts.get());
  // The panel already exists at this point but is hidden; Advanced shows it.
  EXPECT_EQ(PanelOf(frame)->GetVisibility(), QAXDlgHide);
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  ASSERT_EQ(PanelOf(frame)->GetVisibility(), QAXDlgShow);
  EXPECT_EQ(PanelOf(frame)->GetDefaultButton(), 0x2000);
  // No operator is picked for this row: entering the value picks "==", which is why the filter
  // below has it.
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(RowFrame(0).c_str(), "M8"), S_OK);
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(RowFrame(1).c_str(), "20mm"), S_OK);
  // Replaces the "==" that entering 20mm had picked. The value itself goes into the filter in
  // metres, as 0.02m.
  ASSERT_EQ(QAXDlgDriver::SelectComboLine(RowOperator(1).c_str(), 3), S_OK); // ">="
  // Filling in rows does not touch the frame's text; nothing is sent until Apply or OK.
  EXPECT_TRUE(_recorder->heard.empty());
  ASSERT_EQ(QAXDlgDriver::PressApply(kPanel), S_OK);
  const std::string filter = "(x.\"Name\"==\"M8\") AND (x.\"Length\">=0.02m)";
  EXPECT_EQ(_calls.query(frame).ToUTF8(), filter);
  EXPECT_EQ(Field(), filter);
  EXPECT_EQ(History(), std::vector<std::string>{filter});
  EXPECT_EQ(_recorder->heard.size(), 1u);
  ASSERT_EQ(QAXDlgDriver::PressOK(kPanel), S_OK);
  // OK sends the filter again although it equals the one just applied, hence a second
  // notification.
  EXPECT_EQ(_recorder->heard.size(), 2u);
  EXPECT_EQ(PanelOf(frame), nullptr);
  EXPECT_EQ(QAXDlgDriver::Find(kPanel), nullptr);
  // The next Advanced makes a new panel: the values entered are gone.
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  ASSERT_NE(PanelOf(frame), nullptr);
  EXPECT_EQ(_calls.panelFilter(PanelOf(frame)).ToUTF8(), "");
}

TEST_F(QAXJomFrameQueryTest, APanelWithoutRowsRefusesApplyAndSendsNothing) {
  // No chapter is set, so the panel has no keywords to make rows from. OK is then insensitive and
  // the default button is 0x800 instead of the 0x2000 seen with rows.
  void* frame = Frame();
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  QAXDlgDialog* panel = PanelOf(frame);
  ASSERT_EQ(panel->GetVisibility(), QAXDlgShow);
  EXPECT_EQ(panel->GetOKSensitivity(), QAXDlgInsensitive);
  EXPECT_EQ(panel->GetDefaultButton(), 0x800);
  EXPECT_EQ(QAXDlgDriver::PressApply(kPanel), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::PressOK(kPanel), E_FAIL);
  EXPECT_TRUE(_recorder->heard.empty());
  EXPECT_EQ(_calls.panelFilter(panel).ToUTF8(), "");
  // Cancel takes it down; the frame's text is untouched.
  ASSERT_EQ(QAXDlgDriver::PressCancel(kPanel), S_OK);
  EXPECT_EQ(PanelOf(frame), nullptr);
  EXPECT_TRUE(_recorder->heard.empty());
}

TEST_F(QAXJomFrameQueryTest, HiddenKeywordsGetRowsOnlyWithTheirOption) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Nuts", true);
  Fill(*chapter,
       {{{"Name", "String"}, {"Secret", "String"}, {"Inner", "Integer"}, {"Size", "Integer"}}, {}});
  // The keywords are hidden before the first panel is built, as the rows are made from the state
  // at that time.
  for (const char* hidden : {"Secret", "Inner"}) {
    Ref<QAXICatalogKeyword> keyword(chapter->FindKeyword(hidden));
    ASSERT_TRUE(keyword) << hidden;
    keyword->SetHidden(1);
  }
  struct Row {
    unsigned int options;
    std::vector<std::string> labels;
  };
  // The two option words differ in 0x40000000 alone: with it the hidden keywords get rows in their
  // normal place, without it they are left out.
  const Row rows[] = {{0x60000000u, {"Name", "Secret", "Inner", "Size"}},
                      {0x20000000u, {"Name", "Size"}}};
  for (const Row& row : rows) {
    void* frame = NewQueryFrame(row.options);
    _calls.setChapter(frame, chapter.get());
    ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
    std::vector<std::string> labels;
    for (QAXDialog* child : QAXDlgDriver::Find(kRows)->GetChildren())
      if (child->IsAKindOf("QAXDlgLabel"))
        labels.push_back(child->GetTitle().ToUTF8());
    EXPECT_EQ(labels, row.labels) << row.options;
    // Takes the panel down so that the next round finds its own panel under the same path.
    ASSERT_EQ(QAXDlgDriver::PressCancel(kPanel), S_OK);
    Destroy("Window/Label");
    Destroy("Window/Filter");
  }
}

TEST_F(QAXJomFrameQueryTest, MoreThanTenRowsScrollInAFixedHeight) {
  // The two sides of the limit: ten rows keep the open height -1, while the eleventh brings the
  // fixed height 270.
  for (int count : {10, 11}) {
    Ref<QAXICatalogChapter> chapter = NewChapter(count == 10 ? "Ten" : "Eleven", true);
    ChapterTable table;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
      names.push_back("K" + std::to_string(i));
    // The table keeps pointers into the strings, so a second loop takes them once the vector has
    // stopped growing. Taken in the first loop, they could dangle after push_back moved the
    // strings. The names must also outlive the call to Fill.
    for (const std::string& name : names)
      table.keywords.push_back({name.c_str(), "Integer"});
    Fill(*chapter, table);
    void* frame = NewQueryFrame();
    _calls.setChapter(frame, chapter.get());
    ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
    const std::string line =
        QAXDlgDriver::Find("Window/QAXJomPanelQuery/Query/Basic/Query/Keywords")->DescribeLine();
    EXPECT_NE(line.find(count > 10 ? "rect=(1,1,-1,270)" : "rect=(1,1,-1,-1)"), std::string::npos)
        << line;
    ASSERT_EQ(QAXDlgDriver::PressCancel(kPanel), S_OK);
    Destroy("Window/Label");
    Destroy("Window/Filter");
  }
}

TEST_F(QAXJomFrameQueryTest, ChangingTheChapterRefillsAShownPanelAtOnce) {
  Ref<QAXICatalogChapter> bolts = Bolts();
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts", true);
  Fill(*nuts, {{{"Thread", "String"}}, {}});
  void* frame = Frame();
  _calls.setChapter(frame, bolts.get());
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  EXPECT_EQ(RowCount(), 4u);
  // Advanced is not pressed again: the four rows of the shown panel give way to the single Thread
  // row at once.
  _calls.setChapter(frame, nuts.get());
  EXPECT_EQ(RowCount(), 1u);
}

TEST_F(QAXJomFrameQueryTest, CheckMultiOffersTheSubChaptersKeywordsNamedByTheirChapter) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", false);
  Fill(*root, {{{"Name", "String"}}, {}});
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Fill(*bolts, {{{"Name", "String"}, {"Length", "Length"}}, {}});
  AddSubChapter(*root, *bolts);
  // Set before the frame is made and removed at the end, because the environment is shared by the
  // whole test process.
  setenv("MULTILEVEL_ATTRIBUTES", "1", 1);
  void* frame = NewQueryFrame(0x50000000u);
  _calls.setChapter(frame, root.get());
  struct Step {
    bool toggle;
    std::vector<std::string> labels;
  };
  // Unchecked: the chapter's own keywords; checked: those of the end chapters below it, each
  // named by the chapter declaring it.
  const Step steps[] = {{false, {"Name"}}, {true, {"Bolts:Name", "Bolts:Length"}}};
  for (const Step& step : steps) {
    if (step.toggle) {
      ASSERT_EQ(QAXDlgDriver::Toggle("Window/Filter/CheckMulti"), S_OK);
    }
    ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
    std::vector<std::string> labels;
    for (QAXDialog* child : QAXDlgDriver::Find(kRows)->GetChildren())
      if (child->IsAKindOf("QAXDlgLabel"))
        labels.push_back(child->GetTitle().ToUTF8());
    EXPECT_EQ(labels, step.labels);
    // The panel is taken down before the toggle, so the next Advanced builds its rows from the new
    // state.
    ASSERT_EQ(QAXDlgDriver::PressCancel(kPanel), S_OK);
  }
  unsetenv("MULTILEVEL_ATTRIBUTES");
}

TEST_F(QAXJomFrameQueryTest, AnExplicitKeywordListGivesRowsWithoutFamilyNames) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", false);
  Ref<QAXICatalogChapter> bolts = Bolts();
  AddSubChapter(*root, *bolts);
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(bolts->ListKeywords());
  ASSERT_TRUE(keywords && keywords->Size() == 4);
  // Positions count from 1, so this removes Name and leaves Length, Count and Stock. The list is
  // the test's own copy to change and is freed by the unique_ptr.
  keywords->RemovePosition(1);
  setenv("MULTILEVEL_ATTRIBUTES", "1", 1);
  // By default the sub-chapters' keywords, named by their chapter.
  void* frame = NewQueryFrame(0xE0000000u);
  _calls.setChapter(frame, root.get());
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  // Looks the rows up again on each call, because giving the keywords replaces the widgets while
  // the panel stays open.
  auto labels = [&] {
    std::vector<std::string> titles;
    for (QAXDialog* child : QAXDlgDriver::Find(kRows)->GetChildren())
      if (child->IsAKindOf("QAXDlgLabel"))
        titles.push_back(child->GetTitle().ToUTF8());
    return titles;
  };
  EXPECT_EQ(labels(),
            (std::vector<std::string>{"Bolts:Name", "Bolts:Length", "Bolts:Count", "Bolts:Stock"}));
  // Three keywords given while the panel is shown: the four family names do not match them.
  _calls.setKeywords(frame, keywords.get());
  // With a list given explicitly the rows show the bare keyword names; the "Bolts:" prefix of the
  // default rows is dropped.
  EXPECT_EQ(labels(), (std::vector<std::string>{"Length", "Count", "Stock"}));
  unsetenv("MULTILEVEL_ATTRIBUTES");
  // The panel's full-text form over the same rows (the boolean keyword takes no part).
  EXPECT_EQ(_calls.panelQuickFill(PanelOf(frame), "M6").ToUTF8(),
            " ( ToString(x.\"Length\").Search(\"M6\")>=0) OR  ( "
            "ToString(x.\"Count\").Search(\"M6\")>=0)");
}

// Stands for the frame's notification kind: kinds are matched by class name.
class QueryChangedKind : public QAXNotification {
public:
  const char* IsA() const override { return "QAXJomQueryChangedNotification"; }
};

TEST_F(QAXJomFrameQueryTest, AFrameWhoseNotificationWasNeverAskedForChangesItsTextSilently) {
  void* frame = NewQueryFrame();
  // The test holds this object itself and releases it at the end, after the last notification that
  // could be compared with it.
  auto* kind = new QueryChangedKind;
  _recorder->Hear(QAXDlgDriver::Find("Window/Filter"), kind, "changed");
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "abc"), S_OK);
  EXPECT_EQ(_calls.query(frame).ToUTF8(), "abc");
  EXPECT_TRUE(_recorder->heard.empty());
  // The result is not needed: the request alone makes the frame send its notification from the
  // next change on, so "def" is heard where "abc" was not.
  _calls.queryChanged(frame);
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "def"), S_OK);
  EXPECT_EQ(_recorder->heard, std::vector<std::string>{"changed"});
  kind->Release();
}

TEST_F(QAXJomFrameQueryTest, TheChaptersKeywordsAreEditedByTheKnowledgeFrame) {
  Ref<QAXICatalogChapter> bolts = Bolts();
  Ref<QAXICatalogKeyword> length(bolts->FindKeyword("Length"));
  ASSERT_TRUE(length);
  // The handle is built from the keyword's base pointer and stays empty if the keyword does not
  // offer this interface, so the check below tests for the support itself.
  QAXIFepParamFrame_var editing(static_cast<QAXBaseUnknown*>(length.get()));
  EXPECT_TRUE(!!editing);
}

TEST_F(QAXJomFrameQueryTest, SnapshotAfterAShortRun) {
  Ref<QAXICatalogChapter> bolts = Bolts();
  void* frame = Frame();
  _calls.setChapter(frame, bolts.get());
  // Typed by hand first, so the history already has a line when Apply puts the filter built from
  // the rows in its place.
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kCombo, "x.\"Count\" > 2"), S_OK);
  ASSERT_EQ(QAXDlgDriver::Press("Window/Filter/Advanced"), S_OK);
  // Rows 2 and 3 are Count and Stock; Name and Length stay without a value.
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(RowFrame(2).c_str(), "4"), S_OK);
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(RowFrame(3).c_str(), "false"), S_OK);
  ASSERT_EQ(QAXDlgDriver::PressApply(kPanel), S_OK);
  // Taken after Apply, which leaves the panel open, so the text covers the frame and the panel
  // together. A change in the layout of either one has to be carried into the stored text.
  ExpectGolden(QAXDlgDriver::Snapshot("Window"), "query/query-frame-after-apply.txt");
}

} // namespace
