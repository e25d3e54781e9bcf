// Breaking an external link.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIBreak;

class QAXIBreak : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetBreakStatus(int& oStatus) = 0;
  virtual HRESULT Break() = 0;

protected:
  // Protected, so code holding the interface cannot delete it directly and has to release its
  // reference instead.
  ~QAXIBreak() override;
};

typedef QAX_var<QAXIBreak> QAXIBreak_var;
