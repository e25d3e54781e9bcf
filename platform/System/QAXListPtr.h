// Pointer lists: the operations of value lists over T*, positions 1..Size(). Elements compare
// by pointer value; the list counts no references and frees nothing: who releases or deletes
// the pointed objects is the caller's business.
#pragma once

#include "QAXListVal.h"

template <class T> class QAXListPtr : public QAXListVal<T*> {
public:
  using QAXListVal<T*>::QAXListVal;
  QAXListPtr() = default;
  QAXListPtr(const QAXListVal<T*>& iOther) : QAXListVal<T*>(iOther) {}
};

// Declares the named list class QAXListPtrX for QAXListPtr<X>.
#define QAXDeclareListPtr(X)                                                                       \
  class QAXListPtr##X : public QAXListPtr<X> {                                                     \
  public:                                                                                          \
    using QAXListPtr<X>::QAXListPtr;                                                               \
    QAXListPtr##X() = default;                                                                     \
    QAXListPtr##X(const QAXListVal<X*>& iOther) : QAXListPtr<X>(iOther) {}                         \
  }
