// The family interface of a family description: its settings, members and design table.
#include "QAXCatalogFamily.h"

#include <memory>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXIExternalSourceControl.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDesignTable.h"
#include "QAXIFepSheet.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevDTCache.h"
#include "QAXPevNames.h"
#include "QAXSpecIterator.h"
#include "QAXSpecObjServices.h"
#include "TIE_QAXICatalogFamily.h"

using QAXCatalogChapterExtInternal::KeyOf;

QAXKelvoryClass(QAXCatalogFamily, 2, QAXBaseUnknown, "QAXCatalogDescription");
QAXImplementTIE(QAXICatalogFamily, QAXCatalogFamily, 7);

// Gives 1 only for a description that carries the design table link itself. Family members and
// plain descriptions give 0, as does an object without the private interface.
int QAXCatalogFamilyPreCond(QAXBaseUnknown* iObject) {
  QAXICatalogDescriptionPrivate_var side(iObject);
  int type = DescriptionInstance;
  return !!side && SUCCEEDED(side->GetFamilyType(type)) && type == FamilyReference ? 1 : 0;
}

QAXCatalogFamily::QAXCatalogFamily() = default;

QAXCatalogFamily::~QAXCatalogFamily() = default;

namespace {

QAXISpecAttrAccess_var AccessOf(QAXBaseUnknown* iSelf) {
  return QAXISpecAttrAccess_var(iSelf);
}

} // namespace

// Delegates to the description interface of the same object; oObject is null when that interface
// is missing.
HRESULT QAXCatalogFamily::GetObject(QAXBaseUnknown*& oObject) {
  oObject = nullptr;
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  return !!description ? description->GetObject(oObject) : E_FAIL;
}

// The mode is stored as an integer attribute, so renumbering the enumerators would change the
// meaning of values already written.
HRESULT QAXCatalogFamily::SetResolutionMode(QAXCatalogResolutionMode iMode) {
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var key = KeyOf(access, strResolutionMode);
  if (!key)
    return E_FAIL;
  access->SetInteger(key, static_cast<int>(iMode));
  return S_OK;
}

HRESULT QAXCatalogFamily::GetResolutionMode(QAXCatalogResolutionMode& oMode) {
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var key = KeyOf(access, strResolutionMode);
  if (!key)
    return E_FAIL;
  // The stored integer is cast without a range check, and oMode is left untouched when the key is
  // missing.
  oMode = static_cast<QAXCatalogResolutionMode>(access->GetInteger(key));
  return S_OK;
}

HRESULT QAXCatalogFamily::SetSyncResolvedOnlyOnDT(unsigned char iFlag) {
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var key = KeyOf(access, strSyncResolvedOnlyOnDT);
  if (!key)
    return E_FAIL;
  access->SetBoolean(key, iFlag);
  return S_OK;
}

HRESULT QAXCatalogFamily::GetSyncResolvedOnlyOnDT(unsigned char& oFlag) {
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var key = KeyOf(access, strSyncResolvedOnlyOnDT);
  if (!key)
    return E_FAIL;
  oFlag = access->GetBoolean(key);
  return S_OK;
}

// On success the caller owns the new list and must delete it. A family without members gives an
// empty list and S_OK, while failure leaves oMembers null.
HRESULT QAXCatalogFamily::ListInstances(QAXListValQAXICatalogDescription_var*& oMembers) {
  oMembers = nullptr;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  if (!feature)
    return E_FAIL;
  std::unique_ptr<QAXSpecIterator> instances(QAXSpecObjServices::ListInstances(feature));
  if (!instances)
    return E_FAIL;
  oMembers = new QAXListValQAXICatalogDescription_var;
  while (QAXISpecObject* instance = instances->Next()) {
    QAXICatalogDescription_var member(static_cast<QAXBaseUnknown*>(instance));
    // Next returns a counted instance; member keeps its own count, so this release balances the
    // iterator's.
    instance->Release();
    oMembers->Append(member);
  }
  return S_OK;
}

// Follows the link to the table, reloads its sheet if it is out of step and then caches the table.
// Whenever oTable is not null the caller must release it, also when the result is S_FALSE.
HRESULT QAXCatalogFamily::GetDesignTable(QAXIDesignTable*& oTable, int iBindMode) {
  oTable = nullptr;
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var link = KeyOf(access, strPevlinkWithDT);
  if (!link || !access->IsValuated(link))
    return E_FAIL;
  QAXBaseUnknown* bound = nullptr;
  const HRESULT binding = access->BindExternal(link, iBindMode, bound);
  if (FAILED(binding)) {
    // A failed binding may still have filled the pointer, so it is released before the error code
    // is passed on.
    if (bound)
      bound->Release();
    return binding;
  }
  // Binding can succeed without delivering an object. The success code is returned with oTable
  // null, so callers must test the pointer as well as the result.
  if (!bound)
    return binding;
  bound->QueryInterface(IID_QAXIDesignTable, reinterpret_cast<void**>(&oTable));
  bound->Release();
  if (!oTable)
    return E_FAIL;
  QAXIFepSheet_var sheet = QAXAdopt(oTable->GetSheet());
  // S_FALSE marks a table that was found but is neither checked for synchronization nor cached,
  // here because it has no sheet.
  if (!sheet)
    return S_FALSE;
  if (sheet->GetOwnKind() == 1 && !sheet->IsSheetPDMBased())
    return S_FALSE;
  int outOfStep = 0;
  // If the version query itself fails, the sheet is left as it is and the table is still cached.
  if (SUCCEEDED(sheet->IsSynchroWithPDMVersion(outOfStep)) && outOfStep) {
    QAXIExternalSourceControl_var control(sheet);
    if (!!control)
      control->SetState(4);
    // The reload follows the state change on the sheet's source control and precedes caching, so
    // the table enters the cache with its sheet already reloaded.
    oTable->ReloadSheet(QAXFep::False);
  }
  QAXPevDTCache::CacheDT(*oTable);
  // The bind result is returned rather than S_OK, which keeps any other success code visible to
  // the caller.
  return binding;
}

// Links the family to a table that must support QAXILinkableObject. The pointer is neither changed
// nor released, so the caller keeps its reference.
HRESULT QAXCatalogFamily::SetDesignTable(QAXIDesignTable*& iTable) {
  if (!iTable)
    return E_FAIL;
  QAXILinkableObject_var linkable(static_cast<QAXBaseUnknown*>(iTable));
  QAXISpecAttrAccess_var access = AccessOf(this);
  QAXISpecAttrKey_var link = KeyOf(access, strPevlinkWithDT);
  if (!linkable || !link)
    return E_FAIL;
  return access->SetExternalObject(link, linkable);
}
