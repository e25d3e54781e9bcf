// Small helpers shared by the model's source files (internal to the library).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

namespace QAXCatalogChapterExtInternal {

inline bool SameImpl(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

// The key of an attribute, or a null handle (also for a null access).
inline QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess* iAccess, const QAXUnicodeString& iName) {
  if (!iAccess)
    return NULL_var;
  return QAXAdopt(iAccess->GetAttrKey(iName.ToUTF8().c_str()));
}

} // namespace QAXCatalogChapterExtInternal
