// The functions and string methods of the expression language, with their argument counts.
#pragma once

#include <string_view>

#include "QAXKnowledgeExprNode.h"

namespace qax::knowledge::Builtins {

struct Info {
  const char* name;
  Builtin builtin;
  int argumentCount; // the receiver of a method not counted
  bool method;
};

// The function (iMethod false) or method of that exact name; null when none.
const Info* Find(std::u16string_view iName, bool iMethod);
const char* NameOf(Builtin iBuiltin);

} // namespace qax::knowledge::Builtins
