// An object that stands for another one. The platform makes no proxies: relations list
// parameters directly.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIProxyObject;

class QAXIProxyObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The object it stands for, with one reference; null when none.
  virtual QAXBaseUnknown* GetObject() = 0;

protected:
  ~QAXIProxyObject() override;
};

typedef QAX_var<QAXIProxyObject> QAXIProxyObject_var;
