// Environment variables.
#pragma once

#include "QAXSysTypes.h"

// The value, or null when unset; set but empty answers "". The pointer is the process
// environment's: do not free it.
const char* QAXGetEnv(const char* iName);

// S_OK when set, *oValue a malloc copy the caller frees with free(); E_FAIL when unset (or a
// null name), *oValue null.
HRESULT QAXGetEnvValue(const char* iName, char** oValue);
