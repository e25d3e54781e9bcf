// Features of the catalog model made from the start-ups, and the catalog version.
#include "QAXCatalogServicesInternal.h"
#include "QAXOsmSUHandler.h"

QAXISpecObject_var& InstantiateStartUp(QAXISpecObject_var& oFeature,
                                       const QAXBaseUnknown_var& iContainer, const QAXString& iType,
                                       const QAXUnicodeString& iName) {
  oFeature = NULL_var;
  if (!iContainer)
    return oFeature;
  QAXOsmSUHandler handler(iType, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  if (FAILED(handler.Instanciate(oFeature, iContainer, iName)))
    oFeature = NULL_var;
  return oFeature;
}

int GetCurrentCatalogVersion() {
  static const int version = 7;
  return version;
}
