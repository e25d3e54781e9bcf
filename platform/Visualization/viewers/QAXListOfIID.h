// A list of interface identifiers, in order: what the visualisation manager asks objects for.
#pragma once

#include <vector>

#include "QAXSysTypes.h"

class QAXListOfIID {
public:
  void Append(const IID& iIID) { _iids.push_back(iIID); }
  void RemoveAll() { _iids.clear(); }
  int Size() const { return (int)_iids.size(); }
  // 1-based; the caller keeps within 1..Size.
  const IID& operator[](int iIndex) const { return _iids[(std::size_t)iIndex - 1]; }

private:
  std::vector<IID> _iids;
};
