/*
 * Compares two operands and answers a Boolean, Unknown or a recorded error. Compare first settles
 * tests against a literal NULL, then the pairs of two Reals or two Strings, then the remaining
 * combinations. Each path reduces the operands to an order number, negative, zero or positive,
 * which Holds turns into the answer for the operator; only the NULL test writes its Boolean
 * directly.
 */
#include "QAXKnowledgeEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qax::knowledge {

namespace {
// The floor of 1.0 makes the tolerance absolute for small numbers, so 0 and 1e-13 are equal. For
// larger ones it grows: near 1000000 it is 1e-6, so a difference of 5e-7 still counts as equal.
inline bool Near(double a, double b) {
  return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
// -1, 0 or 1; numbers within the tolerance are equal, so == and <= agree.
int Order(const Value& a, const Value& b) {
  // Integers are compared exactly. The tolerance would agree: even at the largest int it is about
  // 0.002, less than the gap of 1 between two Integers.
  if (a.GetKind() == ValueKind::Integer && b.GetKind() == ValueKind::Integer)
    return a.GetInteger() < b.GetInteger() ? -1 : a.GetInteger() > b.GetInteger() ? 1 : 0;
  const double x = a.GetNumber(), y = b.GetNumber();
  if (Near(x, y))
    return 0;
  return x < y ? -1 : 1;
}

// Only the sign of order counts, so the raw result of a text comparison can be passed in.
bool Holds(Operator op, int order) {
  switch (op) {
  case Operator::Equal:
    return order == 0;
  case Operator::NotEqual:
    return order != 0;
  case Operator::Less:
    return order < 0;
  case Operator::LessEqual:
    return order <= 0;
  case Operator::Greater:
    return order > 0;
  default:
    return order >= 0;
  }
}
} // namespace

bool Evaluator::NumbersEqual(double a, double b) {
  return Near(a, b);
}

const Value* Evaluator::Compare(const ExprNode& n, EvalFrame& f, Value& s) {
  const ExprNode& leftNode = *n.children[0];
  const ExprNode& rightNode = *n.children[1];
  const bool equality = n.op == Operator::Equal || n.op == Operator::NotEqual;

  if (leftNode.kind == NodeKind::Null || rightNode.kind == NodeKind::Null) {
    const ExprNode& other = leftNode.kind == NodeKind::Null ? rightNode : leftNode;
    // The operand is evaluated before the operator is checked, so an error inside it is the one
    // recorded. Reading an unset attribute here still records the unset error, although the test
    // against NULL then succeeds.
    const Value* v = Operand(other, f, s);
    if (!v)
      return nullptr;
    if (!equality)
      return f.Fail(n.position, "NULL cannot be ordered");
    const bool isUnknown = v->IsUnknown();
    // With NULL on both sides the right one is the operand tested, and it is Unknown, so NULL =
    // NULL is True.
    s.SetBoolean(n.op == Operator::Equal ? isUnknown : !isUnknown);
    return &s;
  }

  // The left operand may use s: the answer is written there only once both are read.
  Value rightScratch;
  const Value* a = Operand(leftNode, f, s);
  if (!a)
    return nullptr;
  const Value* b = Operand(rightNode, f, rightScratch);
  if (!b)
    return nullptr;
  const ValueKind ka = a->GetKind(), kb = b->GetKind();

  // Reals and texts, the usual operands of a query, first: they answer as below.
  if (ka == kb && (ka == ValueKind::Real || ka == ValueKind::String)) {
    int order = 0;
    if (ka == ValueKind::Real) {
      const double x = a->GetReal(), y = b->GetReal();
      order = Near(x, y) ? 0 : x < y ? -1 : 1;
    } else if (equality) {
      // Equal or not is all the operator asks: texts of other lengths are never equal.
      const std::u16string_view x = a->GetText(), y = b->GetText();
      order =
          x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(char16_t)) == 0
              ? 0
              : 1;
    } else {
      // The order is that of the UTF-16 code units, without locale or case folding: "Z" (0x5A)
      // comes before "a" (0x61).
      order = a->GetText().compare(b->GetText());
    }
    s.SetBoolean(Holds(n.op, order));
    return &s;
  }

  // Stands before the Unknown test, so True < Unknown is an error while True = Unknown is Unknown.
  if (!equality && (ka == ValueKind::Boolean || kb == ValueKind::Boolean))
    return f.Fail(n.position, "Booleans cannot be ordered");
  if (ka == ValueKind::Unknown || kb == ValueKind::Unknown)
    return &EvalFrame::Unknown();

  // Kinds are not converted to each other, except that Integers and Reals compare as numbers: 1 =
  // 1.0 is True, but 1 = "1" is an error. Instances are equal when they are the same object,
  // whatever their attributes hold.
  int order = 0;
  if (a->IsNumber() && b->IsNumber())
    order = Order(*a, *b);
  else if (ka == ValueKind::String && kb == ValueKind::String)
    order = a->GetText().compare(b->GetText());
  else if (equality && ka == kb && ka == ValueKind::Boolean)
    order = a->GetBoolean() == b->GetBoolean() ? 0 : 1;
  else if (equality && ka == kb && ka == ValueKind::Instance)
    order = a->GetInstance() == b->GetInstance() ? 0 : 1;
  else
    return f.Fail(n.position, QAXUnicodeString(equality ? "cannot compare " : "cannot order ") +
                                  QAXUnicodeString(DescribeKind(ka)) +
                                  QAXUnicodeString(equality ? " with " : " and ") +
                                  QAXUnicodeString(DescribeKind(kb)));
  s.SetBoolean(Holds(n.op, order));
  return &s;
}

} // namespace qax::knowledge
