// A formula: a body over named inputs, computing one output. Inputs are found by parameter name,
// then by own name (bare or between backquotes); the values handed to Evaluate follow the input
// order, Unknown for an unset input.
#pragma once

#include <span>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeExpression.h"
#include "QAXKnowledgeType.h"
#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Formula {
public:
  struct Input {
    QAXUnicodeString name;
    QAXUnicodeString ownName; // empty: none
  };

  static Formula Compile(const QAXUnicodeString& iBody, std::span<const Input> iInputs,
                         const Type& iOutputType);

  bool IsValid() const { return _body.IsValid(); }
  const Diagnostic& GetError() const { return _body.GetError(); }
  const QAXUnicodeString& GetBody() const { return _body.GetBody(); }
  const Type& GetOutputType() const { return _outputType; }

  // True with oOutput the body's value converted to the output type (an Integer output takes a
  // Real only when it is integral); false with oOutput Unknown, meaning the output is to be
  // unset: an input without value, an evaluation error, a value that does not fit, or an
  // invalid formula. Errors go to the error manager's current scope.
  bool Evaluate(std::span<const Value> iInputs, Value& oOutput) const;

private:
  Expression _body;
  Type _outputType;
};

} // namespace qax::knowledge
