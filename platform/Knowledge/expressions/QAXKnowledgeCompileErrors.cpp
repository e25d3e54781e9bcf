/*
 * Words a compile diagnostic as one line of text and adds it to the error manager; without a
 * manager it is dropped.
 */
#include "QAXKnowledgeCompileErrors.h"

#include "QAXKnowledgeNumberText.h"
#include "QAXLifErrorManager.h"

namespace qax::knowledge::CompileErrors {

void Record(const QAXUnicodeString& iWhat, const Diagnostic& iError) {
  QAXLifErrorManager* manager = QAXLifErrorManager::Instance();
  if (!manager)
    return;
  QAXUnicodeString text = iWhat + QAXUnicodeString(" does not compile: ") + iError.text;
  // A negative position adds no place; position 4 in a body appends " (body, at 4)".
  if (iError.position >= 0)
    text += QAXUnicodeString(iError.inSignature ? " (signature, at " : " (body, at ") +
            NumberText::FormatInteger(iError.position) + QAXUnicodeString(")");
  manager->AddError(kClass, kLevel, text, iError.position);
}

} // namespace qax::knowledge::CompileErrors
