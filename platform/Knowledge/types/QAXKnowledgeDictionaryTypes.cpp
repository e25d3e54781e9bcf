/*
 * Translates between type names, engine types and the type objects of the dictionary. A name is
 * tried as a basic type, then as a magnitude, then as an object type. The lookups use
 * QAXParmDictionary::Get directly, so unlike QAXGlobalFunctions::GetTypeDictionary they do not
 * bring in the types of newly loaded libraries first.
 */
#include "QAXKnowledgeDictionaryTypes.h"

#include "QAXFepBasicType.h"
#include "QAXFepMagnitudeType.h"
#include "QAXParmDictionary.h"

namespace qax::knowledge {

// When nothing has that name, the result is false and oType keeps its former value.
bool DictionaryTypes::FindType(const QAXUnicodeString& iName, Type& oType) const {
  if (QAXFepBasicType* basic = QAXFepBasicType::Find(iName)) {
    oType = basic->GetKnowledgeType();
    return true;
  }
  if (QAXFepMagnitudeType* magnitude = QAXFepMagnitudeType::Find(iName)) {
    oType = magnitude->GetKnowledgeType();
    return true;
  }
  QAXParmDictionary* dictionary = QAXParmDictionary::Get();
  if (!dictionary || !dictionary->FindObjectType(iName))
    return false;
  // The engine type carries just the name, not the type object, so it stays a usable value after
  // the type is removed from the dictionary.
  oType = Type::OfObject(iName);
  return true;
}

const DictionaryTypes& DictionaryTypes::Get() {
  static const DictionaryTypes types;
  return types;
}

namespace TypeObjects {

QAXIFepType* For(const Type& iType) {
  switch (iType.GetKind()) {
  case TypeKind::Void:
    return QAXFepBasicType::Get(QAXFepBasicType::Void);
  case TypeKind::Integer:
    return QAXFepBasicType::Get(QAXFepBasicType::Integer);
  case TypeKind::Real:
    return QAXFepBasicType::Get(QAXFepBasicType::Real);
  case TypeKind::Boolean:
    return QAXFepBasicType::Get(QAXFepBasicType::Boolean);
  case TypeKind::String:
    return QAXFepBasicType::Get(QAXFepBasicType::String);
  case TypeKind::Magnitude:
    return QAXFepMagnitudeType::For(*iType.GetMagnitude());
  case TypeKind::Object:
    break;
  }
  // TypeKind has no value for FeatureType, LawType or EnumType, so an object type with such a name
  // is tried as a basic type first. The dictionary would not find it, since it never stores
  // built-in names.
  if (QAXFepBasicType* basic = QAXFepBasicType::Find(iType.GetName()))
    return basic;
  QAXParmDictionary* dictionary = QAXParmDictionary::Get();
  QAXIType* found = dictionary ? dictionary->FindObjectType(iType.GetName()) : nullptr;
  // From accepts null, so a missing dictionary and an unknown name both end in a null result.
  QAXFepTypeBase* type = QAXFepTypeBase::From(found);
  return type;
}

bool ToType(QAXBaseUnknown* iTypeObject, Type& oType) {
  QAXFepTypeBase* type = QAXFepTypeBase::From(iTypeObject);
  if (!type)
    return false;
  oType = type->GetKnowledgeType();
  return true;
}

} // namespace TypeObjects
} // namespace qax::knowledge
