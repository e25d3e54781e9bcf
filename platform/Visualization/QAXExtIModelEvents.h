// Adapter base of QAXIModelEvents: a data extension that implements every operation. A library
// derives its model-events extension from it, exposes it through TIE_QAXIModelEvents and
// registers it on its late types.
//
// Connections are kept on both sides without references: an extension that goes (with its
// object) leaves every connection it had. Each dispatch is recorded in QAXModelEventLog
// while its recording is on.
#pragma once

#include <memory>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXNotification;
class QAXNotificationDispatcher;
class QAXIModelEvents;

class QAXExtIModelEvents : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtIModelEvents();

  virtual HRESULT Dispatch(QAXNotification& iNotification);
  virtual QAXNotificationDispatcher* GetDispatcher();
  virtual HRESULT ConnectTo(QAXBaseUnknown* iImpl);
  virtual HRESULT DeconnectFrom(QAXBaseUnknown* iImpl);
  virtual HRESULT Receive(QAXNotification& iNotification);

  // ConnectTo with the source's model events at hand, which spares asking its object for them
  // again; E_FAIL when they are not of the platform's kind.
  HRESULT ConnectToEvents(QAXIModelEvents* iSource);
  // The platform extension behind model events, or null; no reference.
  static QAXExtIModelEvents* OfEvents(QAXIModelEvents* iEvents);

protected:
  ~QAXExtIModelEvents() override;
  // Called once, before this one's connections are first read or changed: a derived class
  // connects here what waited for these events to be made.
  virtual void Adopt() {}

private:
  // The platform extension behind iObject's QAXIModelEvents, or null; no reference.
  static QAXExtIModelEvents* ExtensionOf(QAXBaseUnknown* iObject);
  bool HasListener(const QAXExtIModelEvents* iListener) const;
  HRESULT Connect(QAXExtIModelEvents* iSource);
  void EnsureAdopted() {
    if (!_adopted) {
      _adopted = true;
      Adopt();
    }
  }

  std::unique_ptr<QAXNotificationDispatcher> _dispatcher;
  std::vector<QAXExtIModelEvents*> _listeners; // connected to this one: receive what it dispatches
  std::vector<QAXExtIModelEvents*> _sources;   // this one is connected to them
  bool _adopted = false;
};
