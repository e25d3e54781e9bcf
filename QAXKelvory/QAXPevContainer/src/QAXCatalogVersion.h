// The catalog versions: the integer "Version" of a chapter's default values, which each
// description inherits. It decides where keyword values are stored.
#pragma once

namespace QAXCatalogVersion {

// Catalogs whose default values or descriptions carry no "Version": each keyword value is an
// attribute of the description named after the keyword, of the kind of the keyword's type.
inline constexpr int Oldest = 5;

// Keyword values are features of type "QAXCatalogValue" in the description's "KeywordsValues";
// older catalogs are migrated to it.
inline constexpr int ValueFeatures = 7;

// What a catalog created now writes.
inline constexpr int Current = ValueFeatures;

// True when a catalog of iVersion keeps its keyword values as features.
inline constexpr bool HasValueFeatures(int iVersion) {
  return iVersion >= ValueFeatures;
}

} // namespace QAXCatalogVersion
