/*
 * Reads and writes the link name stored under a description's "ExternalObject", and holds the
 * process-wide exploded flag. Both link operations first go through one helper that finds the
 * attribute access and the key, and they touch the link only when it has found both. The flag is a
 * plain static that the other functions here neither read nor change.
 */
#include "QAXCatalogProtectedServices.h"

#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXPevNames.h"
#include "QAXSysAssert.h"

namespace {

unsigned char ExplodedMode = 0;

// The description's attribute access and its "ExternalObject" key; false when either is missing.
bool ExternalObjectOf(QAXICatalogDescription& iDescription, QAXISpecAttrAccess_var& oAccess,
                      QAXISpecAttrKey_var& oKey) {
  oAccess = &iDescription;
  if (!oAccess)
    return false;
  QAXISpecAttrKey* pAttrKey = oAccess->GetAttrKey(strPevExternalObject.ToUTF8().c_str());
  if (!QAXCheck(pAttrKey != NULL))
    return false;
  // oKey takes a reference of its own, so the one that came with the raw pointer is given back.
  oKey = pAttrKey;
  pAttrKey->Release();
  return true;
}

} // namespace

HRESULT QAXCatalogProtectedServices::GetSeqFromDesc(QAXICatalogDescription& iDescription,
                                                    _SEQUENCE_octet& oLinkName) {
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  if (!ExternalObjectOf(iDescription, access, key))
    return E_FAIL;
  _SEQUENCE_octet linkName;
  // A failed read counts as "no link" and not as an error: the caller gets an empty sequence and
  // S_OK. E_FAIL is left for a missing attribute.
  if (FAILED(access->GetLinkName(key, linkName, 0)))
    linkName = _SEQUENCE_octet();
  oLinkName = linkName;
  return S_OK;
}

HRESULT QAXCatalogProtectedServices::SetSeqOfDesc(QAXICatalogDescription& iDescription,
                                                  _SEQUENCE_octet& iLinkName) {
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  if (!ExternalObjectOf(iDescription, access, key))
    return E_FAIL;
  // Any success code becomes S_OK and any failure E_FAIL, so the exact result of the write is not
  // passed on.
  return SUCCEEDED(access->SetLinkName(key, iLinkName, 0)) ? S_OK : E_FAIL;
}

unsigned char QAXCatalogProtectedServices::IsExplodedMode() {
  return ExplodedMode;
}

void QAXCatalogProtectedServices::SetExplodedMode(unsigned char iExploded) {
  ExplodedMode = iExploded;
}
