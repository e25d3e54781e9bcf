/*
 * Counts nested transaction locks, so the engine stays locked until each has been undone.
 */
#include "QAXDiaNoEngine.h"

#include "QAXSysAssert.h"

void QAXDiaNoEngine::LockTransactions(int iMode) {
  ++_locks;
  _lastMode = iMode;
}

void QAXDiaNoEngine::UnlockTransactions() {
  if (_locks <= 0) {
    QAXSysCheckFailure("ExpressionCheck:transactions locked", __FILE__, __LINE__);
    return;
  }
  --_locks;
}
