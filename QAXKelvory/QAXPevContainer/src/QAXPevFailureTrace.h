// Why a long model operation failed: one line "Operation: cause" on the trace "PevFailureTrace"
// (written to the standard error stream when QAX_TRACE enables it), left where the operation
// answers a bare E_FAIL.
#pragma once

#include "QAXBaseUnknown.h"

namespace QAXPevFailureTrace {

// Traces "iOperation: iCause" and answers E_FAIL, so that a failing step returns through it.
HRESULT Fail(const char* iOperation, const char* iCause);

} // namespace QAXPevFailureTrace
