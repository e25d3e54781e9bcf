/*
 * Evaluates the built-in functions, in call form and in method form on a String. Call treats the
 * two-operand minimum and maximum first, then the functions of one operand, where Unknown simply
 * passes through. Method checks its receiver before it looks at an argument. An operand of the
 * wrong kind goes to Refuse, which records the message and hands back the null that callers pass
 * up.
 */
#include "QAXKnowledgeEvaluator.h"

#include <climits>
#include <cmath>

#include "QAXKnowledgeBuiltins.h"
#include "QAXKnowledgeNumberText.h"

namespace qax::knowledge {

namespace {
const Value* Refuse(EvalFrame& f, const ExprNode& n, const char* iNeed, const Value& iGot) {
  return f.Fail(n.position, QAXUnicodeString(Builtins::NameOf(n.builtin)) +
                                QAXUnicodeString(" needs ") + QAXUnicodeString(iNeed) +
                                QAXUnicodeString(", not ") +
                                QAXUnicodeString(DescribeKind(iGot.GetKind())));
}
} // namespace

const Value* Evaluator::Call(const ExprNode& n, EvalFrame& f, Value& s) {
  if (n.builtin == Builtin::Min || n.builtin == Builtin::Max) {
    // Both operands must stay readable until the comparison, so each has a scratch of its own.
    Value as, bs;
    const Value* a = Evaluate(*n.children[0], f, as);
    if (!a)
      return nullptr;
    const Value* b = Evaluate(*n.children[1], f, bs);
    if (!b)
      return nullptr;
    // Kinds are checked before Unknown is answered, so the minimum of Unknown and a String is an
    // error, not Unknown.
    if (!a->IsUnknown() && !a->IsNumber())
      return Refuse(f, n, "numbers", *a);
    if (!b->IsUnknown() && !b->IsNumber())
      return Refuse(f, n, "numbers", *b);
    if (a->IsUnknown() || b->IsUnknown())
      return &EvalFrame::Unknown();
    const bool takeA = n.builtin == Builtin::Min ? a->GetNumber() <= b->GetNumber()
                                                 : a->GetNumber() >= b->GetNumber();
    // The result is an Integer only when both operands are: the minimum of 2 and 3.5 is the Real
    // 2.0, although the Integer was chosen.
    if (a->GetKind() == ValueKind::Integer && b->GetKind() == ValueKind::Integer)
      s.SetInteger(takeA ? a->GetInteger() : b->GetInteger());
    else
      s.SetReal(takeA ? a->GetNumber() : b->GetNumber());
    return &s;
  }

  const Value* v = Evaluate(*n.children[0], f, s);
  // From here on v may point to s itself, so each branch has to read the operand before its setter
  // replaces it.
  if (!v || v->IsUnknown())
    return v;
  const ValueKind k = v->GetKind();
  if (n.builtin == Builtin::ToString) {
    switch (k) {
    case ValueKind::Integer:
      s.SetString(NumberText::FormatInteger(v->GetInteger()));
      return &s;
    case ValueKind::Real:
      s.SetString(NumberText::FormatReal(v->GetReal()));
      return &s;
    case ValueKind::Boolean:
      s.SetString(v->GetBoolean() ? "true" : "false");
      return &s;
    case ValueKind::String:
      return v;
    default:
      return Refuse(f, n, "a value", *v);
    }
  }
  if (!v->IsNumber())
    return Refuse(f, n, "a number", *v);
  if (n.builtin == Builtin::Sqrt) {
    if (v->GetNumber() < 0)
      return f.Fail(n.position, "square root of a negative number");
    s.SetReal(std::sqrt(v->GetNumber()));
    return &s;
  }
  // Rounding leaves an Integer as it is, so the operand itself is answered without a copy. Only
  // the absolute value of a negative Integer needs a new value.
  if (k == ValueKind::Integer) {
    if (n.builtin != Builtin::Abs || v->GetInteger() >= 0)
      return v;
    if (v->GetInteger() == INT_MIN)
      return f.Fail(n.position, "Integer overflow");
    s.SetInteger(-v->GetInteger());
    return &s;
  }
  const double r = v->GetReal();
  switch (n.builtin) {
  case Builtin::Abs:
    s.SetReal(std::fabs(r));
    break;
  case Builtin::Floor:
    s.SetReal(std::floor(r));
    break;
  case Builtin::Ceil:
    s.SetReal(std::ceil(r));
    break;
  // Halves round away from zero: 2.5 gives 3.0 and -2.5 gives -3.0. As with floor and ceil, the
  // result of a Real stays a Real.
  default:
    s.SetReal(std::round(r));
    break;
  }
  return &s;
}

const Value* Evaluator::Method(const ExprNode& n, EvalFrame& f, Value& s) {
  Value receiverScratch;
  const Value* receiver = Evaluate(*n.children[0], f, receiverScratch);
  if (!receiver)
    return nullptr;
  if (!receiver->IsUnknown() && receiver->GetKind() != ValueKind::String)
    return Refuse(f, n, "a String", *receiver);
  if (n.builtin == Builtin::Length) {
    if (receiver->IsUnknown())
      return &EvalFrame::Unknown();
    // The length counts UTF-16 code units, so a character stored as a surrogate pair counts as
    // two.
    s.SetInteger((int)receiver->GetText().size());
    return &s;
  }
  Value argumentScratch;
  const Value* argument = Evaluate(*n.children[1], f, argumentScratch);
  if (!argument)
    return nullptr;
  if (!argument->IsUnknown() && argument->GetKind() != ValueKind::String)
    return Refuse(f, n, "a String", *argument);
  // An Unknown receiver is answered only now, after the argument has been evaluated and its kind
  // checked, so that errors in the argument are still recorded.
  if (receiver->IsUnknown() || argument->IsUnknown())
    return &EvalFrame::Unknown();
  const std::size_t at = receiver->GetText().find(argument->GetText());
  // Positions start at 0: searching "abcd" for "cd" gives 2, for "x" gives -1, and an empty
  // argument is found at 0.
  s.SetInteger(at == std::u16string_view::npos ? -1 : (int)at);
  return &s;
}

} // namespace qax::knowledge
