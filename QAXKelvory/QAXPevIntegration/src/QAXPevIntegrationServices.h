// Small services shared by the document-integration extensions: time stamps of features and of
// descriptions and stored queries. Static members only; never instantiated.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXTime.h"

class QAXPevIntegrationServices {
public:
  QAXPevIntegrationServices() = delete;

  // oTime := the feature's modification stamp; the zero time and E_FAIL when iObject is null or
  // not a live feature.
  static HRESULT ModificationStamp(QAXBaseUnknown* iObject, QAXTime& oTime);

  // The local stamp of a description or a stored query: the first six entries of its
  // "LocalStamp" while that holds a value (S_OK; the zero time when fewer than six), else the
  // feature's own modification stamp and that read's result. E_FAIL, the zero time, without
  // attribute access or "LocalStamp".
  static HRESULT ReadLocalStamp(QAXBaseUnknown& iObject, QAXTime& oTime);
};
