// The family interface of a part family's description (late type "QAXCatalogDescription"): an
// extension without data, served only where QAXCatalogFamilyPreCond answers 1. Every operation
// reads or writes the description's feature: "ResolutionMode", "SyncResolvedOnlyOnDT" and the
// design-table link "linkWithDT". Contract of each operation in QAXICatalogFamily.h.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"

class QAXIDesignTable;
class QAXListValQAXICatalogDescription_var;

// 1 when the object's private side calls it a family reference, else 0.
ExportedByQAXKelvory int QAXCatalogFamilyPreCond(QAXBaseUnknown* iObject);

class ExportedByQAXKelvory QAXCatalogFamily : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogFamily();

  HRESULT GetObject(QAXBaseUnknown*& oObject);
  HRESULT SetResolutionMode(QAXCatalogResolutionMode iMode);
  HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode);
  HRESULT SetSyncResolvedOnlyOnDT(unsigned char iFlag);
  HRESULT GetSyncResolvedOnlyOnDT(unsigned char& oFlag);
  // Null entries stand for instances that are no description.
  HRESULT ListInstances(QAXListValQAXICatalogDescription_var*& oMembers);
  // The bound table with one reference; S_FALSE when it has no usable sheet (the table is still
  // handed out), otherwise the binding's result. A table is put into the design-table cache.
  HRESULT GetDesignTable(QAXIDesignTable*& oTable, int iBindMode);
  HRESULT SetDesignTable(QAXIDesignTable*& iTable);

protected:
  ~QAXCatalogFamily() override;
};
