// A batch of changes of the feature model: an operation that makes many changes at once (a build
// from a file, a family update, a migration, a paste) keeps one open while it runs. Change
// notifications are published right after each change as always; a subscriber whose reaction is
// costly and only needs the end state (redraws, model events for the views) may defer it with
// AtEnd. Batches nest: deferred work runs when the outermost one closes, in the order it was
// first deferred. One thread.
#pragma once

#include <functional>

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

private:
  int _unwinding;
};
