/*
 * Implements the notification's identity queries and its single counted reference to a carried
 * object. SetObject is the one place that changes the reference, and the destructor goes through
 * it too.
 */
#include "QAXNotification.h"

#include <cstring>

// {A29459C5-535C-4199-A3B5-BDDA232939A6}
const IID IID_QAXNotification = {
    0xA29459C5, 0x535C, 0x4199, {0xA3, 0xB5, 0xBD, 0xDA, 0x23, 0x29, 0x39, 0xA6}};

QAXNotification::~QAXNotification() {
  SetObject(nullptr);
}

HRESULT QAXNotification::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  if (iIID == IID_QAXNotification) {
    AddRef();
    *oPtr = this;
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

void QAXNotification::SetObject(QAXBaseUnknown* iObject) {
  // The new object is referenced before the old one is released; otherwise setting the same object
  // again could destroy it.
  if (iObject)
    iObject->AddRef();
  QAXBaseUnknown* old = _object;
  _object = iObject;
  if (old)
    old->Release();
}

QAXBaseUnknown* QAXNotification::GetObject() const {
  if (_object)
    _object->AddRef();
  return _object;
}

int QAXNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXNotification") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}
