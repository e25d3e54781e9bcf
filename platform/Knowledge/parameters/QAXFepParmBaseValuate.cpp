// Valuations of a parameter: the checks of the type, the refusal of computed parameters, and the
// drive of the relations that read it.
#include <climits>
#include <cmath>

#include "QAXFepParmBase.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeInstanceBridge.h"
#include "QAXKnowledgeRelationNetwork.h"
#include "QAXKnowledgeValueReadings.h"
#include "QAXKnowledgeValueText.h"

using namespace qax::knowledge;

namespace {
// Whether values of the type are instances.
bool HoldsInstances(const Type& iType) {
  return iType.GetKind() == TypeKind::Object;
}

} // namespace

// A parameter of this implementation answers its knowledge value directly; another one is read
// through the interface, by the kind of its type. Null, unset, untyped and unreadable parameters
// all give an unknown value, so a caller that must tell them apart asks IsSet as well.
Value QAXFepParmBase::ValueOf(QAXIFepParm* iParm) {
  if (!iParm)
    return Value();
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iParm))
    return parm->GetKnowledgeValue();
  Value v;
  if (!iParm->IsSet())
    return v;
  Type type;
  QAXIFepType* typeObject = iParm->GetType();
  const bool typed = TypeObjects::ToType(typeObject, type);
  // GetType hands over a reference. It is given back here, before the early return below, so that
  // no path keeps it.
  if (typeObject)
    typeObject->Release();
  if (!typed)
    return v;
  switch (type.GetKind()) {
  case TypeKind::Integer:
    v.SetInteger(iParm->ValueAsInteger());
    break;
  case TypeKind::Real:
  case TypeKind::Magnitude:
    v.SetReal(iParm->ValueAsReal());
    break;
  case TypeKind::Boolean:
    v.SetBoolean(iParm->ValueAsBoolean() != QAXFep::False);
    break;
  case TypeKind::String:
    v.SetString(iParm->ValueAsString());
    break;
  default:
    break;
  }
  return v;
}

// An equal value ends at the first test: no Changed, and no relation is driven. Otherwise the new
// value is in place before Propagate, because the readers run synchronously and must find it
// there.
void QAXFepParmBase::Store(const Value& iValue, bool iDrive) {
  if (_value == iValue)
    return;
  if (iValue.GetKind() != ValueKind::Instance) {
    _instance = NULL_var;
    _bridge.reset();
  }
  _value = iValue;
  Changed(Change::Value);
  if (iDrive && !_readers.empty())
    RelationNetwork::Propagate(*this);
}

void QAXFepParmBase::StoreInstance(QAXIInstance* iInstance, bool iDrive) {
  // Instances are compared by implementation, so two interface pointers of one object count as the
  // same instance, and storing it again drives nothing.
  QAXBaseUnknown* current = _instance ? _instance->GetImpl() : nullptr;
  if (iInstance && current == iInstance->GetImpl())
    return;
  if (!iInstance) {
    Store(Value(), iDrive);
    return;
  }
  // The old bridge goes only once the new value no longer points at it.
  std::unique_ptr<InstanceBridge> old = std::move(_bridge);
  _instance = iInstance;
  _bridge = std::make_unique<InstanceBridge>(iInstance);
  _value = Value::OfInstance(_bridge.get());
  old.reset();
  Changed(Change::Value);
  if (iDrive)
    RelationNetwork::Propagate(*this);
}

void QAXFepParmBase::SetInstance(QAXIInstance* iInstance) {
  // Set for a null instance too. From then on texts and computed values are refused, and Valuate
  // from another parameter takes only an instance or the lack of a value.
  _instanceLiteral = true;
  StoreInstance(iInstance, false);
}

HRESULT QAXFepParmBase::ValuateManually(const Value& iValue) {
  Sync();
  if (IsNull() || IsComputed())
    return E_FAIL;
  Store(iValue, true);
  return S_OK;
}

// There is no IsComputed test here, unlike in the manual valuations. A value that does not fit
// unsets the parameter and returns false, where ValuateWith would keep the old value and fail.
bool QAXFepParmBase::SetComputedValue(const Value& iValue, bool iDrive) {
  Sync();
  Value converted;
  if (iValue.GetKind() == ValueKind::Instance || HoldsInstances(_type) || _instanceLiteral ||
      !ValueText::Convert(iValue, _type, converted)) {
    Store(Value(), iDrive);
    return false;
  }
  Store(converted, iDrive);
  return true;
}

HRESULT QAXFepParmBase::Valuate(int iValue) {
  Sync();
  switch (_type.GetKind()) {
  case TypeKind::Integer:
    return ValuateManually(Value::OfInteger(iValue));
  case TypeKind::Real:
  case TypeKind::Magnitude:
    return ValuateManually(Value::OfReal(double(iValue)));
  default:
    return E_FAIL;
  }
}

HRESULT QAXFepParmBase::Valuate(double iValue) {
  Sync();
  if (!std::isfinite(iValue))
    return E_FAIL;
  switch (_type.GetKind()) {
  case TypeKind::Real:
  case TypeKind::Magnitude:
    return ValuateManually(Value::OfReal(iValue));
  case TypeKind::Integer:
    // 3.0 becomes 3, while 2.5 is refused by the floor test and 3e9 by INT_MAX (2147483647). The
    // range is tested before the cast, which is undefined for a double that does not fit an int.
    if (iValue != std::floor(iValue) || iValue < double(INT_MIN) || iValue > double(INT_MAX))
      return E_FAIL;
    return ValuateManually(Value::OfInteger(int(iValue)));
  default:
    return E_FAIL;
  }
}

HRESULT QAXFepParmBase::Valuate(QAXFep::Boolean iValue) {
  Sync();
  if (_type.GetKind() != TypeKind::Boolean)
    return E_FAIL;
  return ValuateManually(Value::OfBoolean(iValue != QAXFep::False));
}

HRESULT QAXFepParmBase::Valuate(const QAXUnicodeString& iText) {
  Sync();
  Value v;
  if (_instanceLiteral || !ValueText::Read(_type, iText, v))
    return E_FAIL;
  return ValuateManually(v);
}

HRESULT QAXFepParmBase::Valuate(QAXIFepParm* iOther) {
  Sync();
  if (!iOther || IsNull() || iOther->IsNull())
    return E_FAIL;
  QAXFepParmBase* other = From(iOther);
  // Valuating a parameter with itself changes nothing, so it succeeds even for a computed one; the
  // IsComputed test must stay below.
  if (other == this)
    return S_OK;
  // The instance branch reads the source's members directly, so the source is synchronised first.
  if (other)
    other->Sync();
  if (IsComputed())
    return E_FAIL;
  if (_instanceLiteral || HoldsInstances(_type)) {
    // Only a parameter of this implementation gives access to its instance. Any other source can
    // at most unset this parameter, and only when it is unset itself.
    if (!other || other->_value.GetKind() == ValueKind::Unknown) {
      if (iOther->IsSet())
        return E_FAIL;
      Store(Value(), true);
      return S_OK;
    }
    if (other->_value.GetKind() != ValueKind::Instance)
      return E_FAIL;
    StoreInstance(other->_instance, true);
    return S_OK;
  }
  const Value v = ValueOf(iOther);
  if (v.IsUnknown()) {
    if (iOther->IsSet())
      return E_FAIL; // a value this implementation cannot read
    Store(Value(), true);
    return S_OK;
  }
  Value converted;
  if (v.GetKind() == ValueKind::Instance || !ValueText::Convert(v, _type, converted))
    return E_FAIL;
  Store(converted, true);
  return S_OK;
}

HRESULT QAXFepParmBase::ValuateWith(const Value& iValue) {
  Sync();
  if (IsNull() || IsComputed())
    return E_FAIL;
  // An unknown value is no misfit: it unsets the parameter and succeeds, even for an instance
  // literal.
  if (iValue.IsUnknown()) {
    Store(Value(), true);
    return S_OK;
  }
  Value converted;
  if (iValue.GetKind() == ValueKind::Instance || _instanceLiteral || HoldsInstances(_type) ||
      !ValueText::Convert(iValue, _type, converted))
    return E_FAIL;
  Store(converted, true);
  return S_OK;
}

HRESULT QAXFepParmBase::Unset() {
  Sync();
  if (IsNull() || IsComputed())
    return E_FAIL;
  Store(Value(), true);
  return S_OK;
}
