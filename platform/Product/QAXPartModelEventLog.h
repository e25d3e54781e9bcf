// What parts were told of their modification (QAXIMuiPartModelEventManagement), in order, for
// tests. Entries keep no reference.
#pragma once

#include <vector>

class QAXBaseUnknown;

class QAXPartModelEventLog {
public:
  struct Entry {
    QAXBaseUnknown* part;   // the part notified
    QAXBaseUnknown* object; // the object it was told of
  };

  static const std::vector<Entry>& GetEntries();
  static void Clear();
  static void Record(QAXBaseUnknown* iPart, QAXBaseUnknown* iObject);
};
