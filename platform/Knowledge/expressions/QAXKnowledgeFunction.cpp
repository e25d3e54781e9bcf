/*
 * Binds a parsed signature to a compiled body and fits the body's value to the return type.
 * Compile settles validity once; Evaluate and IsTrue test it first, then run the body and pass its
 * value to Convert, which records a misfit.
 */
#include "QAXKnowledgeFunction.h"

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeValueText.h"

namespace qax::knowledge {

Function Function::Compile(const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody,
                           const TypeResolver& iTypes) {
  Function f;
  f._bodyText = iBody;
  f._signatureText = iSignature;
  // A bad signature ends the compilation with _valid still false. The body is not compiled, so the
  // error kept is the signature's.
  if (!Signature::Parse(iSignature, iTypes, f._signature, f._error))
    return f;
  NameScope scope;
  for (const Signature::Parameter& p : f._signature.GetParameters())
    scope.Add(p.name);
  f._body = Expression::Compile(iBody, scope);
  f._valid = f._body.IsValid();
  if (!f._valid)
    f._error = f._body.GetError();
  return f;
}

bool Function::Evaluate(std::span<const Value> iArguments, Value& oResult) const {
  if (!_valid)
    return false;
  Value value;
  if (_body.Evaluate(iArguments, value) != EvalStatus::Value) {
    oResult.SetUnknown();
    return false;
  }
  if (!Convert(value, iArguments, oResult)) {
    oResult.SetUnknown();
    return false;
  }
  return true;
}

bool Function::IsTrue(std::span<const Value> iArguments) const {
  if (!_valid)
    return false;
  Value scratch;
  const Value* value = nullptr;
  // Find gives a pointer instead of a copy; it may point into scratch, which must therefore
  // outlive the reads of value below.
  if (_body.Find(iArguments, scratch, value) != EvalStatus::Value)
    return false;
  // A Boolean for a Boolean result converts to itself.
  if (value->GetKind() == ValueKind::Boolean &&
      _signature.GetReturnType().GetKind() == TypeKind::Boolean)
    return value->GetBoolean();
  // The conversion runs even when the return type is not Boolean and the answer can only be false,
  // so that a value that does not fit is recorded as in Evaluate.
  Value result;
  return Convert(*value, iArguments, result) && result.GetKind() == ValueKind::Boolean &&
         result.GetBoolean();
}

bool Function::Convert(const Value& iValue, std::span<const Value> iArguments,
                       Value& oResult) const {
  if (ValueText::Convert(iValue, _signature.GetReturnType(), oResult))
    return true;
  EvalFrame(iArguments)
      .Fail(0,
            QAXUnicodeString("the result is not of type ") + _signature.GetReturnType().GetName());
  return false;
}

} // namespace qax::knowledge
