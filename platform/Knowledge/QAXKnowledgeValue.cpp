/*
 * Ends a read of the wrong kind; Get has no value to return after it, so the call must not come
 * back.
 */
#include "QAXKnowledgeValue.h"

#include "QAXSysAssert.h"

namespace qax::knowledge {

void Value::WrongKind() {
  QAXFatalError("AssertionFailed:value read as another kind", __FILE__, __LINE__);
}

} // namespace qax::knowledge
