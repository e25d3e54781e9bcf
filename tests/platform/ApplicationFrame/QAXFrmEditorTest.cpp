// The frame, its main window and its editors: who owns an editor, when the document reports open,
// and the events the current layout publishes for an editor.
#include <gtest/gtest.h>

#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgNotify.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXEventSubscriber.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXNotification.h"
#include "QAXSession.h"

namespace {

// Records the sender (the notification's object) of every event it hears.
class EventRecorder : public QAXEventSubscriber {
public:
  // Needs a running frame, since there is no current layout without one.
  void Listen(const char* iEvent) {
    AddCallback(QAXFrmLayout::GetCurrentLayout()->GetCallbackManager(), iEvent,
                static_cast<QAXSubscriberMethod>(&EventRecorder::OnEvent));
  }
  // Holds bare pointers without references: they serve to tell which object sent an event, not to
  // be used after it is gone.
  std::vector<QAXBaseUnknown*> senders;

protected:
  ~EventRecorder() override = default;

private:
  void OnEvent(QAXEventPublisher*, QAXNotification* iNotification, void*, QAXCallbackId) {
    // GetObject gives a reference, released below once the pointer is noted. An event without a
    // notification is recorded as null.
    QAXBaseUnknown* sender = iNotification ? iNotification->GetObject() : nullptr;
    senders.push_back(sender);
    if (sender)
      sender->Release();
  }
};

class QAXFrmEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
    ASSERT_EQ(QAXDocumentServices::New("Part", _document), S_OK);
  }
  void TearDown() override {
    // The frame goes first, with the editors it owns, and the session is reset after it.
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }

  QAXDocument* _document = nullptr;
};

TEST(QAXApplicationFrameTest, StartsOnceAndStops) {
  EXPECT_EQ(QAXApplicationFrame::GetFrame(), nullptr);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout(), nullptr);
  ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  ASSERT_NE(frame, nullptr);
  // A second Start answers S_FALSE and changes nothing: the frame is the same and its argument 1
  // is ignored, so the start mode below is still 0.
  EXPECT_EQ(QAXApplicationFrame::Start(1), S_FALSE);
  EXPECT_EQ(QAXApplicationFrame::GetFrame(), frame);
  EXPECT_EQ(frame->WasStartedWithMainWindow(), 0);
  EXPECT_NE(QAXFrmLayout::GetCurrentLayout(), nullptr);
  // Started without a main window: none.
  EXPECT_EQ(frame->GetMainWindow(), nullptr);
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow"), nullptr);
  QAXApplicationFrame::Stop();
  EXPECT_EQ(QAXApplicationFrame::GetFrame(), nullptr);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout(), nullptr);
  // Stop may be called with no frame running; tests that stop the frame themselves rely on this,
  // because TearDown stops it again.
  QAXApplicationFrame::Stop();
}

TEST(QAXApplicationFrameTest, TheMainWindowIsATopDialogThatGoesWithTheFrame) {
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  QAXDialog* main = QAXApplicationFrame::GetFrame()->GetMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetName(), "MainWindow");
  EXPECT_EQ(main->GetFather(), nullptr);
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow"), main);
  // A box shown and left to delayed destruction goes with the main window.
  auto* box = new QAXDlgNotify(main, "ErrorMessage", QAXDlgNfyError);
  box->DisplayBlocked("text", "title");
  box->RequestDelayedDestruction();
  // The count covers the whole process, so the check compares with the number waiting now instead
  // of expecting zero after the stop.
  const int waiting = QAXCommand::GetDelayedDestructionCount();
  QAXApplicationFrame::Stop();
  EXPECT_EQ(QAXCommand::GetDelayedDestructionCount(), waiting - 1);
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow"), nullptr);
  EXPECT_TRUE(QAXDialog::GetTopDialogs().empty());
  QAXMessageBoxLog::Clear();
}

TEST_F(QAXFrmEditorTest, TheFrameOwnsAnEditorUntilItCloses) {
  EventRecorder* recorder = new EventRecorder;
  // The recorder must listen before the editor closes, as it hears only what is published
  // afterwards.
  recorder->Listen(EDITOR_CLOSE_ENDED);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_document);
  EXPECT_EQ(editor->GetDocument(), _document);
  EXPECT_TRUE(editor->IsAKindOf("QAXFrmEditor"));
  // Making the editor is enough to open the document; no Activate is needed.
  EXPECT_EQ(_document->IsOpen(), 1);
  ASSERT_EQ(QAXApplicationFrame::GetFrame()->GetEditors().size(), 1u);
  EXPECT_EQ(QAXApplicationFrame::GetFrame()->GetEditors()[0], editor);

  editor->AddRef(); // to look at it after the frame let it go
  EXPECT_EQ(editor->Close(), S_OK);
  EXPECT_EQ(editor->IsClosed(), 1);
  EXPECT_EQ(_document->IsOpen(), 0);
  EXPECT_TRUE(QAXApplicationFrame::GetFrame()->GetEditors().empty());
  ASSERT_EQ(recorder->senders.size(), 1u);
  EXPECT_EQ(recorder->senders[0], editor);
  // Closing again answers S_FALSE and publishes nothing, so the recorder still has one sender.
  EXPECT_EQ(editor->Close(), S_FALSE);
  EXPECT_EQ(recorder->senders.size(), 1u);
  // Zero shows that the reference added above was the last one: the frame gave up its own on
  // Close.
  EXPECT_EQ(editor->Release(), 0u);
  recorder->Release();
}

TEST_F(QAXFrmEditorTest, UnsavedWorkKeepsTheEditorOpenUntilTheFrameStops) {
  EventRecorder* recorder = new EventRecorder;
  recorder->Listen(EDITOR_CLOSE_ENDED);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_document);
  _document->SetDirty(1);
  // A refused Close has no side effects: the editor stays, the document stays open and no event
  // goes out.
  EXPECT_EQ(editor->Close(), E_FAIL);
  EXPECT_EQ(editor->IsClosed(), 0);
  EXPECT_EQ(_document->IsOpen(), 1);
  EXPECT_TRUE(recorder->senders.empty());
  // Stopping the frame shuts it all the same, and says so.
  recorder->AddRef();
  QAXApplicationFrame::Stop();
  // The single sender comes from the stop, since the refused Close recorded none.
  EXPECT_EQ(recorder->senders.size(), 1u);
  EXPECT_EQ(_document->IsOpen(), 0);
  // Two releases match the two references, the one from new and the one added before the stop.
  recorder->Release();
  recorder->Release();
}

TEST_F(QAXFrmEditorTest, TheCurrentEditorIsAnnouncedWhenItChanges) {
  EventRecorder* recorder = new EventRecorder;
  recorder->Listen(EDITOR_ACTIVATED);
  QAXFrmEditor* first = new QAXFrmObjectEditor(_document);
  QAXFrmEditor* second = new QAXFrmObjectEditor(_document);
  // Two editors on one document still give 1: IsOpen tells whether there is an editor, not how
  // many.
  EXPECT_EQ(_document->IsOpen(), 1);
  // A new editor does not become current by itself.
  EXPECT_EQ(QAXFrmEditor::GetCurrentEditor(), nullptr);
  first->Activate();
  // Activating the editor that is already current announces nothing, so the three calls here give
  // two events, first and then second.
  first->Activate();
  QAXFrmEditor::SetCurrentEditor(second);
  EXPECT_EQ(QAXFrmEditor::GetCurrentEditor(), second);
  ASSERT_EQ(recorder->senders.size(), 2u);
  EXPECT_EQ(recorder->senders[0], first);
  EXPECT_EQ(recorder->senders[1], second);
  EXPECT_EQ(second->Close(), S_OK);
  // Closing the current editor leaves none current; the first editor is not put back in its place.
  EXPECT_EQ(QAXFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(_document->IsOpen(), 1); // the first editor still lives
  EXPECT_EQ(first->Close(), S_OK);
  EXPECT_EQ(_document->IsOpen(), 0);
  recorder->Release();
}

TEST_F(QAXFrmEditorTest, AnEditorKeepsItsDropSourceTargetAndDefaultCommand) {
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_document);
  EXPECT_EQ(editor->GetDropSource(), nullptr);
  EXPECT_EQ(editor->GetDropTarget(), nullptr);
  EXPECT_EQ(editor->GetDefaultCommand(), "");
  // The editor takes over the object it is given, so nothing here frees it.
  editor->SetDropSource(new QAXCCPDropSource(editor));
  editor->SetDropTarget(new QAXCCPDropTarget(editor));
  editor->SetDefaultCommand("SelectHeader");
  ASSERT_NE(editor->GetDropSource(), nullptr);
  ASSERT_NE(editor->GetDropTarget(), nullptr);
  EXPECT_EQ(editor->GetDropSource()->GetEditor(), editor);
  EXPECT_EQ(editor->GetDropTarget()->GetEditor(), editor);
  EXPECT_EQ(editor->GetDefaultCommand(), "SelectHeader");
  // A new one replaces (and frees) the old.
  QAXCCPDropSource* replacement = new QAXCCPDropSource(editor);
  editor->SetDropSource(replacement);
  EXPECT_EQ(editor->GetDropSource(), replacement);
}

TEST(QAXFrmEditorWithoutFrameTest, TheCreatorKeepsAnEditorMadeWithoutAFrame) {
  QAXSession::ResetForTests();
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
  // With no frame to own it, the editor belongs to the code that made it. Close shuts it and the
  // document but leaves that reference, so the Release below returns 0.
  QAXFrmEditor* editor = new QAXFrmObjectEditor(document);
  EXPECT_EQ(document->IsOpen(), 1);
  EXPECT_EQ(editor->Close(), S_OK);
  EXPECT_EQ(document->IsOpen(), 0);
  EXPECT_EQ(editor->Release(), 0u);
  QAXSession::ResetForTests();
}

} // namespace

TEST_F(QAXFrmEditorTest, EveryEditorKeepsATransactionLockUnlessATestDropsIt) {
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_document);
  ASSERT_NE(editor->GetNoEngine(), nullptr);
  EXPECT_EQ(editor->GetNoEngine()->IsLocked(), 0);
  // From here the editor has no engine, so callers must be ready for null; Close still succeeds
  // without one.
  editor->DropNoEngineForTests();
  EXPECT_EQ(editor->GetNoEngine(), nullptr);
  EXPECT_EQ(editor->Close(), S_OK);
}
