/*
 * Checks how commands deliver notifications to registered callbacks, pass unhandled ones up the
 * chain of fathers, and end their lives together with the commands they own. The test command
 * writes each delivery and each destruction to a shared log and keeps a shared count of live
 * commands, so a test compares the log for order and the count for leaks. Both are reset before
 * each test. Commands and notifications are reference counted and made with new, so a test
 * releases the ones it made without an owner and leaves the owned ones to their owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QAXCommand.h"
#include "QAXNotification.h"

namespace {

// A delivery reads receiver<-sender:class, with :data added when there is any, and a destruction
// reads ~name.
std::vector<std::string> gLog;
int gAlive = 0;

class SelectNotification : public QAXNotification {
public:
  const char* IsA() const override { return "SelectNotification"; }
};
class ActivateNotification : public QAXNotification {
public:
  const char* IsA() const override { return "ActivateNotification"; }
};

class Cmd : public QAXCommand {
public:
  Cmd(QAXCommand* iFather, const char* iName) : QAXCommand(iFather, iName) { ++gAlive; }
  // The data pointer is read as a C string, so a registration with this method must pass null or a
  // terminated char array that outlives the delivery.
  void OnNote(QAXCommand* iSender, QAXNotification* iNote, void* iData) {
    gLog.push_back(std::string(GetName()) + "<-" + std::string(iSender->GetName()) + ":" +
                   iNote->IsA() + (iData ? std::string(":") + (const char*)iData : ""));
    if (onNote)
      onNote();
  }
  std::function<void()> onNote;

protected:
  // Protected, so commands end through Release or their owner and cannot be made on the stack.
  ~Cmd() override {
    --gAlive;
    gLog.push_back("~" + std::string(GetName()));
  }
};

// The cast turns a Cmd member pointer into one of the base class, which is valid only when the
// receiver really is a Cmd.
auto On = static_cast<QAXCommandMethod>(&Cmd::OnNote);

class CommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    gLog.clear();
    gAlive = 0;
  }
  void TearDown() override {
    sel->Release();
    act->Release();
    // Empties the queue of delayed destructions, which is reached through static calls and would
    // otherwise carry over into the next test.
    QAXCommand::RunDelayedDestructions();
  }
  QAXNotification* sel = new SelectNotification;
  QAXNotification* act = new ActivateNotification;
};

} // namespace

TEST_F(CommandTest, CallbacksOnSenderAndKindInRegistrationOrder) {
  Cmd* root = new Cmd(nullptr, "window");
  Cmd* frame = new Cmd(root, "frame");
  Cmd* other = new Cmd(root, "other");
  char c1[] = "1";
  QAXCallbackId id = root->AddAnalyseNotificationCB(frame, sel, On, c1);
  EXPECT_NE(id, 0u);
  other->AddAnalyseNotificationCB(frame, sel, On);
  // Same sender, notification, method and data: the existing identifier comes back, and the log
  // below shows one delivery for it.
  EXPECT_EQ(root->AddAnalyseNotificationCB(frame, sel, On, c1), id); // adds nothing
  SelectNotification* anotherOfTheKind = new SelectNotification;
  frame->SendNotification(root, anotherOfTheKind); // matching is by class
  anotherOfTheKind->Release();
  EXPECT_EQ(gLog, (std::vector<std::string>{"window<-frame:SelectNotification:1",
                                            "other<-frame:SelectNotification"}));
  gLog.clear();
  // Takes away only root's registration; the one other holds on the same sender and kind still
  // answers.
  root->RemoveAnalyseNotificationCB(id);
  frame->SendNotification(root, sel);
  EXPECT_EQ(gLog, (std::vector<std::string>{"other<-frame:SelectNotification"}));
  gLog.clear();
  other->RemoveAnalyseNotificationCB(frame, sel);
  frame->SendNotification(root, sel);
  EXPECT_TRUE(gLog.empty());
  // Identifier 0 is the answer when the sender or the notification is missing.
  EXPECT_EQ(root->AddAnalyseNotificationCB(nullptr, sel, On), 0u);
  EXPECT_EQ(root->AddAnalyseNotificationCB(frame, nullptr, On), 0u);
  root->Release();
  EXPECT_EQ(gAlive, 0);
}

TEST_F(CommandTest, UnhandledNotificationsGoUpTheCommandFatherChain) {
  Cmd* window = new Cmd(nullptr, "window");
  Cmd* frame = new Cmd(window, "frame");
  Cmd* panel = new Cmd(window, "panel"); // owned by the window
  panel->SetFather(frame);               // but its notifications reach the frame
  Cmd* row = new Cmd(panel, "row");
  EXPECT_EQ(panel->GetOwner(), window);
  EXPECT_EQ(panel->GetFather(), frame);

  // The window listens to frame, not to row, so the log names frame as sender although row sent
  // the notification: each command on the way up sends it on as its own.
  window->AddAnalyseNotificationCB(frame, act, On);
  row->SendNotification(panel, act); // nobody on row, nobody on panel, then frame
  EXPECT_EQ(gLog, (std::vector<std::string>{"window<-frame:ActivateNotification"}));
  gLog.clear();
  row->SendNotification(panel, sel); // handled nowhere: dropped at the root
  EXPECT_TRUE(gLog.empty());
  frame->AddAnalyseNotificationCB(panel, sel, On);
  row->SendNotification(nullptr, sel); // the way up starts at the command father
  EXPECT_EQ(gLog, (std::vector<std::string>{"frame<-panel:SelectNotification"}));

  // The fathers now run row, panel, frame, window and back to row. Sent to row, the notification
  // climbs to frame, where the window's registration takes it once.
  window->SetFather(row); // a loop of fathers ends the way up
  gLog.clear();
  Cmd* lone = new Cmd(nullptr, "lone");
  lone->SendNotification(row, act);
  EXPECT_EQ(gLog, (std::vector<std::string>{"window<-frame:ActivateNotification"}));
  window->SetFather(nullptr);
  lone->Release();
  window->Release();
  EXPECT_EQ(gAlive, 0);
}

TEST_F(CommandTest, DestroyingACommandDestroysItsChildrenAndItsRegistrations) {
  Cmd* window = new Cmd(nullptr, "window");
  Cmd* frame = new Cmd(window, "frame");
  Cmd* leaf = new Cmd(frame, "leaf");
  Cmd* watcher = new Cmd(nullptr, "watcher");
  Cmd* adopted = new Cmd(nullptr, "adopted");
  // Gives adopted a father but no owner, so the end of frame clears its father and leaves it
  // alive.
  adopted->SetFather(frame);
  // The two registrations cover both roles: here the sender will be destroyed, in the next one the
  // receiver.
  watcher->AddAnalyseNotificationCB(leaf, sel, On);
  frame->AddAnalyseNotificationCB(watcher, sel, On);
  EXPECT_EQ(window->GetOwnedCommands().size(), 1u);
  window->Release();
  // The owner is logged first because the body of ~Cmd runs before the base class destructor,
  // where the owned commands go.
  EXPECT_EQ(gLog, (std::vector<std::string>{"~window", "~frame", "~leaf"}));
  EXPECT_EQ(adopted->GetFather(), nullptr);
  gLog.clear();
  watcher->SendNotification(nullptr, sel); // its receiver went
  EXPECT_TRUE(gLog.empty());
  watcher->Release();
  adopted->Release();
  EXPECT_EQ(gAlive, 0);
}

TEST_F(CommandTest, DelayedDestructionRunsWhenAskedAndOnce) {
  Cmd* window = new Cmd(nullptr, "window");
  Cmd* panel = new Cmd(window, "panel");
  Cmd* button = new Cmd(panel, "ok");
  window->AddAnalyseNotificationCB(button, act, On);
  button->onNote = nullptr;
  Cmd* self = static_cast<Cmd*>(window);
  self->onNote = [panel] {
    panel->RequestDelayedDestruction(); // inside its own callback
    panel->RequestDelayedDestruction();
  };
  button->SendNotification(panel, act);
  // Two requests for the same command leave one entry in the queue.
  EXPECT_EQ(QAXCommand::GetDelayedDestructionCount(), 1);
  EXPECT_EQ(gAlive, 3); // nothing goes before the queue runs
  QAXCommand::RunDelayedDestructions();
  EXPECT_EQ(QAXCommand::GetDelayedDestructionCount(), 0);
  // Only the window is left, since the button went with the panel that owns it.
  EXPECT_EQ(gAlive, 1);
  EXPECT_TRUE(window->GetOwnedCommands().empty());

  // A queued command destroyed with its owner is dropped from the queue.
  Cmd* a = new Cmd(window, "a");
  Cmd* b = new Cmd(a, "b");
  b->RequestDelayedDestruction();
  a->RequestDelayedDestruction();
  window->Release();
  EXPECT_EQ(QAXCommand::GetDelayedDestructionCount(), 0);
  EXPECT_EQ(gAlive, 0);

  // A command made without a father is released for its maker; another holder keeps it.
  Cmd* top = new Cmd(nullptr, "top");
  // There are now two references. The queue gives back the maker's one, so the command lives until
  // the Release below.
  top->AddRef();
  top->RequestDelayedDestruction();
  QAXCommand::RunDelayedDestructions();
  EXPECT_EQ(gAlive, 1);
  top->Release();
  EXPECT_EQ(gAlive, 0);
}

TEST_F(CommandTest, SendObjectAnswersTheCarriedObjectOfTheAskedKind) {
  struct Path : QAXBaseUnknown {
    const char* IsA() const override { return "QAXPathElement"; }
    int IsAKindOf(const char* n) const override {
      return std::string(n) == "QAXPathElement" || QAXBaseUnknown::IsAKindOf(n);
    }
  };
  Cmd* indicator = new Cmd(nullptr, "indicator");
  Path* path = new Path;
  sel->SetObject(path);
  // The notification keeps its own reference, so the path outlives this Release.
  path->Release();
  // The answer carries a reference for the caller, which has to be released. A kind that does not
  // match, or a notification without an object, gives null.
  QAXBaseUnknown* got = indicator->SendObject("QAXPathElement", sel);
  EXPECT_EQ(got, path);
  got->Release();
  EXPECT_EQ(indicator->SendObject("QAXOther", sel), nullptr);
  EXPECT_EQ(indicator->SendObject("QAXPathElement", act), nullptr);
  EXPECT_TRUE(indicator->IsAKindOf("QAXEventSubscriber"));
  sel->SetObject(nullptr);
  indicator->Release();
}
