// Test objects: components of late type "VisuTestEvented" answer QAXIModelEvents through the
// platform's adapter base (as a library's extension does); "VisuTestPlain" answers nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QAXEventSubscriber.h"
#include "QAXExtIModelEvents.h"
#include "QAXIModelEvents.h"
#include "QAXNotification.h"
#include "QAXNotificationDispatcher.h"
#include "QAXObject.h"

class VisuTestModelEvents : public QAXExtIModelEvents {
  QAXDeclareClass;

protected:
  ~VisuTestModelEvents() override = default;
};

namespace kelvory::test {

inline QAXBaseUnknown* NewEvented() {
  return new QAXObject("VisuTestEvented");
}
inline QAXBaseUnknown* NewPlain() {
  return new QAXObject("VisuTestPlain");
}

// The model events of an object, with one reference (null when it has none).
inline QAXIModelEvents* EventsOf(QAXBaseUnknown* iObject) {
  void* p = nullptr;
  iObject->QueryInterface(IID_QAXIModelEvents, &p);
  return static_cast<QAXIModelEvents*>(p);
}

// Writes "<name>:<notification class>" for each model event its dispatchers publish.
class EventWatcher : public QAXEventSubscriber {
public:
  EventWatcher(std::string iName, std::vector<std::string>& ioLog)
      : _name(std::move(iName)), _log(ioLog) {}
  void Watch(QAXIModelEvents* iEvents) {
    QAXNotificationDispatcher* d = iEvents->GetDispatcher();
    AddCallback(d, d->GetConnexion(), (QAXSubscriberMethod)&EventWatcher::OnEvent);
  }
  void OnEvent(QAXEventPublisher*, QAXNotification* iNotification, void*, QAXCallbackId) {
    _log.push_back(_name + ":" + iNotification->IsA());
    // A copy: the callback may replace itself.
    if (auto callback = onEvent)
      callback(iNotification);
  }
  std::function<void(QAXNotification*)> onEvent;

protected:
  ~EventWatcher() override = default;

private:
  std::string _name;
  std::vector<std::string>& _log;
};

} // namespace kelvory::test
