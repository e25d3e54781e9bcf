/*
 * Holds the one registered content driver, which Register replaces and Get reads.
 */
#include "QAXDocContentDriver.h"

#include <memory>

namespace {
// Built on first use, so a driver registered during another file's static initialisation finds the
// slot ready.
std::unique_ptr<QAXDocContentDriver>& Slot() {
  static std::unique_ptr<QAXDocContentDriver> driver;
  return driver;
}
} // namespace

QAXDocContentDriver* QAXDocContentDriver::Get() {
  return Slot().get();
}

// Resetting destroys the previous driver, so a pointer obtained earlier from Get must not be kept
// across this call.
void QAXDocContentDriver::Register(QAXDocContentDriver* iDriver) {
  Slot().reset(iDriver);
}
