// The family interface of a part family's description: its reference object, its resolution
// settings, its members and its design table. Every operation answers an HRESULT.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

class QAXIDesignTable;
class QAXListValQAXICatalogDescription_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogFamily;

class ExportedByQAXKelvory QAXICatalogFamily : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // The family's reference object, one reference for the caller.
      virtual HRESULT
      GetObject(QAXBaseUnknown*& oObject) = 0;
  // E_FAIL when "ResolutionMode" is missing.
  virtual HRESULT SetResolutionMode(QAXCatalogResolutionMode iMode) = 0;
  virtual HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) = 0;
  // E_FAIL when "SyncResolvedOnlyOnDT" is missing.
  virtual HRESULT SetSyncResolvedOnlyOnDT(unsigned char iFlag) = 0;
  virtual HRESULT GetSyncResolvedOnlyOnDT(unsigned char& oFlag) = 0;
  // A new list, owned by the caller, of the members.
  virtual HRESULT ListInstances(QAXListValQAXICatalogDescription_var*& oMembers) = 0;
  // The design table, one reference for the caller.
  virtual HRESULT GetDesignTable(QAXIDesignTable*& oTable, int iBindMode) = 0;
  virtual HRESULT SetDesignTable(QAXIDesignTable*& iTable) = 0;

protected:
  ~QAXICatalogFamily() override = default;
};

typedef QAX_var<QAXICatalogFamily> QAXICatalogFamily_var;
