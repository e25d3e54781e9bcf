// Resolved part documents: where they are saved, their saving and removal, and a part fetched
// from the product-data-management vault.
#include "QAXCatalogModelServices.h"

#include "QAXCatalogApplicationServices.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXCatalogModelServicesInternal.h"
#include "QAXDocEnvManager.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXIDocEnvironment.h"
#include "QAXILinkableObject.h"
#include "QAXIVukDocEnvServices.h"
#include "QAXJomSettings.h"
#include "QAXListVal.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXOmbDocIdFinder.h"
#include "QAXSysAssert.h"

namespace {

// The resolved-components directory of the settings; empty when there is none.
QAXUnicodeString ResolvedComponentsDirectory() {
  QAXUnicodeString directory;
  if (const QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1))
    settings->GetResolvedComponentsPath(directory);
  return directory;
}

// Runs the hook with the document's storage name restored afterwards; S_OK with the storage name
// the hook set when it succeeded and gave a new, non-empty one, else E_FAIL.
HRESULT StorageNameFromHook(const QAXPevDocumentHook& iHook, QAXICatalogDescription* iMember,
                            QAXDocument* iDocument, QAXUnicodeString& oName) {
  // The hook answers by changing the document's storage name, so the name is read before and after
  // the call and the difference is the answer.
  if (!iHook)
    return E_FAIL;
  const QAXUnicodeString before = iDocument->StorageName();
  const HRESULT hooked = iHook(iMember, iDocument);
  const QAXUnicodeString after = iDocument->StorageName();
  // Restored before the outcome is judged, so the document gets its name back when the hook fails
  // as well.
  iDocument->SetStorageName(before);
  // With "a.part" before the call, "b.part" afterwards is handed back, while "a.part" again or an
  // empty name counts as no answer.
  if (SUCCEEDED(hooked) && !after.IsEmpty() && !(after == before)) {
    oName = after;
    return S_OK;
  }
  return E_FAIL;
}

// The member's part number and the file of its current resolved part ("" while it still points
// to its family's reference).
void MemberTarget(QAXICatalogDescription* iMember, QAXUnicodeString& oPartNumber,
                  QAXUnicodeString& oOwnPath) {
  QAXICatalogDescriptionPrivate_var side(iMember);
  if (!side)
    return;
  side->GetPartNumber(oPartNumber);
  int state = 0;
  QAXIDocId* id = nullptr;
  // The state is tested before the identifier is asked for. With state 0 the member still points
  // to the family's reference, and that file must not pass for the member's own.
  if (SUCCEEDED(side->IsResolvedObjectComputed(state)) && state != 0 &&
      SUCCEEDED(iMember->GetObjectDocId(id)) && id) {
    // The identifier is taken as a path only in the "File" environment; for a document kept
    // elsewhere oOwnPath stays as it was.
    auto* file = dynamic_cast<QAXDocId*>(id->GetImpl());
    if (file && file->EnvironmentName() == "File")
      oOwnPath = file->GetIdentifier();
  }
  // Released outside the block above, so that an identifier handed over by a failing call is given
  // back too.
  if (id)
    id->Release();
}

} // namespace

// The document hook of the application that customises the member's chapter; none when the
// chapter belongs to no application with a catalog object.
QAXPevDocumentHook ApplicationObjectOf(QAXICatalogDescription* iMember) {
  QAXILoxApplicationCatalog* application = nullptr;
  if (!iMember ||
      FAILED(QAXCatalogApplicationServices::GetApplicationObject(iMember, application)) ||
      !application)
    return {};
  // The handle takes its own reference before the raw one is released. The lambda captures a copy
  // of the handle, which keeps the application object alive for as long as the hook exists.
  QAXILoxApplicationCatalog_var held(application);
  application->Release();
  return [held](QAXICatalogDescription* iDescription, QAXDocument* iDocument) {
    return held->NameResolvedDocument(iDescription, iDocument);
  };
}

// Takes the hook as a parameter, so the caller decides who may name the document. The file name
// and the directory are checked before the hook runs, and the outputs are written only once a path
// is settled.
HRESULT ComputeResolvedDocumentPathWith(const QAXPevDocumentHook& iHook,
                                        QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                        const QAXUnicodeString& iName, QAXUnicodeString& oPath,
                                        QAXIDocId** oDocId) {
  if (!iDocument)
    return E_FAIL;
  const QAXString type = iDocument->GetType();
  // A document of type "part" gives the extension ".part".
  const QAXUnicodeString extension(("." + type.Str()).c_str());
  QAXUnicodeString file;
  if (FAILED(ResolvedFileName(iName, extension, file)))
    return E_FAIL;
  const QAXUnicodeString directory = ResolvedComponentsDirectory();
  if (directory.IsEmpty())
    return E_FAIL;
  QAXUnicodeString path;
  // A name from the hook is used as it stands. Only without one is a path built from the
  // directory, the file name and the extension, with the member's part number and own file passed
  // along to find a free path.
  if (FAILED(StorageNameFromHook(iHook, iMember, iDocument, path))) {
    QAXUnicodeString joined, partNumber, ownPath;
    MemberTarget(iMember, partNumber, ownPath);
    // Another member's part is never replaced by this one.
    if (FAILED(JoinInDirectory(directory, file + extension, joined)) ||
        FAILED(FreeResolvedPath(iDocument, partNumber, ownPath, joined, path)))
      return E_FAIL;
  }
  oPath = path;
  if (oDocId) {
    // Starts as null, so the caller gets null when no identifier is recovered.
    QAXIDocId* found = nullptr;
    QAXOmbDocIdFinder::RecoverDocId("File", oPath, type.Str().c_str(), found);
    *oDocId = found;
  }
  // The caller reads only the path and the identifier.
  return E_FAIL;
}

HRESULT ComputeResolvedDocumentPath(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                    const QAXUnicodeString& iName, QAXUnicodeString& oPath,
                                    QAXIDocId** oDocId) {
  return ComputeResolvedDocumentPathWith(ApplicationObjectOf(iMember), iMember, iDocument, iName,
                                         oPath, oDocId);
}

namespace {

// The common end of all saving calls. The path comes from iDirectory, else from the hook, else
// from the settings directory. iOwnPath names the file that already belongs to this member and is
// passed on with the part number when a free path is sought.
HRESULT SaveResolved(const QAXPevDocumentHook& iHook, QAXICatalogDescription* iMember,
                     QAXDocument* iDocument, const QAXUnicodeString& iName,
                     const QAXUnicodeString& iDirectory, const QAXUnicodeString& iOwnPath,
                     const QAXUnicodeString& iPartNumber) {
  if (!iDocument)
    return E_FAIL;
  const QAXUnicodeString extension(("." + iDocument->GetType().Str()).c_str());
  // A name that already ends with the type's extension keeps it.
  QAXUnicodeString name = iName;
  const int at =
      name.SearchSubString(extension, name.GetLengthInChar(), QAXUnicodeString::Backward);
  // For "Bolt.part" and ".part" the match is at 4, and 4 + 5 equals the length 9, so "Bolt"
  // remains and the extension is not doubled when it is added below. The search runs backward to
  // find the last match: "M.part.part" loses only its final ".part". A name that is nothing but
  // the extension matches at 0 and is kept whole.
  if (at > 0 && at + extension.GetLengthInChar() == name.GetLengthInChar())
    name = name.SubString(0, at);
  QAXUnicodeString file;
  if (FAILED(ResolvedFileName(name, extension, file)))
    return E_FAIL;
  const QAXUnicodeString directory = ResolvedComponentsDirectory();
  if (directory.IsEmpty())
    return E_FAIL;
  QAXUnicodeString path;
  // The hook's name counts only when it changed the name: the document's own file is never the
  // target of a resolution.
  const bool hooked = SUCCEEDED(StorageNameFromHook(iHook, iMember, iDocument, path));
  // The hook has already run even when a directory is given; the joined path then replaces the
  // name it chose.
  if (!iDirectory.IsEmpty()) {
    if (FAILED(JoinInDirectory(iDirectory, file + extension, path)))
      return E_FAIL;
  } else if (!hooked && FAILED(JoinInDirectory(directory, file + extension, path))) {
    return E_FAIL;
  }
  // Another member's part is never replaced by this one.
  QAXUnicodeString free;
  // Applied to the path whichever way it was chosen. The save below must use the result in free,
  // which need not equal path.
  if (FAILED(FreeResolvedPath(iDocument, iPartNumber, iOwnPath, path, free)))
    return E_FAIL;
  QAXIDocEnvironment* environment = QAXDocEnvManager::GetEnvironment("File");
  if (!environment)
    return E_FAIL;
  // The identifier is held until SaveAs returns and is then released whatever the result; the
  // environment is needed only to build it.
  QAXDocId* docId = new QAXDocId(environment, free, iDocument->GetType().Str().c_str());
  environment->Release();
  const HRESULT saved = QAXDocumentServices::SaveAs(iDocument, docId);
  docId->Release();
  return saved;
}

} // namespace

HRESULT SaveResolvedDocumentWith(const QAXPevDocumentHook& iHook, QAXICatalogDescription* iMember,
                                 QAXDocument* iDocument, const QAXUnicodeString& iName,
                                 const QAXUnicodeString& iDirectory) {
  // Both are read from the member before the save, while it still refers to its earlier resolved
  // part.
  QAXUnicodeString partNumber, ownPath;
  MemberTarget(iMember, partNumber, ownPath);
  return SaveResolved(iHook, iMember, iDocument, iName, iDirectory, ownPath, partNumber);
}

// For a caller that knows which file belongs to the member: iOwnPath takes the place of the one
// read from the member, and only the part number is still taken from there.
HRESULT SaveResolvedDocumentOwning(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                   const QAXUnicodeString& iName,
                                   const QAXUnicodeString& iDirectory,
                                   const QAXUnicodeString& iOwnPath) {
  QAXUnicodeString partNumber, ignored;
  MemberTarget(iMember, partNumber, ignored);
  return SaveResolved(ApplicationObjectOf(iMember), iMember, iDocument, iName, iDirectory, iOwnPath,
                      partNumber);
}

HRESULT SaveResolvedDocument(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                             const QAXUnicodeString& iName, const QAXUnicodeString& iDirectory) {
  return SaveResolvedDocumentWith(ApplicationObjectOf(iMember), iMember, iDocument, iName,
                                  iDirectory);
}

HRESULT RemoveDocumentOfObject(QAXBaseUnknown_var iObject, int iUnlock) {
  if (!iObject)
    return E_FAIL;
  // An object without the linkable interface is treated like one that has no document.
  QAXILinkableObject_var linkable(iObject);
  QAXDocument* doc = linkable ? linkable->GetDocument() : nullptr;
  if (!doc) {
    QAXSysCheckFailure("ExpressionCheck:doc != NULL", __FILE__, __LINE__);
    return E_FAIL;
  }
  // The unlock has to come before the removal, as the document may not be used after it.
  if (iUnlock)
    QAXUnLockDocument(doc);
  return QAXDocumentServices::Remove(doc, 0);
}

HRESULT GetPartFromOrvane(QAXUnicodeString iPartNumber, QAXDocument*& oDocument) {
  const QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1);
  if (!settings || !settings->GetCheckInOrvaneFirst())
    return E_FAIL;
  QAXIDocEnvironment* environment = QAXDocEnvManager::GetEnvironment("ORVANE5");
  if (!environment)
    return E_FAIL;
  // Stays E_FAIL when the environment lacks the services interface or the lookup fails. All paths
  // from here run on to the release of the environment at the end.
  HRESULT result = E_FAIL;
  QAXIVukDocEnvServices_var services(environment);
  if (services) {
    // The two lists run in parallel, one revision entry for each identifier.
    QAXListValQAXUnicodeString ids, revisions;
    ids.Append(iPartNumber);
    revisions.Append(QAXUnicodeString("---"));
    QAXListVal<_SEQUENCE_octet> linkNames;
    // The lookup only decides whether the part is opened; the link names it fills are not used
    // afterwards.
    if (SUCCEEDED(services->LookupDocuments(ids, revisions, linkNames, "Document"))) {
      QAXBaseUnknown* product = nullptr;
      QAXDocument* document = nullptr;
      result = services->OpenPartAndDocumentFromV_ID(iPartNumber, product, document);
      // The product comes with a reference that is of no use here. The document is not released,
      // because it carries none.
      if (product)
        product->Release();
      // S_FALSE counts as success as well, so a document that was already loaded is handed back
      // too.
      if (SUCCEEDED(result))
        oDocument = document;
    }
  }
  environment->Release();
  return result;
}
