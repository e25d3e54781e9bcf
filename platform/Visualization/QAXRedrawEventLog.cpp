/*
 * Passes each redraw request to an optional recording and an optional handler, both shared by the
 * whole process. Record is the entry point; the other functions set up or read that shared state.
 */
#include "QAXRedrawEventLog.h"

#include "QAXBaseUnknown.h"

namespace {
// A static inside a function is built on first use, so calls made while other files initialise
// their own statics still find it ready.
std::vector<QAXRedrawEventLog::Entry>& Entries() {
  static std::vector<QAXRedrawEventLog::Entry> entries;
  return entries;
}
bool& Recording() {
  static bool recording = false;
  return recording;
}
QAXRedrawEventLog::Handler& CurrentHandler() {
  static QAXRedrawEventLog::Handler handler;
  return handler;
}
} // namespace

const std::vector<QAXRedrawEventLog::Entry>& QAXRedrawEventLog::GetEntries() {
  return Entries();
}

int QAXRedrawEventLog::Count(int iSlot, QAXBaseUnknown* iObject) {
  int n = 0;
  for (const Entry& e : Entries())
    if ((!iSlot || e.slot == iSlot) && (!iObject || e.object == iObject->GetImpl()))
      ++n;
  return n;
}

void QAXRedrawEventLog::Clear() {
  Entries().clear();
}

void QAXRedrawEventLog::SetRecording(bool iRecording) {
  Recording() = iRecording;
  // Swapping with an empty vector also gives back the memory, which clear would keep as capacity.
  if (!iRecording)
    std::vector<Entry>().swap(Entries());
}

bool QAXRedrawEventLog::IsRecording() {
  return Recording();
}

const char* QAXRedrawEventLog::GetSlotName(int iSlot) {
  static const char* const names[] = {"BeginRedraw",    "EndRedraw",   "RedrawAll",
                                      "RedrawChildren", "RedrawNode",  "Redraw",
                                      "RedrawFather",   "RedrawLabel", "RedrawHierarchy"};
  // The names must stay in the order of Slot: slot 6 reads names[5], "Redraw".
  return iSlot >= 1 && iSlot <= 9 ? names[iSlot - 1] : nullptr;
}

QAXRedrawEventLog::Handler QAXRedrawEventLog::SetHandler(Handler iHandler) {
  Handler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(iHandler);
  return previous;
}

bool QAXRedrawEventLog::IsHeard() {
  return Recording() || static_cast<bool>(CurrentHandler());
}

void QAXRedrawEventLog::Record(QAXBaseUnknown* iObject, int iSlot) {
  QAXBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  // The entry is stored before the handler runs, so a handler that calls Count finds the current
  // request included.
  if (Recording())
    Entries().push_back({iSlot, object});
  // A copy: the handler may replace itself.
  if (Handler handler = CurrentHandler())
    handler(object, iSlot);
}
