/*
 * Evaluates a compiled signature and body over arguments passed in a list. Each argument becomes
 * an engine value, the function runs, and the outcome goes into the result parameter or unsets it.
 * Knowledge instances given directly reach the engine through bridges that live as long as the
 * call. The methods that use the compiled function call Sync first, so that texts kept elsewhere
 * are loaded before the validity check. The relation methods are fixed answers, since a function
 * has no linked parameters.
 */
#include "QAXFepFunctionBase.h"

#include <memory>
#include <span>
#include <vector>

#include "QAXFepParmBase.h"
#include "QAXFepSignature.h"
#include "QAXIInstance.h"
#include "QAXKnowledgeCompileErrors.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeInstanceBridge.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepFunctionBase, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

namespace {
constexpr int kInlineArguments = 4;

// The engine value of one argument: a parameter's value, or a knowledge instance given directly
// (its bridge kept in ioBridges for the evaluation).
Value ArgumentValue(QAXBaseUnknown* iArgument,
                    std::vector<std::unique_ptr<InstanceBridge>>& ioBridges) {
  if (!iArgument)
    return Value();
  // The platform's own parameters give their engine value directly; another implementation of the
  // interface is converted by ValueOf, and anything that is neither a parameter nor an instance
  // gives an empty value.
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iArgument))
    return parm->GetKnowledgeValue();
  if (QAXIFepParm_var parm = iArgument; parm)
    return QAXFepParmBase::ValueOf(parm);
  QAXIInstance_var instance(iArgument);
  if (!instance)
    return Value();
  // The argument list holds the instance for the evaluation's length.
  ioBridges.push_back(std::make_unique<InstanceBridge>(static_cast<QAXIInstance*>(instance)));
  // The value gets the bridge's address; unique ownership keeps that address fixed when the vector
  // grows for further arguments.
  return Value::OfInstance(ioBridges.back().get());
}

// The function's result into the result parameter (see QAXIFepFunction::Evaluate).
HRESULT StoreResult(bool iHasValue, const Value& iResult, QAXIFepParm* ioResult) {
  // Without a result parameter the return code alone tells whether the function gave a value.
  if (!ioResult)
    return iHasValue ? S_OK : E_FAIL;
  QAXFepParmBase* result = QAXFepParmBase::From(ioResult);
  if (iHasValue && result && SUCCEEDED(result->ValuateWith(iResult)))
    return S_OK;
  // A foreign parameter is set through the Valuate overload for the value's kind; kinds without a
  // case here keep E_FAIL and end in Unset.
  if (iHasValue && !result) {
    HRESULT hr = E_FAIL;
    switch (iResult.GetKind()) {
    case ValueKind::Integer:
      hr = ioResult->Valuate(iResult.GetInteger());
      break;
    case ValueKind::Real:
      hr = ioResult->Valuate(iResult.GetReal());
      break;
    case ValueKind::Boolean:
      hr = ioResult->Valuate(iResult.GetBoolean() ? QAXFep::True : QAXFep::False);
      break;
    case ValueKind::String:
      hr = ioResult->Valuate(iResult.GetString());
      break;
    default:
      break;
    }
    if (SUCCEEDED(hr))
      return S_OK;
  }
  ioResult->Unset();
  return E_FAIL;
}
} // namespace

QAXFepFunctionBase::~QAXFepFunctionBase() = default;

void QAXFepFunctionBase::Compile(const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody,
                                 const QAXUnicodeString& iReportAs) {
  _function = Function::Compile(iSignature, iBody, DictionaryTypes::Get());
  if (!_function.IsValid() && !iReportAs.IsEmpty())
    CompileErrors::Record(iReportAs, _function.GetError());
}

QAXFep::Boolean QAXFepFunctionBase::IsValid() {
  Sync();
  return _function.IsValid() ? QAXFep::True : QAXFep::False;
}

HRESULT QAXFepFunctionBase::Evaluate(QAXListValQAXBaseUnknown_var& iArguments,
                                     QAXIFepParm* ioResult, QAXFepEvalContextImpl*) {
  Sync();
  if (!_function.IsValid() || IsNull())
    return E_FAIL;
  const int count = iArguments.Size();
  Value inlineValues[kInlineArguments];
  std::vector<Value> more;
  // Up to four arguments need no vector: three use the first three inline slots, while six give an
  // empty span here that is pointed at the resized vector below.
  std::span<Value> values(inlineValues, count <= kInlineArguments ? count : 0);
  if (count > kInlineArguments) {
    more.resize(count);
    values = more;
  }
  std::vector<std::unique_ptr<InstanceBridge>> bridges;
  // The argument list counts from 1, the values from 0.
  for (int i = 0; i < count; ++i)
    values[i] = ArgumentValue(iArguments[i + 1], bridges);
  Value result;
  const bool hasValue = _function.Evaluate(values, result);
  return StoreResult(hasValue, result, ioResult);
}

bool QAXFepFunctionBase::IsTrueOver(InstanceAccess& iInstance) {
  Sync();
  if (!_function.IsValid() || IsNull())
    return false;
  const Value argument = Value::OfInstance(&iInstance);
  return _function.IsTrue(std::span<const Value>(&argument, 1));
}

QAXUnicodeString QAXFepFunctionBase::GetBody() {
  Sync();
  return _function.GetBody();
}

QAXIFepSignature* QAXFepFunctionBase::GetSignature() {
  Sync();
  const QAXUnicodeString& text = _function.GetSignatureText();
  return text.IsEmpty() ? nullptr : QAXFepSignature::Create(text);
}

void QAXFepFunctionBase::GetInputs(QAXListValQAXBaseUnknown_var&) {}

void QAXFepFunctionBase::GetOutputs(QAXListValQAXBaseUnknown_var&) {}

QAXFep::Boolean QAXFepFunctionBase::IsActive() {
  return QAXFep::True;
}

// Succeeds without effect, as does Deactivate: IsActive answers true either way.
HRESULT QAXFepFunctionBase::Activate() {
  return S_OK;
}

HRESULT QAXFepFunctionBase::Deactivate() {
  return S_OK;
}
