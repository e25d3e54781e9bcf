/*
 * Keeps one process-wide list of dispatched events, to which Record appends only while the
 * recording flag is on.
 */
#include "QAXModelEventLog.h"

#include <cstring>

namespace {
// Made on first use, so a call during static initialization already finds the list built.
std::vector<QAXModelEventLog::Entry>& Entries() {
  static std::vector<QAXModelEventLog::Entry> entries;
  return entries;
}
bool& Recording() {
  static bool recording = false;
  return recording;
}
} // namespace

const std::vector<QAXModelEventLog::Entry>& QAXModelEventLog::GetEntries() {
  return Entries();
}

int QAXModelEventLog::Count(const char* iNotification) {
  int n = 0;
  // Names match exactly: asking for a base class does not count its derived notifications.
  for (const Entry& e : Entries())
    if (!iNotification || e.notification == iNotification)
      ++n;
  return n;
}

void QAXModelEventLog::Clear() {
  Entries().clear();
}

void QAXModelEventLog::SetRecording(bool iRecording) {
  Recording() = iRecording;
  // Swapping gives the memory back, which clear() would keep.
  if (!iRecording)
    std::vector<Entry>().swap(Entries());
}

bool QAXModelEventLog::IsRecording() {
  return Recording();
}

void QAXModelEventLog::Record(const char* iNotification, QAXBaseUnknown* iObject,
                              QAXBaseUnknown* iDispatcherObject) {
  if (!Recording())
    return;
  Entries().push_back({iNotification ? iNotification : "", iObject, iDispatcherObject});
}
