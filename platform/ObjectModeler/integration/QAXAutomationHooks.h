// The hooks around every automation call of a document (QAXIADocumentImpl): platform functions
// that do nothing but record (hook, result) so that tests can see the calls. iHook numbers the
// operation (1 get_Application ... 29 GetWorkbench, in declaration order).
#pragma once

#include <vector>

#include "QAXSysTypes.h"

class QAXIADocumentImpl;

void ExitBeforeCall(QAXIADocumentImpl* iObject, int iHook, void*& ioContext, ...);
void ExitAfterCall(QAXIADocumentImpl* iObject, int iHook, void* iContext, HRESULT iResult, ...);

struct QAXAutomationHookRecord {
  int hook = 0;
  bool after = false;
  HRESULT result = S_OK; // the call's result (after), S_OK before
};

class QAXAutomationHookLog {
public:
  static const std::vector<QAXAutomationHookRecord>& Records();
  static void Clear();
};
