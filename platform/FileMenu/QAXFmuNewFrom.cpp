/*
 * Copies a set of documents by saving each original to a temporary file and loading that file into
 * a new document. GetList walks the links to propose the set, PutList fixes it, and GetNewDocs
 * loads all originals, copies each one and then redirects the links between the copies. Without a
 * PutList, or after an empty one, the documents given to the constructor are used. The copies live
 * in the session, and a failed copy takes the earlier ones out again.
 */
#include "QAXFmuNewFrom.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "QAXDocContentDriver.h"
#include "QAXDocEnvManager.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXIDocEnvironment.h"
#include "QAXLinkNameServices.h"
#include "QAXSession.h"

namespace {

QAXDocId* Id(QAXIDocId* iDocId) {
  return iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
}

// The loaded document of the identifier, opening it when needed; null when it cannot be.
QAXDocument* Loaded(QAXIDocId* iDocId, bool* oOpened = nullptr) {
  QAXDocument* document = nullptr;
  // S_OK alone marks a document that this call opened; another success code gives a document but
  // leaves oOpened false. GetList relies on this to remove only what it opened itself.
  const HRESULT hr = QAXDocumentServices::Open(iDocId, document, 0);
  if (oOpened)
    *oOpened = hr == S_OK;
  return SUCCEEDED(hr) ? document : nullptr;
}

// The documents the document's links name, as "File" identifiers, in the order met.
std::vector<QAXIDocId*> PointedIds(QAXDocument* iDocument) {
  // Each identifier made here carries one reference, which passes to the caller.
  std::vector<QAXIDocId*> ids;
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!driver)
    return ids;
  // A link back to the document itself is left out, whether it is recognised by UUID or by file.
  const std::string self = qax::docs::FileIdentity(iDocument->StorageName());
  driver->VisitLinks(iDocument, [&](_SEQUENCE_octet& ioName) {
    qax::links::ParsedName p;
    if (qax::links::Parse(ioName, p) && p.environment == "File" && !p.identifier.empty() &&
        p.uuid != iDocument->GetUuid() &&
        qax::docs::FileIdentity(QAXUnicodeString(p.identifier.c_str())) != self)
      ids.push_back(new QAXDocId("File", p.type, QAXUnicodeString(p.identifier.c_str()), ""));
    return false;
  });
  return ids;
}

std::string Key(QAXIDocId* iDocId) {
  // GetList compares files through this text, so two spellings of a path count once if
  // FileIdentity maps them to the same string.
  QAXDocId* id = Id(iDocId);
  return id ? qax::docs::FileIdentity(id->GetIdentifier()) : std::string();
}

// A new unsaved document holding what the original holds, under a new identity.
QAXDocument* Copy(QAXDocument* iOriginal) {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!driver)
    return nullptr;
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  if (error)
    return nullptr;
  std::string pattern = (directory / "qax-newfrom-XXXXXX").string();
  // mkstemp creates the file and writes its final name into pattern. Only the name is needed, as
  // the driver opens the file by path.
  const int fd = mkstemp(pattern.data());
  if (fd < 0)
    return nullptr;
  close(fd);
  QAXDocument* copy = nullptr;
  if (SUCCEEDED(driver->Save(iOriginal, pattern))) {
    const char* type = iOriginal->GetType().CastToCharPtr();
    copy = new QAXDocument(type);
    // The loading mark covers just the Load call and is cleared before the result is tested, so
    // neither outcome leaves it set.
    copy->SetLoading(true);
    const HRESULT loaded = driver->Load(copy, pattern);
    copy->SetLoading(false);
    if (FAILED(loaded)) {
      // This copy never reached the session, so its content is discarded and its creating
      // reference released here.
      driver->Discard(copy);
      copy->MarkDead();
      copy->Release();
      copy = nullptr;
    } else {
      QAXSession* session = QAXSession::GetPtrSession();
      const int n = session->NextDocumentNumber(type);
      // Type "Part" with number 3 gives the name "Part3".
      copy->SetNewDocumentName(QAXUnicodeString((std::string(type) + std::to_string(n)).c_str()));
      copy->SetDisplayName(iOriginal->displayName());
      // Repoint matches links by UUID, so the copy needs one that differs from its original's.
      copy->SetUuid(QAXDocument::NewUuid());
      copy->SetPreviewData(iOriginal->GetPreviewData());
      copy->MarkChanged();
      session->AddDocument(copy);
      // The creating reference is given up once the session has the copy; the returned pointer is
      // borrowed and depends on the session keeping the document.
      copy->Release();
    }
  }
  // Reached after success and failure alike, so the temporary file goes either way.
  std::filesystem::remove(pattern, error);
  return copy;
}

// Links of a copy that name a copied original (itself included) name its copy instead.
void Repoint(QAXDocument* iCopy, const std::map<QAXDocument*, QAXDocument*>& iCopies) {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!driver)
    return;
  driver->VisitLinks(iCopy, [&](_SEQUENCE_octet& ioName) {
    qax::links::ParsedName p;
    if (!qax::links::Parse(ioName, p))
      return false;
    for (const auto& [original, copy] : iCopies) {
      // Either the UUID or the file is enough, which also covers links that carry only one of
      // them.
      const bool named =
          (!p.uuid.empty() && p.uuid == original->GetUuid()) ||
          (p.environment == "File" && !p.identifier.empty() && !original->StorageName().IsEmpty() &&
           qax::docs::FileIdentity(QAXUnicodeString(p.identifier.c_str())) ==
               qax::docs::FileIdentity(original->StorageName()));
      if (named) {
        // The target and container inside the document are kept; only the document that the link
        // names changes.
        ioName = qax::links::MakeInDocument(copy, p.target, p.container);
        return true;
      }
    }
    // True is returned only after ioName has been rewritten.
    return false;
  });
}

} // namespace

QAXFmuNewFrom::QAXFmuNewFrom(const QAXListPtrQAXIDocId& iDocIds, int iMode, int iFlags)
    : _mode(iMode), _flags(iFlags) {
  for (int i = 1; i <= iDocIds.Size(); ++i)
    if (QAXIDocId* id = iDocIds[i]) {
      id->AddRef();
      _given.push_back(id);
    }
}

QAXFmuNewFrom::~QAXFmuNewFrom() {
  for (QAXIDocId* id : _given)
    id->Release();
  for (QAXIDocId* id : _toCopy)
    id->Release();
}

HRESULT QAXFmuNewFrom::GetList(QAXListPtrQAXIDocId& oList) {
  std::set<std::string> met;
  // The vector serves as a stack, filled in reverse so that the first document comes off first. If
  // A points to B and C, and B to D, the list becomes A, B, D, C.
  std::vector<QAXIDocId*> pending(_given.rbegin(), _given.rend());
  // With this extra reference the given identifiers can be treated like those from PointedIds:
  // each one is released as a duplicate or handed over in oList.
  for (QAXIDocId* id : pending)
    id->AddRef();
  while (!pending.empty()) {
    QAXIDocId* id = pending.back();
    pending.pop_back();
    // Marking before the links are followed ends the walk when documents point to each other.
    if (!met.insert(Key(id)).second) {
      id->Release();
      continue;
    }
    oList.Append(id); // the caller releases it
    bool opened = false;
    QAXDocument* document = Loaded(id, &opened);
    if (!document)
      continue;
    std::vector<QAXIDocId*> pointed = PointedIds(document);
    for (auto it = pointed.rbegin(); it != pointed.rend(); ++it)
      pending.push_back(*it);
    // A document loaded only to read its links leaves again.
    if (opened)
      QAXDocumentServices::Remove(document);
  }
  return S_OK;
}

HRESULT QAXFmuNewFrom::PutList(const QAXListPtrQAXIDocId& iList) {
  for (QAXIDocId* id : _toCopy)
    id->Release();
  _toCopy.clear();
  for (int i = 1; i <= iList.Size(); ++i)
    if (QAXIDocId* id = iList[i]) {
      // The identifier is held until the next PutList or the destructor, so the caller may release
      // its own reference.
      id->AddRef();
      _toCopy.push_back(id);
    }
  return S_OK;
}

HRESULT QAXFmuNewFrom::LoadDocs() {
  HRESULT result = S_OK;
  // A failure does not stop the loop; the remaining documents are still opened.
  for (QAXIDocId* id : _toCopy.empty() ? _given : _toCopy)
    if (!Loaded(id))
      result = E_FAIL;
  return result;
}

HRESULT QAXFmuNewFrom::GetNewDocs(QAXListPtrQAXDocument& oList) {
  // All originals are loaded before the first copy is made, so a document that cannot be loaded
  // leaves no copies to undo.
  std::vector<QAXDocument*> originals;
  for (QAXIDocId* id : _toCopy.empty() ? _given : _toCopy) {
    QAXDocument* document = Loaded(id);
    if (!document)
      return E_FAIL;
    originals.push_back(document);
  }
  std::map<QAXDocument*, QAXDocument*> copies;
  std::vector<QAXDocument*> made;
  for (QAXDocument* original : originals) {
    // Two identifiers that lead to the same loaded document produce one copy.
    if (copies.count(original))
      continue;
    QAXDocument* copy = Copy(original);
    if (!copy) {
      for (QAXDocument* done : made)
        qax::docs::RemoveFromSession(done);
      return E_FAIL;
    }
    copies[original] = copy;
    made.push_back(copy);
  }
  // Links are redirected only when every copy exists, since a document may point to one that is
  // copied after it.
  for (QAXDocument* copy : made)
    Repoint(copy, copies);
  // The vector keeps the order of the request; the map is ordered by pointer and could not give
  // it.
  for (QAXDocument* copy : made)
    oList.Append(copy);
  return S_OK;
}
