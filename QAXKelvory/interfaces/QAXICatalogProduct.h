// Declared for other libraries; nothing in this library implements or calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogProduct;

class ExportedByQAXKelvory QAXICatalogProduct : public QAXBaseUnknown {
  QAXDeclareInterface public : virtual HRESULT Reserved1() = 0;
  virtual HRESULT Reserved2() = 0;
  virtual HRESULT Reserved3() = 0;

protected:
  ~QAXICatalogProduct() override = default;
};

typedef QAX_var<QAXICatalogProduct> QAXICatalogProduct_var;
