// A Boolean function of one instance x whose body only compares attributes of x with literals or
// reads Boolean attributes of x, joined by AND, OR and NOT: the usual query. Tested over the
// attribute values directly, without the evaluator's frame, it answers True or False where the
// evaluation would give that answer and record nothing, and Evaluate for every other case (an
// attribute without value, operands the evaluator refuses), so that the caller evaluates the
// function itself and gets its answer and its errors.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "QAXKnowledgeAttributeName.h"
#include "QAXKnowledgeExprNode.h"
#include "QAXKnowledgeValue.h"

namespace qax::knowledge {

class Function;

class AttributeFilter {
public:
  enum class Answer : unsigned char { False, True, Evaluate };

  // The filter of iFunction; not valid when the function is not valid, has another signature
  // than (x) : Boolean or its body has another form.
  static AttributeFilter Of(const Function& iFunction);

  bool IsValid() const { return !_steps.empty(); }
  // The attributes read, each once; the tests name them by index.
  int GetNameCount() const { return int(_names.size()); }
  const AttributeName& GetName(int iIndex) const { return *_names[std::size_t(iIndex)]; }

  // iRead(index) answers the value of attribute GetName(index), null or Unknown for none; it
  // is asked only for the attributes the evaluation would read, in its order.
  template <class Read> Answer Test(Read&& iRead) const {
    // The usual query, a comparison or an AND or OR of comparisons, without TestAt's descent.
    const Step& root = _steps.front();
    if (root.kind == StepKind::Compare || root.kind == StepKind::Truth)
      return Leaf(root, iRead);
    if (root.leaves)
      return Leaves(root, 1, iRead);
    std::size_t at = 0;
    return TestAt(at, iRead);
  }

private:
  enum class StepKind : unsigned char { Compare, Truth, And, Or, Not };
  // The body in prefix order; a step's operands follow it, up to end.
  struct Step {
    StepKind kind = StepKind::Compare;
    Operator op = Operator::Equal;
    bool literalFirst = false; // the literal is the left operand
    bool leaves = false;       // AND, OR: every operand is a comparison or a Boolean read
    bool equality = false;     // Equal or NotEqual
    unsigned char holds = 0;   // Compare: bit order + 1 set for each order (-1, 0, 1) that holds
    int name = 0;
    std::size_t end = 0;
    Value literal;
  };

  bool Add(const ExprNode& iNode);
  int NameIndex(const AttributeName& iName);

  template <class Read> Answer TestAt(std::size_t& ioAt, Read& iRead) const {
    const Step& step = _steps[ioAt++];
    if (step.kind == StepKind::Compare || step.kind == StepKind::Truth)
      return Leaf(step, iRead);
    if (step.kind == StepKind::Not) {
      const Answer a = TestAt(ioAt, iRead);
      return a == Answer::Evaluate ? a : a == Answer::True ? Answer::False : Answer::True;
    }
    // AND stops at the first False, OR at the first True.
    const Answer stop = step.kind == StepKind::And ? Answer::False : Answer::True;
    const std::size_t end = step.end;
    if (step.leaves) {
      // Operands that are all comparisons, the usual query: no descent.
      const Answer a = Leaves(step, ioAt, iRead);
      ioAt = end;
      return a;
    }
    while (ioAt < end) {
      const Answer a = TestAt(ioAt, iRead);
      if (a == Answer::Evaluate)
        return a;
      if (a == stop) {
        ioAt = end;
        return stop;
      }
    }
    return stop == Answer::False ? Answer::True : Answer::False;
  }

  // AND or OR iStep whose operands, from iFirst to its end, are all leaves.
  template <class Read> Answer Leaves(const Step& iStep, std::size_t iFirst, Read& iRead) const {
    const Answer stop = iStep.kind == StepKind::And ? Answer::False : Answer::True;
    const Step* const end = _steps.data() + iStep.end;
    for (const Step* at = _steps.data() + iFirst; at != end; ++at) {
      const Answer a = Leaf(*at, iRead);
      if (a == Answer::Evaluate || a == stop)
        return a;
    }
    return stop == Answer::False ? Answer::True : Answer::False;
  }

  template <class Read> static Answer Leaf(const Step& iStep, Read& iRead) {
    const Value* v = iRead(iStep.name);
    if (iStep.kind == StepKind::Compare) {
      // The usual cases in line: a real with a real literal, a text equal to a literal.
      if (v) {
        const ValueKind kind = v->GetKind();
        if (kind == iStep.literal.GetKind()) {
          if (kind == ValueKind::Real) {
            const double x = v->GetReal(), y = iStep.literal.GetReal();
            return Holds(iStep, iStep.literalFirst ? Order(y, x) : Order(x, y));
          }
          if (kind == ValueKind::String && iStep.equality)
            return Holds(iStep, SameUnits(v->GetText(), iStep.literal.GetText()) ? 0 : 1);
        }
      }
      return Compare(iStep, v);
    }
    if (!v || v->GetKind() != ValueKind::Boolean)
      return Answer::Evaluate;
    return v->GetBoolean() ? Answer::True : Answer::False;
  }

  static Answer Holds(const Step& iStep, int iOrder) {
    return (iStep.holds >> (iOrder + 1)) & 1 ? Answer::True : Answer::False;
  }
  // Same units, compared a word of four at a time where there are four.
  static bool SameUnits(std::u16string_view x, std::u16string_view y) {
    const std::size_t size = x.size();
    if (size != y.size())
      return false;
    if (size < 4) {
      for (std::size_t i = 0; i < size; ++i)
        if (x[i] != y[i])
          return false;
      return true;
    }
    // The last word overlaps the one before.
    for (std::size_t at = 0;; at += 4) {
      if (at + 4 > size)
        at = size - 4;
      std::uint64_t p, q;
      std::memcpy(&p, x.data() + at, sizeof p);
      std::memcpy(&q, y.data() + at, sizeof q);
      if (p != q)
        return false;
      if (at + 4 >= size)
        return true;
    }
  }

  // The comparison as the evaluator makes it, for the operand kinds it answers without an error.
  [[gnu::noinline]] static Answer Compare(const Step& iStep, const Value* iValue) {
    if (!iValue)
      return Answer::Evaluate;
    const Value& a = iStep.literalFirst ? iStep.literal : *iValue;
    const Value& b = iStep.literalFirst ? *iValue : iStep.literal;
    const ValueKind ka = a.GetKind(), kb = b.GetKind();
    int order = 0;
    if (ka == ValueKind::Real && kb == ValueKind::Real) {
      order = Order(a.GetReal(), b.GetReal());
    } else if (ka == ValueKind::String && kb == ValueKind::String) {
      if (iStep.equality) {
        order = SameUnits(a.GetText(), b.GetText()) ? 0 : 1;
      } else {
        const int c = a.GetText().compare(b.GetText());
        order = c < 0 ? -1 : c > 0 ? 1 : 0;
      }
    } else if (ka == ValueKind::Integer && kb == ValueKind::Integer) {
      order = a.GetInteger() < b.GetInteger() ? -1 : a.GetInteger() > b.GetInteger() ? 1 : 0;
    } else if (a.IsNumber() && b.IsNumber()) {
      order = Order(a.GetNumber(), b.GetNumber());
    } else if (iStep.equality && ka == ValueKind::Boolean && kb == ValueKind::Boolean) {
      order = a.GetBoolean() == b.GetBoolean() ? 0 : 1;
    } else {
      return Answer::Evaluate; // no value, or operands the evaluator refuses
    }
    return Holds(iStep, order);
  }
  // Numbers within the evaluator's tolerance are equal (Evaluator::NumbersEqual; with a NaN the
  // difference is NaN, so the bound's order of maxima does not matter).
  static int Order(double x, double y) {
    if (std::fabs(x - y) <= 1e-12 * std::max(1.0, std::max(std::fabs(x), std::fabs(y))))
      return 0;
    return x < y ? -1 : 1;
  }

  std::vector<Step> _steps;
  std::vector<std::unique_ptr<AttributeName>> _names;
};

} // namespace qax::knowledge
