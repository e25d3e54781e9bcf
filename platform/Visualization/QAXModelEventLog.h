// What the model events of the process dispatched, in order: one entry per dispatcher reached,
// so that tests can read which notification reached which object's views. Objects are kept as
// identities (their components, no reference) and are only to be compared. Recording is off
// until a reader switches it on: a long run must not keep every event.
#pragma once

#include <string>
#include <vector>

class QAXBaseUnknown;

class QAXModelEventLog {
public:
  struct Entry {
    std::string notification;         // the notification's class ("QAXModify", ...)
    QAXBaseUnknown* object;           // the object the notification is about, or null
    QAXBaseUnknown* dispatcherObject; // the object whose dispatcher published it
  };

  static const std::vector<Entry>& GetEntries();
  // Entries of that notification class (every entry for null).
  static int Count(const char* iNotification = nullptr);
  static void Clear();
  // Switching recording off also drops what was recorded.
  static void SetRecording(bool iRecording);
  static bool IsRecording();

  static void Record(const char* iNotification, QAXBaseUnknown* iObject,
                     QAXBaseUnknown* iDispatcherObject);
};
