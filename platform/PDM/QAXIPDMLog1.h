// The product-data-management environment's log of the objects resolution hands to it. The
// stand-in records every call (QAXPDMLog).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIPDMLog1;

class QAXIPDMLog1 : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT Begin() = 0;
  virtual HRESULT Log(QAXBaseUnknown* iObject, int iKind, const char* iText) = 0;

protected:
  ~QAXIPDMLog1() override;
};

typedef QAX_var<QAXIPDMLog1> QAXIPDMLog1_var;
