/*
 * Appends each recorded command to one process-wide list, made on first use and never destroyed;
 * arguments are kept as bare pointers.
 */
#include "QAXHostCommandLog.h"

namespace {

std::vector<QAXHostCommandLog::Entry>& Log() {
  static auto* log = new std::vector<QAXHostCommandLog::Entry>;
  return *log;
}

} // namespace

void QAXHostCommandLog::Record(const QAXString& iId, void* iArgument) {
  Log().push_back({iId.Str(), iArgument});
}

const std::vector<QAXHostCommandLog::Entry>& QAXHostCommandLog::Entries() {
  return Log();
}

void QAXHostCommandLog::Clear() {
  Log().clear();
}
