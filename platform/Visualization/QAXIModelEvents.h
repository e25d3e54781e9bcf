// Model events of an object: notifications about it (creation, deletion, modification) that
// views subscribe to through its dispatcher, and that flow on to the objects connected to it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXNotification;
class QAXNotificationDispatcher;

extern const IID IID_QAXIModelEvents;

class QAXIModelEvents : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Publishes iNotification on this object's dispatcher, synchronously, then passes it to every
  // object connected to this one; one dispatch reaches each dispatcher at most once.
  virtual HRESULT Dispatch(QAXNotification& iNotification) = 0;
  // This object's dispatcher, made on first use; it belongs to the object (no reference).
  virtual QAXNotificationDispatcher* GetDispatcher() = 0;
  // From now on, everything dispatched through iImpl's model events is received here and
  // dispatched again. E_FAIL when iImpl has no model events of the platform's kind; a second
  // identical connection adds nothing (S_FALSE).
  virtual HRESULT ConnectTo(QAXBaseUnknown* iImpl) = 0;
  // Undoes ConnectTo; S_FALSE when there was no such connection.
  virtual HRESULT DeconnectFrom(QAXBaseUnknown* iImpl) = 0;
  // What a connected object passes on: dispatched here as Dispatch does.
  virtual HRESULT Receive(QAXNotification& iNotification) = 0;

protected:
  ~QAXIModelEvents() override;
};

typedef QAX_var<QAXIModelEvents> QAXIModelEvents_var;
