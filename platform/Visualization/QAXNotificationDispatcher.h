// The publisher of one object's model events (QAXIModelEvents::GetDispatcher). Every model event
// is published under the connection event; subscribe to it with QAXEventSubscriber::AddCallback.
// Not a component: it belongs to the model-events extension of its object and lives as long.
#pragma once

#include "QAXEventPublisher.h"

class QAXBaseUnknown;

class QAXNotificationDispatcher : public QAXEventPublisher {
public:
  explicit QAXNotificationDispatcher(QAXBaseUnknown* iObject) : _object(iObject) {}

  // The event name model events are published under: the same for every dispatcher.
  const char* GetConnexion() const { return "QAXModelEventConnexion"; }

  // The object whose events this dispatcher publishes; no reference.
  QAXBaseUnknown* GetObject() const { return _object; }

private:
  QAXBaseUnknown* _object;
};
