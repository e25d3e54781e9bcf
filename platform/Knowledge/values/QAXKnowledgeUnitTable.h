// The one constant table of magnitudes and units. Internal to the unit classes.
#pragma once

#include <span>
#include <string_view>

#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeUnit.h"

namespace qax::knowledge::UnitTable {

std::span<const Magnitude> Magnitudes();
std::span<const Unit> Units(); // grouped by magnitude, each group starting with its storage unit

} // namespace qax::knowledge::UnitTable

namespace qax::knowledge::UnitTable {

// Exact comparison of a text with an ASCII name of the table.
bool SameName(std::u16string_view iText, const char* iName);

} // namespace qax::knowledge::UnitTable
