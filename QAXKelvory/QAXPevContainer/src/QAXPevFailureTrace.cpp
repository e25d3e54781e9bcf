/*
 * Turns a failure into one trace line and E_FAIL; the trace object is made at the first call and
 * reused.
 */
#include "QAXPevFailureTrace.h"

#include "QAXTrace.h"

namespace QAXPevFailureTrace {

HRESULT Fail(const char* iOperation, const char* iCause) {
  static QAXTrace trace("PevFailureTrace", "Causes of failed catalog operations", 0, "STDERR",
                        1024);
  trace << iOperation << ": " << iCause << QAXTraceEndLine;
  return E_FAIL;
}

} // namespace QAXPevFailureTrace
