// The type of a knowledge value as the engine sees it: one of the basic types, a magnitude of
// the unit table (values are reals in its storage unit), or an object type of the dictionary
// whose values are instances. A small value; the dictionary's type components map onto it.
#pragma once

#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Magnitude;

enum class TypeKind : unsigned char { Void, Integer, Real, Boolean, String, Magnitude, Object };

class Type {
public:
  Type() = default; // VoidType

  static Type Void() { return Type(TypeKind::Void); }
  static Type Integer() { return Type(TypeKind::Integer); }
  static Type Real() { return Type(TypeKind::Real); }
  static Type Boolean() { return Type(TypeKind::Boolean); }
  static Type String() { return Type(TypeKind::String); }
  static Type OfMagnitude(const Magnitude& iMagnitude);
  static Type OfObject(const QAXUnicodeString& iName);

  TypeKind GetKind() const { return _kind; }
  const Magnitude* GetMagnitude() const { return _magnitude; } // null unless a magnitude
  // "VoidType", "IntegerType", "RealType", "BooleanType", "StringType", the magnitude's name,
  // or the object type's name.
  QAXUnicodeString GetName() const;
  // Integer, Real or a magnitude.
  bool IsNumeric() const;

  bool operator==(const Type& o) const {
    return _kind == o._kind && _magnitude == o._magnitude && _name == o._name;
  }

private:
  explicit Type(TypeKind iKind) : _kind(iKind) {}

  TypeKind _kind = TypeKind::Void;
  const Magnitude* _magnitude = nullptr;
  QAXUnicodeString _name; // object types only
};

} // namespace qax::knowledge
