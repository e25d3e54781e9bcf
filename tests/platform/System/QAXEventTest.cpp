/*
 * Checks the subscriptions between event publishers and subscribers: order of delivery,
 * duplicates, removal from either side, and what happens when one of them is destroyed, even in
 * the middle of a delivery. Test listeners write what they receive to a shared log, which is
 * cleared before each test, and can run an action inside the callback to change subscriptions or
 * release objects there. A subscription does not keep its subscriber alive, so the tests release
 * listeners themselves and expect the subscriptions to vanish with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QAXEventPublisher.h"
#include "QAXEventSubscriber.h"
#include "QAXNotification.h"

namespace {

// Entries read name:data:class, with - for no data and null for no notification, or name:other
// when the second method was called.
std::vector<std::string> gLog;

class Listener : public QAXEventSubscriber {
public:
  // The counter is optional; when given, it must outlive the listener.
  explicit Listener(std::string iName, int* ioAlive = nullptr)
      : _name(std::move(iName)), _alive(ioAlive) {
    if (_alive)
      ++*_alive;
  }
  void OnEvent(QAXEventPublisher*, QAXNotification* iNotification, void* iData, QAXCallbackId) {
    gLog.push_back(_name + ":" + (iData ? (const char*)iData : "-") + ":" +
                   (iNotification ? iNotification->IsA() : "null"));
    // Runs after the entry is logged, so the log already has this delivery when the action
    // releases a listener or the publisher.
    if (action)
      action();
  }
  // A second method, so that two subscriptions of one listener to the same event can be told
  // apart.
  void Other(QAXEventPublisher*, QAXNotification*, void*, QAXCallbackId) {
    gLog.push_back(_name + ":other");
  }
  std::function<void()> action;

protected:
  ~Listener() override {
    if (_alive)
      --*_alive;
  }

private:
  std::string _name;
  int* _alive;
};

// A counted component that publishes, as documents do.
class Source : public QAXBaseUnknown, public QAXEventPublisher {
protected:
  ~Source() override = default;
};

// As a pointer to a member of the base class, it may be used only with subscribers that really are
// Listeners.
auto On = static_cast<QAXSubscriberMethod>(&Listener::OnEvent);
auto Other = static_cast<QAXSubscriberMethod>(&Listener::Other);

class EventTest : public ::testing::Test {
protected:
  void SetUp() override { gLog.clear(); }
  Source* src = new Source;
  QAXNotification* note = new QAXNotification;
  void TearDown() override {
    // A test that releases the publisher itself sets src to null, which keeps it from being
    // released twice.
    if (src)
      src->Release();
    note->Release();
  }
};

} // namespace

TEST_F(EventTest, DeliveredInSubscriptionOrderAndDuplicatesAddNothing) {
  Listener* a = new Listener("a");
  Listener* b = new Listener("b");
  char one[] = "1", two[] = "2";
  // b subscribes before a, so the log can show that delivery follows the order of subscription.
  QAXCallbackId first = b->AddCallback(src, "CHANGE", On, one);
  EXPECT_NE(first, 0u);
  EXPECT_NE(a->AddCallback(src, "CHANGE", On), 0u);
  EXPECT_EQ(b->AddCallback(src, "CHANGE", On, one), first); // as a second Init would
  EXPECT_EQ(src->AddCallback(b, "CHANGE", On, one), first); // the same from the publisher side
  // Data is part of what makes a subscription distinct, so the same method with other data adds a
  // third one to CHANGE. The one to DELETION is not in that count.
  QAXCallbackId otherData = b->AddCallback(src, "CHANGE", On, two);
  EXPECT_NE(otherData, first);
  b->AddCallback(src, "DELETION", Other);
  EXPECT_EQ(src->GetCallbackCount("CHANGE"), 3);

  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b:1:QAXNotification", "a:-:QAXNotification",
                                            "b:2:QAXNotification"}));
  gLog.clear();
  // A null notification is delivered like any other, and an event without subscribers does
  // nothing.
  src->Publish("DELETION", nullptr);
  src->Publish("NOBODY", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b:other"}));

  EXPECT_EQ(a->AddCallback(nullptr, "CHANGE", On), 0u);
  EXPECT_EQ(a->AddCallback(src, nullptr, On), 0u);
  EXPECT_EQ(a->AddCallback(src, "CHANGE", nullptr), 0u);
  a->Release();
  b->Release();
}

// A publisher nobody has subscribed to yet, or any more, answers and delivers nothing, and
// takes subscriptions as any other.
TEST_F(EventTest, APublisherWithoutSubscriptionsTakesTheFirstOne) {
  Listener* a = new Listener("a");
  EXPECT_EQ(src->GetCallbackCount(), 0);
  EXPECT_FALSE(src->HasCallback("CHANGE"));
  src->Publish("CHANGE", note);
  // There is nothing to find yet: removal by an identifier never given out, and wholesale removal
  // from either side, must leave the empty publisher as it was.
  src->RemoveCallback(QAXCallbackId(1));
  src->RemoveAllCallbacks(nullptr, nullptr);
  a->RemoveAllCallbacks(src, nullptr);
  EXPECT_EQ(src->AddCallback(nullptr, "CHANGE", On), 0u);
  EXPECT_EQ(src->GetCallbackCount(), 0);
  EXPECT_TRUE(gLog.empty());
  EXPECT_NE(a->AddCallback(src, "CHANGE", On), 0u);
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:-:QAXNotification"}));
  Source* untouched = new Source;
  untouched->Release(); // goes without ever having had a subscription
  a->Release();
}

TEST_F(EventTest, RemovalByIdentifierEventAndSubscriber) {
  Listener* a = new Listener("a");
  QAXCallbackId id = a->AddCallback(src, "E1", On);
  a->AddCallback(src, "E1", Other);
  a->AddCallback(src, "E2", On);
  a->RemoveCallback(id);
  a->RemoveCallback(id); // unknown now: nothing
  src->Publish("E1", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:other"}));
  // Removes what is left on E1, here the subscription with Other, and leaves E2 alone.
  a->RemoveCallback(src, "E1");
  EXPECT_EQ(src->GetCallbackCount("E1"), 0);
  EXPECT_EQ(src->GetCallbackCount("E2"), 1);
  EXPECT_FALSE(src->HasCallback("E1"));
  EXPECT_TRUE(src->HasCallback("E2"));
  EXPECT_FALSE(src->HasCallback("E")) << "a name's beginning is another name";
  EXPECT_TRUE(src->HasCallback());
  QAXCallbackId again = a->AddCallback(src, "E1", On);
  EXPECT_NE(again, id); // identifiers are not reused
  EXPECT_TRUE(src->HasCallback("E1")) << "asked before it was made";
  // Null for the publisher and for the event means all of them.
  a->RemoveAllCallbacks(nullptr, nullptr);
  EXPECT_EQ(src->GetCallbackCount(), 0);
  EXPECT_FALSE(src->HasCallback());
  a->AddCallback(src, "E1", On);
  EXPECT_TRUE(src->HasCallback("E1"));
  // The same removal from the publisher's side: one subscriber, any event.
  src->RemoveAllCallbacks(a, nullptr);
  EXPECT_EQ(src->GetCallbackCount(), 0);
  EXPECT_FALSE(src->HasCallback("E1")) << "asked before it was removed";
  a->Release();
}

TEST_F(EventTest, SubscriptionsGoWithTheirSubscriber) {
  int alive = 0;
  Listener* a = new Listener("a", &alive);
  Listener* b = new Listener("b", &alive);
  a->AddCallback(src, "CHANGE", On);
  b->AddCallback(src, "CHANGE", On);
  EXPECT_TRUE(src->HasCallback("CHANGE"));
  // This is the only reference, so the listener is destroyed here and its subscription goes too.
  a->Release();
  EXPECT_EQ(src->GetCallbackCount(), 1);
  EXPECT_TRUE(src->HasCallback("CHANGE"));
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b:-:QAXNotification"}));

  // A subscriber destroyed by an earlier callback of the same delivery is skipped.
  gLog.clear();
  Listener* c = new Listener("c", &alive);
  c->AddCallback(src, "CHANGE", On);
  // c subscribed after b, so it is still waiting its turn in the delivery when b destroys it. The
  // log must then hold b alone.
  b->action = [c] { c->Release(); };
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b:-:QAXNotification"}));
  EXPECT_EQ(alive, 1);
  b->Release();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(src->HasCallback("CHANGE")) << "its last subscriber gone";
}

// The subscribers of an event in subscription order, and a version that moves with every
// subscription added or removed, never to a value another publisher had.
TEST_F(EventTest, SubscribersOfAnEventAndTheVersionOfTheSubscriptions) {
  Listener* a = new Listener("a");
  Listener* b = new Listener("b");
  EXPECT_EQ(src->GetSubscriptionsVersion(), 0u);
  EXPECT_EQ(src->GetSubscribers("CHANGE", nullptr, 0), 0);
  std::vector<std::uint64_t> seen;
  // Remembers every version seen and answers whether the current one is new among them all, not
  // just different from the last. It reads src at each call, so it follows the publisher that
  // replaces the first one further down.
  auto moved = [&] {
    const std::uint64_t now = src->GetSubscriptionsVersion();
    const bool isNew = std::find(seen.begin(), seen.end(), now) == seen.end();
    seen.push_back(now);
    return isNew;
  };
  b->AddCallback(src, "CHANGE", On);
  EXPECT_TRUE(moved());
  a->AddCallback(src, "CHANGE", On);
  EXPECT_TRUE(moved());
  a->AddCallback(src, "CHANGE", On); // adds nothing
  EXPECT_FALSE(moved());
  a->AddCallback(src, "DELETION", Other);
  EXPECT_TRUE(moved());
  QAXEventSubscriber* found[2] = {nullptr, nullptr};
  EXPECT_EQ(src->GetSubscribers("CHANGE", found, 2), 2);
  EXPECT_EQ(found[0], b);
  EXPECT_EQ(found[1], a);
  // With room for one, only found[0] is written, yet the answer is still the full 2; a caller can
  // compare it with its capacity to see that the array was too small.
  found[0] = nullptr;
  EXPECT_EQ(src->GetSubscribers("CHANGE", found, 1), 2) << "counts past the ones it gives";
  EXPECT_EQ(found[0], b);
  EXPECT_EQ(src->GetSubscribers("DELETION", found, 2), 1);
  EXPECT_EQ(found[0], a);
  EXPECT_EQ(src->GetSubscribers("CHANG", found, 2), 0);
  src->RemoveAllCallbacks(nullptr, "NONE"); // removes nothing
  EXPECT_FALSE(moved());
  b->Release();
  EXPECT_TRUE(moved()) << "its subscriber gone";
  // The new publisher's version after its first subscription must differ from all those of the old
  // one, so a stored version cannot be mistaken for that of another publisher.
  src->Release();
  src = new Source;
  a->AddCallback(src, "CHANGE", On);
  EXPECT_TRUE(moved()) << "another publisher";
  a->Release();
  EXPECT_TRUE(moved());
}

TEST_F(EventTest, SubscriptionsGoWithTheirPublisherEvenDuringDelivery) {
  Listener* a = new Listener("a");
  Listener* b = new Listener("b");
  a->AddCallback(src, "CHANGE", On);
  b->AddCallback(src, "CHANGE", On);
  // The publisher is destroyed while its Publish is still running: a has been called, b has not,
  // and b must get nothing. Setting src to null tells TearDown that the reference is already given
  // back.
  a->action = [this] {
    src->Release(); // the publisher goes inside its own delivery
    src = nullptr;
  };
  Source* other = new Source;
  // A subscription to a second publisher, to show that b loses only the one to the publisher that
  // went.
  b->AddCallback(other, "CHANGE", On);
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:-:QAXNotification"}));
  gLog.clear();
  a->action = nullptr;
  other->Publish("CHANGE", note);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b:-:QAXNotification"}));
  other->Release();
  a->RemoveAllCallbacks(nullptr, nullptr); // nothing left to remove
  a->Release();
  b->Release();
}

TEST_F(EventTest, AddedDuringDeliveryWaitsForTheNextOne) {
  Listener* a = new Listener("a");
  Listener* late = new Listener("late");
  a->AddCallback(src, "CHANGE", On);
  // The action runs in both deliveries, but the second time the subscription exists and adds
  // nothing. The first Publish logs a alone, the second a and late, which makes three entries.
  a->action = [&] { late->AddCallback(src, "CHANGE", On); };
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog.size(), 1u);
  src->Publish("CHANGE", note);
  EXPECT_EQ(gLog.size(), 3u);
  a->Release();
  late->Release();
}

TEST(QAXNotification, CountedKindAndCarriedObject) {
  int alive = 0;
  struct Carried : QAXBaseUnknown {
    explicit Carried(int* a) : alive(a) { ++*alive; }
    ~Carried() override { --*alive; }
    int* alive;
  };
  auto* n = new QAXNotification;
  EXPECT_STREQ(n->IsA(), "QAXNotification");
  EXPECT_TRUE(n->IsAKindOf("QAXBaseUnknown"));
  EXPECT_EQ(n->GetObject(), nullptr);
  auto* obj = new Carried(&alive);
  // The notification takes its own reference, so the object survives the Release below and goes
  // with the notification at the end.
  n->SetObject(obj);
  obj->Release();
  QAXBaseUnknown* got = n->GetObject();
  EXPECT_EQ(got, obj);
  got->Release();
  void* p = nullptr;
  // The answered pointer carries a reference, given back through the cast on the next line; the
  // last Release then destroys both objects and brings the count to 0.
  ASSERT_EQ(n->QueryInterface(IID_QAXNotification, &p), S_OK);
  static_cast<QAXNotification*>(p)->Release();
  n->Release();
  EXPECT_EQ(alive, 0);
}
