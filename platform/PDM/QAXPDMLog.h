// What the vault environment's log (QAXIPDMLog1) was given, in order, for tests. Entries keep
// no reference.
#pragma once

#include <string>
#include <vector>

class QAXBaseUnknown;

class QAXPDMLog {
public:
  struct Entry {
    int operation; // 1 Begin, 2 Log
    QAXBaseUnknown* object;
    int kind;
    std::string text;
  };

  static const std::vector<Entry>& GetEntries();
  static void Clear();
  static void Record(Entry iEntry);
};
