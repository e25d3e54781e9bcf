/*
 * Default listing that succeeds and leaves the caller's list untouched.
 */
#include "QAXEContExternalLinks.h"

HRESULT QAXEContExternalLinks::ListExternalLinks(QAXListValQAXBaseUnknown_var&) {
  return S_OK;
}
