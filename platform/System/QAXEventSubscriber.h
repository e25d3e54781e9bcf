// Something that subscribes to the events of publishers. A subscription is (subscriber,
// publisher, event, method, client data); subscribing twice the same way adds nothing and
// answers the first identifier. Destroying a subscriber removes every subscription it made;
// destroying a publisher removes every subscription made to it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXCallbackId.h"

class QAXEventPublisher;
class QAXNotification;
class QAXEventSubscriber;

namespace qax::events {
struct PublisherState;
} // namespace qax::events

// Called with the publisher, the notification published, the client data given at
// subscription and the subscription's identifier.
using QAXSubscriberMethod = void (QAXEventSubscriber::*)(QAXEventPublisher* iPublisher,
                                                         QAXNotification* iNotification,
                                                         void* iClientData, QAXCallbackId iId);

class QAXEventSubscriber : public QAXBaseUnknown {
public:
  QAXEventSubscriber();

  // A non-zero identifier; 0 (nothing subscribed) for a null publisher, event or method.
  QAXCallbackId AddCallback(QAXEventPublisher* iPublisher, const char* iEvent,
                            QAXSubscriberMethod iMethod, void* iClientData = nullptr);
  // Removes one of this subscriber's subscriptions; an unknown identifier does nothing.
  void RemoveCallback(QAXCallbackId iId);
  // Removes this subscriber's subscriptions to that event of that publisher.
  void RemoveCallback(QAXEventPublisher* iPublisher, const char* iEvent);
  // The same, where a null publisher means every publisher and a null event every event.
  void RemoveAllCallbacks(QAXEventPublisher* iPublisher, const char* iEvent);

  const char* IsA() const override { return "QAXEventSubscriber"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXEventSubscriber() override;

private:
  friend class QAXEventPublisher;
  friend struct qax::events::PublisherState;
  using Record = std::pair<QAXCallbackId, std::shared_ptr<qax::events::PublisherState>>;
  std::vector<Record> _subscriptions; // what this subscriber subscribed, to whom
};
