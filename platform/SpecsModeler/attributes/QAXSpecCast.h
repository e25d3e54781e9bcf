// A platform object as one of the feature modeler's implementation classes, the exact class
// tried first: a dynamic_cast on every attribute read shows in long walks.
#pragma once

#include <typeinfo>

#include "QAXBaseUnknown.h"

namespace qax::spec {
template <class T> T* As(QAXBaseUnknown* iObject) {
  if (!iObject)
    return nullptr;
  if (typeid(*iObject) == typeid(T))
    return static_cast<T*>(iObject);
  return dynamic_cast<T*>(iObject);
}
} // namespace qax::spec
