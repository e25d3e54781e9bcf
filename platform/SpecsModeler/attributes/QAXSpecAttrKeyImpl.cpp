/*
 * Gives an attribute definition its identity as a key object, and finds the attribute number
 * behind a key of any implementation.
 */
#include "QAXSpecAttrKeyImpl.h"

#include "QAXSpecAttrNames.h"

QAXImplementClassWithoutCreation(QAXSpecAttrKeyImpl, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXSpecAttrKey", "SpecsModeler");

QAXSpecAttrKeyImpl::QAXSpecAttrKeyImpl(const QAXSpecAttrDef& iDef)
    : _def(iDef), _id(qax::spec::AttrId(iDef.name)) {}

QAXSpecAttrKeyImpl::~QAXSpecAttrKeyImpl() = default;

HRESULT QAXSpecAttrKeyImpl::QueryInterface(const IID& iIID, void** oPtr) {
  // A null oPtr is left to the base class, as is every other interface.
  if (oPtr && iIID == IID_QAXISpecAttrKey) {
    AddRef();
    *oPtr = static_cast<QAXISpecAttrKey*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

void QAXSpecAttrKeyImpl::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXSpecAttrKey");
}

namespace qax::spec {
int AttrIdOf(QAXISpecAttrKey* iKey) {
  if (!iKey)
    return 0;
  // A key of this class carries its number; another is matched by name, with 0 when the name has
  // none.
  if (auto* own = dynamic_cast<QAXSpecAttrKeyImpl*>(iKey->GetImpl()))
    return own->Id();
  const char* name = iKey->GetName();
  return name ? FindAttrId(name) : 0;
}
} // namespace qax::spec
