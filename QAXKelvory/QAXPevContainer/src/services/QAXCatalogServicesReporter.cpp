/*
 * Passes error keys to the session's reporter through one basic function. The forms with texts go
 * through a shared helper, which calls the basic one, then attaches the texts to the error object
 * it received and releases it. The entry therefore exists before its parameters are set.
 */
#include "QAXCatalogServicesReporter.h"

#include "QAXError.h"
#include "QAXIReporter.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

namespace {
const char* const kReporterCatalog = "QAXCatalogReporterMsg";
} // namespace

HRESULT AddReporterError(const char* iKey, QAXError** oError) {
  // Nulled ahead of the early returns, so a caller never reads a stale pointer after E_FAIL.
  if (oError)
    *oError = nullptr;
  QAXSession* session = QAXSession::GetPtrSession();
  if (!session)
    return E_FAIL;
  QAXIReporter* reporter = nullptr;
  HRESULT hr = session->QueryInterface(IID_QAXIReporter, (void**)&reporter);
  if (FAILED(hr) || !reporter)
    return E_FAIL;
  // The reporter fills the text with the message; nothing here reads it.
  QAXUnicodeString text;
  hr = reporter->AddError(iKey, kReporterCatalog, 1, text, oError);
  reporter->Release();
  return hr;
}

namespace {

HRESULT AddReporterErrorWith(const char* iKey, int iCount, const QAXUnicodeString* iParams,
                             bool iMarkType) {
  QAXError* error = nullptr;
  HRESULT hr = AddReporterError(iKey, &error);
  if (FAILED(hr))
    return hr;
  // An entry without an error object still returns the reporter's success, but its parameters are
  // not set.
  if (!QAXCheck(error != NULL))
    return hr;
  if (iMarkType)
    error->SetInformationOnErrorType(3);
  error->SetNLSParameters(iCount, iParams);
  error->Release();
  return hr;
}

} // namespace

HRESULT AddReporterError(const char* iKey, const QAXUnicodeString& iParam) {
  return AddReporterErrorWith(iKey, 1, &iParam, false);
}

HRESULT AddReporterError(const char* iKey, const QAXUnicodeString& iParam1,
                         const QAXUnicodeString& iParam2) {
  const QAXUnicodeString params[2] = {iParam1, iParam2};
  return AddReporterErrorWith(iKey, 2, params, true);
}
