/*
 * Holds a counted reference to one object, taken on construction and copy and given back on
 * destruction.
 */
#include "QAXModelIdentificator.h"

QAXModelIdentificator::QAXModelIdentificator(QAXBaseUnknown* iObject) : _object(iObject) {
  if (_object)
    _object->AddRef();
}

QAXModelIdentificator::QAXModelIdentificator(const QAXModelIdentificator& iOther)
    : QAXModelIdentificator(iOther._object) {}

QAXModelIdentificator& QAXModelIdentificator::operator=(const QAXModelIdentificator& iOther) {
  // Taken before the old one is released: on self-assignment the object could otherwise lose its
  // last reference in between.
  if (iOther._object)
    iOther._object->AddRef();
  QAXBaseUnknown* old = _object;
  _object = iOther._object;
  if (old)
    old->Release();
  return *this;
}

QAXModelIdentificator::~QAXModelIdentificator() {
  if (_object)
    _object->Release();
}

QAXBaseUnknown* QAXModelIdentificator::GetObject() const {
  if (_object)
    _object->AddRef();
  return _object;
}
