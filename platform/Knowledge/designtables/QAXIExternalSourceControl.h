// The state of a design table's external source (data-management sheets). File sheets never
// reach it; the state is recorded.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIExternalSourceControl;

class QAXIExternalSourceControl : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT SetState(int iState) = 0;
  virtual int GetState() = 0;

protected:
  ~QAXIExternalSourceControl() override;
};

typedef QAX_var<QAXIExternalSourceControl> QAXIExternalSourceControl_var;
