#include "QAXRegistrationLog.h"

namespace {
std::vector<QAXRegistrationEvent>& TheEvents() {
  // Never destroyed: libraries still loaded at exit unregister after static destruction began.
  static auto* events = new std::vector<QAXRegistrationEvent>;
  return *events;
}
} // namespace

void QAXRegistrationLog::Record(bool iAdded, const char* iKind, const std::string& iName,
                                const std::string& iLibrary) {
  TheEvents().push_back({iAdded, iKind, iName, iLibrary});
}

const std::vector<QAXRegistrationEvent>& QAXRegistrationLog::Events() {
  return TheEvents();
}

void QAXRegistrationLog::Clear() {
  TheEvents().clear();
}
