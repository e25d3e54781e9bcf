/*
 * A function-local vector holds the entries; GetEntries returns it live, so Record or Clear can
 * invalidate its iterators.
 */
#include "QAXPDMLog.h"

namespace {
std::vector<QAXPDMLog::Entry>& Entries() {
  static std::vector<QAXPDMLog::Entry> entries;
  return entries;
}
} // namespace

const std::vector<QAXPDMLog::Entry>& QAXPDMLog::GetEntries() {
  return Entries();
}

void QAXPDMLog::Clear() {
  Entries().clear();
}

void QAXPDMLog::Record(Entry iEntry) {
  Entries().push_back(std::move(iEntry));
}
