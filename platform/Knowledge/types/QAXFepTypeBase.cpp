/*
 * Gives the dictionary's type objects their names, their interfaces and default answers for a type
 * without attributes. QueryInterface leads from the object to its type interfaces, and From leads
 * back from an interface pointer to the implementation object. A class with attributes or a super
 * type, such as QAXFepObjectType, overrides the defaults.
 */
#include "QAXFepTypeBase.h"

QAXImplementClassWithoutCreation(QAXFepTypeBase, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

QAXFepTypeBase::QAXFepTypeBase(const qax::knowledge::Type& iType,
                               const QAXUnicodeString& iShownName)
    : _type(iType), _shownName(iShownName) {}

QAXFepTypeBase::~QAXFepTypeBase() = default;

HRESULT QAXFepTypeBase::QueryInterface(const IID& iIID, void** oPtr) {
  // QAXIFepType derives from QAXIType, so one pointer serves both identifiers. A null oPtr and
  // other identifiers are left to the base class.
  if (oPtr && (iIID == IID_QAXIFepType || iIID == IID_QAXIType)) {
    AddRef();
    *oPtr = static_cast<QAXIFepType*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

QAXUnicodeString QAXFepTypeBase::GetName() {
  return _type.GetName();
}

QAXUnicodeString QAXFepTypeBase::GetShownName() {
  return _shownName;
}

void QAXFepTypeBase::List(QAXListVal<QAXAttributeInfos*>&) {}

HRESULT QAXFepTypeBase::FindByName(const QAXUnicodeString&, QAXAttributeInfos*&) {
  return E_FAIL;
}

QAXIType* QAXFepTypeBase::GetRelatedObject() {
  return nullptr;
}

QAXIType* QAXFepTypeBase::GetSuperType() {
  return nullptr;
}

QAXFepTypeBase* QAXFepTypeBase::From(QAXBaseUnknown* iObject) {
  // The cast at the end is valid only on the implementation object, so GetImpl comes first and the
  // metaclass check proves the kind before the cast. A null at any step gives null.
  QAXBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  const QAXMetaClass* meta = impl ? impl->GetMetaObject() : nullptr;
  if (!meta || !meta->IsAKindOf(MetaObject()))
    return nullptr;
  return static_cast<QAXFepTypeBase*>(impl);
}
