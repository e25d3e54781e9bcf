// A knowledge function: a signature and a body of the expression language, compiled once at its
// creation and evaluated many times over arguments.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAX_var.h"

class QAXFepEvalContextImpl;
class QAXIFepParm;

extern const IID IID_QAXIFepFunction;

class QAXIFepFunction : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // True when the signature and the body compiled; fixed at creation.
  virtual QAXFep::Boolean IsValid() = 0;
  // Evaluates the body over the arguments, one per signature parameter in order: parameters
  // (their values; an instance literal gives its instance) or knowledge instances themselves.
  // S_OK: the result, converted to ioResult's type, valuates ioResult (when given). E_FAIL: the
  // body had no value, an evaluation error occurred or the result does not fit ioResult; ioResult
  // is then unset. An invalid function answers E_FAIL and leaves ioResult untouched. Errors go to
  // the error manager's current scope. iContext is accepted and has no effect.
  virtual HRESULT Evaluate(QAXListValQAXBaseUnknown_var& iArguments, QAXIFepParm* ioResult,
                           QAXFepEvalContextImpl* iContext) = 0;

protected:
  ~QAXIFepFunction() override;
};

typedef QAX_var<QAXIFepFunction> QAXIFepFunction_var;
