/*
 * Keeps the capture and replay flags and a map of named levels in one process-wide object, which
 * QAXScriptIsReplaying reads.
 */
#include "QAXRecord.h"

QAXRecord* QAXRecord::GetMain() {
  static QAXRecord service;
  return &service;
}

HRESULT QAXRecord::GetSoftwareRecordLevel(const char* iName, int& oLevel) const {
  if (!iName)
    return E_FAIL;
  // An empty name fails here too, because SetSoftwareRecordLevel refuses to store one.
  auto found = _levels.find(iName);
  if (found == _levels.end())
    return E_FAIL;
  oLevel = found->second;
  return S_OK;
}

HRESULT QAXRecord::SetSoftwareRecordLevel(const char* iName, int iLevel) {
  if (!iName || !*iName)
    return E_INVALIDARG;
  _levels[iName] = iLevel;
  return S_OK;
}

void QAXRecord::ResetForTests() {
  _replaying = 0;
  _capturing = 0;
  _levels.clear();
}

int QAXScriptIsReplaying() {
  return QAXRecord::GetMain()->IsReplaying();
}
