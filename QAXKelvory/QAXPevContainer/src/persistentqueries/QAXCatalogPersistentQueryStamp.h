// The local time stamp of a persistent query or a description: the list attribute "LocalStamp",
// six integers year, month, day, hour, minute, second. Static members only.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXTime.h"

class QAXCatalogPersistentQueryStamp {
public:
  QAXCatalogPersistentQueryStamp() = delete;

  // Replaces the list by the six fields of iTime. E_FAIL, nothing written, when iObject has no
  // attribute access or no "LocalStamp".
  static HRESULT Write(QAXBaseUnknown& iObject, const QAXTime& iTime);

  // oTime := the zero time, then the time of the first six entries when the list holds six or
  // more. S_OK when a list was read (even a short one); S_FALSE, oTime zero, when the attribute
  // holds no value; E_FAIL when iObject has no attribute access or no "LocalStamp".
  static HRESULT Read(QAXBaseUnknown& iObject, QAXTime& oTime);
};
