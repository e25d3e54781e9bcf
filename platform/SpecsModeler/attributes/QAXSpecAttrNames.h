// Attribute names interned as small integers, so that a feature's local values are found by
// number (platform internal). The table only grows; names are kept for the process.
#pragma once

#include <string>
#include <string_view>

namespace qax::spec {

// The number of the name, made on first use (never 0).
int AttrId(std::string_view iName);
// The number of a name already interned; 0 when it never was.
int FindAttrId(std::string_view iName);
const std::string& AttrName(int iId);

} // namespace qax::spec
