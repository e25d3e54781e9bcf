// The modification time of an object (features: their modification stamp).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXTime.h"
#include "QAX_var.h"

extern const IID IID_QAXITime;

class QAXITime : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetTime(QAXTime& oTime) = 0;

protected:
  ~QAXITime() override;
};

typedef QAX_var<QAXITime> QAXITime_var;
