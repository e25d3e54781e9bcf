// Evaluates a compiled tree by the rules of the language: three-valued logic, NULL tests,
// numbers compared with a relative tolerance of 1e-12, Integer arithmetic kept Integer (but "/"),
// attribute reads through InstanceAccess. Allocates nothing but what the values themselves need.
#pragma once

#include "QAXKnowledgeEvalFrame.h"
#include "QAXKnowledgeExprNode.h"
#include "QAXKnowledgeInstanceAccess.h"
#include "QAXKnowledgeValue.h"

namespace qax::knowledge {

class Evaluator {
public:
  // The value of iNode: a pointer to a value held by the tree, a slot, an instance or ioScratch
  // (Unknown included); null once an evaluation error has been recorded in ioFrame.
  static const Value* Evaluate(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);

  // abs(a - b) <= 1e-12 * max(1, abs(a), abs(b)).
  static bool NumbersEqual(double a, double b);

private:
  // A comparison's or a logic operand: literals and x."name" are read in place, without a
  // dispatch; anything else goes through Evaluate. Same values and errors as Evaluate. Inline:
  // every row of a query passes here.
  static const Value* Operand(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch) {
    if (iNode.kind == NodeKind::Literal || iNode.kind == NodeKind::Null)
      return &iNode.literal;
    if (iNode.kind == NodeKind::Attribute && iNode.children[0]->kind == NodeKind::Slot)
      return Read(iNode, ioFrame.GetSlot(iNode.children[0]->slot), ioFrame, ioScratch);
    if (iNode.kind == NodeKind::Compare)
      return Compare(iNode, ioFrame, ioScratch);
    return OtherOperand(iNode, ioFrame, ioScratch);
  }
  static const Value* OtherOperand(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  // Attribute iNode read from iReceiver, the value of its receiver.
  static const Value* Read(const ExprNode& iNode, const Value& iReceiver, EvalFrame& ioFrame,
                           Value& ioScratch) {
    if (iReceiver.GetKind() != ValueKind::Instance)
      return ReadOfNoInstance(iNode, iReceiver, ioFrame);
    const Value* v = iReceiver.GetInstance()->FindAttribute(*iNode.attribute, ioScratch);
    if (!v || v->IsUnknown())
      return ioFrame.Unset(iNode.position, iNode.attribute->GetText());
    return v;
  }
  // Read's answer for a receiver that is no instance (Unknown included).
  static const Value* ReadOfNoInstance(const ExprNode& iNode, const Value& iReceiver,
                                       EvalFrame& ioFrame);
  static const Value* Attribute(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Logic(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Not(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Sign(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Compare(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Arithmetic(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static bool Combine(Operator iOp, int iPosition, Value& ioLeft, const Value& iRight,
                      EvalFrame& ioFrame);
  static const Value* Call(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
  static const Value* Method(const ExprNode& iNode, EvalFrame& ioFrame, Value& ioScratch);
};

// "an Integer", "a String", "no value", ... for messages.
const char* DescribeKind(ValueKind iKind);

} // namespace qax::knowledge
