#include "QAXKnowledgeFunction.h"

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeValueText.h"

namespace qax::knowledge {

Function Function::Compile(const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody,
                           const TypeResolver& iTypes) {
  Function f;
  f._bodyText = iBody;
  f._signatureText = iSignature;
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
  if (!ValueText::Convert(value, _signature.GetReturnType(), oResult)) {
    EvalFrame(iArguments)
        .Fail(0, QAXUnicodeString("the result is not of type ") +
                     _signature.GetReturnType().GetName());
    oResult.SetUnknown();
    return false;
  }
  return true;
}

} // namespace qax::knowledge
