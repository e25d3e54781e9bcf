// Type errors that the text alone shows: an operation whose operands are all free of names
// (literals and what is built from them) and whose kinds can never go together, such as
// "a" + 1 or TRUE < FALSE. Operands that read a name are checked at evaluation only.
#pragma once

#include "QAXKnowledgeExprNode.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge::StaticTypes {

// Sets ioNode.staticKind from its children (already inferred). False with oError when the
// operation is a type error between literals.
bool Infer(ExprNode& ioNode, QAXUnicodeString& oError);

} // namespace qax::knowledge::StaticTypes
