/*
 * Records one pointing relation and keeps its four objects alive by counted references. The static
 * methods order such records so that those pointing to instances of a feature come before the
 * record pointing to that feature. They rely on a search criterion shared through
 * QAXCatalogServices, which lets one comparison serve both record against record and feature
 * against record.
 */
#include "QAXPevPntngAttrAccess.h"

#include "QAXCatalogServices.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListPtrQAXPevPntngAttrAccess.h"
#include "QAXSpecDUAServices.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

QAXPevPntngAttrAccess::QAXPevPntngAttrAccess(QAXISpecObject& iSpecObj,
                                             QAXISpecAttrAccess& iAttrAccess,
                                             QAXISpecAttrKey& iAttrKey,
                                             QAXISpecObject& iPointedSpecObj)
    : _pSpecObj(&iSpecObj), _pAttrAccess(&iAttrAccess), _pAttrKey(&iAttrKey),
      _pPointedSpecObj(&iPointedSpecObj) {
  // Visitor arguments are only borrowed for the call, so the record takes its own references; the
  // destructor releases them.
  _pSpecObj->AddRef();
  _pAttrAccess->AddRef();
  _pAttrKey->AddRef();
  _pPointedSpecObj->AddRef();
}

QAXPevPntngAttrAccess::~QAXPevPntngAttrAccess() {
  if (_pSpecObj)
    _pSpecObj->Release();
  if (_pAttrAccess)
    _pAttrAccess->Release();
  if (_pAttrKey)
    _pAttrKey->Release();
  if (_pPointedSpecObj)
    _pPointedSpecObj->Release();
}

// Like the other object getters, hands out an added reference that the caller must release.
QAXISpecObject* QAXPevPntngAttrAccess::GetSpecObj() const {
  QAXAssert(_pSpecObj != NULL);
  _pSpecObj->AddRef();
  return _pSpecObj;
}

QAXISpecAttrAccess* QAXPevPntngAttrAccess::GetAttrAccess() const {
  QAXAssert(_pAttrAccess != NULL);
  _pAttrAccess->AddRef();
  return _pAttrAccess;
}

QAXISpecAttrKey* QAXPevPntngAttrAccess::GetAttrKey() const {
  QAXAssert(_pAttrKey != NULL);
  _pAttrKey->AddRef();
  return _pAttrKey;
}

QAXISpecObject* QAXPevPntngAttrAccess::GetPointedSpecObj() const {
  QAXAssert(_pPointedSpecObj != NULL);
  _pPointedSpecObj->AddRef();
  return _pPointedSpecObj;
}

int QAXPevPntngAttrAccess::GetStep() const {
  return _step;
}

void QAXPevPntngAttrAccess::SetStep(int iStep) {
  _step = iStep;
}

// Orders records by the reference of their pointed feature. An argument equal to the criterion's
// address stands for the searched feature itself, which is compared as it is.
int QAXPevPntngAttrAccess::CompareOnPntdRef(void* iObj1, void* iObj2) {
  QAXISpecObject** probe = QAXCatalogServices::GetSpecObjPtrCriteria();
  // The compared feature of one argument; a record's reference is held in ioHold.
  auto compared = [probe](void* iObj, QAXISpecObject_var& ioHold) -> QAXBaseUnknown* {
    if (probe && iObj == static_cast<void*>(probe))
      return *probe;
    auto* record = static_cast<QAXPevPntngAttrAccess*>(iObj);
    if (!record || !record->_pPointedSpecObj)
      return nullptr;
    QAXISpecObject* reference = QAXSpecDUAServices::GetReference(record->_pPointedSpecObj);
    // The handle keeps the reference alive until both sides are compared, since the lambda returns
    // a bare pointer.
    ioHold = reference;
    if (reference)
      reference->Release();
    return static_cast<QAXISpecObject*>(ioHold);
  };
  QAXISpecObject_var hold1, hold2;
  QAXBaseUnknown* first = compared(iObj1, hold1);
  QAXBaseUnknown* second = compared(iObj2, hold2);
  return QAXCatalogServices::CompareOnImpl(first, second);
}

// Depth-first: appends the records that point to instances of iRecord's pointed feature, then
// iRecord. If A points to an instance of R and B points to R, starting from B gives A, B. iSorted
// must be sorted by CompareOnPntdRef, so that matches form one run.
void QAXPevPntngAttrAccess::AppendPntdInstThenPntdRef(
    QAXPevPntngAttrAccess& iRecord, const QAXListPtrQAXPevPntngAttrAccess& iSorted,
    QAXListPtrQAXPevPntngAttrAccess& ioOrdered, QAXSysSimpleHashTable& ioVisited) {
  // Already visited records are dropped, which avoids duplicates and stops cycles.
  if (!ioVisited.Insert(&iRecord))
    return;
  int count = iSorted.Size();
  if (count == 0)
    return;

  QAXISpecObject* pointed = iRecord._pPointedSpecObj;
  QAXISpecObject** saved = QAXCatalogServices::GetSpecObjPtrCriteria();
  QAXCatalogServices::SetSpecObjPtrCriteria(&pointed);
  // The lookup reads the list's own storage (positions 1..n are contiguous); it changes nothing.
  void** elements =
      &const_cast<QAXListPtrQAXPevPntngAttrAccess&>(iSorted).QAXRawCollPV::operator[](1);
  int first = 0, last = 0;
  QAXCatalogServices::LookupAll(elements, count, &CompareOnPntdRef, &pointed, &first, &last);
  // Restored before the recursion and before returning, because the criterion holds the address of
  // a local variable.
  QAXCatalogServices::SetSpecObjPtrCriteria(saved);

  // Positions count from 1, and first stays 0 when nothing matches.
  for (int i = first; first > 0 && i <= last; ++i) {
    QAXPevPntngAttrAccess* instanceRecord = iSorted[i];
    QAXAssert(instanceRecord != NULL);
    AppendPntdInstThenPntdRef(*instanceRecord, iSorted, ioOrdered, ioVisited);
  }
  ioOrdered.Append(&iRecord);
}
