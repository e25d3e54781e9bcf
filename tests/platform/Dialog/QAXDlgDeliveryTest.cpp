// Delivery of notifications: at once for a user action, after the callback for a program change
// made inside one, then delayed destructions; refused actions; errors escaping a callback.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "QAXDlgDriver.h"
#include "QAXDlgNotify.h"
#include "QAXError.h"

namespace {

using namespace kelvory::test;

// One listener hears the same notification from Button and from List. Tests set onNote to choose
// what happens inside the callback, and read the senders' names from heard in order of delivery.
class QAXDlgDeliveryTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    _top = new ProbeDialog(nullptr, "Top");
    _button = new ProbeDialog(_top, "Button");
    _list = new ProbeDialog(_top, "List");
    _listener = new Listener;
    _listener->Listen(_button, _kind);
    _listener->Listen(_list, _kind);
  }
  // The listener goes before the dialogs it listens to, and the notification last, since both the
  // listening and the sending refer to it. The base class is torn down after everything this
  // fixture made.
  void TearDown() override {
    _listener->Release();
    _top->Release();
    _kind->Release();
    DialogTest::TearDown();
  }

  // GoogleTest builds a new fixture object for each test, so each test gets its own notification,
  // released in TearDown.
  NoteNotification* _kind = new NoteNotification;
  QAXDialog* _top = nullptr;
  QAXDialog* _button = nullptr;
  QAXDialog* _list = nullptr;
  Listener* _listener = nullptr;
};

// Queue called during a callback only stores the change; the two entries in order prove that List
// hears it after Button's callback has ended.
TEST_F(QAXDlgDeliveryTest, AChangeQueuedInACallbackIsDeliveredAfterIt) {
  std::vector<std::string> order;
  _listener->onNote = [&](QAXCommand* iSender) {
    if (iSender == _button) {
      QAXDlgDelivery::Queue(_list, _kind);
      EXPECT_EQ(QAXDlgDelivery::GetQueuedCount(), 1);
      order.push_back("button callback ends");
    } else {
      order.push_back("list delivered");
    }
  };
  // Act runs the given function on the dialog found by path. By the time it returns, the queue is
  // empty, so the checks need no separate flush.
  EXPECT_EQ(QAXDlgDriver::Act("Top/Button", [&](QAXDialog* d) { QAXDlgDelivery::Send(d, _kind); }),
            S_OK);
  EXPECT_EQ(order, (std::vector<std::string>{"button callback ends", "list delivered"}));
  EXPECT_EQ(QAXDlgDelivery::GetQueuedCount(), 0);
}

// With no callback running there is nothing to wait for, so Queue delivers before it returns and
// leaves no delivery in progress.
TEST_F(QAXDlgDeliveryTest, OutsideAnyCallbackAQueuedChangeIsDeliveredAtOnce) {
  QAXDlgDelivery::Queue(_list, _kind);
  EXPECT_EQ(_listener->heard, std::vector<std::string>{"List"});
  EXPECT_EQ(QAXDlgDelivery::IsDelivering(), 0);
}

TEST_F(QAXDlgDeliveryTest, DelayedDestructionsRunAfterTheQueueAndDropWhatTheGoneQueued) {
  _listener->onNote = [&](QAXCommand* iSender) {
    // List's own delivery enters this function too; without the return it would queue and request
    // destruction again.
    if (iSender != _button)
      return;
    QAXDlgDelivery::Queue(_list, _kind);
    // List has a change waiting when its destruction is requested. It is still heard, which shows
    // that the queue is emptied before destructions run.
    _list->RequestDelayedDestruction();
    // Destroyed before the callback returns: what it queued goes with it.
    auto* doomed = new ProbeDialog(nullptr, "Doomed");
    QAXDlgDelivery::Queue(doomed, _kind);
    doomed->Release();
    // Two changes were queued, for List and Doomed; releasing Doomed removed its own, so no
    // delivery is left with a destroyed sender.
    EXPECT_EQ(QAXDlgDelivery::GetQueuedCount(), 1);
  };
  ASSERT_EQ(QAXDlgDriver::Act("Top/Button", [&](QAXDialog* d) { QAXDlgDelivery::Send(d, _kind); }),
            S_OK);
  EXPECT_EQ(_listener->heard, (std::vector<std::string>{"Button", "List"}));
  EXPECT_EQ(_top->FindChild("List"), nullptr);
  // The delayed destruction has already run, so the pointer is cleared to keep it from being used
  // again.
  _list = nullptr;
}

// Refusal means E_FAIL and a function that is never called, whether the path finds nothing or the
// dialog cannot be reached.
TEST_F(QAXDlgDeliveryTest, AnActionOnAnUnreachableDialogIsRefusedAndChangesNothing) {
  struct Row {
    const char* what;
    const char* path;
    int topVisibility, visibility, sensitivity;
  };
  const Row rows[] = {
      {"no such dialog", "Top/None", QAXDlgShow, QAXDlgShow, QAXDlgSensitive},
      {"hidden itself", "Top/Button", QAXDlgShow, QAXDlgHide, QAXDlgSensitive},
      {"hidden top", "Top/Button", QAXDlgHide, QAXDlgShow, QAXDlgSensitive},
      {"insensitive", "Top/Button", QAXDlgShow, QAXDlgShow, QAXDlgInsensitive},
  };
  for (const Row& row : rows) {
    // All three states are set for each row, so nothing carries over from the row before.
    _top->SetVisibility(row.topVisibility);
    _button->SetVisibility(row.visibility);
    _button->SetSensitivity(row.sensitivity);
    bool ran = false;
    EXPECT_EQ(QAXDlgDriver::Act(row.path, [&](QAXDialog*) { ran = true; }), E_FAIL) << row.what;
    EXPECT_FALSE(ran) << row.what;
  }
}

TEST_F(QAXDlgDeliveryTest, AnErrorEscapingACallbackIsShownUnderTheMainWindow) {
  WriteCatalog("DeliveryMsg", "Refused = \"Not here: /p1\";\n");
  // The error box needs a dialog of this name as its father; the second half of the test releases
  // it to show the other case.
  auto* main = new ProbeDialog(nullptr, "MainWindow");
  _listener->onNote = [](QAXCommand*) {
    auto* error = new QAXError("Refused", "DeliveryMsg");
    const QAXUnicodeString where = "the list";
    // Parameter 1 takes the place of /p1, turning "Not here: /p1" into "Not here: the list".
    error->SetNLSParameters(1, &where);
    // The error leaves the callback and is caught by the delivery, which records its text and
    // shows the box; the caller of Act sees only E_FAIL.
    QAXThrow(error);
  };
  EXPECT_EQ(QAXDlgDriver::Act("Top/List", [&](QAXDialog* d) { QAXDlgDelivery::Send(d, _kind); }),
            E_FAIL);
  ASSERT_EQ(QAXDlgDelivery::GetCaughtErrors().size(), 1u);
  EXPECT_EQ(QAXDlgDelivery::GetCaughtErrors()[0].ToUTF8(), "Not here: the list");
  ASSERT_EQ(QAXDlgDriver::MessageBoxes().size(), 1u);
  const QAXMessageBoxLog::Entry& box = QAXDlgDriver::MessageBoxes()[0];
  EXPECT_EQ(box.text.ToUTF8(), "Not here: the list");
  EXPECT_EQ(box.style, QAXDlgNfyError);
  EXPECT_EQ(box.father, main);
  // The box went with the action's delayed destructions.
  EXPECT_TRUE(main->GetChildren().empty());
  main->Release();

  // Without a main window the error is still recorded, and nothing is shown.
  EXPECT_EQ(QAXDlgDriver::Act("Top/List", [&](QAXDialog* d) { QAXDlgDelivery::Send(d, _kind); }),
            E_FAIL);
  // The second error is added to the first, while the count of boxes stays at 1.
  EXPECT_EQ(QAXDlgDelivery::GetCaughtErrors().size(), 2u);
  EXPECT_EQ(QAXDlgDriver::MessageBoxes().size(), 1u);
}

} // namespace
