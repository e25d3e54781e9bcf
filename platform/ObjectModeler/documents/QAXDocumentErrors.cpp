/*
 * Turns a failed load or save into one error object, records it on the session when there is one,
 * and converts it into the returned result.
 */
#include "QAXDocumentErrors.h"

#include "QAXError.h"
#include "QAXSession.h"

namespace qax::docs {

HRESULT Fail(const char* iKey, const std::string& iPath, const std::string& iReason) {
  auto* error = new QAXInternalError(iKey, "QAXPlatformMsg");
  QAXUnicodeString params[2] = {QAXUnicodeString(iPath.c_str()), QAXUnicodeString(iReason.c_str())};
  // With an empty reason only the path is passed, so the count must follow the reason and not the
  // array size.
  error->SetNLSParameters(iReason.empty() ? 1 : 2, params);
  if (QAXSession* session = QAXSession::GetPtrSession())
    session->RecordSaveLoadError(error);
  HRESULT hr = QAXError::GetReturn(error);
  // Released last, because the session and GetReturn are both handed this pointer first.
  error->Release();
  return hr;
}

} // namespace qax::docs
