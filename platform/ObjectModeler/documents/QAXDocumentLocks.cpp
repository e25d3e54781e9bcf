/*
 * Guards the document pointer, then leaves the lock count and the dirty state to the document
 * itself, which holds both.
 */
#include "QAXDocumentLocks.h"

#include "QAXDocument.h"
#include "QAXSysAssert.h"

HRESULT QAXLockDocument(QAXDocument* iDocument) {
  if (!iDocument || iDocument->IsDead())
    return E_FAIL;
  iDocument->AddLock();
  return S_OK;
}

HRESULT QAXUnLockDocument(QAXDocument* iDocument) {
  if (!iDocument || iDocument->IsDead())
    return E_FAIL;
  if (!iDocument->RemoveLock()) {
    QAXSysCheckFailure("ExpressionCheck:lock count > 0", __FILE__, __LINE__);
    return E_FAIL;
  }
  return S_OK;
}

// A dead document still answers here, while the two lock calls refuse it.
HRESULT QAXGetDocumentDirtyStatus(QAXDocument* iDocument, int& oDirty) {
  if (!iDocument)
    return E_FAIL;
  oDirty = iDocument->IsDirty();
  return S_OK;
}
