// Inside of the event service: the subscriptions made to one publisher. It outlives the
// publisher while a delivery or a subscriber still refers to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QAXEventSubscriber.h"

namespace qax::events {

struct Subscription {
  QAXCallbackId id = 0;
  QAXEventSubscriber* subscriber = nullptr;
  std::string event;
  QAXSubscriberMethod method = nullptr;
  void* clientData = nullptr;
  bool removed = false;
};

struct PublisherState : std::enable_shared_from_this<PublisherState> {
  QAXEventPublisher* publisher = nullptr; // null once the publisher is gone
  std::vector<std::shared_ptr<Subscription>> subscriptions;
  // Moved at every subscription added or removed, from one count for every publisher.
  std::uint64_t version = 0;

  QAXCallbackId Add(QAXEventSubscriber* iSubscriber, const char* iEvent,
                    QAXSubscriberMethod iMethod, void* iClientData);
  // Removes the matching subscriptions; iForget also drops them from their subscribers' records.
  void RemoveIf(const std::function<bool(const Subscription&)>& iMatch, bool iForget = true);
};

} // namespace qax::events
