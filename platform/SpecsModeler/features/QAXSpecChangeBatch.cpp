#include "QAXSpecChangeBatch.h"

#include <exception>
#include <utility>
#include <vector>

#include "QAXDocEvents.h"
#include "QAXEventPublisher.h"

namespace {

struct Deferred {
  const void* owner;
  std::function<void()> work;
};

int depth = 0;
std::vector<Deferred> deferred;
// The work being run by the closing batch, so that Forget reaches it too.
std::vector<Deferred>* running = nullptr;

struct Listening {
  const QAXEventSubscriber* subscriber;
  QAXSpecChangeBatch::Listener* listener;
};
// One per open catalog document, at most a few.
std::vector<Listening> listening;
std::uint64_t listeningVersion = 1;

// What HandToListener found for a publisher's event, kept while neither its subscriptions nor
// the listeners change: a build hands every change of one document's two events.
struct Found {
  const QAXEventPublisher* publisher = nullptr;
  std::uint64_t version = 0;
  std::uint64_t listeningVersion = 0;
  const char* event = nullptr; // one of the document events: they are never freed
  bool none = false;           // nothing subscribes to the event
  QAXSpecChangeBatch::Listener* listener = nullptr; // the only subscription's, else null
};
Found found[2];
unsigned nextFound = 0;

} // namespace

QAXSpecChangeBatch::QAXSpecChangeBatch() : _unwinding(std::uncaught_exceptions()) {
  ++depth;
}

QAXSpecChangeBatch::~QAXSpecChangeBatch() noexcept(false) {
  if (--depth > 0)
    return;
  // Work that changes the model again runs outside any batch: its notifications act at once.
  std::vector<Deferred> work = std::move(deferred);
  deferred.clear();
  std::vector<Deferred>* outer = std::exchange(running, &work);
  std::exception_ptr first;
  for (std::size_t i = 0; i < work.size(); ++i) {
    // A copy: the work may forget itself.
    std::function<void()> run = work[i].work;
    if (!run)
      continue;
    try {
      run();
    } catch (...) {
      if (!first)
        first = std::current_exception();
    }
  }
  running = outer;
  if (first && std::uncaught_exceptions() == _unwinding)
    std::rethrow_exception(first);
}

bool QAXSpecChangeBatch::IsOpen() {
  return depth > 0;
}

bool QAXSpecChangeBatch::AtEnd(const void* iOwner, std::function<void()> iWork) {
  if (depth == 0)
    return false;
  for (const Deferred& d : deferred)
    if (d.owner == iOwner)
      return true;
  deferred.push_back({iOwner, std::move(iWork)});
  return true;
}

void QAXSpecChangeBatch::Forget(const void* iOwner) {
  std::erase_if(deferred, [&](const Deferred& d) { return d.owner == iOwner; });
  if (running)
    for (Deferred& d : *running)
      if (d.owner == iOwner)
        d.work = nullptr;
}

void QAXSpecChangeBatch::Listen(const QAXEventSubscriber* iSubscriber, Listener* iListener) {
  if (!iSubscriber || !iListener)
    return;
  ++listeningVersion;
  for (Listening& l : listening)
    if (l.subscriber == iSubscriber) {
      l.listener = iListener;
      return;
    }
  listening.push_back({iSubscriber, iListener});
}

void QAXSpecChangeBatch::StopListening(const QAXEventSubscriber* iSubscriber) {
  ++listeningVersion;
  std::erase_if(listening, [&](const Listening& l) { return l.subscriber == iSubscriber; });
}

namespace {
// What ListenerFor finds when nothing kept answers: asked of the publisher's subscriptions.
[[gnu::noinline]] QAXSpecChangeBatch::Listener* FindListener(const QAXEventPublisher& iPublisher,
                                                             const char* iEvent,
                                                             std::uint64_t iVersion, bool& oNone) {
  const bool keep = iEvent == QAXDocEvents::CHANGE || iEvent == QAXDocEvents::DELETION;
  Found known{&iPublisher, iVersion, listeningVersion, keep ? iEvent : nullptr};
  QAXEventSubscriber* subscriber = nullptr;
  const int count = iPublisher.GetSubscribers(iEvent, &subscriber, 1);
  known.none = count == 0;
  if (count == 1)
    for (const Listening& l : listening)
      if (l.subscriber == subscriber)
        known.listener = l.listener;
  if (keep)
    found[nextFound++ % 2] = known;
  oNone = known.none;
  return known.listener;
}
} // namespace

QAXSpecChangeBatch::Listener* QAXSpecChangeBatch::ListenerFor(const QAXEventPublisher& iPublisher,
                                                              const char* iEvent, bool& oNone) {
  oNone = false;
  if (depth == 0 || !iEvent)
    return nullptr;
  const std::uint64_t version = iPublisher.GetSubscriptionsVersion();
  for (const Found& f : found)
    if (f.event == iEvent && f.publisher == &iPublisher && f.version == version &&
        f.listeningVersion == listeningVersion) [[likely]] {
      oNone = f.none;
      return f.listener;
    }
  return FindListener(iPublisher, iEvent, version, oNone);
}

bool QAXSpecChangeBatch::HandToListener(const QAXEventPublisher& iPublisher,
                                        const Change& iChange) {
  bool none = false;
  Listener* listener = ListenerFor(iPublisher, iChange.event, none);
  if (none)
    return true;
  if (!listener)
    return false;
  listener->TakeChange(iChange);
  return true;
}
