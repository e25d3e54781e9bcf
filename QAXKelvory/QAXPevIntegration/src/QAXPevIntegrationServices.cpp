/*
 * Reads the time stamps that synchronisation compares, and tells the model and the display about a
 * changed object. ReadLocalStamp tries the stored stamp first and falls back on ModificationStamp
 * when that read answers S_FALSE; any other result goes to the caller as it is.
 */
#include "QAXPevIntegrationServices.h"

#include "QAXCatalogPersistentQueryStamp.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXModify.h"
#include "QAXSpecObjServices.h"

HRESULT QAXPevIntegrationServices::ModificationStamp(QAXBaseUnknown* iObject, QAXTime& oTime) {
  oTime = QAXTime();
  QAXISpecObject_var feature(iObject);
  if (!feature)
    return E_FAIL;
  QAXTime creation;
  return QAXSpecObjServices::GetTimeStamps(feature, creation, oTime);
}

HRESULT QAXPevIntegrationServices::ReadLocalStamp(QAXBaseUnknown& iObject, QAXTime& oTime) {
  HRESULT hr = QAXCatalogPersistentQueryStamp::Read(iObject, oTime);
  // Never synchronised: the object's own modification time stands for its stamp.
  if (hr == S_FALSE)
    return ModificationStamp(&iObject, oTime);
  return hr;
}

void QAXPevIntegrationServices::NotifyModified(QAXBaseUnknown* iObject, int iRedrawSlot) {
  if (!iObject)
    return;
  QAXIModelEvents_var events(iObject);
  if (!!events) {
    QAXModify* change = new QAXModify(iObject, IID_QAXBaseUnknown, 1);
    events->Dispatch(*change);
    // Gives up the creating reference once the dispatch has returned.
    change->Release();
  }
  QAXIRedrawEvent_var redraw(iObject);
  if (!redraw)
    return;
  // A slot other than 6 or 9 ends here, with the event sent and no redraw.
  if (iRedrawSlot == 6)
    redraw->Redraw();
  else if (iRedrawSlot == 9)
    redraw->RedrawHierarchy();
}
