// The publisher of one object's model events (QAXIModelEvents::GetDispatcher). Every model event
// is published under the connection event; subscribe to it with QAXEventSubscriber::AddCallback.
// Not a component: it belongs to the model-events extension of its object and lives as long.
#pragma once

#include "QAXEventPublisher.h"
#include "QAXSysTypes.h"

class QAXBaseUnknown;
class QAXExtIModelEvents;
class QAXNotification;

class QAXNotificationDispatcher : public QAXEventPublisher {
public:
  QAXNotificationDispatcher(QAXExtIModelEvents& iOwner, QAXBaseUnknown* iObject)
      : _owner(iOwner), _object(iObject) {}

  // Dispatches through the model events this dispatcher belongs to: as QAXIModelEvents::Dispatch.
  HRESULT Dispatch(QAXNotification& iNotification);

  // The event name model events are published under: the same for every dispatcher.
  const char* GetConnexion() const { return "QAXModelEventConnexion"; }

  // The object whose events this dispatcher publishes; no reference.
  QAXBaseUnknown* GetObject() const { return _object; }

private:
  QAXExtIModelEvents& _owner;
  QAXBaseUnknown* _object;
};
