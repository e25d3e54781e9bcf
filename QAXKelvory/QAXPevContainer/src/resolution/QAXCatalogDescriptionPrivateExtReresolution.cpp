// The re-resolution of a member into a saved copy of its reference document, every failure
// reported to the session's reporter. The reference document is locked for the whole walk and
// removed from the session at its end; every link taken off goes back, the member's own too
// when the walk fails after taking them off.
#include <memory>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogModelServicesInternal.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXIAlias.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDocsReconcileOperations.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXIDesignTable.h"
#include "QAXIDocEnvironment.h"
#include "QAXILinkableObject.h"
#include "QAXIParmPublisher.h"
#include "QAXISearchDocument.h"
#include "QAXISpecObject.h"
#include "QAXPath.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

// A link attribute of a feature: its key, its link name and the object behind it.
struct Link {
  // Null when the feature has no such attribute; Reset and Restore then do nothing, so a feature
  // lacking the attribute needs no special case.
  QAXISpecAttrKey_var key;
  _SEQUENCE_octet name;
  QAXBaseUnknown_var object;

  // The link name is saved whenever the attribute exists, because Restore works from it alone. The
  // object is fetched only on request and only from a valuated attribute: for an unresolved member
  // memberObject is read with iWithObject false, so its object stays null.
  void Read(QAXISpecAttrAccess& iAccess, const QAXUnicodeString& iName, bool iWithObject) {
    key = KeyOf(&iAccess, iName);
    if (!key)
      return;
    iAccess.GetLinkName(key, name);
    if (iWithObject && iAccess.IsValuated(key))
      object = QAXAdopt(iAccess.GetExternalObject(key, 0));
  }
  void Reset(QAXISpecAttrAccess& iAccess) {
    if (!!key)
      ResetExternal(&iAccess, key);
  }
  // Resets the link before setting the saved name, so nothing set in between survives. With an
  // empty saved name the link simply stays reset.
  void Restore(QAXISpecAttrAccess& iAccess) {
    if (!key)
      return;
    ResetExternal(&iAccess, key);
    if (name.length() > 0)
      iAccess.SetLinkName(key, name);
  }
};

// Null for a null object or one that is not linkable. Unlike the result of EnvironmentOf, the
// document is not released by the callers.
QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  return !!linkable ? linkable->GetDocument() : nullptr;
}

// The environment of the document, one reference; null when none.
QAXIDocEnvironment* EnvironmentOf(QAXDocument* iDocument) {
  return iDocument ? iDocument->GetDocEnvironment() : nullptr;
}

// Accepts null and only borrows the pointer: the caller still owes its release.
bool IsVault(QAXIDocEnvironment* iEnvironment) {
  return iEnvironment && iEnvironment->GetImpl() && iEnvironment->GetImpl()->IsAKindOf("ORVANE5");
}

// The handle holds its own reference, so a caller may release the environment as soon as it has
// the result.
QAXICatalogDocsReconcileOperations_var ReconcilerOf(QAXIDocEnvironment* iEnvironment) {
  return QAXICatalogDocsReconcileOperations_var(static_cast<QAXBaseUnknown*>(iEnvironment));
}

// The object the environment's document search finds for the name, one reference; null when
// the environment has no search or finds nothing linkable.
QAXBaseUnknown_var Searched(QAXDocument* iDocument, const QAXUnicodeString& iName) {
  QAXIDocEnvironment* environment = EnvironmentOf(iDocument);
  QAXISearchDocument_var search(environment);
  if (environment)
    environment->Release();
  QAXBaseUnknown* item = nullptr;
  // An item that comes back together with a failure code still carries a reference, hence the
  // release on this path too.
  if (!search || FAILED(search->SearchByName(iName, item)) || !item) {
    if (item)
      item->Release();
    return NULL_var;
  }
  QAXBaseUnknown_var held = QAXAdopt(item);
  return !!QAXILinkableObject_var(held) ? held : NULL_var;
}

// An empty path and one that cannot be split both give an empty directory.
QAXUnicodeString DirectoryOf(const QAXUnicodeString& iPath) {
  QAXUnicodeString directory, file;
  if (iPath.IsEmpty() || FAILED(QAXSplitPath(iPath, directory, file)))
    return QAXUnicodeString();
  return directory;
}

// Read from the part being replaced before the links come off, then handed unchanged to the new
// part once it is saved.
struct Reconciliation {
  int state = 0;
  _SEQUENCE_octet first, second;
};

} // namespace

// Works in two halves. Up to the lock it only reads and checks, so a failure can return at once
// with no link touched. From the lock on, failures are collected in result and there is no early
// return, since the removal of the reference document and the restoring of the links must still
// run.
HRESULT QAXCatalogDescriptionPrivateExt::ResolvedDocumentFromDesignTable(int) {
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (!self) {
    AddReporterError("NotADescription", nullptr);
    return E_FAIL;
  }
  QAXUnicodeString name;
  self->GetName(name);
  int type = DescriptionInstance;
  if (FAILED(GetFamilyType(type)) || type != FamilyInstance) {
    AddReporterError("NotAPartFamily", name);
    return E_FAIL;
  }
  int state = NotComputed;
  // True only when the state could be read and says a resolved part exists. It decides whether the
  // member has a current document, and so an own path, reconciliation data and links to take off
  // and put back.
  const bool computed = SUCCEEDED(IsResolvedObjectComputed(state)) && state != NotComputed;

  QAXISpecObject_var feature(self);
  QAXISpecObject_var referenceFeature =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXICatalogDescription_var reference(referenceFeature);
  QAXUnicodeString referenceId, currentId, partNumber;
  if (!reference || FAILED(reference->GetObjectName(referenceId)) || referenceId.IsEmpty() ||
      (computed && FAILED(self->GetObjectName(currentId)))) {
    AddReporterError("ERR_0004", name);
    return E_FAIL;
  }
  if (FAILED(GetPartNumber(partNumber))) {
    AddReporterError("ERR_0005", name);
    return E_FAIL;
  }
  QAXUnicodeString referenceName;
  reference->GetName(referenceName);
  QAXISpecAttrAccess_var access(self), referenceAccess(reference);
  if (!access || !referenceAccess) {
    AddReporterError("NoDescSpecAttrAccess", name, referenceName);
    return E_FAIL;
  }
  // All four links are read before the first one is reset: the names saved here are the sole
  // source for Restore.
  Link memberObject, memberTable, referenceObject, referenceTable;
  memberObject.Read(*access, strPevExternalObject, computed);
  if (!memberObject.key) {
    AddReporterError("NoDTAttr", name);
    return E_FAIL;
  }
  // A missing table attribute on the member is tolerated, while a missing external-object
  // attribute has just ended the call.
  memberTable.Read(*access, strPevlinkWithDT, false);
  referenceObject.Read(*referenceAccess, strPevExternalObject, true);
  referenceTable.Read(*referenceAccess, strPevlinkWithDT, true);
  if (!referenceObject.object) {
    AddReporterError("NoDTFound", name);
    return E_FAIL;
  }
  QAXDocument* referenceDocument = DocumentOf(referenceObject.object);
  if (!referenceDocument) {
    AddReporterError("NoRefDocFound", name);
    return E_FAIL;
  }
  QAXDocument* currentDocument = computed ? DocumentOf(memberObject.object) : nullptr;
  if (computed && !currentDocument) {
    AddReporterError("ExpectedDocNotFound", name, currentId);
    return E_FAIL;
  }
  // Stays empty for a member without a resolved part, and the directory passed to the save is then
  // empty as well.
  QAXUnicodeString ownPath;
  if (currentDocument)
    ownPath = currentDocument->StorageName();

  // Step 10: a part the environment already knows by that part number.
  if (QAXBaseUnknown_var known = Searched(referenceDocument, partNumber); !!known)
    return self->SetObject(QAXILinkableObject_var(known));

  // The walk changes this document in memory and then removes it from the session, which must not
  // happen to one that is open. E_ABORT sets this case apart from the E_FAIL of the other checks.
  if (referenceDocument->IsOpen()) {
    QAXUnicodeString shown;
    reference->GetObjectDisplayName(shown);
    AddReporterError("ERR_0008", shown);
    return E_ABORT;
  }

  // Step 12: the reconciliation data of the resolved part being replaced.
  Reconciliation record;
  // Becomes true only when the replaced part lies in a vault environment and its data was really
  // read; a null currentDocument has no environment and skips the block.
  bool reconcile = false;
  if (QAXIDocEnvironment* environment = EnvironmentOf(currentDocument)) {
    QAXICatalogDocsReconcileOperations_var reconciler = ReconcilerOf(environment);
    if (IsVault(environment) && !!reconciler)
      reconcile = SUCCEEDED(
          reconciler->GetReconcileData(currentDocument, record.state, record.first, record.second));
    environment->Release();
  }

  // Step 13: the reference document locked, the links taken off.
  QAXIDocEnvironment* referenceEnvironment = EnvironmentOf(referenceDocument);
  // Remembers whether the lock and the resets took place. The same flag later selects the removal
  // mode and whether links are restored, so the two ends stay paired.
  const bool detached = referenceEnvironment != nullptr;
  QAXICatalogDocsReconcileOperations_var preparer = ReconcilerOf(referenceEnvironment);
  if (referenceEnvironment)
    referenceEnvironment->Release();
  if (detached) {
    QAXLockDocument(referenceDocument);
    // An unresolved member's links are left alone here, and the restoring at the end tests the
    // same condition.
    if (computed) {
      memberObject.Reset(*access);
      memberTable.Reset(*access);
    }
    referenceObject.Reset(*referenceAccess);
    referenceTable.Reset(*referenceAccess);
  }

  HRESULT result = S_OK;
  QAXICatalogResolvedDocument_var resolved(static_cast<QAXBaseUnknown*>(referenceDocument));
  // The table object was fetched by Read before its link was reset, so it is still at hand
  // although the link is now empty.
  QAXIDesignTable_var table(referenceTable.object);
  QAXUnicodeString fileName, message;
  int row = 0, partNameColumn = -1;
  if (!resolved) {
    AddReporterError("NoResolveRefDoc", name, referenceDocument->displayName());
    result = E_FAIL;
  } else if (!table) {
    AddReporterError("NoDTAccess", name);
    result = E_FAIL;
  } else {
    QAXIAlias_var aliased(table);
    const QAXUnicodeString alias = !!aliased ? aliased->GetAlias() : QAXUnicodeString();
    QAXPevDTCacheItem* item = nullptr;
    QAXPevDTCache::GetDTCacheItem(*table, item);
    const int partNumberColumn = item ? item->GetPartNumberColNum() : -1;
    partNameColumn = item ? item->GetPartNameColNum() : -1;
    // Row 0 stands for not found, and also for a table without a part-number column; that column
    // is therefore tested first below, so that the report names the right cause.
    row = partNumberColumn > 0 && item ? item->FindPartNumberRow(*table, partNumber) : 0;
    if (item)
      item->Release();
    if (partNumberColumn < 1) {
      AddReporterError("NoPartNumberCol", name, alias);
      result = E_FAIL;
    } else if (row < 2) {
      // This message takes three parameters, so they are set on the error object itself, which is
      // then released here.
      QAXError* error = nullptr;
      if (SUCCEEDED(AddReporterError("NoRowWithPartNumber", &error)) && error) {
        const QAXUnicodeString params[] = {name, alias, partNumber};
        error->SetNLSParameters(3, params);
        error->Release();
      }
      result = E_FAIL;
    }
  }

  // Steps 16-18: named, the table taken out, brought up to date and saved.
  QAXDocument* saved = nullptr;
  if (SUCCEEDED(result)) {
    // Configurations are numbered one below rows: a part number found in row 5 selects
    // configuration 4, and the lowest accepted row, 2, gives configuration 1.
    table->SetCurrentConfiguration(row - 1);
    result = resolved->ComputeResolvedDocumentName(1, nullptr, table, row - 1, partNameColumn,
                                                   partNumber, fileName, message);
    if (FAILED(result))
      AddReporterError("PrepareUpdateFailed", name, message);
  }
  if (SUCCEEDED(result)) {
    QAXISpecObject_var tableFeature(table);
    QAXISpecObject_var father = !!tableFeature ? QAXAdopt(tableFeature->GetFather()) : NULL_var;
    QAXIParmPublisher_var publisher(father);
    if (!!publisher) {
      publisher->RemoveChild(tableFeature);
    } else {
      // A table that cannot be taken out is reported, but result is left as it was, so the update
      // and the save still go ahead.
      QAXError* error = nullptr;
      if (SUCCEEDED(AddReporterError("BreakLinkResDocDTFailed", &error)) && error) {
        error->SetInformationOnErrorType(3);
        error->SetNLSParameters(1, &name);
        error->Release();
      }
    }
    table = NULL_var;
    result = resolved->UpdateResolvedDocument(1, nullptr, message);
    if (FAILED(result)) {
      AddReporterError("UpdateResDocFailed", name, message);
    } else {
      const QAXUnicodeString directory = computed ? DirectoryOf(ownPath) : QAXUnicodeString();
      // Tested for null again after the preparation; from the save on, the steps use this pointer
      // and not referenceDocument.
      QAXDocument* toSave = referenceDocument;
      if (!!preparer)
        preparer->PrepareDocumentToSave(toSave);
      if (!toSave ||
          FAILED(SaveResolvedDocumentOwning(self, toSave, fileName, directory, ownPath))) {
        AddReporterError("ERR_0007", name);
        result = E_FAIL;
      } else {
        // Set only after a successful save. While it is null, the member gets its old links back
        // at the end.
        saved = toSave;
        QAXDocumentServices::UpdateDocumentLinks(saved);
        result = self->SetObjectName(saved->StorageName(), 0);
      }
    }
  }

  // Step 19: the reference document leaves the session (it was not open: step 11).
  if (FAILED(RemoveDocumentOfObject(referenceObject.object, detached ? 1 : 0))) {
    AddReporterError("CloseResDocFailed", name);
    // An earlier failure keeps its own code; a failed removal only turns a success into E_FAIL.
    if (SUCCEEDED(result))
      result = E_FAIL;
  }
  // The reference links return whether the walk succeeded or not, since the next resolution of a
  // member starts from them.
  if (detached) {
    referenceObject.Restore(*referenceAccess);
    referenceTable.Restore(*referenceAccess);
    // A member that was not re-pointed keeps the links it had.
    if (computed && !saved) {
      memberObject.Restore(*access);
      memberTable.Restore(*access);
    }
  }

  // Step 21: the new part reconciled as the one it replaces.
  if (SUCCEEDED(result) && reconcile) {
    // Fetched through the member, so this is the part that SetObjectName has just pointed it at.
    QAXBaseUnknown* object = nullptr;
    self->GetObject(object);
    QAXBaseUnknown_var held = QAXAdopt(object);
    QAXDocument* document = DocumentOf(held);
    QAXIDocEnvironment* environment = EnvironmentOf(document);
    QAXICatalogDocsReconcileOperations_var reconciler = ReconcilerOf(environment);
    if (environment)
      environment->Release();
    // A null document has no environment and hence no reconciler, so this test also covers the
    // uses of document below.
    if (!!reconciler) {
      // The old part's data must be in place before ReconcileDocument runs on the new document.
      reconciler->SetReconcileData(document, record.state, record.first, record.second);
      QAXIDocId* id = nullptr;
      document->GetDocId(id);
      reconciler->ReconcileDocument(document, id);
      if (id)
        id->Release();
      QAXDocumentServices::UpdateDocumentLinks(document);
    }
  }
  return result;
}
