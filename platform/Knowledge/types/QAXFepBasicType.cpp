/*
 * Provides one shared object for each basic kind, all built together on the first Get. Get selects
 * by kind, and Find goes through Get to compare the names of the engine types. Both return the
 * shared pointer without adding a reference.
 */
#include "QAXFepBasicType.h"

using qax::knowledge::Type;

QAXImplementClassWithoutCreation(QAXFepBasicType, QAXMetaClass::Implementation, QAXFepTypeBase,
                                 nullptr, "Knowledge");

namespace {
// Types the engine has no kind of its own for are object types of those names: their values are
// never texts or numbers.
Type EngineType(QAXFepBasicType::Kind iKind) {
  switch (iKind) {
  case QAXFepBasicType::Integer:
    return Type::Integer();
  case QAXFepBasicType::Real:
    return Type::Real();
  case QAXFepBasicType::Boolean:
    return Type::Boolean();
  case QAXFepBasicType::String:
    return Type::String();
  case QAXFepBasicType::Feature:
    return Type::OfObject("FeatureType");
  case QAXFepBasicType::Law:
    return Type::OfObject("LawType");
  case QAXFepBasicType::Enum:
    return Type::OfObject("EnumType");
  // A kind without a case of its own falls back to Void.
  default:
    return Type::Void();
  }
}
} // namespace

QAXFepBasicType::QAXFepBasicType(const Type& iType, const QAXUnicodeString& iName)
    : QAXFepTypeBase(iType, iName) {}

QAXFepBasicType::~QAXFepBasicType() = default;

QAXFepBasicType* QAXFepBasicType::Get(Kind iKind) {
  // The initializer of a local static runs once, so later calls reuse the same objects.
  static QAXFepBasicType* const* types = [] {
    static QAXFepBasicType* made[KindCount];
    for (int k = 0; k < KindCount; ++k) {
      const Type t = EngineType(Kind(k));
      made[k] = new QAXFepBasicType(t, t.GetName());
    }
    return made;
  }();
  // A Kind cast from an integer may lie outside the table; it gives null.
  return iKind >= 0 && iKind < KindCount ? types[iKind] : nullptr;
}

QAXFepBasicType* QAXFepBasicType::Find(const QAXUnicodeString& iName) {
  // If two kinds had the same name, the lower one would be found.
  for (int k = 0; k < KindCount; ++k)
    if (Get(Kind(k))->GetKnowledgeType().GetName() == iName)
      return Get(Kind(k));
  return nullptr;
}
