// A batch of changes of the feature model: an operation that makes many changes at once (a build
// from a file, a family update, a migration, a paste) keeps one open while it runs. Change
// notifications are published right after each change as always; a subscriber whose reaction is
// costly and only needs the end state (redraws, model events for the views) may defer it with
// AtEnd. Batches nest: deferred work runs when the outermost one closes, in the order it was
// first deferred. One thread.
//
// A subscriber whose callbacks, while a batch is open, only note the change may listen instead:
// a change whose every subscription belongs to a listener is handed to it as a call, and no
// notification is made for it (a large build changes every feature it makes).
#pragma once

#include <cstdint>
#include <functional>

class QAXBaseUnknown;
class QAXEventPublisher;
class QAXEventSubscriber;

class QAXSpecChangeBatch {
public:
  QAXSpecChangeBatch();
  // The outermost batch runs the deferred work; work that throws does not stop the rest, and the
  // first exception is thrown again unless the batch closes while one propagates.
  ~QAXSpecChangeBatch() noexcept(false);
  QAXSpecChangeBatch(const QAXSpecChangeBatch&) = delete;
  QAXSpecChangeBatch& operator=(const QAXSpecChangeBatch&) = delete;

  // True while a batch is open.
  static bool IsOpen();
  // Defers iWork to the end of the open batch, once per owner: a second call for an owner whose
  // work waits changes nothing. False, and nothing kept, when no batch is open.
  static bool AtEnd(const void* iOwner, std::function<void()> iWork);
  // Drops the owner's waiting work (an owner that ends before the batch does).
  static void Forget(const void* iOwner);

  // What the notification of a change would carry: the document's event (QAXDocEvents::CHANGE
  // or DELETION), its kind (QAXSpecNotification::Kind) and its path, [feature] or [father,
  // component], with each feature's identifier in its document (distinct features of a document
  // have distinct ones, given in the order they were made), its father (null for none) and the
  // start-up it was made from (features made from one have the same late types). A live feature
  // without father has its reference too, the feature it is an instance of (null otherwise).
  struct Change {
    const char* event = nullptr;
    int kind = 0;
    int size = 0;
    QAXBaseUnknown* path[2] = {nullptr, nullptr};
    std::int64_t ids[2] = {0, 0};
    QAXBaseUnknown* fathers[2] = {nullptr, nullptr};
    QAXBaseUnknown* startUps[2] = {nullptr, nullptr};
    QAXBaseUnknown* references[2] = {nullptr, nullptr};
  };
  class Listener {
  public:
    // Does what the subscriber's callback for the event does with that notification in a batch.
    virtual void TakeChange(const Change& iChange) = 0;
    // A change [feature] (CHANGE, a modification or a creation) of a feature made from
    // loggedStartUp, which the listener may take as it is: false to have it by TakeChange.
    virtual bool TakeChangeOf(QAXBaseUnknown* /*iFeature*/) { return false; }
    // The start-up whose features' changes are offered to TakeChangeOf first (null: none).
    QAXBaseUnknown* loggedStartUp = nullptr;
    // A change [feature] (CHANGE) of repeatFeature, with what a Change would tell of it (its
    // father null when it has none or is dead), which the listener may take as the same change
    // again: false to have it by TakeChange.
    virtual bool TakeChangeAgain(QAXBaseUnknown* /*iFeature*/, std::int64_t /*iId*/,
                                 QAXBaseUnknown* /*iFather*/, QAXBaseUnknown* /*iStartUp*/) {
      return false;
    }
    // The feature whose changes are offered to TakeChangeAgain (null: none).
    QAXBaseUnknown* repeatFeature = nullptr;

  protected:
    ~Listener() = default;
  };
  // iSubscriber's subscriptions to the document events take the changes made in a batch as calls
  // to iListener from now on (one listener per subscriber), until StopListening.
  static void Listen(const QAXEventSubscriber* iSubscriber, Listener* iListener);
  static void StopListening(const QAXEventSubscriber* iSubscriber);
  // While a batch is open: when the publisher's only subscription to the event is a listener's,
  // the change is handed to it, and true; true too when nothing subscribes to the event. False
  // otherwise: the change is to be published.
  static bool HandToListener(const QAXEventPublisher& iPublisher, const Change& iChange);
  // What HandToListener finds for the publisher's event: the listener to hand its changes to,
  // else null with oNone true when nothing subscribes to it (false: the change is to be
  // published). Null and false when no batch is open.
  static Listener* ListenerFor(const QAXEventPublisher& iPublisher, const char* iEvent,
                               bool& oNone);

private:
  int _unwinding;
};
