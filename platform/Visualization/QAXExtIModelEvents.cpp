#include "QAXExtIModelEvents.h"

#include <algorithm>
#include <map>
#include <set>

#include "QAXIModelEvents.h"
#include "QAXModelEventLog.h"
#include "QAXNotification.h"
#include "QAXNotificationDispatcher.h"

QAXImplementClass(QAXExtIModelEvents, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "Visualization");

namespace {

// The dispatchers each notification in flight has reached: a pass starts with the first
// Dispatch or Receive of a notification and ends when that call returns, so cycles of
// connections end and a notification dispatched anew later is delivered again.
std::map<const QAXNotification*, std::set<const QAXExtIModelEvents*>>& Passes() {
  static std::map<const QAXNotification*, std::set<const QAXExtIModelEvents*>> passes;
  return passes;
}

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
  auto* extension = dynamic_cast<QAXExtIModelEvents*>(events->GetTiedObject());
  events->Release();
  return extension;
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
  auto& passes = Passes();
  const bool first = passes.find(&iNotification) == passes.end();
  if (!passes[&iNotification].insert(this).second)
    return S_FALSE;
  // Callbacks may release the last outside reference to this object or its notification.
  AddRef();
  iNotification.AddRef();

  QAXBaseUnknown* object = iNotification.GetObject();
  QAXModelEventLog::Record(iNotification.IsA(), object ? object->GetImpl() : nullptr, GetImpl());
  if (object)
    object->Release();
  QAXNotificationDispatcher* dispatcher = GetDispatcher();
  dispatcher->Publish(dispatcher->GetConnexion(), &iNotification);

  const std::vector<QAXExtIModelEvents*> listeners = _listeners;
  for (QAXExtIModelEvents* listener : listeners) {
    if (!HasListener(listener))
      continue; // disconnected or gone meanwhile
    listener->AddRef();
    listener->Receive(iNotification);
    listener->Release();
  }

  if (first)
    passes.erase(&iNotification);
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
  QAXExtIModelEvents* source = ExtensionOf(iImpl);
  if (!source || source == this)
    return E_FAIL;
  if (source->HasListener(this))
    return S_FALSE;
  source->_listeners.push_back(this);
  _sources.push_back(source);
  return S_OK;
}

HRESULT QAXExtIModelEvents::DeconnectFrom(QAXBaseUnknown* iImpl) {
  QAXExtIModelEvents* source = ExtensionOf(iImpl);
  if (!source || !source->HasListener(this))
    return S_FALSE;
  Unlink(source->_listeners, this);
  Unlink(_sources, source);
  return S_OK;
}
