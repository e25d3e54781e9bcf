/*
 * Turns the outcome of registering a format name into an HRESULT.
 */
#include "SpecBindNativeFormat.h"

#include "QAXFormat.h"

HRESULT SpecBindNativeFormat(const char* iName, void*) {
  auto [format, made] = qax::ccp::RegisterNativeFormat(iName);
  if (!format)
    return E_FAIL;
  return made ? S_OK : S_FALSE;
}
