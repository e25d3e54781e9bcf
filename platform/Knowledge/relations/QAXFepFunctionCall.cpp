/*
 * Chooses once, in the constructor, between two ways of asking whether a function holds for an
 * instance; IsTrue then repeats the chosen one. The direct way reads the instance through the
 * bridge, the other reuses one argument list and one result parameter for each Evaluate. Until one
 * way is complete, _ready stays false and IsTrue answers false.
 */
#include "QAXFepFunctionCall.h"

#include "QAXFepFunctionBase.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepParmFactory.h"
#include "QAXKnowledgeInstanceBridge.h"
#include "QAXParmDictionary.h"

namespace {

// The tied object is tried first, then the implementation behind the interface. Null means that
// neither is a QAXFepFunctionBase, and the constructor then prepares the parameters for Evaluate.
QAXFepFunctionBase* CompiledBehind(QAXIFepFunction* iFunction) {
  QAXBaseUnknown* tied = iFunction->GetTiedObject();
  if (auto* function = dynamic_cast<QAXFepFunctionBase*>(tied))
    return function;
  return dynamic_cast<QAXFepFunctionBase*>(iFunction->GetImpl());
}

} // namespace

QAXFepFunctionCall::QAXFepFunctionCall(QAXIFepFunction* iFunction, QAXIInstance* iInstance)
    : _function(iFunction), _instance(iInstance) {
  if (!iFunction || !iInstance)
    return;
  _compiled = CompiledBehind(iFunction);
  if (_compiled) {
    _bridge = std::make_unique<qax::knowledge::InstanceBridge>(iInstance);
    _ready = true;
    return;
  }
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXBaseUnknown* volatiles = dictionary ? dictionary->GetVolatileFactory() : nullptr;
  QAXIFepParmFactory_var parms(volatiles);
  // The interface needed is held by parms from here on, so the factory pointer is released before
  // the test below, whether or not the interface was found.
  if (volatiles)
    volatiles->Release();
  if (!parms)
    return;
  QAXIFepParm* x = parms->CreateInstanceLiteral("x", iInstance);
  if (x) {
    _arguments.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(x)));
    x->Release();
  }
  QAXIFepParm* result = parms->CreateBoolean("", QAXFep::False);
  _result = result;
  if (result)
    result->Release();
  // Without the literal x the argument list stays empty, so both parameters must exist before
  // Evaluate may be called.
  _ready = x && _result;
}

QAXFepFunctionCall::~QAXFepFunctionCall() = default;

bool QAXFepFunctionCall::IsTrue() {
  if (!_ready)
    return false;
  if (_compiled)
    return _compiled->IsTrueOver(_bridge->GetReader());
  QAXIFepParm* result = _result;
  // A failed evaluation unsets the result: no earlier answer is read.
  return SUCCEEDED(_function->Evaluate(_arguments, result, &_context)) &&
         result->ValueAsBoolean() == QAXFep::True;
}

const qax::knowledge::Function* QAXFepFunctionCall::GetCompiled() const {
  if (!_ready || !_compiled)
    return nullptr;
  const qax::knowledge::Function& function = _compiled->GetCompiled();
  return function.IsValid() && !_compiled->IsNull() ? &function : nullptr;
}
