// Removal of a feature (with its components), a container (with its members) or a document.
// The mode is ignored. E_FAIL, nothing changed, when the removal is refused.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_LifeCycleObject;

class LifeCycleObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT remove(int iMode = 0) = 0;

protected:
  ~LifeCycleObject() override;
};

typedef QAX_var<LifeCycleObject> LifeCycleObject_var;
