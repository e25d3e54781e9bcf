// A set of selected paths (current, highlighted or preselected): counted; each path held with
// one reference, in the order added. The notify flags are kept for tests.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"

class QAXPathElement;

class QAXSO : public QAXBaseUnknown {
public:
  QAXSO() = default;

  void Empty(int iNotify);
  // Null, or a path already held, adds nothing.
  void AddElement(QAXPathElement* iPath, int iNotify);
  // The paths held, in order; no reference.
  const std::vector<QAXPathElement*>& GetElements() const { return _paths; }
  int GetSize() const { return (int)_paths.size(); }
  int IsEmpty() const { return _paths.empty() ? 1 : 0; }
  // How often it was emptied and filled (tests).
  int GetEmptyCount() const { return _empties; }

  const char* IsA() const override { return "QAXSO"; }

protected:
  ~QAXSO() override;

private:
  std::vector<QAXPathElement*> _paths;
  int _empties = 0;
};
