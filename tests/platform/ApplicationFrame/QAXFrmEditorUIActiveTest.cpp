// An editor's UI-active path: kept as a copy, handed out as a new path, and announced on the
// current layout when the objects it holds change.
#include <gtest/gtest.h>

#include "QAXApplicationFrame.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXEventSubscriber.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXObject.h"
#include "QAXPathElement.h"
#include "QAXSession.h"

namespace {

// Counts how often the current layout announces a change of an editor's UI-active path. The
// fixture attaches the counter after the frame has started, since the layout it listens to comes
// with the frame. Setting a path goes through the editor, which compares it with the one it keeps
// and publishes only a real change.
class ChangeCounter : public QAXEventSubscriber {
public:
  int count = 0;
  void Listen() {
    AddCallback(QAXFrmLayout::GetCurrentLayout()->GetCallbackManager(),
                QAXFrmEditor::UIACTIVEOBJECT_CHANGED,
                static_cast<QAXSubscriberMethod>(&ChangeCounter::OnChange));
  }

protected:
  ~ChangeCounter() override = default;

private:
  void OnChange(QAXEventPublisher*, QAXNotification*, void*, QAXCallbackId) { ++count; }
};

class QAXFrmEditorUIActiveTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
    _editor = new QAXFrmObjectEditor(document); // the frame owns it
    _counter = new ChangeCounter;
    _counter->Listen();
  }
  void TearDown() override {
    // The counter lets go before the frame and its layout are stopped.
    _counter->Release();
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }

  QAXFrmEditor* _editor = nullptr;
  ChangeCounter* _counter = nullptr;
};

TEST_F(QAXFrmEditorUIActiveTest, ThePathIsKeptAsACopyAndAnnouncedWhenItsObjectsChange) {
  EXPECT_EQ(_editor->GetUIActiveObject(), nullptr);
  QAXBaseUnknown* root = new QAXObject("TestRoot");
  QAXBaseUnknown* leaf = new QAXObject("TestLeaf");
  {
    QAXPathElement path(root);
    path.AddChildElement(leaf);
    _editor->SetUIActiveObject(&path);
    path.AddChildElement(root); // the editor's copy does not follow
    EXPECT_EQ(_counter->count, 1);

    // A different path object with the same elements is no change, so the count stays at 1.
    QAXPathElement same(root);
    same.AddChildElement(leaf);
    _editor->SetUIActiveObject(&same);
    EXPECT_EQ(_counter->count, 1);
  }
  // The paths given to the editor are destroyed by now, so this reads its own copy. The caller
  // releases the path it gets.
  QAXPathElement* active = _editor->GetUIActiveObject();
  ASSERT_TRUE(active);
  ASSERT_EQ(active->GetSize(), 2);
  // Path elements are numbered from 1. A size of 2 shows that the root added later never reached
  // the copy.
  EXPECT_EQ((*active)[1], root);
  EXPECT_EQ((*active)[2], leaf);
  active->Release();

  QAXPathElement empty;
  // An empty path clears the object just as null does. The second clearing changes nothing, so the
  // count goes from 1 to 2 and not to 3.
  _editor->SetUIActiveObject(&empty);
  EXPECT_EQ(_editor->GetUIActiveObject(), nullptr);
  _editor->SetUIActiveObject(nullptr);
  EXPECT_EQ(_counter->count, 2);
  root->Release();
  leaf->Release();
}

} // namespace
