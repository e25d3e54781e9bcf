// Feature catalogs opened in a container ("<name>" is a file of resources/feat/).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXICatalogManager;

class QAXICatalogManager : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // S_OK with the opened catalog queried for the interface (one reference). A catalog already
  // open in the container answers the same object. E_FAIL for an unknown or unreadable file.
  virtual HRESULT OpenCatalog(const QAXUnicodeString& iName, const char* iInterfaceName,
                              void** oCatalog) = 0;
  virtual HRESULT OpenCatalog(const QAXUnicodeString& iName, const IID& iIID, void** oCatalog) = 0;

protected:
  ~QAXICatalogManager() override;
};

typedef QAX_var<QAXICatalogManager> QAXICatalogManager_var;
