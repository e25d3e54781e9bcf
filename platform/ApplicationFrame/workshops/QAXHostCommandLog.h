// The host commands started from a header that no library of this process makes ("OpenProperty",
// "SelectionSave" ...): each start is recorded with the header's identifier and argument, so that
// tests and scripts see what the user asked for. Emptied when the frame starts.
#pragma once

#include <string>
#include <vector>

#include "QAXString.h"

class QAXHostCommandLog {
public:
  struct Entry {
    std::string id;
    void* argument = nullptr;
  };
  static void Record(const QAXString& iId, void* iArgument);
  static const std::vector<Entry>& Entries();
  static void Clear();
};
