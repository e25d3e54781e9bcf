#include "QAXKnowledgeExpression.h"

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeEvaluator.h"
#include "QAXKnowledgeExprNode.h"
#include "QAXKnowledgeParser.h"

namespace qax::knowledge {

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::Compile(const QAXUnicodeString& iBody, const NameScope& iScope) {
  Expression e;
  e._body = iBody;
  e._slotCount = iScope.GetCount();
  Parser parser(e._body.Units(), iScope);
  e._root = parser.ParseBody();
  if (!e._root)
    e._error = parser.GetError();
  return e;
}

EvalStatus Expression::Evaluate(std::span<const Value> iSlots, Value& oResult) const {
  if (!_root)
    return EvalStatus::Error;
  EvalFrame frame(iSlots);
  if ((int)iSlots.size() < _slotCount) {
    frame.Fail(-1, QAXUnicodeString("missing arguments"));
    oResult.SetUnknown();
    return EvalStatus::Error;
  }
  Value scratch;
  const Value* v = Evaluator::Evaluate(*_root, frame, scratch);
  if (!v) {
    oResult.SetUnknown();
    return EvalStatus::Error;
  }
  if (v->IsUnknown()) {
    oResult.SetUnknown();
    return EvalStatus::Unknown;
  }
  if (v == &scratch)
    oResult = std::move(scratch);
  else
    oResult = *v;
  return EvalStatus::Value;
}

} // namespace qax::knowledge
