/*
 * Answers what a unit needs its magnitude or the unit table for, and formats storage values: 0.01
 * in mm is "10mm".
 */
#include "QAXKnowledgeUnit.h"

#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeUnitTable.h"

namespace qax::knowledge {

const Dimension& Unit::GetDimension() const {
  return _magnitude->GetDimension();
}

bool Unit::IsStorageUnit() const {
  // Compared by address, so a copy of the storage unit answers false.
  return &_magnitude->GetStorageUnit() == this;
}

QAXUnicodeString Unit::Format(double iStorageValue) const {
  return NumberText::FormatReal(FromStorage(iStorageValue)) + QAXUnicodeString(_symbol);
}

// No symbol occurs twice in the table, so the first match is the sole one.
const Unit* Unit::Find(std::u16string_view iSymbol) {
  for (const Unit& u : UnitTable::Units())
    if (UnitTable::SameName(iSymbol, u._symbol))
      return &u;
  return nullptr;
}

} // namespace qax::knowledge
