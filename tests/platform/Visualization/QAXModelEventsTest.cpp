#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QAXCreate.h"
#include "QAXDelete.h"
#include "QAXExtIModelEvents.h"
#include "QAXModelEventLog.h"
#include "QAXModify.h"
#include "VisuTestModelEvents.h"

using kelvory::test::EventsOf;
using kelvory::test::EventWatcher;
using kelvory::test::NewEvented;
using kelvory::test::NewPlain;
using Log = std::vector<std::string>;

namespace {

// A few evented objects with their model events and one watcher each, named "a", "b", ...
class ModelEvents : public ::testing::Test {
protected:
  void Make(int iCount) {
    for (int i = 0; i < iCount; ++i) {
      objects.push_back(NewEvented());
      events.push_back(EventsOf(objects.back()));
      ASSERT_TRUE(events.back());
      watchers.push_back(new EventWatcher(std::string(1, char('a' + i)), log));
      watchers.back()->Watch(events.back());
    }
    QAXModelEventLog::Clear();
  }
  void TearDown() override {
    for (auto* w : watchers)
      w->Release();
    for (auto* e : events)
      e->Release();
    for (auto* o : objects)
      o->Release();
    QAXModelEventLog::Clear();
  }
  // Dispatches a modify event about object i through object i's model events.
  void ModifyThrough(int i) {
    auto* n = new QAXModify(objects[i], IID_QAXBaseUnknown, 1);
    EXPECT_EQ(S_OK, events[i]->Dispatch(*n));
    n->Release();
  }

  std::vector<QAXBaseUnknown*> objects;
  std::vector<QAXIModelEvents*> events;
  std::vector<EventWatcher*> watchers;
  Log log;
};

TEST_F(ModelEvents, DispatchPublishesOnTheObjectsDispatcherAndIsRecorded) {
  Make(1);
  QAXNotificationDispatcher* d = events[0]->GetDispatcher();
  ASSERT_TRUE(d);
  EXPECT_EQ(d, events[0]->GetDispatcher());
  EXPECT_EQ(objects[0], d->GetObject());
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify"}), log);
  ASSERT_EQ(1u, QAXModelEventLog::GetEntries().size());
  const QAXModelEventLog::Entry& e = QAXModelEventLog::GetEntries()[0];
  EXPECT_EQ("QAXModify", e.notification);
  EXPECT_EQ(objects[0], e.object);
  EXPECT_EQ(objects[0], e.dispatcherObject);
}

TEST_F(ModelEvents, WithRecordingOffDispatchStillPublishesButNothingIsKept) {
  Make(1);
  ModifyThrough(0);
  QAXModelEventLog::SetRecording(false);
  EXPECT_FALSE(QAXModelEventLog::IsRecording());
  EXPECT_EQ(0, QAXModelEventLog::Count()) << "switching off drops the log";
  ModifyThrough(0);
  QAXModelEventLog::SetRecording(true);
  EXPECT_EQ((Log{"a:QAXModify", "a:QAXModify"}), log);
  EXPECT_EQ(0, QAXModelEventLog::Count());
  ModifyThrough(0);
  EXPECT_EQ(1, QAXModelEventLog::Count("QAXModify"));
}

TEST_F(ModelEvents, TheDispatcherDispatchesAsItsModelEvents) {
  Make(2);
  events[1]->ConnectTo(objects[0]);
  auto* n = new QAXDelete(objects[0]);
  EXPECT_EQ(S_OK, events[0]->GetDispatcher()->Dispatch(*n));
  n->Release();
  EXPECT_EQ((Log{"a:QAXDelete", "b:QAXDelete"}), log);
  EXPECT_EQ(2, QAXModelEventLog::Count("QAXDelete"));
}

TEST_F(ModelEvents, AConnectedObjectDispatchesAgainWhatItReceives) {
  Make(3);
  // b hears a; c hears b: a chapter, its owner and the root.
  EXPECT_EQ(S_OK, events[1]->ConnectTo(objects[0]));
  EXPECT_EQ(S_OK, events[2]->ConnectTo(objects[1]));
  EXPECT_EQ(S_FALSE, events[1]->ConnectTo(objects[0])); // adds nothing
  auto* n = new QAXCreate(objects[0], objects[1]);
  events[0]->Dispatch(*n);
  n->Release();
  EXPECT_EQ((Log{"a:QAXCreate", "b:QAXCreate", "c:QAXCreate"}), log);
  ASSERT_EQ(3, QAXModelEventLog::Count("QAXCreate"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(objects[0], QAXModelEventLog::GetEntries()[i].object);
    EXPECT_EQ(objects[i], QAXModelEventLog::GetEntries()[i].dispatcherObject);
  }

  log.clear();
  ModifyThrough(1); // nothing flows back to a
  EXPECT_EQ((Log{"b:QAXModify", "c:QAXModify"}), log);

  log.clear();
  EXPECT_EQ(S_OK, events[1]->DeconnectFrom(objects[0]));
  EXPECT_EQ(S_FALSE, events[1]->DeconnectFrom(objects[0]));
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify"}), log);
}

TEST_F(ModelEvents, CyclesOfConnectionsReachEachDispatcherOnce) {
  Make(3);
  // a -> b -> c -> a, and a also straight to c.
  events[1]->ConnectTo(objects[0]);
  events[2]->ConnectTo(objects[1]);
  events[0]->ConnectTo(objects[2]);
  events[2]->ConnectTo(objects[0]);
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify", "b:QAXModify", "c:QAXModify"}), log);
  EXPECT_EQ(3, QAXModelEventLog::Count());

  // The same notification object dispatched again later is delivered again.
  log.clear();
  auto* n = new QAXDelete(objects[1]);
  events[1]->Dispatch(*n);
  events[1]->Dispatch(*n);
  n->Release();
  EXPECT_EQ(6u, log.size());
}

// Many listeners on one object and a long chain back to it: each dispatcher is reached once,
// and the same notification dispatched again is delivered again.
TEST_F(ModelEvents, WideAndLongConnectionsReachEachDispatcherOnce) {
  constexpr int count = 40;
  Make(count);
  for (int i = 1; i < count; ++i) {
    events[i]->ConnectTo(objects[0]);
    events[i]->ConnectTo(objects[i - 1]);
  }
  events[0]->ConnectTo(objects[count - 1]);
  for (int round = 1; round <= 2; ++round) {
    ModifyThrough(0);
    ASSERT_EQ(std::size_t(count * round), log.size());
    Log once(log.end() - count, log.end());
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once.end(), std::adjacent_find(once.begin(), once.end()));
  }
  EXPECT_EQ(2 * count, QAXModelEventLog::Count());
}

// An object whose dispatcher nobody asked for still passes its events on and records them; a
// subscriber that comes later hears the events from then on.
TEST_F(ModelEvents, AnObjectNobodyWatchesPassesItsEventsOn) {
  Make(1);
  QAXBaseUnknown* quiet = NewEvented();
  QAXIModelEvents* quietEvents = EventsOf(quiet);
  ASSERT_EQ(S_OK, events[0]->ConnectTo(quiet));
  auto* n = new QAXModify(quiet, IID_QAXBaseUnknown, 1);
  EXPECT_EQ(S_OK, quietEvents->Dispatch(*n));
  EXPECT_EQ((Log{"a:QAXModify"}), log);
  EXPECT_EQ(2, QAXModelEventLog::Count("QAXModify"));
  auto* late = new EventWatcher("late", log);
  late->Watch(quietEvents);
  log.clear();
  EXPECT_EQ(S_OK, quietEvents->Dispatch(*n));
  EXPECT_EQ((Log{"late:QAXModify", "a:QAXModify"}), log);
  n->Release();
  late->Release();
  quietEvents->Release();
  quiet->Release();
}

// Connecting with the source's model events at hand makes the connection ConnectTo makes, and
// answers the same on a second one, on itself and on none.
TEST_F(ModelEvents, ConnectingWithTheSourcesEventsIsConnectingToItsObject) {
  Make(3);
  QAXExtIModelEvents* b = QAXExtIModelEvents::OfEvents(events[1]);
  ASSERT_TRUE(b);
  EXPECT_EQ(S_OK, b->ConnectToEvents(events[0]));
  EXPECT_EQ(S_FALSE, b->ConnectToEvents(events[0]));
  EXPECT_EQ(S_FALSE, events[1]->ConnectTo(objects[0]));
  EXPECT_EQ(E_FAIL, b->ConnectToEvents(events[1]));
  EXPECT_EQ(E_FAIL, b->ConnectToEvents(nullptr));
  EXPECT_EQ(S_OK, events[2]->ConnectTo(objects[1]));
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify", "b:QAXModify", "c:QAXModify"}), log);
  log.clear();
  EXPECT_EQ(S_OK, events[1]->DeconnectFrom(objects[0]));
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify"}), log);
}

TEST_F(ModelEvents, ConnectingToWhatHasNoModelEventsFails) {
  Make(1);
  QAXBaseUnknown* plain = NewPlain();
  EXPECT_EQ(E_FAIL, events[0]->ConnectTo(plain));
  EXPECT_EQ(E_FAIL, events[0]->ConnectTo(nullptr));
  EXPECT_EQ(E_FAIL, events[0]->ConnectTo(objects[0]));
  EXPECT_EQ(S_FALSE, events[0]->DeconnectFrom(plain));
  plain->Release();
}

TEST_F(ModelEvents, ObjectsThatGoLeaveTheirConnections) {
  Make(1);
  // A listener and a source that are released while connected.
  QAXBaseUnknown* listener = NewEvented();
  QAXBaseUnknown* source = NewEvented();
  QAXIModelEvents* le = EventsOf(listener);
  QAXIModelEvents* se = EventsOf(source);
  EXPECT_EQ(S_OK, le->ConnectTo(objects[0]));
  EXPECT_EQ(S_OK, events[0]->ConnectTo(source));
  le->Release();
  listener->Release();
  se->Release();
  source->Release();
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify"}), log);
  EXPECT_EQ(1, QAXModelEventLog::Count());
}

TEST_F(ModelEvents, CallbacksMayDisconnectDispatchOrDropObjectsMidWay) {
  Make(3);
  events[1]->ConnectTo(objects[0]);
  events[2]->ConnectTo(objects[0]);
  QAXBaseUnknown* extra = NewEvented();
  QAXIModelEvents* extraEvents = EventsOf(extra);
  extraEvents->ConnectTo(objects[0]);
  // When b hears the event: c is disconnected, the extra listener goes, a new event about b is
  // dispatched, and the same notification is handed to a again (already reached).
  watchers[1]->onEvent = [&](QAXNotification* iNotification) {
    watchers[1]->onEvent = nullptr;
    events[2]->DeconnectFrom(objects[0]);
    extraEvents->Release();
    extra->Release();
    auto* other = new QAXDelete(objects[1]);
    events[1]->Dispatch(*other);
    other->Release();
    EXPECT_EQ(S_FALSE, events[0]->Dispatch(*iNotification));
  };
  ModifyThrough(0);
  EXPECT_EQ((Log{"a:QAXModify", "b:QAXModify", "b:QAXDelete"}), log);
}

TEST(ModelNotifications, CarryTheirObjectOwnerAndInterface) {
  QAXBaseUnknown* object = NewPlain();
  QAXBaseUnknown* owner = NewPlain();
  auto* create = new QAXCreate(object, owner);
  auto* modify = new QAXModify(object, IID_QAXIModelEvents, 1);
  auto* remove = new QAXDelete(object);
  object->Release();
  owner->Release(); // the notifications keep them

  struct Row {
    QAXNotification* n;
    const char* kind;
  } rows[] = {{create, "QAXCreate"}, {modify, "QAXModify"}, {remove, "QAXDelete"}};
  for (const Row& r : rows) {
    EXPECT_STREQ(r.kind, r.n->IsA());
    for (const char* base : {r.kind, "QAXModelEntityNotification", "QAXNotification"})
      EXPECT_TRUE(r.n->IsAKindOf(base)) << r.kind << " " << base;
    QAXBaseUnknown* got = r.n->GetObject();
    EXPECT_EQ(object, got) << r.kind;
    got->Release();
    void* p = nullptr;
    EXPECT_EQ(S_OK, r.n->QueryInterface(IID_QAXNotification, &p));
    static_cast<QAXBaseUnknown*>(p)->Release();
  }
  EXPECT_FALSE(create->IsAKindOf("QAXModify"));
  QAXBaseUnknown* gotOwner = create->GetOwner();
  EXPECT_EQ(owner, gotOwner);
  gotOwner->Release();
  EXPECT_TRUE(modify->GetIID() == IID_QAXIModelEvents);
  EXPECT_EQ(1, modify->GetFlag());
  auto* plainModify = new QAXModify(nullptr, IID_QAXBaseUnknown);
  EXPECT_EQ(0, plainModify->GetFlag());
  EXPECT_EQ(nullptr, plainModify->GetObject());
  plainModify->Release();
  for (const Row& r : rows)
    r.n->Release();
}

} // namespace
