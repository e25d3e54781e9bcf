// The session's indicator of the last failed document load or save.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXISaveLoadError;

class QAXISaveLoadError : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void Reset() = 0;
  virtual int HasError() = 0;
  // The message of the recorded failure; "" when none.
  virtual void GetErrorText(QAXUnicodeString& oText) = 0;

protected:
  ~QAXISaveLoadError() override;
};

typedef QAX_var<QAXISaveLoadError> QAXISaveLoadError_var;
