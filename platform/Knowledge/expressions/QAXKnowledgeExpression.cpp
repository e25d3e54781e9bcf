/*
 * Joins parser and evaluator: Compile turns a body into a tree, and Find runs that tree over slot
 * values and translates the evaluator's pointer into a status. Evaluate is built on Find and adds
 * a result the caller owns.
 */
#include "QAXKnowledgeExpression.h"

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeEvaluator.h"
#include "QAXKnowledgeExprNode.h"
#include "QAXKnowledgeParser.h"

namespace qax::knowledge {

// Defaulted here, where ExprNode is complete: the header only declares it, and unique_ptr needs
// the full type to delete the tree.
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
  Value scratch;
  const Value* v = nullptr;
  const EvalStatus status = Find(iSlots, scratch, v);
  if (status != EvalStatus::Value)
    oResult.SetUnknown();
  else if (v == &scratch)
    oResult = std::move(scratch);
  else
    oResult = *v;
  return status;
}

EvalStatus Expression::Find(std::span<const Value> iSlots, Value& ioScratch,
                            const Value*& oValue) const {
  oValue = nullptr;
  if (!_root)
    return EvalStatus::Error;
  EvalFrame frame(iSlots);
  // GetSlot does not check its index, so too few slots must be stopped before the tree is read.
  // Extra slots are accepted and ignored.
  if ((int)iSlots.size() < _slotCount) {
    frame.Fail(-1, QAXUnicodeString("missing arguments"));
    return EvalStatus::Error;
  }
  const Value* v = Evaluator::Evaluate(*_root, frame, ioScratch);
  if (!v)
    return EvalStatus::Error;
  if (v->IsUnknown())
    return EvalStatus::Unknown;
  oValue = v;
  return EvalStatus::Value;
}

} // namespace qax::knowledge
