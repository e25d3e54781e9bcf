/*
 * Presents a stored query as a link from the query to the chapter it searches. Each request starts
 * from the implementation object and keeps nothing between calls. Owner and pointed element are
 * obtained through QAXICatalogPersistentQuery, while the link name is read straight from the
 * query's attribute, so it does not need the chapter.
 */
#include "QAXPevQueryExternalLinkExt.h"

#include "QAXCatalogServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"

QAXKelvoryClass(QAXPevQueryExternalLinkExt, 4, QAXIExternalLink, "QAXCatalogPersistentQuery");
QAXImplementBOA(QAXIExternalLink, QAXPevQueryExternalLinkExt);

HRESULT QAXPevQueryExternalLinkExt::GetOwner(QAXBaseUnknown*& oOwner) {
  oOwner = nullptr;
  QAXICatalogPersistentQuery_var query(GetImpl());
  // The reference that comes with GetChapter passes to the caller. A missing owner is not an
  // error: the result is S_OK with a null owner.
  if (!!query)
    oOwner = query->GetChapter();
  return S_OK;
}

HRESULT QAXPevQueryExternalLinkExt::GetLinkTypeName(QAXUnicodeString& oName) {
  oName = QAXUnicodeString("Persistent query");
  return S_OK;
}

HRESULT QAXPevQueryExternalLinkExt::GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) {
  oPointed = nullptr;
  QAXICatalogPersistentQuery_var query(GetImpl());
  if (!query)
    return E_FAIL;
  QAXICatalogChapter* chapter = nullptr;
  if (FAILED(query->GetPointedChapter(chapter, iBind)) || !chapter)
    return E_FAIL;
  oPointed = chapter->GetImpl();
  // The caller's reference is taken before the chapter's is released; in the reverse order the
  // object could be gone before it is handed out.
  if (oPointed)
    oPointed->AddRef();
  chapter->Release();
  return oPointed ? S_OK : E_FAIL;
}

HRESULT QAXPevQueryExternalLinkExt::GetPointingElement(QAXBaseUnknown*& oPointing) {
  oPointing = GetImpl();
  if (oPointing)
    oPointing->AddRef();
  return S_OK;
}

HRESULT QAXPevQueryExternalLinkExt::GetLinkString(QAXUnicodeString& oText) {
  oText = QAXUnicodeString();
  return E_FAIL;
}

HRESULT QAXPevQueryExternalLinkExt::GetLinkName(_SEQUENCE_octet& oName) {
  oName = _SEQUENCE_octet();
  QAXBaseUnknown* impl = GetImpl();
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  HRESULT hr =
      impl ? QAXCatalogServices::GetAttrAccessAndKey(*impl, strPevExternalObject, access, key)
           : E_FAIL;
  // The result of this read is not looked at; an empty name is what counts as failure below.
  if (SUCCEEDED(hr))
    access->GetLinkName(key, oName, 0);
  // Key and access are tested separately, so whichever was obtained is released on the failure
  // path too.
  if (key)
    key->Release();
  if (access)
    access->Release();
  return SUCCEEDED(hr) && oName.length() > 0 ? S_OK : E_FAIL;
}

HRESULT QAXPevQueryExternalLinkExt::GetScope(int& oScope) {
  oScope = 1;
  return S_OK;
}

HRESULT QAXPevQueryExternalLinkExt::GetRelayLink(QAXBaseUnknown*& oRelay) {
  oRelay = nullptr;
  return E_FAIL;
}
