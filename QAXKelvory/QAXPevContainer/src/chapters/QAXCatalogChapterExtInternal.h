// Small helpers shared by the source files of the chapter extension (internal to the library).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

namespace QAXCatalogChapterExtInternal {

// A handle on an object handed out with one reference, which the handle takes over.
template <class T> QAX_var<T> Adopt(T* iPtr) {
  QAX_var<T> handle(iPtr);
  if (iPtr)
    iPtr->Release();
  return handle;
}

inline bool SameImpl(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

// The key of an attribute, or a null handle (also for a null access).
inline QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess* iAccess, const QAXUnicodeString& iName) {
  if (!iAccess)
    return NULL_var;
  return Adopt(iAccess->GetAttrKey(iName.ToUTF8().c_str()));
}

} // namespace QAXCatalogChapterExtInternal
