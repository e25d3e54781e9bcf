// The signature of a knowledge function, as its text.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIFepSignature;

class QAXIFepSignature : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The text given at the function's creation.
  virtual QAXUnicodeString GetText() = 0;

protected:
  ~QAXIFepSignature() override;
};

typedef QAX_var<QAXIFepSignature> QAXIFepSignature_var;
