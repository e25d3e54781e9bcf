// The basic types of the dictionary: process-lifetime singletons, compared by identity, named
// "IntegerType", "RealType", "BooleanType", "StringType", "VoidType", "FeatureType", "LawType"
// and "EnumType".
#pragma once

#include "QAXFepTypeBase.h"

class QAXFepBasicType final : public QAXFepTypeBase {
  QAXDeclareClass;

public:
  enum Kind { Integer, Real, Boolean, String, Void, Feature, Law, Enum, KindCount };

  // The singleton of that kind, without reference (it lives for the process).
  static QAXFepBasicType* Get(Kind iKind);
  // The singleton named iName; null when no basic type has that name.
  static QAXFepBasicType* Find(const QAXUnicodeString& iName);

private:
  QAXFepBasicType(const qax::knowledge::Type& iType, const QAXUnicodeString& iName);
  ~QAXFepBasicType() override;
};
