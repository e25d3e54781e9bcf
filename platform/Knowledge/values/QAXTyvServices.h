// Checks of value texts that carry a unit, for readers of outside files.
#pragma once

#include "QAXUnicodeString.h"

class QAXIFepType;

class QAXTyvServices {
public:
  // 1 when the text is a number with an optional unit symbol of any magnitude, oValue then in
  // that magnitude's storage unit (a bare number as it stands); else 0, oValue unchanged.
  static int IsNumerical(const QAXUnicodeString& iText, double& oValue);

  // 1 when the text is a number whose unit belongs to the magnitude named iTypeName, or a number
  // without unit; 0 otherwise (no number, an unknown unit, a unit of another magnitude, or a
  // unit while iTypeName names no magnitude).
  static int TypeIsCompliant(const QAXUnicodeString& iText, const QAXUnicodeString& iTypeName);
  // The same with the type's name; 0 for a null type.
  static int TypeIsCompliant(const QAXUnicodeString& iText, QAXIFepType* iType);
};
