// Instantiation of a start-up of a feature catalog by name.
#pragma once

#include "QAXISpecObject.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXOsmSUHandler {
public:
  // The client identifier and the flag are not used.
  QAXOsmSUHandler(const QAXString& iStartUpType, const char* iClientId,
                  const QAXUnicodeString& iCatalogName, int iFlag = 1);

  // A new feature of the start-up in the container under the name (names need not be unique),
  // with no father; the catalog is opened in the container when it is not yet. E_FAIL, oFeature
  // null, for an unknown catalog or start-up or something that is not a feature container.
  HRESULT Instanciate(QAXISpecObject_var& oFeature, const QAXBaseUnknown_var& iContainer,
                      const QAXUnicodeString& iName);

  // The start-up itself (one reference), opening the catalog in the container; null when none.
  HRESULT RetrieveSU(QAXISpecObject_var& oStartUp, const QAXBaseUnknown_var& iContainer);

private:
  QAXString _type;
  QAXUnicodeString _catalog;
};
