// The signature of a function: "(" [ name ":" [#In|#Out|#InOut] type { "," ... } ] ")" ":" type,
// type names resolved when it is parsed. The language has no assignment, so every parameter is
// read only whatever its mark.
#pragma once

#include <vector>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeType.h"
#include "QAXKnowledgeTypeResolver.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Signature {
public:
  enum class Direction { In, Out, InOut };
  struct Parameter {
    QAXUnicodeString name;
    Direction direction = Direction::In;
    Type type;
    int position = 0;
  };

  // True with oSignature; false with oError (a syntax error, an unknown type, a parameter named
  // twice), oSignature unchanged.
  static bool Parse(const QAXUnicodeString& iText, const TypeResolver& iTypes,
                    Signature& oSignature, Diagnostic& oError);

  const QAXUnicodeString& GetText() const { return _text; }
  const std::vector<Parameter>& GetParameters() const { return _parameters; }
  const Type& GetReturnType() const { return _returnType; }

private:
  QAXUnicodeString _text;
  std::vector<Parameter> _parameters;
  Type _returnType;
};

} // namespace qax::knowledge
