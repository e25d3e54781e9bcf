/*
 * Works out the static kind of one tree node from the kinds of its children and reports
 * combinations that can't work. Literals have a known kind, slots are Dynamic, and a Dynamic child
 * makes its parent Dynamic without further checks. Children must have been inferred first, since
 * the code reads their stored kind and doesn't descend. NULL passes through most operations and
 * takes precedence over kind mismatches in arithmetic and calls.
 */
#include "QAXKnowledgeStaticTypes.h"

#include <initializer_list>

#include "QAXKnowledgeBuiltins.h"

namespace qax::knowledge {

namespace {
using K = StaticKind;

const char* Describe(K k) {
  switch (k) {
  case K::Null:
    return "NULL";
  case K::Integer:
    return "an Integer";
  case K::Real:
    return "a Real";
  case K::Boolean:
    return "a Boolean";
  case K::String:
    return "a String";
  case K::Dynamic:
    break;
  }
  return "a value";
}

bool IsNumber(K k) {
  return k == K::Integer || k == K::Real;
}

const char* Verb(Operator op) {
  switch (op) {
  case Operator::Add:
    return "add";
  case Operator::Subtract:
    return "subtract";
  case Operator::Multiply:
    return "multiply";
  case Operator::Divide:
    return "divide";
  default:
    return "compare";
  }
}

// "type error: " and the pieces; answers false.
bool Error(QAXUnicodeString& oError, std::initializer_list<const char*> iPieces) {
  oError = "type error: ";
  for (const char* piece : iPieces)
    oError += QAXUnicodeString(piece);
  return false;
}

// NULL is tested first, so "TRUE + NULL" is Null and no error. Two Integers stay Integer except
// under division: 7 / 2 is a Real. The left kind is taken by value, which lets the caller pass one
// variable as both a and oKind.
bool Arithmetic(K a, Operator op, K b, K& oKind, QAXUnicodeString& oError) {
  if (a == K::Null || b == K::Null)
    oKind = K::Null;
  else if (IsNumber(a) && IsNumber(b))
    oKind = op != Operator::Divide && a == K::Integer && b == K::Integer ? K::Integer : K::Real;
  else if (a == K::String && b == K::String && op == Operator::Add)
    oKind = K::String;
  else
    return Error(oError, {"cannot ", Verb(op), " ", Describe(a), " and ", Describe(b)});
  return true;
}

bool Compare(const ExprNode& n, K a, K b, K& oKind, QAXUnicodeString& oError) {
  const bool equality = n.op == Operator::Equal || n.op == Operator::NotEqual;
  // Asks for the NULL node itself, not a Null kind: "1 == NULL" is a null test with a Boolean
  // result, while "(1 + NULL) == 2" is a comparison whose result is Null.
  const bool nullTest =
      n.children[0]->kind == NodeKind::Null || n.children[1]->kind == NodeKind::Null;
  if (nullTest) {
    if (!equality)
      return Error(oError, {"NULL can only be compared with == or <>", ""});
    oKind = K::Boolean;
    return true;
  }
  if (a == K::Null || b == K::Null) {
    oKind = K::Null;
    return true;
  }
  // Booleans can be tested for equality but not ordered; Integers and Reals mix freely.
  const bool ok = (IsNumber(a) && IsNumber(b)) || (a == K::String && b == K::String) ||
                  (equality && a == K::Boolean && b == K::Boolean);
  if (!ok)
    return Error(oError, {equality ? "cannot compare " : "cannot order ", Describe(a),
                          equality ? " with " : " and ", Describe(b)});
  oKind = K::Boolean;
  return true;
}

// For a method, args[0] is the receiver. The argument count has been checked by the parser, which
// the fixed indexes below rely on.
bool Call(const ExprNode& n, const std::vector<K>& args, K& oKind, QAXUnicodeString& oError) {
  // One Null argument makes the result Null before any kind is checked, ToString included.
  for (K k : args)
    if (k == K::Null) {
      oKind = K::Null;
      return true;
    }
  const char* name = Builtins::NameOf(n.builtin);
  switch (n.builtin) {
  case Builtin::ToString:
    oKind = K::String;
    return true;
  case Builtin::Abs:
  case Builtin::Floor:
  case Builtin::Ceil:
  case Builtin::Round:
    if (!IsNumber(args[0]))
      return Error(oError, {name, " needs a number, not ", Describe(args[0])});
    // Rounding keeps the kind, so a Real stays a Real; the square root below is a Real even for an
    // Integer.
    oKind = args[0];
    return true;
  case Builtin::Sqrt:
    if (!IsNumber(args[0]))
      return Error(oError, {name, " needs a number, not ", Describe(args[0])});
    oKind = K::Real;
    return true;
  case Builtin::Min:
  case Builtin::Max:
    for (K k : args)
      if (!IsNumber(k))
        return Error(oError, {name, " needs numbers, not ", Describe(k)});
    oKind = args[0] == K::Integer && args[1] == K::Integer ? K::Integer : K::Real;
    return true;
  case Builtin::Search:
  case Builtin::Length:
    for (K k : args)
      if (k != K::String)
        return Error(oError, {name, " needs Strings, not ", Describe(k)});
    oKind = K::Integer;
    return true;
  }
  // Leaves oKind as the caller set it, which is Dynamic in Infer.
  return true;
}
} // namespace

bool StaticTypes::Infer(ExprNode& n, QAXUnicodeString& oError) {
  switch (n.kind) {
  case NodeKind::Literal:
    switch (n.literal.GetKind()) {
    case ValueKind::Integer:
      n.staticKind = K::Integer;
      break;
    case ValueKind::Real:
      n.staticKind = K::Real;
      break;
    case ValueKind::Boolean:
      n.staticKind = K::Boolean;
      break;
    case ValueKind::String:
      n.staticKind = K::String;
      break;
    default:
      n.staticKind = K::Null;
      break;
    }
    return true;
  case NodeKind::Null:
    n.staticKind = K::Null;
    return true;
  case NodeKind::Slot:
    // A slot's value isn't known while parsing, so checks that involve it are left out here.
    n.staticKind = K::Dynamic;
    return true;
  default:
    break;
  }

  std::vector<K> kinds;
  kinds.reserve(n.children.size());
  for (const auto& c : n.children) {
    // One Dynamic child skips the checks for the whole node: "1 + TRUE + x" passes as a flat
    // chain, while "(1 + TRUE) + x" fails at its inner node.
    if (c->staticKind == K::Dynamic) {
      n.staticKind = K::Dynamic;
      return true;
    }
    kinds.push_back(c->staticKind);
  }

  K result = K::Dynamic;
  switch (n.kind) {
  case NodeKind::Attribute:
    // Dynamic receivers have already returned above, so a literal or another value of known kind
    // ends up here; NULL is let through.
    if (kinds[0] != K::Null)
      return Error(oError, {Describe(kinds[0]), " has no attributes"});
    result = K::Dynamic;
    break;
  case NodeKind::Negate:
  case NodeKind::Plus:
    if (kinds[0] != K::Null && !IsNumber(kinds[0]))
      return Error(oError, {"a sign needs a number, not ", Describe(kinds[0])});
    result = kinds[0];
    break;
  case NodeKind::Not:
    if (kinds[0] != K::Null && kinds[0] != K::Boolean)
      return Error(oError, {"NOT needs a Boolean, not ", Describe(kinds[0])});
    result = kinds[0];
    break;
  case NodeKind::And:
  case NodeKind::Or:
    for (K k : kinds)
      if (k != K::Null && k != K::Boolean)
        return Error(
            oError, {n.kind == NodeKind::And ? "AND" : "OR", " needs Booleans, not ", Describe(k)});
    // Boolean even when operands are NULL, unlike NOT, which passes the Null kind on.
    result = K::Boolean;
    break;
  case NodeKind::Compare:
    if (!Compare(n, kinds[0], kinds[1], result, oError))
      return false;
    break;
  case NodeKind::Arithmetic:
    // Folds the flat chain from the left, ops[i] joining the result so far with child i + 1. For
    // "8 / 2 * 3" the kind goes from Integer to Real and stays Real.
    result = kinds[0];
    for (std::size_t i = 0; i < n.ops.size(); ++i)
      if (!Arithmetic(result, n.ops[i], kinds[i + 1], result, oError))
        return false;
    break;
  case NodeKind::Call:
  case NodeKind::Method:
    if (!Call(n, kinds, result, oError))
      return false;
    break;
  default:
    break;
  }
  n.staticKind = result;
  return true;
}

} // namespace qax::knowledge
