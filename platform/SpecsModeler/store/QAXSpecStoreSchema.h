// Internal to the store: the file format. application_id marks a Kelvory document; user_version
// is the format version, raised whenever a reader of the previous version could misread a file.
//
// Version 1 holds one table per concept. In WITHOUT ROWID tables the key columns come first:
// SQLite 3.40's quick_check misreads a table whose key follows another column. Columns that hold
// reals have no type: a REAL column would store -0.0 as the integer 0. Start-ups are keyed by
// (catalog, name) and referred to by their row id; features by the persistent identifiers the
// feature modeler gave them.
#pragma once

namespace qax::store {

inline constexpr long long kApplicationId = 0x4B4C5659; // "KLVY"
inline constexpr long long kFormatVersion = 1;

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
CREATE TABLE features(id INTEGER PRIMARY KEY, container_id INTEGER NOT NULL, name TEXT NOT NULL,
  startup INTEGER NOT NULL, late_type TEXT NOT NULL, reference_id INTEGER, father_id INTEGER,
  father_attr TEXT NOT NULL, alias TEXT NOT NULL, created INTEGER NOT NULL,
  modified INTEGER NOT NULL, instance_counter INTEGER NOT NULL, ord INTEGER NOT NULL);
CREATE TABLE feature_attrs(feature_id INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL,
  element_kind INTEGER NOT NULL, quality INTEGER NOT NULL, default_v, ord INTEGER NOT NULL,
  PRIMARY KEY(feature_id, name)) WITHOUT ROWID;
CREATE TABLE vals(feature_id INTEGER NOT NULL, attr TEXT NOT NULL, pos INTEGER NOT NULL,
  int_v INTEGER, real_v, text_v TEXT, blob_v BLOB, feature_v INTEGER,
  PRIMARY KEY(feature_id, attr, pos)) WITHOUT ROWID;
CREATE TABLE preview(image BLOB NOT NULL);
)sql";

// Every table a version-1 document has; each must be a table (not a view).
inline constexpr const char* kTables[] = {
    "meta",     "properties",    "containers", "container_catalogs",
    "startups", "startup_attrs", "features",   "feature_attrs",
    "vals",     "preview",
};

// Keys of the meta table.
inline constexpr const char* kMetaType = "type";
inline constexpr const char* kMetaUuid = "uuid";
inline constexpr const char* kMetaSaved = "saved";

} // namespace qax::store
