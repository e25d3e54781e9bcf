/*
 * Works from records that pair a subscription's identifier with a shared pointer to its
 * publisher's state. Adding goes through the publisher; removal by identifier and destruction go
 * straight to that state, which the record keeps alive even once the publisher is gone.
 */
#include "QAXEventSubscriber.h"

#include <cstring>

#include "QAXEventPublisher.h"
#include "QAXEventPublisherState.h"

using qax::events::Subscription;

QAXEventSubscriber::QAXEventSubscriber() = default;

QAXEventSubscriber::~QAXEventSubscriber() {
  std::vector<Record> records;
  // Taken out first, and removed with iForget false, so that no removal edits the vector this loop
  // walks.
  records.swap(_subscriptions);
  for (auto& [id, state] : records) {
    QAXCallbackId gone = id;
    state->RemoveIf([gone](const Subscription& s) { return s.id == gone; }, false);
  }
}

QAXCallbackId QAXEventSubscriber::AddCallback(QAXEventPublisher* iPublisher, const char* iEvent,
                                              QAXSubscriberMethod iMethod, void* iClientData) {
  if (!iPublisher)
    return 0;
  return iPublisher->AddCallback(this, iEvent, iMethod, iClientData);
}

void QAXEventSubscriber::RemoveCallback(QAXCallbackId iId) {
  for (const auto& [id, state] : _subscriptions)
    if (id == iId) {
      auto keep = state; // the record goes during the removal
      keep->RemoveIf([iId](const Subscription& s) { return s.id == iId; });
      return;
    }
}

void QAXEventSubscriber::RemoveCallback(QAXEventPublisher* iPublisher, const char* iEvent) {
  // Null is refused here because RemoveAllCallbacks would take it as every publisher or every
  // event.
  if (!iPublisher || !iEvent)
    return;
  RemoveAllCallbacks(iPublisher, iEvent);
}

void QAXEventSubscriber::RemoveAllCallbacks(QAXEventPublisher* iPublisher, const char* iEvent) {
  if (iPublisher) {
    iPublisher->RemoveAllCallbacks(this, iEvent);
    return;
  }
  // Walks a copy, since each removal also drops its record from _subscriptions.
  std::vector<Record> records(_subscriptions);
  for (auto& [id, state] : records) {
    QAXCallbackId one = id;
    state->RemoveIf(
        [&](const Subscription& s) { return s.id == one && (!iEvent || s.event == iEvent); });
  }
}

int QAXEventSubscriber::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXEventSubscriber") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}
