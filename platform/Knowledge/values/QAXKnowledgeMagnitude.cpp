/*
 * Looks up magnitudes and their units in the unit table and converts quantity texts to storage
 * values. A magnitude holds just an index and a count, which select its slice of the table's
 * units.
 */
#include "QAXKnowledgeMagnitude.h"

#include <cmath>

#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeUnit.h"
#include "QAXKnowledgeUnitTable.h"

namespace qax::knowledge {

const Unit& Magnitude::GetStorageUnit() const {
  return UnitTable::Units()[_firstUnit];
}

std::span<const Unit> Magnitude::GetUnits() const {
  return UnitTable::Units().subspan(_firstUnit, _unitCount);
}

const Unit* Magnitude::FindUnit(std::u16string_view iSymbol) const {
  for (const Unit& u : GetUnits())
    if (UnitTable::SameName(iSymbol, u.GetSymbol()))
      return &u;
  return nullptr;
}

QAXFep::Boolean Magnitude::ConvertText(const QAXUnicodeString& iText, double& oValue) const {
  double number = 0;
  std::u16string_view symbol;
  if (!NumberText::ReadQuantity(iText.Units(), number, symbol))
    return QAXFep::False;
  // The symbol is sought among this magnitude's units alone: for Length, "10mm" gives 10 * 0.001 =
  // 0.01, while "10deg" is refused.
  const Unit* unit = symbol.empty() ? &GetStorageUnit() : FindUnit(symbol);
  if (!unit)
    return QAXFep::False;
  const double value = unit->ToStorage(number);
  // A readable number can still overflow when scaled: "1e308km" becomes infinite and is refused
  // before oValue is touched.
  if (!std::isfinite(value))
    return QAXFep::False;
  oValue = value;
  return QAXFep::True;
}

const Magnitude* Magnitude::Find(std::u16string_view iName) {
  for (const Magnitude& m : UnitTable::Magnitudes())
    if (UnitTable::SameName(iName, m._name))
      return &m;
  return nullptr;
}

std::span<const Magnitude> Magnitude::All() {
  return UnitTable::Magnitudes();
}

} // namespace qax::knowledge
