// Makes a new component of the implementer's choosing (the knowledge library component).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXICreateInstance;

class QAXICreateInstance : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // S_OK with *oInstance a new component with one reference for the caller; a failure leaves
      // *oInstance null.
      virtual HRESULT
      CreateInstance(void** oInstance) = 0;

protected:
  ~QAXICreateInstance() override;
};

typedef QAX_var<QAXICreateInstance> QAXICreateInstance_var;
