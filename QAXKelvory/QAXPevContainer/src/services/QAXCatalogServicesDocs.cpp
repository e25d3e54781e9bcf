// Names of documents: for the user, and for a new description made from a document.
#include "QAXCatalogServices.h"
#include "QAXDocDisplayNames.h"
#include "QAXDocEnvManager.h"
#include "QAXDocId.h"
#include "QAXIDocEnvDocNames.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXPath.h"
#include "QAXSysAssert.h"

// Takes one of two routes. An environment that supports QAXIDocEnvDocNames gives a short name,
// which is cut at its extension; another gives its display name, which ExploseUnicodeName turns
// into oName.
HRESULT QAXCatalogServices::GetDescNameFromDoc(QAXIDocId& iDocId, QAXUnicodeString& oName) {
  QAXIDocEnvironment* pDocEnv = iDocId.GetDocEnvironment();
  HRESULT hr = pDocEnv ? S_OK : E_FAIL;
  if (!QAXCheck(SUCCEEDED(hr) && pDocEnv != NULL))
    return E_FAIL;
  QAXIDocEnvDocNames* docNames = nullptr;
  // The interface serves only as a sign that short names are supported. The name itself comes from
  // QAXDocDisplayNames, and the pointer is just released.
  if (SUCCEEDED(pDocEnv->QueryInterface(IID_QAXIDocEnvDocNames, (void**)&docNames)) && docNames) {
    QAXUnicodeString shortName;
    hr = QAXDocDisplayNames::QueryDocShortName(&iDocId, shortName);
    if (SUCCEEDED(hr)) {
      int dot = -1;
      QAXUnicodeString extension, remainder;
      hr = GetFileNamePosExtAndRem(shortName, dot, extension, remainder);
      // For "Part.doc" with the dot found at 4 the name is "Part". Without a clean split the whole
      // short name is kept, and hr carries the result of the split to the caller.
      oName = (hr == S_OK) ? shortName.SubString(0, dot) : shortName;
    }
    docNames->Release();
  } else {
    QAXUnicodeString displayName;
    hr = pDocEnv->GetDisplayName(&iDocId, displayName);
    if (SUCCEEDED(hr))
      hr = ExploseUnicodeName(displayName, oName);
  }
  pDocEnv->Release();
  return hr;
}

HRESULT GetDocDisplayName(QAXIDocId* iDocId, QAXUnicodeString& oName) {
  if (!iDocId)
    return E_FAIL;
  QAXIDocEnvironment* environment = iDocId->GetDocEnvironment();
  if (!environment)
    return E_FAIL;
  HRESULT hr = E_FAIL;
  // Only the "File" environment builds its name from the storage name; for others the environment
  // is asked.
  if (environment->GetName() == QAXString("File"))
    hr = QAXGetPrintablePath(iDocId->GetStorageName(), oName);
  else
    hr = environment->GetDisplayName(iDocId, oName);
  environment->Release();
  return hr;
}

HRESULT GetDocDisplayName(QAXUnicodeString& iEnvironment, QAXUnicodeString& iStorage,
                          QAXUnicodeString& iIdentifier, QAXUnicodeString& oName) {
  const std::string environmentName = iEnvironment.ToUTF8();
  QAXIDocEnvironment* environment = QAXDocEnvManager::GetEnvironment(environmentName.c_str());
  if (!environment)
    return E_FAIL;
  // The environment was fetched only to learn that it exists. The document identifier below is
  // built from its name, and the other overload fetches the environment again.
  environment->Release();
  // A file's identifier is its path; the storage name stands in when no identifier is given.
  QAXDocId* docId =
      new QAXDocId(environmentName, "", iIdentifier.IsEmpty() ? iStorage : iIdentifier);
  const HRESULT hr = GetDocDisplayName(docId, oName);
  docId->Release();
  return hr;
}
