/*
 * Describes one link by a part and a position, and looks up the attribute "Shapes" again on each
 * request instead of keeping the shape document. The position is fixed at construction: if the
 * first shape is taken out of the list, a link at position 2 designates what was third.
 */
#include "QAXPartShapeLink.h"

#include "QAXDictionaryMacros.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"

QAXImplementClassWithoutCreation(QAXPartShapeLink, QAXMetaClass::Implementation, QAXIExternalLink,
                                 "QAXNull", "Product");
QAXExtensionOfRow(QAXPartShapeLink, "QAXPartShapeLink");
QAXImplementBOA(QAXIExternalLink, QAXPartShapeLink);
QAXDictionaryRow(QAXPartShapeLink, QAXIExternalLink, BOA, nullptr);

QAXPartShapeLink::QAXPartShapeLink(QAXBaseUnknown* iPart, int iPosition)
    : _part(iPart), _position(iPosition) {
  // The reference keeps the part alive as long as the link; the destructor returns it.
  if (_part)
    _part->AddRef();
}

QAXPartShapeLink::~QAXPartShapeLink() {
  if (_part)
    _part->Release();
}

HRESULT QAXPartShapeLink::GetOwner(QAXBaseUnknown*& oOwner) {
  return GetPointingElement(oOwner);
}

HRESULT QAXPartShapeLink::GetLinkTypeName(QAXUnicodeString& oName) {
  oName = "Shape";
  return S_OK;
}

HRESULT QAXPartShapeLink::GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) {
  oPointed = nullptr;
  QAXISpecAttrAccess_var access(_part);
  QAXISpecAttrKey* key = !!access ? access->GetAttrKey("Shapes") : nullptr;
  if (!key)
    return E_FAIL;
  // A nonzero iBind is passed on as mode 0, zero as mode 2. No object found is reported as E_FAIL.
  oPointed = access->GetExternalObject(key, iBind ? 0 : 2, _position);
  key->Release();
  return oPointed ? S_OK : E_FAIL;
}

HRESULT QAXPartShapeLink::GetPointingElement(QAXBaseUnknown*& oPointing) {
  // Assigned before the test so that the output is null on failure.
  oPointing = _part;
  if (!_part)
    return E_FAIL;
  _part->AddRef();
  return S_OK;
}

HRESULT QAXPartShapeLink::GetLinkString(QAXUnicodeString& oText) {
  oText = QAXUnicodeString();
  return E_FAIL;
}

HRESULT QAXPartShapeLink::GetLinkName(_SEQUENCE_octet& oName) {
  QAXISpecAttrAccess_var access(_part);
  QAXISpecAttrKey* key = !!access ? access->GetAttrKey("Shapes") : nullptr;
  if (!key)
    return E_FAIL;
  // The position selects this link's name among those of the whole attribute.
  const HRESULT hr = access->GetLinkName(key, oName, _position);
  key->Release();
  return hr;
}

HRESULT QAXPartShapeLink::GetScope(int& oScope) {
  oScope = 1;
  return S_OK;
}

HRESULT QAXPartShapeLink::GetRelayLink(QAXBaseUnknown*& oRelay) {
  oRelay = nullptr;
  return E_FAIL;
}
