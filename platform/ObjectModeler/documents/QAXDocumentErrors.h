// How the document services report a failed load or save: a QAXInternalError of catalog
// "QAXPlatformMsg" with the path as parameter 1 (and the reason as parameter 2 when given),
// made the last error and recorded on the session's save/load indicator.
#pragma once

#include <string>

#include "QAXSysTypes.h"

namespace qax::docs {

// Answers E_FAIL.
HRESULT Fail(const char* iKey, const std::string& iPath, const std::string& iReason = "");

} // namespace qax::docs
