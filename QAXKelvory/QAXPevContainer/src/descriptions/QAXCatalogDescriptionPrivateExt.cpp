// The class, its registration; the pointed object and its link name, reachability, the part
// number and the stored modes.
#include "QAXCatalogDescriptionPrivateExt.h"

#include <cstdio>

#include "QAXBindInterface.h"
#include "QAXBindParameters.h"
#include "QAXCatalogModelServices.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXICatalogDescription.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrKey.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"

// The string is the late type of the feature that this class extends. It has to match the type's
// name exactly, or the interface is not found on a description.
QAXKelvoryClass(QAXCatalogDescriptionPrivateExt, 2, QAXICatalogDescriptionPrivate,
                "QAXCatalogDescription");
QAXImplementBOA(QAXICatalogDescriptionPrivate, QAXCatalogDescriptionPrivateExt);

namespace {

QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess& iAccess, const QAXUnicodeString& iName) {
  // The converted text is a temporary that lives until the end of this statement, long enough for
  // the call.
  QAXISpecAttrKey* raw = iAccess.GetAttrKey(iName.ToUTF8().c_str());
  // The smart pointer takes a reference of its own, so the one that came with raw is released
  // below.
  QAXISpecAttrKey_var key(raw);
  if (raw)
    raw->Release();
  return key;
}

} // namespace

QAXCatalogDescriptionPrivateExt::QAXCatalogDescriptionPrivateExt() = default;

QAXCatalogDescriptionPrivateExt::~QAXCatalogDescriptionPrivateExt() = default;

// Asks the description for its attribute access anew on each call. The result can be null and each
// caller tests it.
QAXISpecAttrAccess_var QAXCatalogDescriptionPrivateExt::Access() {
  return QAXISpecAttrAccess_var(static_cast<QAXBaseUnknown*>(this));
}

HRESULT QAXCatalogDescriptionPrivateExt::GetPointedObject(QAXBaseUnknown*& oObject) {
  // Cleared first, so every failure leaves null. On success the caller owns one reference.
  oObject = nullptr;
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strPevExternalObject);
  if (!key)
    return E_FAIL;
  QAXBaseUnknown* stored = access->GetExternalObject(key, 2);
  if (!stored)
    return E_FAIL;
  // The reference on impl is added before stored is released, because stored may be all that keeps
  // the object alive.
  QAXBaseUnknown* impl = stored->GetImpl();
  if (impl)
    impl->AddRef();
  stored->Release();
  if (!impl)
    return E_FAIL;
  oObject = impl;
  return S_OK;
}

HRESULT QAXCatalogDescriptionPrivateExt::GetPointedObjectLinkName(_SEQUENCE_octet& oLinkName) {
  oLinkName = _SEQUENCE_octet();
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strPevExternalObject);
  if (!key)
    return E_FAIL;
  access->GetLinkName(key, oLinkName);
  // The length decides, not the result of GetLinkName: an empty link name means that nothing is
  // linked.
  return oLinkName.length() > 0 ? S_OK : E_FAIL;
}

HRESULT QAXCatalogDescriptionPrivateExt::IsPointedObjectReachable(int iMode) {
  _SEQUENCE_octet linkName;
  // A description without a link has nothing that could be out of reach, so it counts as
  // reachable.
  if (FAILED(GetPointedObjectLinkName(linkName)))
    return S_OK;
  QAXDocument* document = nullptr;
  QAXILinkableObject_var linkable(static_cast<QAXBaseUnknown*>(this));
  if (!!linkable)
    document = linkable->GetDocument();
  // The normalised name serves both the bind and the later question about the link.
  NormalizePDMLinkName(linkName, 0);
  QAXBaseUnknown* bound = nullptr;
  try {
    QAXBindParameters parameters = QAXBindParameters::Default;
    parameters.SetParameter(2, 1);
    parameters.SetPointingDocument(document);
    bound = QAXBindInterface_B(linkName, "QAXILinkableObject", &parameters);
  } catch (const QAXErrorException&) {
    // A document that exists but cannot be loaded is only unreachable here.
    bound = nullptr;
  }
  // Only the success of the bind matters here, so the object is released at once.
  if (bound) {
    bound->Release();
    return S_OK;
  }
  // When the bind fails, a positive iMode asks for information on the link as well. Status 1
  // counts as reachable, while a target document of type "catalog" gives S_FALSE. That passes
  // SUCCEEDED, so callers must compare the code to tell the two apart.
  if (iMode > 0) {
    int status = -1;
    QAXDocument* target = nullptr;
    if (SUCCEEDED(QAXGetInfoOnLink(linkName, document, status, target))) {
      if (status == 1)
        return S_OK;
      if (target && target->IsA() && std::string(target->IsA()) == "catalog")
        return S_FALSE;
    }
  }
  return E_FAIL;
}

HRESULT QAXCatalogDescriptionPrivateExt::GetPartNumber(QAXUnicodeString& oPartNumber) {
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  if (!description)
    return E_FAIL;
  // The part number keyword may be a string, an integer or a real, and the getters are tried in
  // that order until one succeeds. An integer 4711 becomes "4711".
  HRESULT hr = description->GetString(strPevPartNumber, oPartNumber);
  if (SUCCEEDED(hr))
    return hr;
  int integer = 0;
  hr = description->GetInteger(strPevPartNumber, integer);
  if (SUCCEEDED(hr)) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", integer);
    oPartNumber = QAXUnicodeString(text);
    return hr;
  }
  double real = 0.;
  hr = description->GetDouble(strPevPartNumber, real);
  if (SUCCEEDED(hr)) {
    char text[64];
    // The %g format drops trailing zeros, so 12.50 becomes "12.5". If this last read fails too,
    // its error is the result.
    std::snprintf(text, sizeof text, "%g", real);
    oPartNumber = QAXUnicodeString(text);
  }
  return hr;
}

HRESULT QAXCatalogDescriptionPrivateExt::SetResolutionMode(QAXCatalogResolutionMode iMode) {
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strResolutionMode);
  if (!key)
    return E_FAIL;
  // The mode is stored as the number of its enumerator. Renumbering the enumeration would change
  // the meaning of catalogs already saved.
  access->SetInteger(key, static_cast<int>(iMode));
  return S_OK;
}

HRESULT QAXCatalogDescriptionPrivateExt::GetResolutionMode(QAXCatalogResolutionMode& oMode) {
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strResolutionMode);
  if (!key)
    return E_FAIL;
  // oMode is set only here; when the access or the key is missing it keeps the caller's value.
  oMode = static_cast<QAXCatalogResolutionMode>(access->GetInteger(key));
  return S_OK;
}

HRESULT QAXCatalogDescriptionPrivateExt::SetSyncResolvedOnlyOnDT(unsigned char iFlag) {
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strSyncResolvedOnlyOnDT);
  if (!key)
    return E_FAIL;
  access->SetBoolean(key, iFlag);
  return S_OK;
}

HRESULT QAXCatalogDescriptionPrivateExt::GetSyncResolvedOnlyOnDT(unsigned char& oFlag) {
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey_var key = KeyOf(*access, strSyncResolvedOnlyOnDT);
  if (!key)
    return E_FAIL;
  // As with the resolution mode, the caller's flag stays unchanged on failure, so the result has
  // to be tested before the flag is used.
  oFlag = access->GetBoolean(key);
  return S_OK;
}
