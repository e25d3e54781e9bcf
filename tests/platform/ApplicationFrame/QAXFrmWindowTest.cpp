// Windows of the frame's layout: the list and its current window, closing a window or the
// editor it shows, the texts a window gives its widgets, dialog windows.
#include <gtest/gtest.h>

#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXDlgPushButton.h"
#include "QAXEventSubscriber.h"
#include "QAXNotification.h"
#include "QAXDlgLabel.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmDialog.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXFrmWindow.h"
#include "QAXSession.h"

namespace {

// A window that counts its DeleteWindow calls and its destruction.
class CountingWindow : public QAXFrmWindow {
public:
  // The two counters belong to the fixture and must outlive the window, because windows still
  // listed are destroyed only when TearDown stops the frame.
  CountingWindow(const char* iName, QAXFrmEditor* iEditor, int* ioDeleted, int* ioDestroyed)
      : QAXFrmWindow(iName, iEditor), _deleted(ioDeleted), _destroyed(ioDestroyed) {}
  void DeleteWindow() override {
    // Counted before the base call, since that call may free this window and its members with it.
    ++*_deleted;
    QAXFrmWindow::DeleteWindow();
  }

protected:
  ~CountingWindow() override { ++*_destroyed; }

private:
  int* _deleted;
  int* _destroyed;
};

class QAXFrmWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
    _layout = QAXFrmLayout::GetCurrentLayout();
    ASSERT_NE(_layout, nullptr);
  }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }
  QAXFrmLayout* _layout = nullptr;
  int _deleted = 0;
  int _destroyed = 0;
};

TEST_F(QAXFrmWindowTest, TheLayoutListsItsWindowsAndKnowsTheCurrentOne) {
  EXPECT_EQ(_layout->GetCurrentWindow(), nullptr);
  auto* first = new CountingWindow("First", nullptr, &_deleted, &_destroyed);
  auto* second = new CountingWindow("Second", nullptr, &_deleted, &_destroyed);
  _layout->AddWindow(first);
  _layout->AddWindow(second);
  // Adding a listed window again does not list it twice, so the size below is 2.
  _layout->AddWindow(second);
  EXPECT_EQ(_layout->GetWindows().size(), 2u);
  // The window added last becomes current.
  EXPECT_EQ(_layout->GetCurrentWindow(), second);
  _layout->SetCurrentWindow(first);
  EXPECT_EQ(_layout->GetCurrentWindow(), first);
  // Closing goes through DeleteWindow once and destroys the window, which raises both counters to
  // 1.
  _layout->CloseWindow(first);
  EXPECT_EQ(_deleted, 1);
  EXPECT_EQ(_destroyed, 1);
  // With the current window closed, the one left in the list takes over.
  EXPECT_EQ(_layout->GetCurrentWindow(), second);
  QAXApplicationFrame::Stop(); // the windows still listed are closed with the frame
  // Only "Second" was still listed, so the stop takes both counters from 1 to 2.
  EXPECT_EQ(_deleted, 2);
  EXPECT_EQ(_destroyed, 2);
}

TEST_F(QAXFrmWindowTest, ClosingAnEditorClosesItsWindowsOnly) {
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(document);
  // Tied to the editor, unlike the next window, which has none; that tie decides what closes with
  // the editor.
  auto* shown = new CountingWindow("Shown", editor, &_deleted, &_destroyed);
  auto* other = new CountingWindow("Other", nullptr, &_deleted, &_destroyed);
  _layout->AddWindow(shown);
  _layout->AddWindow(other);
  ASSERT_EQ(editor->Close(), S_OK);
  EXPECT_EQ(_destroyed, 1);
  // The window without an editor stays listed.
  EXPECT_EQ(_layout->GetWindows(), std::vector<QAXFrmWindow*>{other});
}

TEST_F(QAXFrmWindowTest, AWindowGivesItsWidgetsTheTextsOfItsResourceFile) {
  auto* window = new QAXFrmWindow("Window", nullptr);
  _layout->AddWindow(window);
  // Index 0 gives the name of the resource file; index 1 gives an empty text.
  EXPECT_EQ(window->GetResourceFilename(0).Str(), "QAXFrmWindow");
  EXPECT_EQ(window->GetResourceFilename(1).Str(), "");
  window->SetBaseName("Bolts");
  EXPECT_EQ(window->GetBaseName().ToUTF8(), "Bolts");
  auto* label = new QAXDlgLabel(window, "NoSuchKey", 0);
  // A key without a text gives an empty title, not the key itself. The widget is still found by
  // its name.
  EXPECT_EQ(label->GetTitle().ToUTF8(), "");
  EXPECT_EQ(QAXDlgDriver::Find("Window/NoSuchKey"), label);
}

TEST_F(QAXFrmWindowTest, ADialogWindowIsMadeHiddenUnderTheMainWindow) {
  QAXDialog* main = QAXApplicationFrame::GetFrame()->GetMainWindow();
  auto* dialog = new QAXFrmDialog(main, "Panel", 0x1001c00);
  EXPECT_EQ(dialog->GetVisibility(), QAXDlgHide);
  // A hidden dialog cannot be pressed; the same dialog answers once it is shown.
  EXPECT_EQ(QAXDlgDriver::PressOK("MainWindow/Panel"), E_FAIL);
  dialog->SetVisibility(QAXDlgShow);
  EXPECT_EQ(QAXDlgDriver::PressCancel("MainWindow/Panel"), S_OK);
  // The request only marks the dialog. Flush carries it out, and the path leads nowhere
  // afterwards.
  dialog->RequestDelayedDestruction();
  QAXDlgDriver::Flush();
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow/Panel"), nullptr);
}

// Counts the command-end events of the current layout.
class CommandEnds : public QAXEventSubscriber {
public:
  // Subscribes at once, so a frame must already be running when one is made.
  CommandEnds() {
    AddCallback(QAXFrmLayout::GetCurrentLayout()->GetCallbackManager(), QAXFRM_CURRENT_COMMAND_END,
                static_cast<QAXSubscriberMethod>(&CommandEnds::OnEnd));
  }
  int count = 0;

protected:
  ~CommandEnds() override = default;

private:
  void OnEnd(QAXEventPublisher*, QAXNotification*, void*, QAXCallbackId) { ++count; }
};

TEST_F(QAXFrmWindowTest, UserActionsEndWithTheCommandEndAndWaitForTheTransactionLock) {
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(document);
  // The press is checked against this editor's lock, so the editor is made current and is also
  // given to the window.
  editor->Activate();
  auto* window = new QAXFrmWindow("Window", editor);
  _layout->AddWindow(window);
  new QAXDlgPushButton(window, "Button", 0);
  auto* ends = new CommandEnds;
  EXPECT_EQ(QAXDlgDriver::Press("Window/Button"), S_OK);
  // One completed press publishes one command end.
  EXPECT_EQ(ends->count, 1);
  editor->GetNoEngine()->LockTransactions(1);
  // While the lock is held the press fails and no command end is published, so the count stays at
  // 1.
  EXPECT_EQ(QAXDlgDriver::Press("Window/Button"), E_FAIL);
  EXPECT_EQ(ends->count, 1);
  editor->GetNoEngine()->UnlockTransactions();
  // The unlock brings the lock count back to zero, and the same button works again.
  EXPECT_EQ(QAXDlgDriver::Press("Window/Button"), S_OK);
  // A button that does not exist fails too and publishes nothing: the total of 2 comes from the
  // two presses that worked.
  EXPECT_EQ(QAXDlgDriver::Press("Window/NoSuchButton"), E_FAIL);
  EXPECT_EQ(ends->count, 2);
  ends->Release();
}

} // namespace
