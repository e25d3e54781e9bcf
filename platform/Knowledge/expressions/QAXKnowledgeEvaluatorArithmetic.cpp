/*
 * Computes chains of +, -, * and / from left to right, keeping the running total in the caller's
 * scratch value. Arithmetic hands one right operand at a time to Combine, which folds it into the
 * total or records an error and answers false. Once the total is Unknown the remaining operands
 * are still evaluated, so an error in one of them makes the whole result an error.
 */
#include "QAXKnowledgeEvaluator.h"

#include <cmath>

namespace qax::knowledge {

namespace {
const char* Verb(Operator op) {
  switch (op) {
  case Operator::Add:
    return "add";
  case Operator::Subtract:
    return "subtract";
  case Operator::Multiply:
    return "multiply";
  default:
    return "divide";
  }
}
} // namespace

const Value* Evaluator::Arithmetic(const ExprNode& n, EvalFrame& f, Value& s) {
  const Value* first = Evaluate(*n.children[0], f, s);
  if (!first)
    return nullptr;
  // Combine writes into the total, so a first operand held by the tree, a slot or an instance must
  // be copied, not changed in place. For 10 - 4 - 3, s goes 10, 6, 3.
  if (first != &s)
    s = *first;
  for (std::size_t i = 0; i < n.ops.size(); ++i) {
    // The right operand gets its own scratch, since evaluating it into s would overwrite the
    // total.
    Value scratch;
    const Value* right = Evaluate(*n.children[i + 1], f, scratch);
    if (!right || !Combine(n.ops[i], n.opPositions[i], s, *right, f))
      return nullptr;
  }
  return &s;
}

bool Evaluator::Combine(Operator op, int iPosition, Value& a, const Value& b, EvalFrame& f) {
  // Tested before the kinds and the divisor, so Unknown / 0 and Unknown + True are Unknown, not
  // errors.
  if (a.IsUnknown() || b.IsUnknown()) {
    a.SetUnknown();
    return true;
  }
  if (a.GetKind() == ValueKind::Integer && b.GetKind() == ValueKind::Integer) {
    const int x = a.GetInteger(), y = b.GetInteger();
    int r = 0;
    bool overflow = false;
    switch (op) {
    case Operator::Add:
      overflow = __builtin_add_overflow(x, y, &r);
      break;
    case Operator::Subtract:
      overflow = __builtin_sub_overflow(x, y, &r);
      break;
    case Operator::Multiply:
      overflow = __builtin_mul_overflow(x, y, &r);
      break;
    default:
      // Fail answers null, so the comparison with nullptr yields false, Combine's error result.
      if (y == 0)
        return f.Fail(iPosition, "division by zero") != nullptr;
      a.SetReal(double(x) / double(y));
      return true;
    }
    // The exact result did not fit an int: 2147483647 + 1 is refused instead of wrapping around.
    if (overflow)
      return f.Fail(iPosition, "Integer overflow") != nullptr;
    a.SetInteger(r);
    return true;
  }
  if (a.IsNumber() && b.IsNumber()) {
    const double x = a.GetNumber(), y = b.GetNumber();
    double r = 0;
    switch (op) {
    case Operator::Add:
      r = x + y;
      break;
    case Operator::Subtract:
      r = x - y;
      break;
    case Operator::Multiply:
      r = x * y;
      break;
    default:
      if (y == 0)
        return f.Fail(iPosition, "division by zero") != nullptr;
      r = x / y;
      break;
    }
    // Keeps infinities out of the total: 1e308 * 10 exceeds the range of a double and ends here.
    if (!std::isfinite(r))
      return f.Fail(iPosition, "number out of range") != nullptr;
    a.SetReal(r);
    return true;
  }
  if (op == Operator::Add && a.GetKind() == ValueKind::String && b.GetKind() == ValueKind::String) {
    std::u16string joined(a.GetText());
    joined += b.GetText();
    a.SetString(std::u16string_view(joined));
    return true;
  }
  return f.Fail(iPosition, QAXUnicodeString("cannot ") + QAXUnicodeString(Verb(op)) +
                               QAXUnicodeString(" ") + QAXUnicodeString(DescribeKind(a.GetKind())) +
                               QAXUnicodeString(" and ") +
                               QAXUnicodeString(DescribeKind(b.GetKind()))) != nullptr;
}

} // namespace qax::knowledge
