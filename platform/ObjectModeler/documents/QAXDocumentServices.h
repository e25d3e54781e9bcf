// Making, opening, saving and removing documents. Documents belong to the session and are handed
// out without a reference.
//   - Open: a document already loaded from the same file (after QAXGetRealPath) answers S_FALSE
//     with that document; a fresh load answers S_OK and then calls QAXInit::Init(0) when the
//     type answers it. A failure answers E_FAIL with oDocument null and the last error a
//     QAXInternalError of catalog "QAXPlatformMsg": "DocumentNotFound", "NotADocument",
//     "DocumentCorrupted", "DocumentFormatTooNew" (parameter 1 the path); nothing on disk changes.
//     The mode is ignored.
//   - New: an empty document (its compound container only) without storage name, then
//     QAXInit::Init(1) when the type answers it.
//   - SaveAs and Save write atomically: the file is either the old document or the new one. The
//     type's extension is appended to a path that lacks it. Success sets the storage name and
//     clears the dirty flag; failure ("DocumentSaveFailed", parameter 1 the path, 2 the reason)
//     leaves the previous file and the document as they were. Save of a never-saved document
//     fails.
//   - SaveAsNew: SaveAs under a new document identity. SaveAs under an identifier of another
//     environment than "File" is that environment's saver (SetEnvironmentSaver).
//   - Remove: the document leaves the session and becomes dead; nothing is written. Refused
//     (E_FAIL, nothing done) while it is locked or has an editor. The mode is ignored.
#pragma once

#include <functional>
#include <string>

#include "QAXListPtrQAXDocument.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXIDocId;

class QAXDocumentServices {
public:
  static HRESULT Open(QAXIDocId* iDocId, QAXDocument*& oDocument, int iMode = 0);
  static HRESULT Open(const QAXUnicodeString& iPath, QAXDocument*& oDocument, int iMode = 0);
  static HRESULT OpenDocument(const QAXUnicodeString& iPath, QAXDocument*& oDocument,
                              int iMode = 0);
  static HRESULT New(const char* iType, QAXDocument*& oDocument);

  static HRESULT SaveAs(QAXDocument* iDocument, QAXIDocId* iDocId);
  static HRESULT SaveAs(QAXDocument* iDocument, const QAXUnicodeString& iPath,
                        const char* iFormat = "", int iFlag = 0);
  static HRESULT Save(QAXDocument* iDocument);
  static HRESULT SaveAsNew(QAXDocument* iDocument, const QAXUnicodeString& iPath, int iFlag = 0);

  static HRESULT Remove(QAXDocument* iDocument, int iMode = 0);

  // S_OK with the loaded document of that identifier, else E_FAIL (oDocument null).
  static HRESULT GetDocumentInSession(QAXIDocId* iDocId, QAXDocument*& oDocument);
  // Appends the session's documents in load order. S_OK.
  static HRESULT ListDocuments(QAXListPtrQAXDocument& oDocuments);
  // Rewrites every link of the document that names a loaded document (directly or moved) with
  // that document's current identifier. S_OK; E_FAIL for a dead document.
  static HRESULT UpdateDocumentLinks(QAXDocument* iDocument);
};

namespace qax::docs {
// How a document is saved under an identifier of an environment other than "File" (the vault
// registers its own); E_FAIL for an environment without one.
using EnvironmentSaver = std::function<HRESULT(QAXDocument*, QAXIDocId*)>;
void SetEnvironmentSaver(const std::string& iEnvironment, EnvironmentSaver iSaver);
// Takes the document out of the session whatever holds it: its content is discarded, it becomes
// dead and the session's reference goes.
void RemoveFromSession(QAXDocument* iDocument);
// Calls QAXInit::Init(iNew) when the document's type answers QAXInit.
void CallInit(QAXDocument* iDocument, bool iNew);
} // namespace qax::docs
