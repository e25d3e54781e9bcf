// The resolution of a member through its own family, under locked transactions, and the update
// of its values from its row. The resolution itself is in
// QAXCatalogDescriptionPrivateExtResolveFromTable.cpp; the preparation of a document to
// instantiate in QAXCatalogDescriptionPrivateExtPrepare.cpp.
#include <memory>

#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogFamilyScope.h"
#include "QAXCatalogFamilyUpdate.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXISpecObject.h"
#include "QAXIUnload.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

// Prepares the family, lets ResolveFromDesignTable do the work, then unloads the reference part
// and puts the family's table link back. Only a missing family returns early; later failures
// travel in result so that the closing steps still run.
HRESULT QAXCatalogDescriptionPrivateExt::ResolveDescription(int) {
  QAXCatalogFamilyScope scope;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXISpecObject_var referenceFeature =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXICatalogFamily_var family(referenceFeature);
  if (!family)
    return E_FAIL;
  QAXISpecAttrAccess_var familyAccess(family);
  QAXISpecAttrKey_var link = KeyOf(familyAccess, strPevlinkWithDT);
  _SEQUENCE_octet kept;
  // Saved before the table is bound and the resolution rebinds it, and set again as the last step.
  if (!!link)
    familyAccess->GetLinkName(link, kept);
  QAXICatalogDescriptionPrivate_var familySide(family);
  QAXBaseUnknown* pointed = nullptr;
  // Only the success matters: it decides whether the family's object is read again after the
  // unloading.
  const bool reread = !!familySide && SUCCEEDED(familySide->GetPointedObject(pointed));
  if (pointed)
    pointed->Release();
  QAXBaseUnknown* object = nullptr;
  family->GetObject(object);

  HRESULT result = object ? S_OK : E_FAIL;
  QAXIDesignTable* table = nullptr;
  // A mere probe: the table is released at once, and ResolveFromDesignTable binds it again for
  // itself.
  const HRESULT bound = family->GetDesignTable(table, 0);
  if (table)
    table->Release();
  // S_FALSE passes SUCCEEDED, so it needs its own test to count as no table.
  if (FAILED(bound) || bound == S_FALSE) {
    QAXError* error = new QAXInternalError("DesignTableFound.ErrorMessage", "QAXPevMsg");
    error->SetInformationOnErrorType(2);
    result = QAXError::GetReturn(error);
    error->Release();
  } else if (object) {
    QAXCatalogResolutionMode mode = ResolutionDefault;
    GetResolutionMode(mode);
    // A refused resolution is no error: with an object present, result stays S_OK.
    if (mode != ResolutionRefused) {
      QAXICatalogFamily* given = family;
      result = ResolveFromDesignTable(given);
    }
  }
  if (object) {
    QAXILinkableObject_var linkable(object);
    QAXIUnload_var unload(
        static_cast<QAXBaseUnknown*>(!!linkable ? linkable->GetDocument() : nullptr));
    // The document is removed only if it agrees to be unloaded, and before the reference on object
    // is given up.
    if (!!unload && SUCCEEDED(unload->PrepareUnload()))
      RemoveDocumentOfObject(QAXBaseUnknown_var(object), 0);
    object->Release();
    if (reread) {
      QAXBaseUnknown* again = nullptr;
      // Comes after the removal, so that the family's link is followed afresh.
      const HRESULT read = family->GetObject(again);
      if (again)
        again->Release();
      // The re-read hides neither a missing table nor a failed resolution.
      if (SUCCEEDED(result))
        result = read;
    }
  }
  if (!!link)
    familyAccess->SetLinkName(link, kept);
  return result;
}

// Shares only the family scope with ResolveDescription; the values are updated by
// UpdateDescriptionService, whose result is returned unchanged.
HRESULT QAXCatalogDescriptionPrivateExt::UpdateFromDesignTable() {
  QAXCatalogFamilyScope scope;
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  QAXICatalogDescription* member = self;
  return UpdateDescriptionService(member, 0);
}
