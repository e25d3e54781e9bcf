/*
 * Defers connecting a father's events to a child until the child's own events are made.
 * ConnectWhenMade notes the child with the father; Adopt, run on the child's side, looks up the
 * father and makes the connection. The notes are bare pointers, so Forget must be called before a
 * noted object goes.
 */
#include "QAXCatalogModelEvents.h"

#include "QAXIModelEvents.h"
#include "QAXISpecObject.h"
#include "QAXTie.h"
#include "TIE_QAXIModelEvents.h"

QAXKelvoryClass(QAXCatalogModelEvents, 2, QAXExtIModelEvents, "QAXCatalogDescription");
QAXImplementTIE(QAXIModelEvents, QAXCatalogModelEvents, 7);

namespace {

// Equals the sum of the sizes of all _waiting sets, so each insert, erase and destruction must
// adjust it.
std::size_t& TheWaiting() {
  static std::size_t waiting = 0;
  return waiting;
}

} // namespace

std::size_t QAXCatalogModelEvents::Waiting() {
  return TheWaiting();
}

QAXCatalogModelEvents::~QAXCatalogModelEvents() {
  if (_waiting)
    TheWaiting() -= _waiting->size();
}

void QAXCatalogModelEvents::ConnectWhenMade(QAXBaseUnknown* iImpl) {
  if (!iImpl)
    return;
  if (!_waiting)
    _waiting = std::make_unique<std::unordered_set<QAXBaseUnknown*>>();
  // Adds 1 for a new entry and 0 for one already noted.
  TheWaiting() += _waiting->insert(iImpl).second;
}

void QAXCatalogModelEvents::Forget(QAXBaseUnknown* iImpl) {
  if (_waiting)
    TheWaiting() -= _waiting->erase(iImpl);
}

void QAXCatalogModelEvents::Adopt() {
  if (TheWaiting() == 0)
    return;
  QAXBaseUnknown* impl = GetImpl();
  QAXISpecObject_var feature(impl);
  QAXISpecObject* father = !!feature ? feature->GetFather() : nullptr;
  if (!father)
    return;
  // The father's model events as they are: one not made yet has nobody waiting.
  QAXBaseUnknown* adapter = Tie_Link(father->GetImpl(), IID_QAXIModelEvents);
  father->Release();
  if (!adapter)
    return;
  auto* listener =
      dynamic_cast<QAXCatalogModelEvents*>(OfEvents(static_cast<QAXIModelEvents*>(adapter)));
  // Erasing first means that one note leads to one connection; a child that was not noted is left
  // unconnected.
  if (listener && listener->_waiting && listener->_waiting->erase(impl)) {
    --TheWaiting();
    listener->ConnectTo(impl);
  }
  adapter->Release();
}
