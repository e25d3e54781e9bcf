/*
 * Checks texts made of a number and an optional unit symbol, by splitting them with ReadQuantity
 * and looking the symbol up among the known units. IsNumerical also converts the number, while
 * TypeIsCompliant only compares magnitudes.
 */
#include "QAXTyvServices.h"

#include <cmath>

#include "QAXIFepType.h"
#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeUnit.h"

using namespace qax::knowledge;

int QAXTyvServices::IsNumerical(const QAXUnicodeString& iText, double& oValue) {
  double number = 0;
  std::u16string_view symbol;
  if (!NumberText::ReadQuantity(iText.Units(), number, symbol))
    return 0;
  if (!symbol.empty()) {
    const Unit* unit = Unit::Find(symbol);
    if (!unit)
      return 0;
    number = unit->ToStorage(number);
    // A finite number can overflow when converted to the storage unit; such a text is refused
    // before oValue is touched.
    if (!std::isfinite(number))
      return 0;
  }
  oValue = number;
  return 1;
}

int QAXTyvServices::TypeIsCompliant(const QAXUnicodeString& iText,
                                    const QAXUnicodeString& iTypeName) {
  double number = 0;
  std::u16string_view symbol;
  if (!NumberText::ReadQuantity(iText.Units(), number, symbol))
    return 0;
  // A bare number is accepted before the type name is looked up, so it complies even with a name
  // that is no magnitude.
  if (symbol.empty())
    return 1;
  const Unit* unit = Unit::Find(symbol);
  const Magnitude* magnitude = Magnitude::Find(iTypeName);
  return unit && magnitude && &unit->GetMagnitude() == magnitude ? 1 : 0;
}

int QAXTyvServices::TypeIsCompliant(const QAXUnicodeString& iText, QAXIFepType* iType) {
  return iType ? TypeIsCompliant(iText, iType->GetName()) : 0;
}
