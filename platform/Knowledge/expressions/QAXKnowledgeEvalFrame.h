// The state of one evaluation: the slot values it reads and the error recording. Errors go to
// the current scope of the error manager (dropped when the manager is missing), all of level 2:
// QAXLifEvalUnsetError for an attribute without value, QAXLifEvaluationError otherwise.
#pragma once

#include <span>

#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class EvalFrame {
public:
  static constexpr int kErrorLevel = 2;

  explicit EvalFrame(std::span<const Value> iSlots) : _slots(iSlots) {}

  const Value& GetSlot(int iSlot) const { return _slots[iSlot]; }

  // Records an evaluation error at iPosition; answers null, the evaluator's error result.
  const Value* Fail(int iPosition, const QAXUnicodeString& iText);
  // Records that attribute iName has no value; answers Unknown.
  const Value* Unset(int iPosition, const QAXUnicodeString& iName);

  static const Value& Unknown();

private:
  std::span<const Value> _slots;
};

} // namespace qax::knowledge
