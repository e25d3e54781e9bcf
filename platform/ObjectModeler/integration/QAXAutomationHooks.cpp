/*
 * Appends one record per hook call to a process-wide list that lasts until Clear, so an operation
 * normally leaves a before and after pair with the same number.
 */
#include "QAXAutomationHooks.h"

namespace {
std::vector<QAXAutomationHookRecord>& Log() {
  static std::vector<QAXAutomationHookRecord> log;
  return log;
}
} // namespace

void ExitBeforeCall(QAXIADocumentImpl*, int iHook, void*& ioContext, ...) {
  ioContext = nullptr;
  Log().push_back({iHook, false, S_OK});
}

void ExitAfterCall(QAXIADocumentImpl*, int iHook, void*, HRESULT iResult, ...) {
  Log().push_back({iHook, true, iResult});
}

const std::vector<QAXAutomationHookRecord>& QAXAutomationHookLog::Records() {
  return Log();
}

void QAXAutomationHookLog::Clear() {
  Log().clear();
}
