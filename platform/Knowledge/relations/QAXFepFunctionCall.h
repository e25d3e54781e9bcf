// One function of one knowledge instance x, evaluated again and again while the instance changes
// what it answers (a cursor over rows): the answer is that of QAXIFepFunction::Evaluate with an
// instance literal of the instance as argument and a Boolean result parameter, which is True
// exactly when the evaluation succeeds with True. Errors go where Evaluate sends them.
//
// A function made by the platform's factories is evaluated in its compiled form directly, the
// instance read through an InstanceBridge (so through its direct reader when it has one); any other
// implementation is called through Evaluate. The call holds a reference on the function and on the
// instance; it is not ready (IsTrue false) without either, or when the parameters it needs cannot
// be made.
#pragma once

#include <memory>

#include "QAXFepEvalContextImpl.h"
#include "QAXIFepFunction.h"
#include "QAXIFepParm.h"
#include "QAXIInstance.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXFepFunctionBase;
namespace qax::knowledge {
class Function;
class InstanceBridge;
} // namespace qax::knowledge

class QAXFepFunctionCall {
public:
  QAXFepFunctionCall(QAXIFepFunction* iFunction, QAXIInstance* iInstance);
  ~QAXFepFunctionCall();
  QAXFepFunctionCall(const QAXFepFunctionCall&) = delete;
  QAXFepFunctionCall& operator=(const QAXFepFunctionCall&) = delete;

  bool IsReady() const { return _ready; }
  bool IsTrue();
  // The compiled function that IsTrue evaluates over the instance's reader; null when IsTrue
  // goes through Evaluate or answers false whatever the instance answers.
  const qax::knowledge::Function* GetCompiled() const;

private:
  bool _ready = false;
  QAXIFepFunction_var _function;
  QAXIInstance_var _instance;
  QAXFepFunctionBase* _compiled = nullptr; // behind _function
  std::unique_ptr<qax::knowledge::InstanceBridge> _bridge;
  // The component way.
  QAXIFepParm_var _result;
  QAXListValQAXBaseUnknown_var _arguments;
  QAXFepEvalContextImpl _context{nullptr, 0};
};
