// Whether an object is in step with what it points to. Platform features answer synchronised,
// Synchronize does nothing, and both stamps are the feature's modification stamp.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXTime.h"
#include "QAX_var.h"

extern const IID IID_QAXISynchronize;

class QAXISynchronize : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT IsSynchronized(int& oSynchronized) = 0;
  virtual HRESULT Synchronize() = 0;
  virtual HRESULT GetLocalStamp(QAXTime& oStamp) = 0;
  virtual HRESULT GetPointedStamp(QAXTime& oStamp) = 0;

protected:
  ~QAXISynchronize() override;
};

typedef QAX_var<QAXISynchronize> QAXISynchronize_var;
