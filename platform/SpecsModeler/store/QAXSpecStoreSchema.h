// Internal to the store: the file format. application_id marks a Kelvory document; user_version
// is the format version, raised whenever a reader of the previous version could misread a file.
//
// Version 1 holds one table per concept, a row per feature and a row per value.
// Version 2 keeps the small tables of version 1 and packs the features, in document order, into
// the blobs of "features" (QAXSpecStorePacking): about 30 bytes a feature instead of a kilobyte.
// Its meta table adds the feature count, a checksum of the whole content (the header's bytes and
// every packed byte) and one of the preview alone.
//
// In every version In WITHOUT ROWID tables the key columns come first:
// SQLite 3.40's quick_check misreads a table whose key follows another column. Columns that hold
// reals have no type: a REAL column would store -0.0 as the integer 0. Start-ups are keyed by
// (catalog, name) and referred to by their row id; features by the persistent identifiers the
// feature modeler gave them.
#pragma once

#include <cstddef>

namespace qax::store {

inline constexpr long long kApplicationId = 0x4B4C5659; // "KLVY"
inline constexpr long long kFirstFormatVersion = 1;
inline constexpr long long kFormatVersion = 2;

// The tables of the current version.
inline constexpr const char* kCreateTables = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value) WITHOUT ROWID;
CREATE TABLE properties(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID;
CREATE TABLE containers(id INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL,
  late_type TEXT NOT NULL, applicative INTEGER NOT NULL, is_root INTEGER NOT NULL,
  ord INTEGER NOT NULL);
CREATE TABLE container_catalogs(container_id INTEGER NOT NULL, ord INTEGER NOT NULL,
  catalog TEXT NOT NULL, PRIMARY KEY(container_id, ord)) WITHOUT ROWID;
CREATE TABLE startups(id INTEGER PRIMARY KEY, name TEXT NOT NULL, catalog TEXT NOT NULL,
  super TEXT NOT NULL, UNIQUE(catalog, name));
CREATE TABLE startup_attrs(startup INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL,
  element_kind INTEGER NOT NULL, quality INTEGER NOT NULL, default_v, ord INTEGER NOT NULL,
  PRIMARY KEY(startup, name)) WITHOUT ROWID;
CREATE TABLE features(chunk INTEGER PRIMARY KEY, count INTEGER NOT NULL, data BLOB NOT NULL);
CREATE TABLE preview(image BLOB NOT NULL);
)sql";

// Every table a document of each version has; each must be a table (not a view).
inline constexpr const char* kTablesVersion1[] = {
    "meta",     "properties",    "containers", "container_catalogs",
    "startups", "startup_attrs", "features",   "feature_attrs",
    "vals",     "preview",
};
inline constexpr const char* kTablesVersion2[] = {
    "meta",     "properties",    "containers", "container_catalogs",
    "startups", "startup_attrs", "features",   "preview",
};

// The packed features of one row of "features" stop growing at this size.
inline constexpr size_t kChunkBytes = 64 * 1024;

// Keys of the meta table.
inline constexpr const char* kMetaType = "type";
inline constexpr const char* kMetaUuid = "uuid";
inline constexpr const char* kMetaSaved = "saved";
// Version 2.
inline constexpr const char* kMetaFeatures = "features";
inline constexpr const char* kMetaChecksum = "checksum";
inline constexpr const char* kMetaPreviewChecksum = "preview_checksum";

} // namespace qax::store
