// A sequence of interface pointers filled by ListMembersHere: each element carries one reference
// that the caller releases (the sequence itself releases nothing). Positions 0..length()-1.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"

class QAXSeqOfBaseUnknown {
public:
  unsigned int length() const { return (unsigned int)_items.size(); }
  QAXBaseUnknown*& operator[](unsigned int iPos) { return _items.at(iPos); }
  QAXBaseUnknown* operator[](unsigned int iPos) const { return _items.at(iPos); }
  void Append(QAXBaseUnknown* iItem) { _items.push_back(iItem); }
  // Releases every element and empties the sequence.
  void ReleaseAll();

private:
  std::vector<QAXBaseUnknown*> _items;
};
