// A knowledge function: a signature and a body compiled once, at creation, then evaluated over
// argument values, one per parameter in signature order (an instance for an object-typed
// parameter). Invalid when the signature or the body does not compile; the validity never
// changes afterwards.
#pragma once

#include <span>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeExpression.h"
#include "QAXKnowledgeSignature.h"
#include "QAXKnowledgeTypeResolver.h"
#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Function {
public:
  static Function Compile(const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody,
                          const TypeResolver& iTypes = TypeResolver::Basic());

  bool IsValid() const { return _valid; }
  const Diagnostic& GetError() const { return _error; } // of the signature or the body
  const Signature& GetSignature() const { return _signature; }
  const Expression& GetExpression() const { return _body; }
  const QAXUnicodeString& GetBody() const { return _bodyText; }
  const QAXUnicodeString& GetSignatureText() const { return _signatureText; }

  // True with oResult a value of the return type. False with oResult Unknown when the body has
  // no value, an evaluation error occurred or the value does not fit the return type; errors go
  // to the error manager's current scope (level 2). An invalid function answers false and leaves
  // oResult untouched.
  bool Evaluate(std::span<const Value> iArguments, Value& oResult) const;
  // Evaluate, then whether the result is the Boolean True: the same answer and the same errors,
  // without making the result value.
  bool IsTrue(std::span<const Value> iArguments) const;

private:
  // iValue as a value of the return type; false, with the error recorded, when it is none.
  bool Convert(const Value& iValue, std::span<const Value> iArguments, Value& oResult) const;

  Signature _signature;
  QAXUnicodeString _bodyText;
  QAXUnicodeString _signatureText;
  Expression _body;
  Diagnostic _error;
  bool _valid = false;
};

} // namespace qax::knowledge
