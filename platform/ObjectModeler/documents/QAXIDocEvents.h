// The document's change notifications (events QAXDocEvents::DELETION and QAXDocEvents::CHANGE;
// notifications are QAXSpecNotification). A duplicate subscription adds nothing.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXEventSubscriber.h"
#include "QAX_var.h"

extern const IID IID_QAXIDocEvents;

class QAXIDocEvents : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXCallbackId AddCallback(QAXEventSubscriber* iSubscriber, const char* iEvent,
                                    QAXSubscriberMethod iMethod, void* iClientData = nullptr) = 0;
  // Removes the subscriptions of iSubscriber to iEvent (null: to every event).
  virtual void RemoveCallback(QAXEventSubscriber* iSubscriber, const char* iEvent) = 0;

protected:
  ~QAXIDocEvents() override;
};

typedef QAX_var<QAXIDocEvents> QAXIDocEvents_var;
