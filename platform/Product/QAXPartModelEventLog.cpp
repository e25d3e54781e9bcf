/*
 * Keeps one list for the whole program, appended to by Record in call order and emptied only by
 * Clear.
 */
#include "QAXPartModelEventLog.h"

namespace {
std::vector<QAXPartModelEventLog::Entry>& Entries() {
  static std::vector<QAXPartModelEventLog::Entry> entries;
  return entries;
}
} // namespace

// The reference is to the live list, so later calls change what it shows.
const std::vector<QAXPartModelEventLog::Entry>& QAXPartModelEventLog::GetEntries() {
  return Entries();
}

void QAXPartModelEventLog::Clear() {
  Entries().clear();
}

void QAXPartModelEventLog::Record(QAXBaseUnknown* iPart, QAXBaseUnknown* iObject) {
  Entries().push_back({iPart, iObject});
}
