// A scope of the knowledge evaluator's error manager around one step of a query operation: opened
// when made, closed once, with the level given to Close or else with level 2 when it goes. Every
// scope a query operation opens is thus closed by it, and a query never closes a scope of its
// caller.
#pragma once

#include "QAXLifErrorManager.h"

class QAXCatalogQueryExtScope {
public:
  explicit QAXCatalogQueryExtScope(QAXLifErrorManager& ioErrors) : _errors(ioErrors) {
    _errors.OpenScope();
  }
  ~QAXCatalogQueryExtScope() { Close(2); }
  QAXCatalogQueryExtScope(const QAXCatalogQueryExtScope&) = delete;
  QAXCatalogQueryExtScope& operator=(const QAXCatalogQueryExtScope&) = delete;

  void Close(int iLevel) {
    if (_open)
      _errors.CloseScope(iLevel);
    _open = false;
  }

private:
  QAXLifErrorManager& _errors;
  bool _open = true;
};
