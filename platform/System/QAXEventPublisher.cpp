/*
 * Delivers named events to the methods subscribed to them. A publisher's shared state holds the
 * subscriptions in registration order, while each subscriber keeps records of its own that are
 * updated alongside. Publishing works from a snapshot and a removed flag, so a method may
 * subscribe, unsubscribe or destroy the publisher during delivery. A version number changes
 * whenever the list does, which lets a caller detect that a cached view is stale.
 */
#include "QAXEventPublisher.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "QAXEventPublisherState.h"
#include "QAXNotification.h"

namespace qax::events {

QAXCallbackId NewCallbackId() {
  static QAXCallbackId last = 0;
  return ++last;
}

// One counter serves all states, so versions of two publishers never coincide. Numbering starts at
// 1, leaving 0 for a publisher without a state.
std::uint64_t NewVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

QAXCallbackId PublisherState::Add(QAXEventSubscriber* iSubscriber, const char* iEvent,
                                  QAXSubscriberMethod iMethod, void* iClientData) {
  if (!publisher || !iSubscriber || !iEvent || !iMethod)
    return 0;
  // A repeated registration answers the existing identifier and leaves the version unchanged.
  for (const auto& s : subscriptions)
    if (s->subscriber == iSubscriber && s->event == iEvent && s->method == iMethod &&
        s->clientData == iClientData)
      return s->id;
  auto s = std::make_shared<Subscription>();
  s->id = NewCallbackId();
  s->subscriber = iSubscriber;
  s->event = iEvent;
  s->method = iMethod;
  s->clientData = iClientData;
  subscriptions.push_back(s);
  version = NewVersion();
  // The subscriber records the state, not the publisher. shared_from_this requires the state to be
  // owned by a shared_ptr, as AddCallback arranges.
  iSubscriber->_subscriptions.emplace_back(s->id, shared_from_this());
  return s->id;
}

void PublisherState::RemoveIf(const std::function<bool(const Subscription&)>& iMatch,
                              bool iForget) {
  // The list is split and swapped before any subscriber is touched; the kept subscriptions stay in
  // registration order.
  std::vector<std::shared_ptr<Subscription>> kept;
  std::vector<std::shared_ptr<Subscription>> gone;
  for (auto& s : subscriptions)
    (iMatch(*s) ? gone : kept).push_back(s);
  subscriptions.swap(kept);
  if (!gone.empty())
    version = NewVersion();
  for (auto& s : gone) {
    // A Publish in progress may still hold this subscription and checks the flag before calling
    // it.
    s->removed = true;
    // Without iForget the subscriber is not accessed at all and its own records stay as they are.
    if (!iForget)
      continue;
    auto& records = s->subscriber->_subscriptions;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const auto& r) { return r.first == s->id; }),
                  records.end());
  }
}

} // namespace qax::events

using qax::events::PublisherState;
using qax::events::Subscription;

// Most publishers never get a subscriber: their state is made with the first subscription.
QAXEventPublisher::QAXEventPublisher() = default;

QAXEventPublisher::~QAXEventPublisher() {
  if (!_state)
    return;
  // The state may outlive this object, for instance in a running Publish. Flagging its
  // subscriptions and clearing the publisher stops further calls and makes Add refuse.
  _state->RemoveIf([](const Subscription&) { return true; });
  _state->publisher = nullptr;
}

QAXCallbackId QAXEventPublisher::AddCallback(QAXEventSubscriber* iSubscriber, const char* iEvent,
                                             QAXSubscriberMethod iMethod, void* iClientData) {
  if (!iSubscriber || !iEvent || !iMethod)
    return 0;
  if (!_state) {
    _state = std::make_shared<PublisherState>();
    _state->publisher = this;
  }
  return _state->Add(iSubscriber, iEvent, iMethod, iClientData);
}

void QAXEventPublisher::RemoveCallback(QAXCallbackId iId) {
  if (iId && _state)
    _state->RemoveIf([&](const Subscription& s) { return s.id == iId; });
}

void QAXEventPublisher::RemoveAllCallbacks(QAXEventSubscriber* iSubscriber, const char* iEvent) {
  if (!_state)
    return;
  // A null argument matches everything: a null iEvent removes the subscriber from all events, and
  // two nulls empty the list.
  _state->RemoveIf([&](const Subscription& s) {
    return (!iSubscriber || s.subscriber == iSubscriber) && (!iEvent || s.event == iEvent);
  });
}

void QAXEventPublisher::Publish(const char* iEvent, QAXNotification* iNotification) {
  if (!iEvent || !_state)
    return;
  // The subscriptions of this turn: most events have one or two, held here without a block.
  constexpr std::size_t kHeld = 4;
  const std::string_view event(iEvent); // measured once, not at every subscription
  std::shared_ptr<Subscription> held[kHeld];
  std::vector<std::shared_ptr<Subscription>> more;
  std::size_t count = 0;
  // Later changes to the list do not affect this turn, except that removed subscriptions are
  // skipped. With six matches, four go to held and two to more, so i = 5 reads more[1].
  for (const auto& s : _state->subscriptions)
    if (s->event == event) {
      if (count < kHeld)
        held[count] = s;
      else
        more.push_back(s);
      ++count;
    }
  if (count == 0)
    return;
  std::shared_ptr<PublisherState> state = _state; // this publisher may go during delivery
  if (iNotification)
    iNotification->AddRef();
  for (std::size_t i = 0; i < count; ++i) {
    const Subscription& s = i < kHeld ? *held[i] : *more[i - kHeld];
    // Checked before each call, since an earlier method may have removed this subscription or
    // destroyed the publisher.
    if (s.removed || !state->publisher)
      continue;
    (s.subscriber->*(s.method))(state->publisher, iNotification, s.clientData, s.id);
  }
  if (iNotification)
    iNotification->Release();
}

int QAXEventPublisher::GetCallbackCount(const char* iEvent) const {
  if (!_state)
    return 0;
  if (!iEvent)
    return (int)_state->subscriptions.size();
  const std::string_view event(iEvent);
  return (int)std::count_if(_state->subscriptions.begin(), _state->subscriptions.end(),
                            [&](const auto& s) { return s->event == event; });
}

bool QAXEventPublisher::HasCallback(const char* iEvent) const {
  if (!_state)
    return false;
  if (!iEvent)
    return !_state->subscriptions.empty();
  const std::string_view event(iEvent);
  return std::any_of(_state->subscriptions.begin(), _state->subscriptions.end(),
                     [&](const auto& s) { return s->event == event; });
}

int QAXEventPublisher::GetSubscribers(const char* iEvent, QAXEventSubscriber** oSubscribers,
                                      int iMax) const {
  if (!_state || !iEvent)
    return 0;
  const std::string_view event(iEvent);
  int count = 0;
  for (const auto& s : _state->subscriptions)
    if (s->event == event) {
      // Counting goes on past iMax: with 5 matches and iMax 3, three pointers are written and 5 is
      // returned. No reference is added to the subscribers.
      if (count < iMax && oSubscribers)
        oSubscribers[count] = s->subscriber;
      ++count;
    }
  return count;
}

std::uint64_t QAXEventPublisher::GetSubscriptionsVersion() const {
  // Removing the last subscription keeps the state, so the version moves on and does not return to
  // 0.
  return _state ? _state->version : 0;
}
