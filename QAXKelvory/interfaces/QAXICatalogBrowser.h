// The catalog browser that a user instantiates from: implemented by the browser library and only
// handed on by this library (to the instantiation handlers); it may be null wherever it is
// passed. Its operations belong to the browser library.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogBrowser;

class ExportedByQAXKelvory QAXICatalogBrowser : public QAXBaseUnknown {
  QAXDeclareInterface;

protected:
  ~QAXICatalogBrowser() override = default;
};

typedef QAX_var<QAXICatalogBrowser> QAXICatalogBrowser_var;
