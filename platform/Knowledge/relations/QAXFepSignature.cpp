/*
 * Wraps a fixed text in a reference-counted component; Create is the way in, since the constructor
 * is private.
 */
#include "QAXFepSignature.h"

QAXImplementClassWithoutCreation(QAXFepSignature, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

QAXFepSignature::~QAXFepSignature() = default;

QAXFepSignature* QAXFepSignature::Create(const QAXUnicodeString& iText) {
  return new QAXFepSignature(iText);
}

HRESULT QAXFepSignature::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIFepSignature) {
    // The pointer handed out carries its own reference for the caller.
    AddRef();
    *oPtr = static_cast<QAXIFepSignature*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}
