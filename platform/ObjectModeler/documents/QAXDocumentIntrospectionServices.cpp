/*
 * Reads an integer property of a "File" document as a time. A document loaded from that path
 * answers first, and the content driver reads the stored file only when the session holds none.
 * The setter changes the loaded document in memory, so a later read sees the new value before any
 * save.
 */
#include "QAXDocumentIntrospectionServices.h"

#include "QAXDocContentDriver.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentTypes.h"
#include "QAXSession.h"

HRESULT QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(QAXIDocId* iDocId,
                                                                   const char* iKey,
                                                                   time_t& oTime) {
  auto* id = iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
  if (!id || !iKey || id->EnvironmentName() != "File" || id->GetIdentifier().IsEmpty())
    return E_FAIL;
  const std::string file = qax::docs::FileIdentity(id->GetIdentifier());
  if (QAXDocument* doc = QAXSession::GetPtrSession()->FindDocumentByFile(file)) {
    const QAXDocument::PropertyValue* v = doc->FindProperty(iKey);
    const int64_t* t = v ? std::get_if<int64_t>(v) : nullptr;
    // A loaded document has the last word: a property that is missing or holds another type fails
    // here, without falling back to the file, whose value may differ.
    if (!t)
      return E_FAIL;
    oTime = time_t(*t);
    return S_OK;
  }
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  int64_t value = 0;
  if (!driver || !driver->ReadIntegerProperty(file, iKey, value))
    return E_FAIL;
  oTime = time_t(value);
  return S_OK;
}

HRESULT QAXDocumentIntrospectionServices::SetPropertyTime(QAXDocument* iDocument, const char* iKey,
                                                          time_t iTime) {
  if (!iDocument || iDocument->IsDead() || !iKey || !*iKey)
    return E_FAIL;
  iDocument->SetProperty(iKey, int64_t(iTime));
  iDocument->MarkChanged();
  return S_OK;
}
