#include "QAXSpecChangeBatch.h"

#include <exception>
#include <utility>
#include <vector>

namespace {

struct Deferred {
  const void* owner;
  std::function<void()> work;
};

int depth = 0;
std::vector<Deferred> deferred;
// The work being run by the closing batch, so that Forget reaches it too.
std::vector<Deferred>* running = nullptr;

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
