// The message box: what DisplayBlocked records, the answers the driver scripts, and its snapshot.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "QAXDlgDriver.h"
#include "QAXDlgNotify.h"
#include "QAXDlgSnapshot.h"

namespace {

using namespace kelvory::test;

// MainWindow is the father of the boxes in these tests. They are never released directly: a box
// goes with its delayed destruction or, at the latest, with _main.
class QAXDlgNotifyTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    _main = new ProbeDialog(nullptr, "MainWindow");
  }
  void TearDown() override {
    _main->Release();
    DialogTest::TearDown();
  }

  QAXDialog* _main = nullptr;
};

// With no scripted answer DisplayBlocked returns OK at once. The title and text passed to it are
// kept both in the log and on the box itself.
TEST_F(QAXDlgNotifyTest, DisplayBlockedRecordsTheBoxAndAnswersOK) {
  auto* box = new QAXDlgNotify(_main, "ErrorMessage", QAXDlgNfyWarning);
  EXPECT_EQ(box->DisplayBlocked("Something went wrong", "Warning"), QAXDlgNfyAnswerOK);
  ASSERT_EQ(QAXDlgDriver::MessageBoxes().size(), 1u);
  const QAXMessageBoxLog::Entry& shown = QAXDlgDriver::MessageBoxes()[0];
  EXPECT_EQ(shown.name, "ErrorMessage");
  EXPECT_EQ(shown.style, QAXDlgNfyWarning);
  EXPECT_EQ(shown.title.ToUTF8(), "Warning");
  EXPECT_EQ(shown.text.ToUTF8(), "Something went wrong");
  EXPECT_EQ(shown.father, _main);
  EXPECT_EQ(shown.fatherName, "MainWindow");
  EXPECT_EQ(box->GetTitle().ToUTF8(), "Warning");
  EXPECT_EQ(box->GetText().ToUTF8(), "Something went wrong");
  // Shown and closed: it stays until its delayed destruction runs.
  box->RequestDelayedDestruction();
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow/ErrorMessage"), box);
  // The box is destroyed here, so the check after it goes by path and does not touch the pointer.
  QAXDlgDriver::Flush();
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow/ErrorMessage"), nullptr);
}

// Two answers are scripted for three boxes: each box uses up one, and the third falls back to OK.
TEST_F(QAXDlgNotifyTest, ScriptedAnswersGoToTheNextBoxesInOrder) {
  QAXDlgDriver::AnswerNextMessageBox(QAXDlgNfyAnswerNo);
  QAXDlgDriver::AnswerNextMessageBox(QAXDlgNfyAnswerCancel);
  std::vector<int> answers;
  for (int i = 0; i < 3; ++i) {
    auto* box = new QAXDlgNotify(_main, "question", 0x10000000);
    answers.push_back(box->DisplayBlocked("Go on?", ""));
    box->RequestDelayedDestruction();
  }
  EXPECT_EQ(answers,
            (std::vector<int>{QAXDlgNfyAnswerNo, QAXDlgNfyAnswerCancel, QAXDlgNfyAnswerOK}));
  ASSERT_EQ(QAXDlgDriver::MessageBoxes().size(), 3u);
  EXPECT_EQ(QAXDlgDriver::MessageBoxes()[2].answer, QAXDlgNfyAnswerOK);
  // The style is recorded as passed to the constructor, even when it is a plain number.
  EXPECT_EQ(QAXDlgDriver::MessageBoxes()[0].style, 0x10000000);
}

TEST_F(QAXDlgNotifyTest, TheSnapshotShowsTheBoxUnderItsFatherWithQuotedTexts) {
  auto* box = new QAXDlgNotify(_main, "ErrorMessage", QAXDlgNfyError);
  // The text holds quotes, a newline and one backslash. The snapshot escapes each of them, so the
  // box still takes a single line.
  box->DisplayBlocked("Line \"one\"\nC:\\temp", "Error");
  _main->SetTitle("Main");
  auto* hidden = new ProbeDialog(_main, "Status");
  // Hidden and insensitive are printed only when they apply; MainWindow and the box, left at their
  // defaults, show neither.
  hidden->SetVisibility(QAXDlgHide);
  hidden->SetSensitivity(QAXDlgInsensitive);
  hidden->SetIconName("I_Status");
  EXPECT_EQ(QAXDlgDriver::Snapshot("MainWindow"),
            "QAXDialog \"MainWindow\" style=0x0 title=\"Main\"\n"
            "  QAXDlgNotify \"ErrorMessage\" style=0x8000000 title=\"Error\" "
            "text=\"Line \\\"one\\\"\\nC:\\\\temp\"\n"
            "  QAXDialog \"Status\" style=0x0 hidden insensitive icon=\"I_Status\"\n");
  // A path that finds no dialog gives an empty snapshot, not an error.
  EXPECT_EQ(QAXDlgDriver::Snapshot("MainWindow/none"), "");
}

} // namespace
