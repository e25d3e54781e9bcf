#include "QAXPevIntegrationServices.h"

#include "QAXCatalogPersistentQueryStamp.h"
#include "QAXISpecObject.h"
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
