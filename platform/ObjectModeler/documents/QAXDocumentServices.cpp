/*
 * Carries documents through their life in the session: creation, loading, saving, link updates and
 * removal, with the content driver doing the reading and writing. Open and New build a document,
 * hand it to the session, drop their own reference and only then run its Init. Saves to a path end
 * in SaveTo, which settles the target file, stamps the document and puts it back if the driver
 * fails. Removal goes through RemoveFromSession, which clears the uncounted pointers in other
 * documents' lists before the session lets go.
 */
#include "QAXDocumentServices.h"

#include <map>

#include "QAXBindInterface.h"
#include "QAXDocContentDriver.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentErrors.h"
#include "QAXDocumentTypes.h"
#include "QAXInit.h"
#include "QAXLinkNameServices.h"
#include "QAXPath.h"
#include "QAXSession.h"
#include "QAXTime.h"

namespace qax::docs {

namespace {
const char* const kLastSaveProperty = "Document.LastSaveTimeDueToAnApplicationModification";

bool Alive(QAXDocument* iDocument) {
  return iDocument && !iDocument->IsDead();
}

// Saves under the path's identity; iNewIdentity gives the document a new UUID first.
HRESULT SaveTo(QAXDocument* iDocument, const QAXUnicodeString& iPath, bool iNewIdentity) {
  const std::string given = iPath.ToUTF8();
  if (!Alive(iDocument))
    return Fail("DocumentSaveFailed", given, "the document is not in the session");
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!driver)
    return Fail("DocumentSaveFailed", given, "no document store");
  if (iPath.IsEmpty())
    return Fail("DocumentSaveFailed", given, "the document has no storage name");
  // With type "QAXPart", "/a/b" becomes "/a/b.QAXPart", while "/a/b.QAXPart" stays as it is.
  const QAXUnicodeString target = PathWithExtension(iPath, iDocument->GetType().Str());
  const std::string path = AbsolutePath(target);
  // The lookup uses the real path of an existing file, so another spelling of the same file still
  // finds the document loaded from it. Saving a document over its own file is allowed.
  QAXDocument* other = QAXSession::GetPtrSession()->FindDocumentByFile(FileIdentity(target));
  if (other && other != iDocument)
    return Fail("DocumentSaveFailed", path, "another document of the session is stored there");

  // Taken before the UUID and the time stamp change, so that a failed save can restore both.
  const std::vector<QAXDocument::Property> properties = iDocument->GetProperties();
  const std::string uuid = iDocument->GetUuid();
  if (iNewIdentity)
    iDocument->SetUuid(QAXDocument::NewUuid());
  // An unchanged document that already has a storage name keeps its old stamp, even when it is
  // saved to another path.
  if (iDocument->IsChangedSinceSave() || iDocument->StorageName().IsEmpty())
    iDocument->SetProperty(kLastSaveProperty,
                           int64_t(QAXTime::GetCurrentLocalTime().ConvertToTimeT()));
  HRESULT hr = driver->Save(iDocument, path);
  if (FAILED(hr)) {
    iDocument->SetProperties(properties);
    iDocument->SetUuid(uuid);
    return hr;
  }
  // Set only after the driver succeeds; from here on a plain Save writes to the new path.
  iDocument->SetStorageName(QAXUnicodeString(path.c_str()));
  iDocument->ClearChanged();
  return S_OK;
}

// Forgets a document that leaves the session in the others' lists.
void ForgetInOtherDocuments(QAXDocument* iDocument) {
  // The lists count no references, so an entry left behind could point to a document that no
  // longer exists. The undo list is handed out as const, hence the cast.
  for (QAXDocument* doc : QAXSession::GetPtrSession()->Documents()) {
    doc->GetListDocumentToSave().RemoveValue(iDocument);
    const_cast<QAXListPtrQAXDocument&>(doc->GetListDocForUndo()).RemoveValue(iDocument);
  }
}
} // namespace

std::map<std::string, EnvironmentSaver>& EnvironmentSavers() {
  // Built on the first call, so a saver can be registered at any moment, even during static
  // initialization.
  static std::map<std::string, EnvironmentSaver> savers;
  return savers;
}

void SetEnvironmentSaver(const std::string& iEnvironment, EnvironmentSaver iSaver) {
  // A second saver for the same environment replaces the first.
  EnvironmentSavers()[iEnvironment] = std::move(iSaver);
}

void RemoveFromSession(QAXDocument* iDocument) {
  if (!iDocument)
    return;
  // The order matters: the content and the list entries go while the document is still held, and
  // the session's reference goes last because it may be the final one.
  if (QAXDocContentDriver* driver = QAXDocContentDriver::Get())
    driver->Discard(iDocument);
  ForgetInOtherDocuments(iDocument);
  iDocument->MarkDead();
  QAXSession::GetPtrSession()->RemoveDocument(iDocument);
}

void CallInit(QAXDocument* iDocument, bool iNew) {
  void* p = nullptr;
  // A type that does not answer QAXInit is skipped without an error. The reference gained from the
  // query is released after Init.
  if (!Alive(iDocument) || FAILED(iDocument->QueryInterface(IID_QAXInit, &p)) || !p)
    return;
  auto* init = static_cast<QAXInit*>(p);
  init->Init(iNew);
  init->Release();
}

} // namespace qax::docs

using namespace qax::docs;

HRESULT QAXDocumentServices::Open(QAXIDocId* iDocId, QAXDocument*& oDocument, int iMode) {
  oDocument = nullptr;
  auto* id = iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
  if (!id)
    return Fail("DocumentNotFound", "");
  if (id->EnvironmentName() != "File")
    return Fail("DocumentNotFound", id->GetIdentifier().ToUTF8());
  return Open(id->GetIdentifier(), oDocument, iMode);
}

HRESULT QAXDocumentServices::Open(const QAXUnicodeString& iPath, QAXDocument*& oDocument, int) {
  oDocument = nullptr;
  const std::string given = QAXNativePath(iPath);
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  QAXUnicodeString real;
  if (iPath.IsEmpty() || FAILED(QAXGetRealPath(iPath, real)))
    return Fail("DocumentNotFound", given);
  // The type comes from the path as given, not from the resolved one, so a link's own extension
  // decides.
  const std::string type = TypeFromPath(iPath);
  if (type.empty() || !driver)
    return Fail("NotADocument", real.ToUTF8());
  QAXSession* session = QAXSession::GetPtrSession();
  if (QAXDocument* loaded = session->FindDocumentByFile(real.ToUTF8())) {
    oDocument = loaded;
    // S_FALSE passes SUCCEEDED, so a caller must compare the code itself to tell a reused document
    // from a fresh one. Init is not run again.
    return S_FALSE;
  }
  auto* doc = new QAXDocument(type.c_str());
  doc->SetLoading(true);
  HRESULT hr = driver->Load(doc, real.ToUTF8());
  // Cleared before the result is checked, so the loading state ends on failure too.
  doc->SetLoading(false);
  if (FAILED(hr)) {
    // This document never joined the session, so RemoveFromSession does not apply: its partial
    // content is discarded and the creation reference dropped by hand.
    driver->Discard(doc);
    doc->MarkDead();
    doc->Release();
    return hr;
  }
  doc->SetStorageName(real);
  doc->ClearChanged();
  session->AddDocument(doc);
  // The session now holds the document, so the creation reference can go. Init runs afterwards and
  // can already find the document in the session.
  doc->Release();
  CallInit(doc, false);
  oDocument = doc;
  return S_OK;
}

HRESULT QAXDocumentServices::OpenDocument(const QAXUnicodeString& iPath, QAXDocument*& oDocument,
                                          int iMode) {
  return Open(iPath, oDocument, iMode);
}

HRESULT QAXDocumentServices::New(const char* iType, QAXDocument*& oDocument) {
  oDocument = nullptr;
  if (!iType || !*iType)
    return E_FAIL;
  QAXSession* session = QAXSession::GetPtrSession();
  auto* doc = new QAXDocument(iType);
  const int n = session->NextDocumentNumber(iType);
  // The number follows the type: type "QAXPart" with number 2 is named "QAXPart2".
  doc->SetNewDocumentName(QAXUnicodeString((std::string(iType) + std::to_string(n)).c_str()));
  session->AddDocument(doc);
  doc->Release();
  CallInit(doc, true);
  oDocument = doc;
  return S_OK;
}

HRESULT QAXDocumentServices::SaveAs(QAXDocument* iDocument, QAXIDocId* iDocId) {
  if (!iDocId)
    return Fail("DocumentSaveFailed", "", "no document identifier");
  // The identifier of another environment is no path: that environment saves.
  auto* id = dynamic_cast<QAXDocId*>(iDocId->GetImpl());
  if (id && id->EnvironmentName() != "File") {
    auto saver = EnvironmentSavers().find(id->EnvironmentName());
    if (saver == EnvironmentSavers().end())
      return Fail("DocumentSaveFailed", id->GetIdentifier().ToUTF8(),
                  "its environment does not save documents");
    return saver->second(iDocument, iDocId);
  }
  // An identifier whose implementation is not a QAXDocId also ends up here, and its text is taken
  // as a path.
  return SaveTo(iDocument, iDocId->GetIdentifier(), false);
}

HRESULT QAXDocumentServices::SaveAs(QAXDocument* iDocument, const QAXUnicodeString& iPath,
                                    const char*, int) {
  return SaveTo(iDocument, iPath, false);
}

HRESULT QAXDocumentServices::Save(QAXDocument* iDocument) {
  if (!Alive(iDocument))
    return Fail("DocumentSaveFailed", "", "the document is not in the session");
  // A never-saved document passes an empty storage name, which SaveTo refuses.
  return SaveTo(iDocument, iDocument->StorageName(), false);
}

HRESULT QAXDocumentServices::SaveAsNew(QAXDocument* iDocument, const QAXUnicodeString& iPath, int) {
  return SaveTo(iDocument, iPath, true);
}

HRESULT QAXDocumentServices::Remove(QAXDocument* iDocument, int) {
  // The lock and editor checks live only here; RemoveFromSession removes the document regardless
  // of them.
  if (!Alive(iDocument) || iDocument->GetLockCount() > 0 || iDocument->IsOpen())
    return E_FAIL;
  RemoveFromSession(iDocument);
  return S_OK;
}

HRESULT QAXDocumentServices::GetDocumentInSession(QAXIDocId* iDocId, QAXDocument*& oDocument) {
  oDocument = nullptr;
  auto* id = iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
  if (!id || id->EnvironmentName() != "File" || id->GetIdentifier().IsEmpty())
    return E_FAIL;
  oDocument = QAXSession::GetPtrSession()->FindDocumentByFile(FileIdentity(id->GetIdentifier()));
  return oDocument ? S_OK : E_FAIL;
}

HRESULT QAXDocumentServices::ListDocuments(QAXListPtrQAXDocument& oDocuments) {
  // Entries already in the caller's list are kept.
  for (QAXDocument* doc : QAXSession::GetPtrSession()->Documents())
    oDocuments.Append(doc);
  return S_OK;
}

HRESULT QAXDocumentServices::UpdateDocumentLinks(QAXDocument* iDocument) {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!Alive(iDocument) || !driver)
    return E_FAIL;
  driver->VisitLinks(iDocument, [&](_SEQUENCE_octet& ioName) {
    QAXDocument* target = qax::links::FindLoadedTarget(ioName, iDocument);
    qax::links::ParsedName p;
    // A target without a storage name has no file to name, so the link keeps its present text.
    if (!target || target->StorageName().IsEmpty() || !qax::links::Parse(ioName, p))
      return false;
    // Only the document part is renewed; the target and container parts are carried over from the
    // old name. The callback answers true only when it has changed the name.
    _SEQUENCE_octet now = qax::links::MakeInDocument(target, p.target, p.container);
    if (now == ioName)
      return false;
    ioName = now;
    return true;
  });
  return S_OK;
}

// Looks at the links of the other loaded documents only, so a document on disk that points here is
// not reported.
HRESULT QAXDocument::IsPointedBy(int, QAXListPtrQAXDocument& oDocuments) {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (_dead || !driver)
    return E_FAIL;
  for (QAXDocument* doc : QAXSession::GetPtrSession()->Documents()) {
    if (doc == this)
      continue;
    bool points = false;
    driver->VisitLinks(doc, [&](_SEQUENCE_octet& ioName) {
      // Once one link matches, the remaining ones skip the lookup, and the document is appended
      // once however many links it has. False is returned because no name is changed.
      if (!points && qax::links::FindLoadedTarget(ioName, doc) == this)
        points = true;
      return false;
    });
    if (points)
      oDocuments.Append(doc);
  }
  return S_OK;
}
