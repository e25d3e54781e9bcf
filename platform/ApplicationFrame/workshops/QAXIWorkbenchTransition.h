// The transition into a workshop: the frame asks the object of late type "<workshop>_trans"
// before it makes that workshop current for a document of the type the transition is bound to.
// A result of 0 keeps the workshop that was current.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAX_var.h"

extern const IID IID_QAXIWorkbenchTransition;

class QAXIWorkbenchTransition : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // From workshop, to workshop, document type, and a fourth text the frame leaves empty.
  virtual int DoTransition(const QAXString& iFrom, const QAXString& iTo,
                           const QAXString& iDocumentType, const QAXString& iOther) = 0;

protected:
  ~QAXIWorkbenchTransition() override;
};

typedef QAX_var<QAXIWorkbenchTransition> QAXIWorkbenchTransition_var;
