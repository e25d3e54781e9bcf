// The texts of a knowledge function: its body and its signature.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepSignature;

extern const IID IID_QAXIFepExpression;

class QAXIFepExpression : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetBody() = 0;
  // One reference; null when the function was made without a signature text.
  virtual QAXIFepSignature* GetSignature() = 0;

protected:
  ~QAXIFepExpression() override;
};

typedef QAX_var<QAXIFepExpression> QAXIFepExpression_var;
