/*
 * Presents the "Preview" attribute of one description as an external link. The methods that need
 * the attribute build a PreviewAttribute for the length of the call, which fetches the access and
 * key and releases them on every return path. The others answer from the description held since
 * construction or with constants, so no attribute state is kept between calls.
 */
#include "QAXPevDescPreviewExternalLink.h"

#include "QAXCatalogServices.h"
#include "QAXICatalogChapter.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXKelvoryRegistration.h"
#include "QAXLinkTypeServices.h"
#include "QAXMsgCatalog.h"
#include "QAXPevNames.h"
#include "QAXSysAssert.h"
#include "TIE_QAXIBreak.h"
#include "TIE_QAXIExternalLinkType.h"

QAXKelvoryClassWithoutCreation(QAXPevDescPreviewExternalLink, 1, QAXIExternalLink, "QAXNull");
QAXImplementBOA(QAXIExternalLink, QAXPevDescPreviewExternalLink);
QAXImplementTIE(QAXIBreak, QAXPevDescPreviewExternalLink, 7);
QAXImplementTIE(QAXIExternalLinkType, QAXPevDescPreviewExternalLink, 7);

namespace {

// The description's "Preview" attribute, released with the object.
struct PreviewAttribute {
  explicit PreviewAttribute(QAXICatalogDescription& iDescription) {
    // The result is kept in a flag because a constructor cannot return it; access and key may be
    // used only when reached is true.
    reached = SUCCEEDED(
        QAXCatalogServices::GetAttrAccessAndKey(iDescription, strPevPreview, access, key));
  }
  ~PreviewAttribute() {
    // Tested one by one, since a failed fetch can leave either pointer null.
    if (key)
      key->Release();
    if (access)
      access->Release();
  }
  PreviewAttribute(const PreviewAttribute&) = delete;
  PreviewAttribute& operator=(const PreviewAttribute&) = delete;

  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  bool reached = false;
};

} // namespace

QAXPevDescPreviewExternalLink::QAXPevDescPreviewExternalLink(QAXICatalogDescription* iDescription)
    : _pDesc(iDescription) {
  // Taken here and given back in the destructor, so the description outlives the link.
  if (_pDesc)
    _pDesc->AddRef();
}

QAXPevDescPreviewExternalLink::~QAXPevDescPreviewExternalLink() {
  if (_pDesc)
    _pDesc->Release();
}

HRESULT QAXPevDescPreviewExternalLink::GetOwner(QAXBaseUnknown*& oOwner) {
  oOwner = nullptr;
  QAXAssert(_pDesc != NULL);
  QAXICatalogChapter* chapter = nullptr;
  if (FAILED(_pDesc->GetChapter(chapter)) || !chapter)
    return E_FAIL;
  // The reference obtained from GetChapter passes to the caller, who has to release it.
  oOwner = chapter;
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetLinkTypeName(QAXUnicodeString& oName) {
  oName = QAXMsgCatalog::BuildMessage("QAXPevMsg", "ExtPreviewExtLinkType", nullptr, 0,
                                      QAXUnicodeString("Preview"));
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) {
  oPointed = nullptr;
  QAXAssert(_pDesc != NULL);
  PreviewAttribute preview(*_pDesc);
  if (!preview.reached)
    return E_FAIL;
  // The flag is turned into an access mode: iBind 1 gives mode 0, which may load the target, and
  // iBind 0 gives mode 2, which looks among loaded ones. A null object is reported as E_FAIL.
  oPointed = preview.access->GetExternalObject(preview.key, iBind ? 0 : 2);
  return oPointed ? S_OK : E_FAIL;
}

HRESULT QAXPevDescPreviewExternalLink::GetPointingElement(QAXBaseUnknown*& oPointing) {
  QAXAssert(_pDesc != NULL);
  oPointing = _pDesc;
  // The caller receives a reference of its own, separate from the one this link holds.
  _pDesc->AddRef();
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetLinkString(QAXUnicodeString& oText) {
  oText = QAXUnicodeString();
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetLinkName(_SEQUENCE_octet& oName) {
  // Emptied first, so that a failure does not leave an earlier name in the caller's variable.
  oName = _SEQUENCE_octet();
  QAXAssert(_pDesc != NULL);
  PreviewAttribute preview(*_pDesc);
  if (!preview.reached)
    return E_FAIL;
  preview.access->GetLinkName(preview.key, oName, 0);
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetScope(int& oScope) {
  oScope = 1;
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::GetRelayLink(QAXBaseUnknown*& oRelay) {
  oRelay = nullptr;
  return E_FAIL;
}

HRESULT QAXPevDescPreviewExternalLink::GetBreakStatus(int& oStatus) {
  // Stays 0 when the attribute cannot be reached, which keeps that case apart from 1 and 2.
  oStatus = 0;
  QAXAssert(_pDesc != NULL);
  PreviewAttribute preview(*_pDesc);
  if (!preview.reached)
    return E_FAIL;
  oStatus = preview.access->IsValuated(preview.key) ? 1 : 2;
  return S_OK;
}

HRESULT QAXPevDescPreviewExternalLink::Break() {
  QAXAssert(_pDesc != NULL);
  // The link object itself stays usable: a later GetBreakStatus reads the attribute afresh.
  return _pDesc->SetPreviewName(QAXUnicodeString());
}

HRESULT QAXPevDescPreviewExternalLink::GetLinkType(const QAXLinkType*& oType) {
  oType = QAXLinkTypeServices::GetReference();
  return S_OK;
}
