/*
 * Reads a component instance's attributes as engine values. The constructor looks once for a
 * direct reader behind the instance, and both read methods go to it when there is one. Otherwise
 * GetAttribute calls GetValue, converts the object with ToValue and releases it, and FindAttribute
 * wraps that same path around the caller's scratch value.
 */
#include "QAXKnowledgeInstanceBridge.h"

#include "QAXFepInstanceAdapter.h"
#include "QAXFepParmBase.h"
#include "QAXIFepType.h"
#include "QAXIInstance.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXParmDictionary.h"

namespace qax::knowledge {

InstanceBridge::InstanceBridge(QAXIInstance* iInstance) : _instance(iInstance) {
  QAXBaseUnknown* tied = iInstance ? iInstance->GetTiedObject() : nullptr;
  // The cast gives null for a null tied object or one of another class; _direct then stays null
  // and reads fall back to GetValue.
  if (auto* adapter = dynamic_cast<QAXFepInstanceAdapter*>(tied))
    _direct = adapter->GetKnowledgeAccess();
}

bool InstanceBridge::ToValue(QAXIValue* iValue, Value& oValue) {
  if (!iValue)
    return false;
  // The platform's parameters hand out themselves as their values: read them directly.
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iValue)) {
    // An instance would outlive its holder here: instance-valued attributes read as no value.
    const ValueKind kind = parm->GetKnowledgeValue().GetKind();
    if (kind == ValueKind::Unknown || kind == ValueKind::Instance)
      return false;
    oValue = parm->GetKnowledgeValue();
    return true;
  }
  // Other implementations are read by their type: the basic types by identity first.
  Type type;
  QAXIFepType* typeObject = iValue->GetType();
  bool typed = true;
  // These tests compare pointers, so they match only the dictionary's own type objects; any other
  // type object goes to TypeObjects::ToType.
  if (typeObject == QAXParmDictionary::IntegerType)
    type = Type::Integer();
  else if (typeObject == QAXParmDictionary::RealType)
    type = Type::Real();
  else if (typeObject == QAXParmDictionary::BooleanType)
    type = Type::Boolean();
  else if (typeObject == QAXParmDictionary::StringType)
    type = Type::String();
  else
    typed = TypeObjects::ToType(typeObject, type);
  // Released before the untyped return below, so both outcomes balance the reference taken by
  // GetType. From here on only the local type is used.
  if (typeObject)
    typeObject->Release();
  if (!typed)
    return false;
  switch (type.GetKind()) {
  case TypeKind::Integer:
    oValue.SetInteger(iValue->AsInteger());
    return true;
  case TypeKind::Real:
  case TypeKind::Magnitude:
    oValue.SetReal(iValue->AsReal());
    return true;
  case TypeKind::Boolean:
    oValue.SetBoolean(iValue->AsBoolean() != QAXFep::False);
    return true;
  case TypeKind::String:
    oValue.SetString(iValue->AsString());
    return true;
  // Any other kind leaves oValue as it was, which keeps the promise made for a false result.
  default:
    return false;
  }
}

bool InstanceBridge::GetAttribute(const QAXUnicodeString& iName, Value& oValue) {
  if (_direct)
    return _direct->GetAttribute(iName, oValue);
  QAXIValue* value = _instance ? _instance->GetValue(iName) : nullptr;
  // ToValue accepts null, so a missing value simply reads as not found. The reference is dropped
  // only after the conversion, which still calls the object.
  const bool found = ToValue(value, oValue);
  if (value)
    value->Release();
  return found && !oValue.IsUnknown();
}

const Value* InstanceBridge::FindAttribute(const AttributeName& iName, Value& ioScratch) {
  if (_direct)
    return _direct->FindAttribute(iName, ioScratch);
  return GetAttribute(iName.GetText(), ioScratch) ? &ioScratch : nullptr;
}

} // namespace qax::knowledge
