// Declared for other libraries; nothing in this library implements or calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogLinkFactory;

class ExportedByQAXKelvory QAXICatalogLinkFactory : public QAXBaseUnknown {
  QAXDeclareInterface public : virtual HRESULT Reserved1() = 0;
  virtual HRESULT Reserved2() = 0;
  virtual HRESULT Reserved3() = 0;

protected:
  ~QAXICatalogLinkFactory() override = default;
};

typedef QAX_var<QAXICatalogLinkFactory> QAXICatalogLinkFactory_var;
