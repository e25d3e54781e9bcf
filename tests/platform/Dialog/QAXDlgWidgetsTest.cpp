// The widgets' own state: combo lines and selection, tab pages, spinner values, check states,
// splitter panes, the supporting-document frame's chapter.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "KelvoryDialogRecorder.h"
#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgFrame.h"
#include "QAXDlgSpinner.h"
#include "QAXDlgSplitter.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"
#include "QAXSuppDocFrame.h"

namespace {

using namespace kelvory::test;

// Tests make their widgets under the parentless frame _top and mostly do not release them:
// TearDown gives up the top frame, and its children go with it.
class QAXDlgWidgetsTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    _top = new QAXDlgFrame(nullptr, "Top", 0x80000);
  }
  void TearDown() override {
    // The frame goes before the base class takes down what its SetUp made, the reverse of the
    // order in SetUp.
    _top->Release();
    DialogTest::TearDown();
  }
  // Reads the combo line by line from index 0, so that a whole list can be compared in one
  // expectation.
  std::vector<std::string> Lines(const QAXDlgCombo& iCombo) {
    std::vector<std::string> lines;
    for (int i = 0; i < iCombo.GetLineCount(); ++i)
      lines.push_back(iCombo.GetLine(i).ToUTF8());
    return lines;
  }

  // A test that releases this frame itself must put a new one here, because TearDown releases
  // whatever it finds.
  QAXDlgFrame* _top = nullptr;
};

TEST_F(QAXDlgWidgetsTest, ComboLinesAreInsertedOrReplacedByTheirCode) {
  struct Row {
    const char* what;
    int position, code;
    std::vector<std::string> lines;
    int selected; // line "b" was selected before
  };
  const Row rows[] = {
      {"insert at the top", 0, QAXDlgComboInsert, {"new", "a", "b", "c"}, 2},
      {"insert before the selection's line", 1, QAXDlgComboInsert, {"a", "new", "b", "c"}, 2},
      {"insert after it", 2, QAXDlgComboInsert, {"a", "b", "new", "c"}, 1},
      {"insert beyond the end appends", 9, QAXDlgComboInsert, {"a", "b", "c", "new"}, 1},
      {"replace", 1, 0, {"a", "new", "c"}, 1},
      {"replace beyond the end appends", 7, 0, {"a", "b", "c", "new"}, 1},
  };
  for (const Row& row : rows) {
    auto* combo = new QAXDlgCombo(_top, "Combo", QAXDlgComboEditable);
    for (const char* line : {"a", "b", "c"})
      combo->AppendLine(line);
    combo->SetSelectedLine(1);
    combo->SetLine("new", row.position, row.code);
    EXPECT_EQ(Lines(*combo), row.lines) << row.what;
    EXPECT_EQ(combo->GetSelectedLine(), row.selected) << row.what;
    // The combo is taken from its parent and given up, so the next row can make another "Combo"
    // under the same frame.
    combo->Detach();
    combo->Release();
  }
}

TEST_F(QAXDlgWidgetsTest, AComboSelectionShowsItsLineAndOnlyTheNotifyFlagSendsIt) {
  auto* combo = new QAXDlgCombo(_top, "Combo", QAXDlgComboList);
  auto* recorder = new DialogRecorder;
  recorder->Hear(combo, combo->GetComboSelectNotification(), "select");
  combo->AppendLine("one");
  combo->AppendLine("two");
  // Appending lines selects nothing: the index stays at -1 and the selected text is empty.
  EXPECT_EQ(combo->GetSelectedLine(), -1);
  EXPECT_EQ(combo->GetSelectedText().ToUTF8(), "");
  combo->SetSelectedLine(1);
  EXPECT_EQ(combo->GetText().ToUTF8(), "two");
  // Without the second argument the selection changes silently; the call with 1 below is the first
  // that the recorder hears.
  EXPECT_TRUE(recorder->heard.empty());
  combo->SetSelectedLine(0, 1);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"select"});
  // Out of range: nothing changes, nothing is sent.
  combo->SetSelectedLine(5, 1);
  EXPECT_EQ(combo->GetSelectedLine(), 0);
  EXPECT_EQ(recorder->heard.size(), 1u);
  combo->ClearLines();
  EXPECT_EQ(combo->GetSelectedLine(), -1);
  EXPECT_EQ(combo->GetText().ToUTF8(), "one"); // the field keeps its text
  recorder->Release();
}

TEST_F(QAXDlgWidgetsTest, TabPagesCountFromZeroAndTheFirstIsSelectedUntilAnother) {
  auto* tabs = new QAXDlgTabContainer(_top, "Tabs", 0);
  // With no pages yet, the index is -1 and the page null.
  EXPECT_EQ(tabs->GetSelectedPageIndex(), -1);
  EXPECT_EQ(tabs->GetSelectedPage(), nullptr);
  auto* first = new QAXDlgTabPage(tabs, "First", 0);
  // A plain frame placed between the two pages must not take an index: "Second" is page 1, not 2.
  new QAXDlgFrame(tabs, "NotAPage", 0);
  auto* second = new QAXDlgTabPage(tabs, "Second", 0);
  EXPECT_EQ(tabs->GetPages(), (std::vector<QAXDlgTabPage*>{first, second}));
  EXPECT_EQ(tabs->GetSelectedPage(), first);
  auto* recorder = new DialogRecorder;
  recorder->Hear(tabs, tabs->GetTabSelectNotification(), "tab");
  tabs->SetSelectedPage(1);
  EXPECT_EQ(tabs->GetSelectedPage(), second);
  EXPECT_TRUE(recorder->heard.empty());
  // The selection can be given by page or by index, and both forms take the notify flag.
  tabs->SetSelectedPage(first, 1);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 0);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"tab"});
  // Index 7 has no page, so the selection stays and nothing is sent even with the flag set.
  tabs->SetSelectedPage(7, 1);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 0);
  EXPECT_EQ(recorder->heard.size(), 1u);
  recorder->Release();
}

TEST_F(QAXDlgWidgetsTest, ASpinnerKeepsItsValueInItsRange) {
  auto* spinner = new QAXDlgSpinner(_top, "Spinner", 0);
  spinner->SetRange(0, 10);
  // 12 is brought down to the upper bound 10, and the text follows the value kept.
  spinner->SetValue(12);
  EXPECT_EQ(spinner->GetValue(), 10);
  EXPECT_EQ(spinner->GetText().ToUTF8(), "10");
  struct Row {
    const char* text;
    double value;
  };
  // "7 mm" gives its leading number and "-3" is raised to the lower bound 0. The rows share one
  // spinner, so each starts from the value left by the row before.
  const Row rows[] = {{"2.5", 2.5}, {"7 mm", 7}, {"-3", 0}, {"abc", 0}};
  for (const Row& row : rows) {
    // Setting the text and taking the value from it are two steps; the value is checked after the
    // second.
    spinner->SetText(row.text);
    spinner->TakeValueFromText();
    EXPECT_EQ(spinner->GetValue(), row.value) << row.text;
  }
}

TEST_F(QAXDlgWidgetsTest, ACheckButtonIsCheckedOrNot) {
  auto* check = new QAXDlgCheckButton(_top, "Check", 0);
  EXPECT_EQ(check->GetState(), QAXDlgUncheck);
  check->SetState(QAXDlgCheck);
  EXPECT_EQ(check->GetState(), QAXDlgCheck);
  // The button is checked beforehand, so the result shows that 3 turns it off rather than being
  // ignored.
  check->SetState(3);
  EXPECT_EQ(check->GetState(), QAXDlgUncheck);
}

TEST_F(QAXDlgWidgetsTest, ASplitterHasItsFirstTwoFramesAsPanes) {
  auto* splitter = new QAXDlgSplitter(_top, "Splitter", 0);
  // Panes are the splitter's child frames in the order they were made, so there is none before the
  // first frame.
  EXPECT_EQ(splitter->GetFirstPane(), nullptr);
  auto* left = new QAXDlgFrame(splitter, "Left", 0);
  auto* right = new QAXDlgFrame(splitter, "Right", 0);
  EXPECT_EQ(splitter->GetFirstPane(), left);
  EXPECT_EQ(splitter->GetSecondPane(), right);
}

TEST_F(QAXDlgWidgetsTest, TheSupportingDocumentFrameHoldsOneReferenceOnItsChapter) {
  auto* frame = new QAXSuppDocFrame(_top, "SuppDoc", 0x80000);
  auto* chapter = new QAXNotification; // any counted object stands for the chapter
  frame->SetCurrentChapter(chapter);
  chapter->AddRef();
  // Release returns the count that is left, so AddRef followed by Release reads it without
  // changing it. The 2 are the test's own reference and the frame's.
  EXPECT_EQ(chapter->Release(), 2u);
  EXPECT_EQ(frame->GetCurrentChapter(), chapter);
  // Setting null gives back the frame's reference and leaves only the test's.
  frame->SetCurrentChapter(nullptr);
  chapter->AddRef();
  EXPECT_EQ(chapter->Release(), 1u);
  frame->SetCurrentChapter(chapter);
  _top->Release(); // the frame goes and lets the chapter go
  // TearDown needs a live frame to release.
  _top = new QAXDlgFrame(nullptr, "Top", 0x80000);
  chapter->AddRef();
  EXPECT_EQ(chapter->Release(), 1u);
  chapter->Release();
}

} // namespace
