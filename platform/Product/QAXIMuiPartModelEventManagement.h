// Tells the part's modeler that the part changed outside an edit (a resolved part brought up to
// date). The platform records each notification (QAXPartModelEventLog).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIMuiPartModelEventManagement;

class QAXIMuiPartModelEventManagement : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // S_OK; the object modified (the part when null) is recorded.
  virtual HRESULT NotifyPartModified(QAXBaseUnknown* iObject) = 0;

protected:
  ~QAXIMuiPartModelEventManagement() override;
};

typedef QAX_var<QAXIMuiPartModelEventManagement> QAXIMuiPartModelEventManagement_var;
