#include "QAXExtIModelEvents.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "QAXIModelEvents.h"
#include "QAXModelEventLog.h"
#include "QAXNotification.h"
#include "QAXNotificationDispatcher.h"

QAXImplementClass(QAXExtIModelEvents, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "Visualization");

namespace {

// The dispatchers each notification in flight has reached: a pass starts with the first
// Dispatch or Receive of a notification and ends when that call returns, so cycles of
// connections end and a notification dispatched anew later is delivered again. Passes nest as
// the calls do; their records are kept for the next ones, so that a dispatch allocates nothing.
struct Pass {
  const QAXNotification* notification = nullptr;
  std::vector<const QAXExtIModelEvents*> reached;
  std::unordered_set<const QAXExtIModelEvents*> many; // all of reached once it grows long

  // False when iEvents was reached already.
  bool Reach(const QAXExtIModelEvents* iEvents) {
    constexpr std::size_t kShort = 32;
    if (!many.empty())
      return many.insert(iEvents).second;
    if (std::find(reached.begin(), reached.end(), iEvents) != reached.end())
      return false;
    reached.push_back(iEvents);
    if (reached.size() > kShort)
      many.insert(reached.begin(), reached.end());
    return true;
  }
};

// The passes open, innermost last. Records past the open ones are kept for the next passes.
struct Passes {
  std::vector<Pass> records;
  std::size_t open = 0;
};

Passes& ThePasses() {
  static Passes passes;
  return passes;
}

// The pass of a notification while one of its dispatches runs: the pass open for it, else one
// opened for this call and closed when it ends, also by an exception.
class PassScope {
public:
  explicit PassScope(const QAXNotification& iNotification) {
    Passes& passes = ThePasses();
    for (std::size_t i = passes.open; i-- > 0 && !_pass;)
      if (passes.records[i].notification == &iNotification)
        _pass = &passes.records[i];
    if (_pass)
      return;
    if (passes.open == passes.records.size())
      passes.records.emplace_back();
    _pass = &passes.records[passes.open++];
    _pass->notification = &iNotification;
    _opened = true;
  }
  ~PassScope() {
    if (!_opened)
      return;
    // Passes opened within this one have closed: this one is the innermost.
    Passes& passes = ThePasses();
    Pass& pass = passes.records[--passes.open];
    pass.notification = nullptr;
    pass.reached.clear();
    // What a wide pass grew is not kept.
    if (!pass.many.empty())
      std::unordered_set<const QAXExtIModelEvents*>().swap(pass.many);
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

  // False when iEvents was reached already in this pass. Asked before anything is dispatched:
  // a pass opened meanwhile may move the records.
  bool Reach(const QAXExtIModelEvents* iEvents) { return _pass->Reach(iEvents); }

private:
  Pass* _pass = nullptr;
  bool _opened = false;
};

void Unlink(std::vector<QAXExtIModelEvents*>& ioList, const QAXExtIModelEvents* iItem) {
  ioList.erase(std::remove(ioList.begin(), ioList.end(), iItem), ioList.end());
}

} // namespace

QAXExtIModelEvents::QAXExtIModelEvents() = default;

QAXExtIModelEvents::~QAXExtIModelEvents() {
  for (QAXExtIModelEvents* source : _sources)
    Unlink(source->_listeners, this);
  for (QAXExtIModelEvents* listener : _listeners)
    Unlink(listener->_sources, this);
}

QAXExtIModelEvents* QAXExtIModelEvents::ExtensionOf(QAXBaseUnknown* iObject) {
  if (!iObject)
    return nullptr;
  void* itf = nullptr;
  if (FAILED(iObject->QueryInterface(IID_QAXIModelEvents, &itf)) || !itf)
    return nullptr;
  auto* events = static_cast<QAXIModelEvents*>(itf);
  // The extension stays with its component after the adapter is released.
  QAXExtIModelEvents* extension = OfEvents(events);
  events->Release();
  return extension;
}

QAXExtIModelEvents* QAXExtIModelEvents::OfEvents(QAXIModelEvents* iEvents) {
  return iEvents ? dynamic_cast<QAXExtIModelEvents*>(iEvents->GetTiedObject()) : nullptr;
}

bool QAXExtIModelEvents::HasListener(const QAXExtIModelEvents* iListener) const {
  return std::find(_listeners.begin(), _listeners.end(), iListener) != _listeners.end();
}

QAXNotificationDispatcher* QAXExtIModelEvents::GetDispatcher() {
  if (!_dispatcher)
    _dispatcher = std::make_unique<QAXNotificationDispatcher>(*this, GetImpl());
  return _dispatcher.get();
}

HRESULT QAXExtIModelEvents::Dispatch(QAXNotification& iNotification) {
  EnsureAdopted();
  PassScope pass(iNotification);
  if (!pass.Reach(this))
    return S_FALSE;
  // Callbacks may release the last outside reference to this object or its notification.
  AddRef();
  iNotification.AddRef();

  QAXBaseUnknown* object = iNotification.GetObject();
  QAXModelEventLog::Record(iNotification.IsA(), object ? object->GetImpl() : nullptr, GetImpl());
  if (object)
    object->Release();
  // A dispatcher not made yet has no subscriber: most objects' never is.
  if (QAXNotificationDispatcher* dispatcher = _dispatcher.get())
    dispatcher->Publish(dispatcher->GetConnexion(), &iNotification);

  // The listeners as they were: one or two (an object's chapter, its container) fit here.
  constexpr std::size_t kFew = 4;
  QAXExtIModelEvents* few[kFew];
  std::vector<QAXExtIModelEvents*> many;
  QAXExtIModelEvents** listeners = few;
  const std::size_t count = _listeners.size();
  if (count <= kFew)
    std::copy(_listeners.begin(), _listeners.end(), few);
  else {
    many = _listeners;
    listeners = many.data();
  }
  for (std::size_t i = 0; i < count; ++i) {
    QAXExtIModelEvents* listener = listeners[i];
    if (!HasListener(listener))
      continue; // disconnected or gone meanwhile
    listener->AddRef();
    listener->Receive(iNotification);
    listener->Release();
  }

  iNotification.Release();
  Release();
  return S_OK;
}

HRESULT QAXNotificationDispatcher::Dispatch(QAXNotification& iNotification) {
  return _owner.Dispatch(iNotification);
}

HRESULT QAXExtIModelEvents::Receive(QAXNotification& iNotification) {
  return QAXExtIModelEvents::Dispatch(iNotification);
}

HRESULT QAXExtIModelEvents::ConnectTo(QAXBaseUnknown* iImpl) {
  return Connect(ExtensionOf(iImpl));
}

HRESULT QAXExtIModelEvents::ConnectToEvents(QAXIModelEvents* iSource) {
  return Connect(OfEvents(iSource));
}

HRESULT QAXExtIModelEvents::Connect(QAXExtIModelEvents* iSource) {
  if (!iSource || iSource == this)
    return E_FAIL;
  iSource->EnsureAdopted();
  if (iSource->HasListener(this))
    return S_FALSE;
  iSource->_listeners.push_back(this);
  _sources.push_back(iSource);
  return S_OK;
}

HRESULT QAXExtIModelEvents::DeconnectFrom(QAXBaseUnknown* iImpl) {
  QAXExtIModelEvents* source = ExtensionOf(iImpl);
  if (source)
    source->EnsureAdopted();
  if (!source || !source->HasListener(this))
    return S_FALSE;
  Unlink(source->_listeners, this);
  Unlink(_sources, source);
  return S_OK;
}
