// Small services shared by the document-integration extensions: time stamps of features and of
// descriptions and stored queries, and the model event of a changed object. Static members only;
// never instantiated.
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

  // Dispatches a QAXModify of iObject (any view, flag 1) through its QAXIModelEvents, and asks its
  // QAXIRedrawEvent for a Redraw (iRedrawSlot 6) or a RedrawHierarchy (9); 0 asks for none.
  // Either step is left out when the object lacks the interface; a null object does nothing.
  static void NotifyModified(QAXBaseUnknown* iObject, int iRedrawSlot);
};
