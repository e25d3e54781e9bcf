// Something that publishes named events to subscribers (documents, callback managers, model
// event dispatchers). A mix-in: it is not a component itself. Publish delivers synchronously,
// in subscription order, to the subscriptions present when delivery starts that are still
// present when their turn comes; a callback may subscribe, unsubscribe or destroy subscribers
// and the publisher itself.
#pragma once

#include <cstdint>
#include <memory>

#include "QAXEventSubscriber.h"

class QAXEventPublisher {
public:
  QAXEventPublisher();
  QAXEventPublisher(const QAXEventPublisher&) = delete;
  QAXEventPublisher& operator=(const QAXEventPublisher&) = delete;
  virtual ~QAXEventPublisher(); // removes every subscription made to it

  // As QAXEventSubscriber::AddCallback, from the publisher's side.
  QAXCallbackId AddCallback(QAXEventSubscriber* iSubscriber, const char* iEvent,
                            QAXSubscriberMethod iMethod, void* iClientData = nullptr);
  void RemoveCallback(QAXCallbackId iId);
  // Removes the subscriptions of iSubscriber to iEvent; null means every subscriber / event.
  void RemoveAllCallbacks(QAXEventSubscriber* iSubscriber, const char* iEvent);

  // The notification (may be null) is kept alive during delivery.
  void Publish(const char* iEvent, QAXNotification* iNotification);

  // How many subscriptions to iEvent (null: to any event) are present.
  int GetCallbackCount(const char* iEvent = nullptr) const;
  // Whether any subscription to iEvent (null: to any event) is present; stops at the first.
  bool HasCallback(const char* iEvent = nullptr) const;
  // The subscribers of the subscriptions to iEvent present, in subscription order, the first
  // iMax of them put in oSubscribers; answers how many subscriptions there are.
  int GetSubscribers(const char* iEvent, QAXEventSubscriber** oSubscribers, int iMax) const;
  // Changes whenever a subscription is added to or removed from this publisher, to a value no
  // publisher had before; 0 while it never had a subscription. What was learnt of its
  // subscriptions holds as long as it answers the same.
  std::uint64_t GetSubscriptionsVersion() const;

private:
  std::shared_ptr<qax::events::PublisherState> _state; // null until the first subscription
};
