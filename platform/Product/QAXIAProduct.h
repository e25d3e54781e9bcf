// The automation side of a product: its identification texts as BSTRs. A getter hands out a
// new BSTR that the caller frees (QAXSysFreeString); E_INVALIDARG for a null address.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIAProduct;

class QAXIAProduct : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT get_PartNumber(BSTR* oPartNumber) = 0;
  virtual HRESULT put_PartNumber(BSTR iPartNumber) = 0;
  virtual HRESULT get_Revision(BSTR* oRevision) = 0;
  virtual HRESULT put_Revision(BSTR iRevision) = 0;
  virtual HRESULT get_Definition(BSTR* oDefinition) = 0;
  virtual HRESULT put_Definition(BSTR iDefinition) = 0;
  virtual HRESULT get_Nomenclature(BSTR* oNomenclature) = 0;
  virtual HRESULT put_Nomenclature(BSTR iNomenclature) = 0;

protected:
  ~QAXIAProduct() override;
};

typedef QAX_var<QAXIAProduct> QAXIAProduct_var;
