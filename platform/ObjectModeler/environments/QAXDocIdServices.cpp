/*
 * Writes document identifiers as text, makes "File" identifiers from paths and asks an
 * identifier's environment for its short name.
 */
#include "QAXDocIdServices.h"

#include "QAXDocDisplayNames.h"
#include "QAXDocId.h"
#include "QAXIDocEnvDocNames.h"
#include "QAXIDocEnvironment.h"
#include "QAXOmbDocIdFinder.h"

HRESULT QAXDocIdServices::StreamDocId(QAXIDocId* iDocId, QAXUnicodeString& oText) {
  if (!iDocId || iDocId->GetIdentifier().IsEmpty())
    return E_FAIL;
  auto* id = dynamic_cast<QAXDocId*>(iDocId->GetImpl());
  // An identifier of another implementation is written as "File". A part gives, for example,
  // "File;QAXPart;/a/b.QAXPart".
  const std::string env = id ? id->EnvironmentName() : "File";
  oText = QAXUnicodeString((env + ";" + iDocId->GetType().Str() + ";").c_str()) +
          iDocId->GetIdentifier();
  return S_OK;
}

HRESULT QAXOmbDocIdFinder::RecoverDocId(const char* iEnvironment, const QAXUnicodeString& iPath,
                                        const char* iType, QAXIDocId*& oDocId) {
  oDocId = nullptr;
  if (!iEnvironment || std::string_view(iEnvironment) != "File" || iPath.IsEmpty())
    return E_FAIL;
  // The caller receives the reference the new identifier starts with.
  oDocId = new QAXDocId(nullptr, iPath, iType);
  return S_OK;
}

HRESULT QAXDocDisplayNames::QueryDocShortName(QAXIDocId* iDocId, QAXUnicodeString& oName) {
  if (!iDocId)
    return E_FAIL;
  QAXIDocEnvironment_var env;
  {
    QAXIDocEnvironment* e = iDocId->GetDocEnvironment();
    // The smart pointer takes its own reference, so the one returned by GetDocEnvironment is
    // released here; otherwise it would leak.
    env = e;
    if (e)
      e->Release();
  }
  // Null when there is no environment or it does not offer short names.
  QAXIDocEnvDocNames_var names = env;
  if (!names)
    return E_FAIL;
  return names->GetShortName(iDocId, oName);
}
