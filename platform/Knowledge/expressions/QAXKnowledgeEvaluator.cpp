/*
 * Walks a compiled expression tree recursively: Evaluate picks a handler by node kind, and the
 * handler evaluates the children it needs and answers a pointer. Null means an error has been
 * recorded and is passed straight up, while Unknown is an ordinary answer that the handlers treat
 * by their own rules. The scratch value s is lent down the tree, so a handler must finish reading
 * an operand held in s before it writes there or evaluates another operand into it.
 */
#include "QAXKnowledgeEvaluator.h"

#include <climits>

#include "QAXKnowledgeInstanceAccess.h"

namespace qax::knowledge {

const char* DescribeKind(ValueKind iKind) {
  switch (iKind) {
  case ValueKind::Unknown:
    return "no value";
  case ValueKind::Integer:
    return "an Integer";
  case ValueKind::Real:
    return "a Real";
  case ValueKind::Boolean:
    return "a Boolean";
  case ValueKind::String:
    return "a String";
  case ValueKind::Instance:
    return "an instance";
  }
  return "a value";
}

const Value* Evaluator::Evaluate(const ExprNode& n, EvalFrame& f, Value& s) {
  switch (n.kind) {
  case NodeKind::Literal:
  case NodeKind::Null:
    return &n.literal;
  case NodeKind::Slot:
    return &f.GetSlot(n.slot);
  case NodeKind::Attribute:
    return Attribute(n, f, s);
  case NodeKind::Call:
    return Call(n, f, s);
  case NodeKind::Method:
    return Method(n, f, s);
  case NodeKind::Negate:
  case NodeKind::Plus:
    return Sign(n, f, s);
  case NodeKind::Not:
    return Not(n, f, s);
  case NodeKind::And:
  case NodeKind::Or:
    return Logic(n, f, s);
  case NodeKind::Compare:
    return Compare(n, f, s);
  case NodeKind::Arithmetic:
    return Arithmetic(n, f, s);
  }
  return f.Fail(n.position, "unknown construct");
}

// Operand comes here for the kinds it does not settle inline. A nested read such as x."a"."b" goes
// straight to Attribute; the rest takes the full switch.
const Value* Evaluator::OtherOperand(const ExprNode& n, EvalFrame& f, Value& s) {
  switch (n.kind) {
  case NodeKind::Attribute:
    return Attribute(n, f, s);
  default:
    return Evaluate(n, f, s);
  }
}

// An Unknown receiver counts as an attribute without value, so a chain of reads over an unset link
// ends as Unknown. A receiver of another kind, such as an Integer, is a type error and gives null.
const Value* Evaluator::ReadOfNoInstance(const ExprNode& n, const Value& receiver, EvalFrame& f) {
  if (receiver.IsUnknown())
    return f.Unset(n.position, n.attribute->GetText());
  return f.Fail(n.position, QAXUnicodeString("attribute \"") + n.attribute->GetText() +
                                QAXUnicodeString("\" read from ") +
                                QAXUnicodeString(DescribeKind(receiver.GetKind())));
}

const Value* Evaluator::Attribute(const ExprNode& n, EvalFrame& f, Value& s) {
  const Value* receiver = Evaluate(*n.children[0], f, s);
  if (!receiver)
    return nullptr;
  return Read(n, *receiver, f, s);
}

const Value* Evaluator::Logic(const ExprNode& n, EvalFrame& f, Value& s) {
  // AND stops at the first False, OR at the first True; an Unknown met before leaves Unknown.
  const bool isAnd = n.kind == NodeKind::And;
  bool sawUnknown = false;
  for (const auto& c : n.children) {
    const Value* v = Operand(*c, f, s);
    if (!v)
      return nullptr;
    // Unknown does not end the loop, because a later operand can still decide: Unknown AND False
    // is False, while Unknown AND True stays Unknown.
    if (v->IsUnknown()) {
      sawUnknown = true;
      continue;
    }
    if (v->GetKind() != ValueKind::Boolean)
      return f.Fail(n.position, QAXUnicodeString(isAnd ? "AND" : "OR") +
                                    QAXUnicodeString(" needs Booleans, not ") +
                                    QAXUnicodeString(DescribeKind(v->GetKind())));
    // One test serves both operators: with isAnd true it catches a False, with isAnd false a True,
    // and the answer is !isAnd either way. Later operands are not evaluated, so False AND 3
    // records no error.
    if (v->GetBoolean() != isAnd) {
      s.SetBoolean(!isAnd);
      return &s;
    }
  }
  if (sawUnknown)
    return &EvalFrame::Unknown();
  s.SetBoolean(isAnd);
  return &s;
}

const Value* Evaluator::Not(const ExprNode& n, EvalFrame& f, Value& s) {
  const Value* v = Evaluate(*n.children[0], f, s);
  if (!v || v->IsUnknown())
    return v;
  if (v->GetKind() != ValueKind::Boolean)
    return f.Fail(n.position, QAXUnicodeString("NOT needs a Boolean, not ") +
                                  QAXUnicodeString(DescribeKind(v->GetKind())));
  s.SetBoolean(!v->GetBoolean());
  return &s;
}

const Value* Evaluator::Sign(const ExprNode& n, EvalFrame& f, Value& s) {
  const Value* v = Evaluate(*n.children[0], f, s);
  if (!v || v->IsUnknown())
    return v;
  switch (v->GetKind()) {
  case ValueKind::Integer:
    if (n.kind == NodeKind::Plus)
      return v;
    // INT_MIN is -2147483648 but the largest int is 2147483647, so the negation has no int result
    // and would be undefined behaviour.
    if (v->GetInteger() == INT_MIN)
      return f.Fail(n.position, "Integer overflow");
    s.SetInteger(-v->GetInteger());
    return &s;
  case ValueKind::Real:
    if (n.kind == NodeKind::Plus)
      return v;
    s.SetReal(-v->GetReal());
    return &s;
  default:
    break;
  }
  return f.Fail(n.position, QAXUnicodeString("a sign needs a number, not ") +
                                QAXUnicodeString(DescribeKind(v->GetKind())));
}

} // namespace qax::knowledge
