// One interface asked of many features in turn, each answer exactly what the feature's
// QueryInterface answers. How the dictionary answers a start-up's late-type chain is found on the
// first feature of that start-up and serves the next ones while the dictionary stays unchanged: a
// listing of many descriptions looks the walk up once. Made for one walk, on the stack.
#pragma once

#include <cstdint>

#include "QAXBaseUnknown.h"
#include "QAXSpecFeatureReader.h"

class QAXSpecFeatureQuery {
public:
  explicit QAXSpecFeatureQuery(const IID& iIID);

  // As QueryInterface(iIID, oPtr) of the reader's feature; a reader of nothing answers
  // E_NOINTERFACE (null).
  HRESULT Query(const QAXSpecFeatureReader& iFeature, void** oPtr);

private:
  IID _iid;
  bool _own;                        // answered by the feature itself, not through the dictionary
  const unsigned long& _generation; // the dictionary's
  // The answers known for the chains of a few start-ups (a list may mix some).
  struct Known {
    const void* startUp = nullptr;
    std::uint64_t serial = 0;
    unsigned long generation = 0;
    void* entry = nullptr; // the dictionary entry answering that chain
  };
  Known _known[4];
  unsigned int _next = 0;
};
