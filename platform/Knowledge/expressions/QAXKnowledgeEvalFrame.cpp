/*
 * Reports evaluation errors and supplies the results that go with them: null from Fail, a shared
 * empty value from Unset.
 */
#include "QAXKnowledgeEvalFrame.h"

#include "QAXLifErrorManager.h"

namespace qax::knowledge {

const Value& EvalFrame::Unknown() {
  // Static, so the pointer Unset returns stays valid after the call.
  static const Value unknown{};
  return unknown;
}

const Value* EvalFrame::Fail(int iPosition, const QAXUnicodeString& iText) {
  if (QAXLifErrorManager* m = QAXLifErrorManager::Instance())
    m->AddError("QAXLifEvaluationError", kErrorLevel, iText, iPosition);
  return nullptr;
}

const Value* EvalFrame::Unset(int iPosition, const QAXUnicodeString& iName) {
  if (QAXLifErrorManager* m = QAXLifErrorManager::Instance())
    m->AddError("QAXLifEvalUnsetError", kErrorLevel,
                QAXUnicodeString("attribute \"") + iName + QAXUnicodeString("\" has no value"),
                iPosition);
  // Not null, unlike Fail, so a caller can tell a missing value from a failure.
  return &Unknown();
}

} // namespace qax::knowledge
