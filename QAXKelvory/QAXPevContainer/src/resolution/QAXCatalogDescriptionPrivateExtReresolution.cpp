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

// One re-resolution of a member: the member, its family's reference, their links and the
// reference document, each step reporting its failure.
struct Reresolution {
  Reresolution(QAXICatalogDescription& iMember, const QAXUnicodeString& iName, bool iComputed)
      : member(iMember), name(iName), computed(iComputed) {}

  QAXICatalogDescription& member;
  const QAXUnicodeString& name;
  const bool computed;

  QAXICatalogDescription_var reference;
  QAXUnicodeString currentId;
  QAXISpecAttrAccess_var access, referenceAccess;
  Link memberObject, memberTable, referenceObject, referenceTable;
  QAXDocument* referenceDocument = nullptr;
  bool detached = false;

  // The family's reference, which must name its object, and the member's part number.
  HRESULT FindReference(QAXICatalogDescriptionPrivate& iMemberPrivate) {
    QAXISpecObject_var feature(&member);
    QAXISpecObject_var referenceFeature =
        !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
    reference = QAXICatalogDescription_var(referenceFeature);
    QAXUnicodeString referenceId, partNumber;
    if (!reference || FAILED(reference->GetObjectName(referenceId)) || referenceId.IsEmpty() ||
        (computed && FAILED(member.GetObjectName(currentId)))) {
      AddReporterError("ERR_0004", name);
      return E_FAIL;
    }
    if (FAILED(iMemberPrivate.GetPartNumber(partNumber))) {
      AddReporterError("ERR_0005", name);
      return E_FAIL;
    }
    return S_OK;
  }

  // The object and design-table links of the member and of the reference.
  HRESULT ReadLinks() {
    QAXUnicodeString referenceName;
    reference->GetName(referenceName);
    access = QAXISpecAttrAccess_var(&member);
    referenceAccess = QAXISpecAttrAccess_var(reference);
    if (!access || !referenceAccess) {
      AddReporterError("NoDescSpecAttrAccess", name, referenceName);
      return E_FAIL;
    }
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
    return S_OK;
  }

  // The reference document must be found and closed; a computed member's document must be found.
  HRESULT CheckDocuments() {
    referenceDocument = DocumentOf(referenceObject.object);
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
    return S_OK;
  }

  // A reference document in an environment is locked and its links (and a computed member's)
  // are taken off.
  void Detach() {
    QAXIDocEnvironment* environment = referenceDocument->GetDocEnvironment();
    detached = environment != nullptr;
    if (environment)
      environment->Release();
    if (!detached)
      return;
    QAXLockDocument(referenceDocument);
    if (computed) {
      memberObject.Reset(*access);
      memberTable.Reset(*access);
    }
    referenceObject.Reset(*referenceAccess);
    referenceTable.Reset(*referenceAccess);
  }

  // Closes the reference document (a failed close is reported) and writes back every link taken
  // off: the member still points to its previous document.
  void CloseAndRestore() {
    if (FAILED(RemoveDocumentOfObject(referenceObject.object, detached ? 1 : 0)))
      AddReporterError("CloseResDocFailed", name);
    if (!detached)
      return;
    referenceObject.Restore(*referenceAccess);
    referenceTable.Restore(*referenceAccess);
    if (computed) {
      memberObject.Restore(*access);
      memberTable.Restore(*access);
    }
  }
};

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

  Reresolution walk(*self, name, computed);
  if (FAILED(walk.FindReference(*this)))
    return E_FAIL;
  if (FAILED(walk.ReadLinks()))
    return E_FAIL;
  const HRESULT documents = walk.CheckDocuments();
  if (FAILED(documents))
    return documents;
  walk.Detach();

  // No copy is made yet (see the head of this file).
  AddReporterError("NoResolveRefDoc", name, walk.referenceDocument->displayName());
  const HRESULT result = E_FAIL;

  walk.CloseAndRestore();
  return result;
}
