/*
 * Replaces each persistent query of a walk by the default values it points to. Submit checks that
 * the inner visitor still accepts and that the feature is a persistent query;
 * SubmitPQDefaultValues makes neither check, so a direct caller must see to both.
 */
#include "QAXPevPntdPQDVVisitor.h"

#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXPevPrivateServicesInternal.h"
#include "QAXSysAssert.h"

QAXPevPntdPQDVVisitor::QAXPevPntdPQDVVisitor(QAXPevPntdSpecObjVisitor& iVisitor)
    : _pVisitor(&iVisitor) {}

QAXPevPntdPQDVVisitor::~QAXPevPntdPQDVVisitor() = default;

bool QAXPevPntdPQDVVisitor::AcceptsMore() const {
  return _pVisitor->AcceptsMore();
}

HRESULT QAXPevPntdPQDVVisitor::Submit(QAXISpecObject&, QAXISpecAttrAccess&, QAXISpecAttrKey&,
                                      QAXISpecObject& iPointedSpecObj) {
  if (!_pVisitor->AcceptsMore())
    return S_OK;
  // The query interface comes later: a persistent query is known by its feature type.
  QAXBaseUnknown* impl = iPointedSpecObj.GetImpl();
  // Held in a local because the pointer from c_str() lasts only as long as the string.
  std::string queryType = strPevCatalogPersistentQuery.ToUTF8();
  bool HPQ = impl && !impl->IsNull() && impl->IsAKindOf(queryType.c_str());
  if (!QAXCheck(!!HPQ))
    return S_OK;
  return qax::pev::SubmitPQDefaultValues(iPointedSpecObj, *_pVisitor);
}

namespace qax::pev {

HRESULT SubmitPQDefaultValues(QAXISpecObject& iQuery, QAXPevPntdSpecObjVisitor& iVisitor) {
  QAXISpecAttrAccess_var access(&iQuery);
  if (!access)
    return E_FAIL;
  QAXAssert(iQuery.GetImpl() == access->GetImpl());
  std::string dvName = strPevDefaultValues.ToUTF8();
  QAXISpecAttrKey* rawKey = access->GetAttrKey(dvName.c_str());
  QAXISpecAttrKey_var key(rawKey);
  if (rawKey)
    rawKey->Release();
  if (!key || key->IsNull())
    return E_FAIL;
  QAXISpecObject* rawDV = access->GetSpecObject(key, 0);
  QAXISpecObject_var defaultValues(rawDV);
  if (rawDV)
    rawDV->Release();
  // No object at all means the attribute is unset, which is a normal case; a handle to a null
  // object is a failure.
  if (!defaultValues)
    return S_OK;
  if (defaultValues->IsNull())
    return E_FAIL;
  void* description = nullptr;
  HRESULT hr = defaultValues->QueryInterface(IID_QAXICatalogDescription, &description);
  if (FAILED(hr))
    return hr;
  // The request served only as a type test, so its reference is given back at once; defaultValues
  // keeps the feature for the call below.
  static_cast<QAXICatalogDescription*>(description)->Release();
  // The query now takes the pointing role, so the inner visitor receives the relation from query
  // to default values, not the one the outer walk submitted.
  return iVisitor.Submit(iQuery, *access, *key, *defaultValues);
}

} // namespace qax::pev
