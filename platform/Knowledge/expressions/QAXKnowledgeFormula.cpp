/*
 * Compiles a body against named inputs and converts its value to the output type. The order in
 * which Compile adds the inputs to the scope fixes the order of the values Evaluate expects.
 */
#include "QAXKnowledgeFormula.h"

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeValueText.h"

namespace qax::knowledge {

Formula Formula::Compile(const QAXUnicodeString& iBody, std::span<const Input> iInputs,
                         const Type& iOutputType) {
  Formula f;
  NameScope scope;
  for (const Input& in : iInputs)
    scope.Add(in.name, in.ownName);
  f._body = Expression::Compile(iBody, scope);
  f._outputType = iOutputType;
  return f;
}

bool Formula::Evaluate(std::span<const Value> iInputs, Value& oOutput) const {
  Value value;
  // An invalid formula also ends here, and oOutput is cleared even though the expression leaves
  // its own result untouched.
  if (_body.Evaluate(iInputs, value) != EvalStatus::Value) {
    oOutput.SetUnknown();
    return false;
  }
  if (!ValueText::Convert(value, _outputType, oOutput)) {
    EvalFrame(iInputs).Fail(0, QAXUnicodeString("the value does not fit the output type ") +
                                   _outputType.GetName());
    oOutput.SetUnknown();
    return false;
  }
  return true;
}

} // namespace qax::knowledge
