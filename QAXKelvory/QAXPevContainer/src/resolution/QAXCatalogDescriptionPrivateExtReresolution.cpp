// The re-resolution of a member into a saved copy of its reference document, every failure
// reported to the session's reporter.
//
// The copy itself is not made yet (the resolved-document extension of parts finds no part
// container in the platform's part documents): the walk checks the member, its reference and the
// reference document, takes the reference's links off and reports "NoResolveRefDoc"; then it closes
// the reference document and writes back every link it took off, the member's included. The
// document-search lookup and the product-data-management reconciliation are left out: the platform
// offers neither.
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXICatalogDescription.h"
#include "QAXIDocEnvironment.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

// A link attribute of a feature: its key, its link name and the object behind it.
struct Link {
  QAXISpecAttrKey_var key;
  _SEQUENCE_octet name;
  QAXBaseUnknown_var object;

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
  void Restore(QAXISpecAttrAccess& iAccess) {
    if (!key)
      return;
    ResetExternal(&iAccess, key);
    if (name.length() > 0)
      iAccess.SetLinkName(key, name);
  }
};

QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  return !!linkable ? linkable->GetDocument() : nullptr;
}

} // namespace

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
  Link memberObject, memberTable, referenceObject, referenceTable;
  memberObject.Read(*access, strPevExternalObject, computed);
  if (!memberObject.key) {
    AddReporterError("NoDTAttr", name);
    return E_FAIL;
  }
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
  if (computed && !DocumentOf(memberObject.object)) {
    AddReporterError("ExpectedDocNotFound", name, currentId);
    return E_FAIL;
  }
  if (referenceDocument->IsOpen()) {
    QAXUnicodeString shown;
    reference->GetObjectDisplayName(shown);
    AddReporterError("ERR_0008", shown);
    return E_ABORT;
  }

  QAXIDocEnvironment* environment = referenceDocument->GetDocEnvironment();
  const bool detached = environment != nullptr;
  if (environment)
    environment->Release();
  if (detached) {
    QAXLockDocument(referenceDocument);
    if (computed) {
      memberObject.Reset(*access);
      memberTable.Reset(*access);
    }
    referenceObject.Reset(*referenceAccess);
    referenceTable.Reset(*referenceAccess);
  }

  // No copy is made yet (see the head of this file).
  AddReporterError("NoResolveRefDoc", name, referenceDocument->displayName());
  const HRESULT result = E_FAIL;

  // A failed close is reported; the failure above stands.
  if (FAILED(RemoveDocumentOfObject(referenceObject.object, detached ? 1 : 0)))
    AddReporterError("CloseResDocFailed", name);
  if (detached) {
    referenceObject.Restore(*referenceAccess);
    referenceTable.Restore(*referenceAccess);
    // The member's own links go back too: it still points to its previous document.
    if (computed) {
      memberObject.Restore(*access);
      memberTable.Restore(*access);
    }
  }
  return result;
}
