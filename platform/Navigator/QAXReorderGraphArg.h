// The argument of the reorder command: which interface lists the children of the UI-active
// object (a QAXINavigateObject or an interface deriving from it) and which one reorders them (a
// QAXINavigateObjectMove or one deriving from it). Without an argument the command uses those two.
#pragma once

#include "QAXBaseUnknown.h"

class QAXReorderGraphArg {
public:
  // QAXINavigateObject and QAXINavigateObjectMove.
  QAXReorderGraphArg();
  QAXReorderGraphArg(const IID& iNavigateIID, const IID& iReorderIID);

  const IID& GetNavigateIID() const { return _navigate; }
  const IID& GetReorderIID() const { return _reorder; }

private:
  IID _navigate;
  IID _reorder;
};
