#include "QAXFepParmServices.h"

#include "QAXIParmPublisher.h"
#include "QAXISpecObject.h"

HRESULT QAXFepParmServices::AddToCurrentRelationSet(QAXBaseUnknown* iRelation,
                                                    QAXIParmPublisher* iPublisher) {
  QAXISpecObject_var feature(iRelation);
  if (!feature)
    return E_FAIL;
  return iPublisher ? iPublisher->Append(feature) : S_OK;
}
