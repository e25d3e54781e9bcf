// The redraw requests of the process, in order, for tests to read; and the one place where the
// navigation trees learn of them (the handler, called after each request, recorded or not).
// Objects are kept as identities (their components, no reference) and are only to be compared.
// Recording is off until a reader switches it on: a long run must not keep every request.
#pragma once

#include <functional>
#include <vector>

class QAXBaseUnknown;

class QAXRedrawEventLog {
public:
  enum Slot {
    BeginRedraw = 1,
    EndRedraw,
    RedrawAll,
    RedrawChildren,
    RedrawNode,
    Redraw,
    RedrawFather,
    RedrawLabel,
    RedrawHierarchy
  };
  struct Entry {
    int slot;               // 1 to 9, in the interface's order
    QAXBaseUnknown* object; // the component asked to redraw
  };
  using Handler = std::function<void(QAXBaseUnknown* iObject, int iSlot)>;

  static const std::vector<Entry>& GetEntries();
  // Requests of that slot (every request for 0), optionally only those about iObject.
  static int Count(int iSlot = 0, QAXBaseUnknown* iObject = nullptr);
  static void Clear();
  // Switching recording off also drops what was recorded.
  static void SetRecording(bool iRecording);
  static bool IsRecording();
  // The operation's name for a slot ("Redraw"); null outside 1 to 9.
  static const char* GetSlotName(int iSlot);

  // Replaces the handler (an empty one removes it); answers the previous one.
  static Handler SetHandler(Handler iHandler);
  // Whether a request reaches anyone now: recording is on or a handler is set.
  static bool IsHeard();

  static void Record(QAXBaseUnknown* iObject, int iSlot);
};
