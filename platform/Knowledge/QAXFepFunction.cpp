/*
 * Compiles a signature and a body once and runs them over argument lists. Create hands back an
 * object even when the texts do not compile, so a caller learns of it from IsValid or from a
 * failing Evaluate. Evaluate turns the arguments into engine values, runs the compiled function
 * and passes the outcome to StoreResult, which writes the result parameter or unsets it. No
 * parameter is linked to the function, which is why its relation side has nothing to list or
 * switch.
 */
#include "QAXFepFunction.h"

#include <memory>
#include <span>
#include <vector>

#include "LifeCycleObject.h"
#include "QAXFepParmBase.h"
#include "QAXFepSignature.h"
#include "QAXIFepExpression.h"
#include "QAXIFepRelation.h"
#include "QAXIInstance.h"
#include "QAXKnowledgeCompileErrors.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeInstanceBridge.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIFepExpression.h"
#include "TIE_QAXIFepRelation.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepFunction, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXFunction" stays
// free for the entries of document functions.
QAXImplementTIE(QAXIFepExpression, QAXFepFunction, 7);
QAXImplementTIE(QAXIFepRelation, QAXFepFunction, 7);
QAXImplementTIE(LifeCycleObject, QAXFepFunction, 7);

namespace {
// Calls with up to this many arguments keep their values in a local array; a fifth argument moves
// all of them to a vector.
constexpr int kInlineArguments = 4;

// The engine value of one argument: a parameter's value, or a knowledge instance given directly
// (its bridge kept in ioBridges for the evaluation).
Value ArgumentValue(QAXBaseUnknown* iArgument,
                    std::vector<std::unique_ptr<InstanceBridge>>& ioBridges) {
  // A missing argument becomes Unknown instead of failing the call; the compiled function decides
  // what that means.
  if (!iArgument)
    return Value();
  // Parameters of the platform's own class are read directly. Others go through their interface,
  // and only what is no parameter at all is tried as an instance.
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iArgument))
    return parm->GetKnowledgeValue();
  if (QAXIFepParm_var parm = iArgument; parm)
    return QAXFepParmBase::ValueOf(parm);
  QAXIInstance_var instance(iArgument);
  if (!instance)
    return Value();
  // The argument list holds the instance for the evaluation's length.
  ioBridges.push_back(std::make_unique<InstanceBridge>(static_cast<QAXIInstance*>(instance)));
  // The value keeps just the bridge's address. Each bridge is a separate heap object, so the
  // address holds when the vector grows for a later argument.
  return Value::OfInstance(ioBridges.back().get());
}

// The function's result into the result parameter (see QAXIFepFunction::Evaluate).
HRESULT StoreResult(bool iHasValue, const Value& iResult, QAXIFepParm* ioResult) {
  // Without a result parameter the return code only tells whether the function gave a value.
  if (!ioResult)
    return iHasValue ? S_OK : E_FAIL;
  QAXFepParmBase* result = QAXFepParmBase::From(ioResult);
  if (iHasValue && result && SUCCEEDED(result->ValuateWith(iResult)))
    return S_OK;
  // Reached for parameters of another class, which take the value through the overload for its
  // kind: Integer 3 goes in as an int. An instance has no case here, so it keeps E_FAIL and the
  // parameter is unset.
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
  // Clears what an earlier call stored: a parameter still holding 12 must not pass for the result
  // of this failed evaluation.
  ioResult->Unset();
  return E_FAIL;
}
} // namespace

QAXFepFunction* QAXFepFunction::Create(const QAXUnicodeString& iName,
                                       const QAXUnicodeString& iComment,
                                       const QAXUnicodeString& iSignature,
                                       const QAXUnicodeString& iBody) {
  auto* function = new QAXFepFunction;
  function->_name = iName;
  function->_comment = iComment;
  // Both texts are compiled against the dictionary's types here, so later evaluations do no
  // parsing.
  function->_function = Function::Compile(iSignature, iBody, DictionaryTypes::Get());
  if (!function->_function.IsValid())
    CompileErrors::Record(QAXUnicodeString("function \"") + iName + QAXUnicodeString("\""),
                          function->_function.GetError());
  return function;
}

QAXFepFunction::~QAXFepFunction() = default;

HRESULT QAXFepFunction::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  // A null object answers only through the base class, so none of the function's own interfaces is
  // given out.
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (iIID == IID_QAXIFepFunction) {
    AddRef();
    *oPtr = static_cast<QAXIFepFunction*>(this);
    return S_OK;
  }
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIFepExpression)
    adapter = CreateTIEQAXIFepExpressionQAXFepFunction(this, nullptr);
  else if (iIID == IID_QAXIFepRelation)
    adapter = CreateTIEQAXIFepRelationQAXFepFunction(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepFunction(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepFunction::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXFunction");
}

QAXFep::Boolean QAXFepFunction::IsValid() {
  return _function.IsValid() ? QAXFep::True : QAXFep::False;
}

HRESULT QAXFepFunction::Evaluate(QAXListValQAXBaseUnknown_var& iArguments, QAXIFepParm* ioResult,
                                 QAXFepEvalContextImpl*) {
  if (!_function.IsValid() || IsNull())
    return E_FAIL;
  const int count = iArguments.Size();
  Value inlineValues[kInlineArguments];
  std::vector<Value> more;
  // The span covers exactly the arguments passed: three arguments use the first three array
  // places. Above the limit it starts empty and is pointed at the vector below.
  std::span<Value> values(inlineValues, count <= kInlineArguments ? count : 0);
  if (count > kInlineArguments) {
    more.resize(count);
    values = more;
  }
  // Has to live until the return, because the result may itself be an instance that refers to one
  // of these bridges when StoreResult reads it.
  std::vector<std::unique_ptr<InstanceBridge>> bridges;
  // The argument list counts from 1 and the values from 0, so iArguments[1] fills values[0].
  for (int i = 0; i < count; ++i)
    values[i] = ArgumentValue(iArguments[i + 1], bridges);
  Value result;
  const bool hasValue = _function.Evaluate(values, result);
  return StoreResult(hasValue, result, ioResult);
}

QAXUnicodeString QAXFepFunction::GetBody() {
  return _function.GetBody();
}

QAXIFepSignature* QAXFepFunction::GetSignature() {
  const QAXUnicodeString& text = _function.GetSignatureText();
  // The signature object is requested anew on each call and not kept here; an empty signature text
  // gives null.
  return text.IsEmpty() ? nullptr : QAXFepSignature::Create(text);
}

void QAXFepFunction::GetInputs(QAXListValQAXBaseUnknown_var&) {}

void QAXFepFunction::GetOutputs(QAXListValQAXBaseUnknown_var&) {}

QAXFep::Boolean QAXFepFunction::IsActive() {
  return QAXFep::True;
}

HRESULT QAXFepFunction::Activate() {
  return S_OK;
}

// Succeeds without effect, and IsActive still answers True afterwards.
HRESULT QAXFepFunction::Deactivate() {
  return S_OK;
}

HRESULT QAXFepFunction::remove(int) {
  if (IsNull())
    return E_FAIL;
  QAXSetComponentDead(this);
  return S_OK;
}
