// What the frame offers the knowledge tools and long operations: the current editor's context
// and its root publisher, the busy cursor, the application's document window, and what a
// window records of its viewers.
#include <gtest/gtest.h>

#include "QAXApplicationFrame.h"
#include "QAXBusyCursor.h"
#include "QAXDialog.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXEditorContext.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXFrmWindow.h"
#include "QAXIParmPublisher.h"
#include "QAXSession.h"

namespace {

// Checks services of a frame started without a main window. The editor context follows the current
// editor: it appears on Activate and is gone after Close. The busy cursor, the document window and
// a window's record of viewers are checked apart from any editor. The fixture starts and stops the
// frame around each test, so no current editor carries over.
class QAXEditorContextTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
  }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }
};

TEST_F(QAXEditorContextTest, ThereIsAContextOnlyWhileAnEditorIsCurrent) {
  EXPECT_EQ(QAXEditorContext::GetCurrent(), nullptr);
  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  // A document with unsaved work makes Close fail, so the flag is cleared for the S_OK expected at
  // the end.
  part->SetDirty(0);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(part);
  editor->Activate();
  QAXEditorContext* context = QAXEditorContext::GetCurrent();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->GetEditor(), editor);
  // A part publishes its parameters from its part feature, whose container makes them.
  QAXIParmPublisher* root = context->GetRoot();
  ASSERT_TRUE(root);
  EXPECT_TRUE(!!root->GetContainer());
  // GetRoot hands its caller a reference to give back.
  root->Release();
  ASSERT_EQ(editor->Close(), S_OK);
  EXPECT_EQ(QAXEditorContext::GetCurrent(), nullptr);
}

TEST_F(QAXEditorContextTest, TheBusyCursorIsShownWhileOneLives) {
  QAXBusyCursor::ResetCountForTests();
  EXPECT_EQ(QAXBusyCursor::IsBusy(), 0);
  {
    QAXBusyCursor outer;
    QAXBusyCursor inner;
    // IsBusy is a yes or no, not a depth: two living cursors still give 1.
    EXPECT_EQ(QAXBusyCursor::IsBusy(), 1);
  }
  EXPECT_EQ(QAXBusyCursor::IsBusy(), 0);
  // The shown count adds up every cursor made since the reset, so it stays 2 after both are gone.
  EXPECT_EQ(QAXBusyCursor::GetShownCount(), 2);
}

TEST_F(QAXEditorContextTest, TheDocumentWindowIsThereWithOrWithoutAMainWindow) {
  QAXDialog* window = QAXApplicationFrame::GetFrame()->GetDocumentWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetName(), "DocumentWindow");
  EXPECT_EQ(window->GetVisibility(), QAXDlgShow);
  EXPECT_EQ(QAXApplicationFrame::GetFrame()->GetMainWindow(), nullptr);
}

TEST_F(QAXEditorContextTest, AWindowRecordsItsViewerAndTheViewersMadeUnselectable) {
  auto* window = new QAXFrmWindow("Window", nullptr);
  QAXFrmLayout::GetCurrentLayout()->AddWindow(window);
  EXPECT_EQ(window->GetViewer(), nullptr);
  EXPECT_TRUE(window->IsAKindOf("QAXFrmWindow"));
  EXPECT_STREQ(QAXFrmWindow::MetaObject()->GetClassName(), "QAXFrmWindow");
  // Even a null viewer is recorded, which gives the one entry.
  window->UnsetViewerSelectable(nullptr);
  EXPECT_EQ(window->GetUnselectableViewers().size(), 1u);
}

} // namespace
