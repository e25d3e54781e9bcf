// The multi-message panel switch: it reaches the delayed-message command only through the current
// editor's root publisher and that publisher's parameter factory.
#include <gtest/gtest.h>

#include "KelvoryLibraryCalls.h"
#include "QAXApplicationFrame.h"
#include "QAXDelayedMsgCmd.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFepRelationFeatureFactory.h"
#include "QAXFrmObjectEditor.h"
#include "QAXSession.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;

using SwitchFn = HRESULT(int);

// Fixture that needs three things in order: the loaded library, a started application frame, and
// the switch looked up by its exported name.
class MultiMsgPanelTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    // The mangled name encodes only the name and the int parameter, not the return type, so
    // nothing checks that HRESULT in SwitchFn matches the library.
    _switch = LibraryFunction<SwitchFn>("_Z22SetNoMultiMsgPanelModei");
    ASSERT_TRUE(_switch);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the frame stops while the session and the library are still there.
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }
  // The process-wide command (any factory answers the same one).
  static QAXDelayedMsgCmd* Command() {
    // Only the address of this int is used, as a non-null factory argument; there is no object
    // behind it to call.
    static int anything;
    return QAXFepRelationFeatureFactory::GetDelayedMsgCmd(
        reinterpret_cast<QAXBaseUnknown*>(&anything));
  }
  // A document of that type made current in an editor.
  static QAXFrmEditor* EditorOn(const char* iType) {
    QAXDocument* document = nullptr;
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and this method
    // returns a pointer. A failure comes back as null, which callers check.
    EXPECT_EQ(QAXDocumentServices::New(iType, document), S_OK);
    if (!document)
      return nullptr;
    document->SetDirty(0);
    QAXFrmEditor* editor = new QAXFrmObjectEditor(document);
    editor->Activate();
    return editor;
  }
  SwitchFn* _switch = nullptr;
};

TEST_F(MultiMsgPanelTest, WithoutACurrentEditorNothingChanges) {
  // The command outlives a single test, so the mode is put to a known 0 first; otherwise a
  // leftover 1 would hide whether the switch wrote anything.
  Command()->SetNoMultiMsgPanelMode(0);
  EXPECT_EQ(_switch(1), E_FAIL);
  EXPECT_EQ(Command()->GetNoMultiMsgPanelMode(), 0);
}

TEST_F(MultiMsgPanelTest, AnEditorWhoseRootPublisherHasAFactorySwitchesThePanel) {
  Command()->SetNoMultiMsgPanelMode(0);
  ASSERT_TRUE(EditorOn("QAXPart"));
  EXPECT_EQ(_switch(1), S_OK);
  EXPECT_EQ(Command()->GetNoMultiMsgPanelMode(), 1);
  EXPECT_EQ(_switch(0), S_OK);
  EXPECT_EQ(Command()->GetNoMultiMsgPanelMode(), 0);
}

TEST_F(MultiMsgPanelTest, ACatalogGivesNoParameterFactorySoNothingChanges) {
  Command()->SetNoMultiMsgPanelMode(0);
  // An editor is current here, unlike in the first test, so E_FAIL comes from the publisher's
  // side.
  ASSERT_TRUE(EditorOn("catalog"));
  EXPECT_EQ(_switch(1), E_FAIL);
  EXPECT_EQ(Command()->GetNoMultiMsgPanelMode(), 0);
}

} // namespace
