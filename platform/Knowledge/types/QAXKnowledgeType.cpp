/*
 * Makes the engine types that need more than a kind and derives names from them. A type holds its
 * kind plus one detail, a magnitude pointer or an object type's name, and GetName picks the source
 * by kind.
 */
#include "QAXKnowledgeType.h"

#include "QAXKnowledgeMagnitude.h"

namespace qax::knowledge {

Type Type::OfMagnitude(const Magnitude& iMagnitude) {
  Type t(TypeKind::Magnitude);
  // The address is kept, not a copy, so the magnitude must outlive the type. Equality compares
  // this address too, so two Magnitude objects with equal names would make different types.
  t._magnitude = &iMagnitude;
  return t;
}

Type Type::OfObject(const QAXUnicodeString& iName) {
  Type t(TypeKind::Object);
  t._name = iName;
  return t;
}

QAXUnicodeString Type::GetName() const {
  switch (_kind) {
  case TypeKind::Void:
    return "VoidType";
  case TypeKind::Integer:
    return "IntegerType";
  case TypeKind::Real:
    return "RealType";
  case TypeKind::Boolean:
    return "BooleanType";
  case TypeKind::String:
    return "StringType";
  case TypeKind::Magnitude:
    return _magnitude->GetName();
  case TypeKind::Object:
    return _name;
  }
  // Reached only with a kind outside the enumeration; the cases above return for all its values.
  return QAXUnicodeString();
}

bool Type::IsNumeric() const {
  return _kind == TypeKind::Integer || _kind == TypeKind::Real || _kind == TypeKind::Magnitude;
}

} // namespace qax::knowledge
