// What every feature container answers besides QAXIContainer: its feature catalogs
// (QAXICatalogManager), its link name (QAXILinkableObject) and its removal (LifeCycleObject:
// every member, then the container).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;
class QAXSpecContainer;

class QAXSpecContainerExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT OpenCatalog(const QAXUnicodeString& iName, const char* iInterfaceName, void** oCatalog);
  HRESULT OpenCatalog(const QAXUnicodeString& iName, const IID& iIID, void** oCatalog);

  QAXDocument* GetDocument();
  HRESULT GetLinkName(_SEQUENCE_octet& oName, int iNamingMode);

  HRESULT remove(int iMode);

protected:
  ~QAXSpecContainerExt() override;

private:
  QAXSpecContainer* Container();
};
