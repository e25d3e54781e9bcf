// Document initialisation, answered by a document type's own extension: the platform calls Init(1)
// after New and Init(0) after a fresh load when the type answers it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXInit;

class QAXInit : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void Init(bool iDestroyExistingData) = 0;
  // The document's root container queried for the interface by name (one reference), or null.
  virtual QAXBaseUnknown* GetRootContainer(const char* iInterfaceName) = 0;

protected:
  ~QAXInit() override;
};

typedef QAX_var<QAXInit> QAXInit_var;
