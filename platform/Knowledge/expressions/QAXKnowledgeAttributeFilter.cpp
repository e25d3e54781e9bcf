/*
 * Flattens the expression tree of a query function into the step list that Test runs over. Of
 * checks the function's form, then Add walks the tree and appends one step per comparison, Boolean
 * read or connective, while NameIndex gathers the attribute names. One node of another form makes
 * Add fail all the way up, and the filter is left empty, which is what IsValid tests.
 */
#include "QAXKnowledgeAttributeFilter.h"

#include "QAXKnowledgeFunction.h"

namespace qax::knowledge {

namespace {

// Whatever is not one of the four arithmetic operators passes, so a new operator that does not
// compare must be excluded here.
bool IsComparison(Operator iOp) {
  return iOp != Operator::Add && iOp != Operator::Subtract && iOp != Operator::Multiply &&
         iOp != Operator::Divide;
}

// x."name", x being the function's only parameter.
bool IsAttributeOfX(const ExprNode& iNode) {
  return iNode.kind == NodeKind::Attribute && iNode.attribute && iNode.children.size() == 1 &&
         iNode.children[0]->kind == NodeKind::Slot && iNode.children[0]->slot == 0;
}

bool IsLiteral(const ExprNode& iNode) {
  if (iNode.kind != NodeKind::Literal)
    return false;
  const ValueKind kind = iNode.literal.GetKind();
  return kind == ValueKind::Integer || kind == ValueKind::Real || kind == ValueKind::Boolean ||
         kind == ValueKind::String;
}

// The orders (bit order + 1, for -1, 0, 1) for which the comparison holds.
unsigned char HoldingOrders(Operator iOp) {
  // For LessEqual, 0b011, the order -1 reads bit 0 and 0 reads bit 1, both set, while 1 reads bit
  // 2, which is clear.
  switch (iOp) {
  case Operator::Equal:
    return 0b010;
  case Operator::NotEqual:
    return 0b101;
  case Operator::Less:
    return 0b001;
  case Operator::LessEqual:
    return 0b011;
  case Operator::Greater:
    return 0b100;
  // Any other operator that IsComparison lets through is taken as greater or equal: orders 0 and 1
  // hold.
  default:
    return 0b110;
  }
}

} // namespace

AttributeFilter AttributeFilter::Of(const Function& iFunction) {
  AttributeFilter filter;
  const Expression& body = iFunction.GetExpression();
  const Signature& signature = iFunction.GetSignature();
  if (!iFunction.IsValid() || !body.GetRoot() || body.GetSlotCount() != 1 ||
      signature.GetParameters().size() != 1 ||
      signature.GetReturnType().GetKind() != TypeKind::Boolean)
    return filter;
  // A failed Add may leave steps and names of operands already visited, so both lists are emptied.
  if (!filter.Add(*body.GetRoot())) {
    filter._steps.clear();
    filter._names.clear();
  }
  return filter;
}

int AttributeFilter::NameIndex(const AttributeName& iName) {
  for (std::size_t i = 0; i < _names.size(); ++i)
    if (_names[i]->GetText() == iName.GetText())
      return int(i);
  // Held by pointer because an AttributeName can be neither copied nor moved; the new one starts
  // with a slot hint of its own.
  _names.push_back(std::make_unique<AttributeName>(iName.GetText()));
  return int(_names.size() - 1);
}

bool AttributeFilter::Add(const ExprNode& iNode) {
  const std::size_t at = _steps.size();
  switch (iNode.kind) {
  case NodeKind::Compare: {
    if (iNode.children.size() != 2 || !IsComparison(iNode.op))
      return false;
    const ExprNode& left = *iNode.children[0];
    const ExprNode& right = *iNode.children[1];
    // The operator is not mirrored when the literal comes first; the test swaps the operands
    // instead. For 5 < x."a" with a = 7 it orders 5 against 7, gets -1, and Less holds.
    const bool literalFirst = IsLiteral(left) && IsAttributeOfX(right);
    if (!literalFirst && !(IsAttributeOfX(left) && IsLiteral(right)))
      return false;
    Step step;
    step.op = iNode.op;
    step.equality = iNode.op == Operator::Equal || iNode.op == Operator::NotEqual;
    step.holds = HoldingOrders(iNode.op);
    step.literalFirst = literalFirst;
    step.name = NameIndex(*(literalFirst ? right : left).attribute);
    step.literal = (literalFirst ? left : right).literal;
    step.end = at + 1;
    _steps.push_back(std::move(step));
    return true;
  }
  case NodeKind::Attribute: {
    if (!IsAttributeOfX(iNode))
      return false;
    Step step;
    step.kind = StepKind::Truth;
    step.name = NameIndex(*iNode.attribute);
    step.end = at + 1;
    _steps.push_back(std::move(step));
    return true;
  }
  case NodeKind::Not:
  case NodeKind::And:
  case NodeKind::Or: {
    if (iNode.children.empty() || (iNode.kind == NodeKind::Not && iNode.children.size() != 1))
      return false;
    Step step;
    step.kind = iNode.kind == NodeKind::Not   ? StepKind::Not
                : iNode.kind == NodeKind::And ? StepKind::And
                                              : StepKind::Or;
    // The connective goes in before its operands, and its end is known only after them. It is then
    // reached by index, as the recursion may move the vector's storage.
    _steps.push_back(std::move(step));
    for (const auto& child : iNode.children)
      if (!child || !Add(*child))
        return false;
    // For a < 1 AND (b OR c) the steps are And, Compare, Or, Truth, Truth: both connectives end at
    // 5, and only the Or has leaves set.
    _steps[at].end = _steps.size();
    _steps[at].leaves = iNode.kind != NodeKind::Not;
    for (std::size_t i = at + 1; i < _steps.size(); ++i)
      if (_steps[i].kind != StepKind::Compare && _steps[i].kind != StepKind::Truth)
        _steps[at].leaves = false;
    return true;
  }
  default:
    return false;
  }
}

} // namespace qax::knowledge
