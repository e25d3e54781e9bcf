/*
 * Keeps the built-in functions and methods in one constant table, searched from the top by name
 * and kind or by enum value.
 */
#include "QAXKnowledgeBuiltins.h"

#include "QAXKnowledgeUnitTable.h"

namespace qax::knowledge {

namespace {
constexpr Builtins::Info kBuiltins[] = {
    {"ToString", Builtin::ToString, 1, false}, {"abs", Builtin::Abs, 1, false},
    {"sqrt", Builtin::Sqrt, 1, false},         {"min", Builtin::Min, 2, false},
    {"max", Builtin::Max, 2, false},           {"floor", Builtin::Floor, 1, false},
    {"ceil", Builtin::Ceil, 1, false},         {"round", Builtin::Round, 1, false},
    {"Search", Builtin::Search, 1, true},      {"Length", Builtin::Length, 0, true},
};
} // namespace

// The kind must match too, so "abs" asked for as a method gives null. The result points into the
// static table and is not to be freed.
const Builtins::Info* Builtins::Find(std::u16string_view iName, bool iMethod) {
  for (const Info& b : kBuiltins)
    if (b.method == iMethod && UnitTable::SameName(iName, b.name))
      return &b;
  return nullptr;
}

const char* Builtins::NameOf(Builtin iBuiltin) {
  for (const Info& b : kBuiltins)
    if (b.builtin == iBuiltin)
      return b.name;
  return "";
}

} // namespace qax::knowledge
