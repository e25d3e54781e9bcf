// A dictionary from text keys to untyped pointers it does not own. Keys compare exactly.
#pragma once

#include <unordered_map>
#include <vector>

#include "QAXUnicodeString.h"

class QAXHashDico {
public:
  // iBuckets is a size hint only; the table grows as needed.
  explicit QAXHashDico(int iBuckets = 0);
  QAXHashDico(const QAXHashDico&) = default;
  QAXHashDico& operator=(const QAXHashDico&) = default;

  // 1 inserted; 0 when the key is present already (nothing changes).
  int Insert(const QAXUnicodeString& iKey, void* iValue);
  // The value of the key, or null.
  void* Locate(const QAXUnicodeString& iKey) const;
  // Removes the key; answers its value, or null when absent.
  void* Remove(const QAXUnicodeString& iKey);
  void RemoveAll();
  int Size() const { return (int)_entries.size(); }

  // Iteration in no particular order: start with ioState = 0; answers the next value, or null at
  // the end (a null value reads as the end too). Changing the table restarts nothing: iterate
  // again after changes.
  void* Next(int& ioState) const;

private:
  struct Entry {
    QAXUnicodeString key;
    void* value;
  };
  std::vector<Entry> _entries;
  std::unordered_map<QAXUnicodeString, std::size_t> _index;
};
