// The editor of a catalog document, asked for through QAXIEditor as the host asks: one editor per
// document until that editor reports that it has closed.
#include <gtest/gtest.h>

#include "KelvoryLibraryCalls.h"
#include "QAXApplicationFrame.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmEditor.h"
#include "QAXIEditor.h"
#include "QAXSession.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::QueryByName;

class CatalogDocEditorTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    // The session is reset on both sides of each test, so no document from one test is still there
    // in the next. The frame starts after the reset and stops before the next one, which keeps the
    // documents in place while it lets go of its editors.
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  QAXDocument* NewCatalog() {
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
    // Initialisation made its containers; closing an editor wants a document without changes.
    if (document)
      document->SetDirty(0);
    return document;
  }
  // The editor the document's QAXIEditor gives, asked for anew each time.
  QAXFrmEditor* EditorOf(QAXDocument* iDocument) {
    QAXIEditor* editing = QueryByName<QAXIEditor>(iDocument, "QAXIEditor");
    EXPECT_NE(editing, nullptr);
    if (!editing)
      return nullptr;
    // The editor comes without a reference for the caller, so callers don't release it. Only the
    // interface used to ask for it is given back.
    QAXFrmEditor* editor = editing->GetEditor();
    editing->Release();
    return editor;
  }
};

TEST_F(CatalogDocEditorTest, TheFirstRequestMakesAnObjectEditorReadyForTheCatalog) {
  QAXDocument* document = NewCatalog();
  QAXFrmEditor* editor = EditorOf(document);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsAKindOf("QAXFrmObjectEditor"));
  EXPECT_EQ(editor->GetDocument(), document);
  EXPECT_EQ(document->IsOpen(), 1);
  EXPECT_EQ(editor->GetDefaultCommand(), "SelectHeader");
  // Both ends of drag and drop must exist before they are asked for their editor, and each has to
  // point back to this one.
  ASSERT_NE(editor->GetDropSource(), nullptr);
  ASSERT_NE(editor->GetDropTarget(), nullptr);
  EXPECT_EQ(editor->GetDropSource()->GetEditor(), editor);
  EXPECT_EQ(editor->GetDropTarget()->GetEditor(), editor);
  // The frame owns it; the requester got no reference.
  ASSERT_EQ(QAXApplicationFrame::GetFrame()->GetEditors().size(), 1u);
  EXPECT_EQ(kelvory::test::RefCount(editor), 1u);
}

TEST_F(CatalogDocEditorTest, TheSameEditorIsAnsweredUntilItReportsClosing) {
  QAXDocument* document = NewCatalog();
  QAXFrmEditor* first = EditorOf(document);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(EditorOf(document), first);
  EXPECT_EQ(EditorOf(document), first);
  EXPECT_EQ(QAXApplicationFrame::GetFrame()->GetEditors().size(), 1u);

  first->AddRef(); // keeps its address from being reused by the next editor
  // Kept only to compare addresses with those of the second editor; nothing is called through them
  // after the close.
  QAXCCPDropSource* firstSource = first->GetDropSource();
  QAXCCPDropTarget* firstTarget = first->GetDropTarget();
  EXPECT_EQ(first->Close(), S_OK);
  EXPECT_EQ(document->IsOpen(), 0);

  // The same request that returned the first editor now has to make another: the close was
  // reported, so the document let go of the old one and counts as not open until this call.
  QAXFrmEditor* second = EditorOf(document);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->IsClosed(), 0);
  EXPECT_EQ(document->IsOpen(), 1);
  EXPECT_NE(second->GetDropSource(), firstSource);
  EXPECT_NE(second->GetDropTarget(), firstTarget);
  EXPECT_EQ(second->GetDropSource()->GetEditor(), second);
  EXPECT_EQ(second->GetDefaultCommand(), "SelectHeader");
  EXPECT_EQ(EditorOf(document), second);
  first->Release();
}

TEST_F(CatalogDocEditorTest, AnotherEditorClosingIsNotThisDocumentsConcern) {
  QAXDocument* mine = NewCatalog();
  QAXDocument* other = NewCatalog();
  QAXFrmEditor* kept = EditorOf(mine);
  QAXFrmEditor* closed = EditorOf(other);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(closed, nullptr);
  EXPECT_NE(kept, closed);
  // Two editors were open, one per document. Closing the other's must reduce the frame's list to
  // one and leave this document's answer unchanged.
  EXPECT_EQ(closed->Close(), S_OK);
  EXPECT_EQ(EditorOf(mine), kept);
  EXPECT_EQ(QAXApplicationFrame::GetFrame()->GetEditors().size(), 1u);
}

TEST_F(CatalogDocEditorTest, AnEditorThatRefusesToCloseStaysTheDocumentsEditor) {
  QAXDocument* document = NewCatalog();
  QAXFrmEditor* editor = EditorOf(document);
  ASSERT_NE(editor, nullptr);
  // Unsaved changes make Close fail. The document may forget its editor only on a completed close,
  // so the next request must give the same one.
  document->SetDirty(1);
  EXPECT_EQ(editor->Close(), E_FAIL);
  EXPECT_EQ(EditorOf(document), editor);
}

TEST_F(CatalogDocEditorTest, TheFrameStoppingMakesTheDocumentForgetItsEditor) {
  QAXDocument* document = NewCatalog();
  ASSERT_NE(EditorOf(document), nullptr);
  // Stopped in mid-test, without any Close call from the test: the document must notice that its
  // editor went away with the frame.
  QAXApplicationFrame::Stop();
  EXPECT_EQ(document->IsOpen(), 0);
  // Without a frame nothing would own an editor: none is made.
  EXPECT_EQ(EditorOf(document), nullptr);
  EXPECT_EQ(document->IsOpen(), 0);
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  // The document was not made anew, so this shows it can get an editor again once a frame runs.
  // The pointer is not compared with the earlier one, whose address may have been reused.
  QAXFrmEditor* again = EditorOf(document);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->IsClosed(), 0);
}

} // namespace
