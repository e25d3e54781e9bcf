/*
 * Reads environment variables, treating a null or empty name as unset, and can hand out the value
 * as a caller-owned copy.
 */
#include "QAXEnvironment.h"

#include <cstdlib>
#include <cstring>

const char* QAXGetEnv(const char* iName) {
  if (!iName || !*iName)
    return nullptr;
  return std::getenv(iName);
}

HRESULT QAXGetEnvValue(const char* iName, char** oValue) {
  if (!oValue)
    return E_INVALIDARG;
  *oValue = nullptr;
  const char* v = QAXGetEnv(iName);
  if (!v)
    return E_FAIL;
  *oValue = strdup(v);
  return *oValue ? S_OK : E_OUTOFMEMORY;
}
