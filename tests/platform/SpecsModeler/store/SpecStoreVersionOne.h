// Documents of format version 1, as the store wrote them before version 2: every table of that
// version, a row per feature and a row per value. The store still reads them; the bad-file tests
// damage them with plain SQL.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

#include "SpecStoreTestImages.h"

namespace kelvory::test {

// The script is run in one go, and the inserts below bind by position, so the column order here
// and the order of their calls must stay the same. The columns value, default_v and real_v have no
// declared type, so SQLite keeps whatever storage class was bound: meta.value holds both text and
// integers.
inline const char* kVersionOneTables = R"sql(
PRAGMA application_id = 1263294041;
PRAGMA user_version = 1;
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

// One prepared insert; Row binds its values in order and runs it.
class VersionOneInsert {
public:
  // Uses EXPECT because an ASSERT returns from its function and cannot be used in a constructor.
  // If the statement does not prepare, _s stays null and Run then fails its own expectation too.
  VersionOneInsert(sqlite3* iDb, const char* iSql) {
    EXPECT_EQ(sqlite3_prepare_v2(iDb, iSql, -1, &_s, nullptr), SQLITE_OK) << iSql;
  }
  // Has to run before the connection is closed: sqlite3_close refuses while a statement is still
  // open.
  ~VersionOneInsert() { sqlite3_finalize(_s); }
  // SQLite numbers parameters from 1, so _i is raised before each bind and the first value of a
  // row goes to parameter 1.
  VersionOneInsert& Int(int64_t v) {
    sqlite3_bind_int64(_s, ++_i, v);
    return *this;
  }
  // An id of 0 means no feature in the image and is stored as NULL, as for the reference and
  // father of a feature that has neither.
  VersionOneInsert& IdOrNull(int64_t v) {
    if (v)
      return Int(v);
    sqlite3_bind_null(_s, ++_i);
    return *this;
  }
  VersionOneInsert& Real(double v) {
    sqlite3_bind_double(_s, ++_i, v);
    return *this;
  }
  VersionOneInsert& Text(const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may be gone by the time Run
    // is called. The length is passed, which keeps embedded zero bytes.
    sqlite3_bind_text(_s, ++_i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  VersionOneInsert& Blob(const Image::Octets& v) {
    // The data pointer of an empty vector may be null, and binding a null pointer stores NULL. The
    // zero-length zeroblob keeps an empty octet value distinct from no value.
    if (v.empty())
      sqlite3_bind_zeroblob(_s, ++_i, 0);
    else
      sqlite3_bind_blob(_s, ++_i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  VersionOneInsert& Null() {
    sqlite3_bind_null(_s, ++_i);
    return *this;
  }
  // Binds exactly one parameter whichever alternative is held, so the calls after it keep their
  // places. An attribute without a default gets NULL.
  VersionOneInsert& Default(const QAXSpecAttrDef::Default& d) {
    if (const int64_t* i = std::get_if<int64_t>(&d))
      return Int(*i);
    if (const double* r = std::get_if<double>(&d))
      return Real(*r);
    if (const std::string* t = std::get_if<std::string>(&d))
      return Text(*t);
    return Null();
  }
  // The reset comes before the next binds because SQLite rejects binding to a statement that has
  // been stepped and not reset. Clearing the bindings keeps values of this row out of the next
  // one, and _i starts again at 0.
  void Run() {
    EXPECT_EQ(sqlite3_step(_s), SQLITE_DONE);
    sqlite3_reset(_s);
    sqlite3_clear_bindings(_s);
    _i = 0;
  }

private:
  sqlite3_stmt* _s = nullptr;
  // Number of the parameter bound last in the current row; 0 between rows.
  int _i = 0;
};

// Writes a sound image as a version-1 document.
inline void WriteVersionOne(const std::string& iPath, const Image& iImage) {
  sqlite3* db = nullptr;
  // Creates the file if needed. The path must not already hold these tables, or creating them
  // fails.
  ASSERT_EQ(sqlite3_open(iPath.c_str(), &db), SQLITE_OK);
  // One transaction covers the tables and all the rows, so there is a single commit rather than
  // one for each insert.
  ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, kVersionOneTables, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  {
    // The statements live in this inner block so that their destructors finalize them before the
    // connection is closed below.
    VersionOneInsert meta(db, "INSERT INTO meta VALUES(?, ?)");
    meta.Text("type").Text(iImage.documentType).Run();
    meta.Text("uuid").Text(iImage.documentUuid).Run();
    meta.Text("saved").Int(iImage.lastSaveTime).Run();
    VersionOneInsert prop(db, "INSERT INTO properties VALUES(?, ?, ?)");
    for (const Image::Property& p : iImage.properties) {
      prop.Text(p.key);
      // The kind column records which alternative the untyped value column holds. Anything that is
      // neither integer nor real is taken to be a string, and std::get throws if it is not.
      if (const int64_t* v = std::get_if<int64_t>(&p.value))
        prop.Int(QAXSpecKindInteger).Int(*v).Run();
      else if (const double* r = std::get_if<double>(&p.value))
        prop.Int(QAXSpecKindReal).Real(*r).Run();
      else
        prop.Int(QAXSpecKindString).Text(std::get<std::string>(p.value)).Run();
    }
    VersionOneInsert cont(db, "INSERT INTO containers VALUES(?, ?, ?, ?, ?, ?, ?)");
    VersionOneInsert cat(db, "INSERT INTO container_catalogs VALUES(?, ?, ?)");
    for (size_t i = 0; i < iImage.containers.size(); ++i) {
      const Image::Container& c = iImage.containers[i];
      cont.Int(c.id).Text(c.name).Text(c.type).Text(c.lateType).Int(c.applicative).Int(c.isRoot);
      // The table is keyed by id, so the position in the image goes into ord; without it the
      // original order would be lost.
      cont.Int(int64_t(i)).Run();
      for (size_t k = 0; k < c.catalogs.size(); ++k)
        cat.Int(c.id).Int(int64_t(k)).Text(c.catalogs[k]).Run();
    }
    VersionOneInsert su(db, "INSERT INTO startups VALUES(?, ?, ?, ?)");
    VersionOneInsert suAttr(db, "INSERT INTO startup_attrs VALUES(?, ?, ?, ?, ?, ?, ?)");
    std::unordered_map<std::string, int64_t> ids;
    for (size_t i = 0; i < iImage.startUps.size(); ++i) {
      const QAXSpecStartUpDef& s = iImage.startUps[i];
      // Row ids are the position plus one, so 0 never belongs to a start-up.
      const int64_t id = int64_t(i) + 1;
      su.Int(id).Text(s.name).Text(s.catalog).Text(s.superName).Run();
      for (size_t k = 0; k < s.attrs.size(); ++k) {
        const QAXSpecAttrDef& a = s.attrs[k];
        suAttr.Int(id).Text(a.name).Int(a.kind).Int(a.elementKind).Int(a.quality);
        suAttr.Default(a.defaultValue).Int(int64_t(k)).Run();
      }
      // The line break keeps catalog and name apart, so "ab" with "c" and "a" with "bc" give
      // different keys. In BaseImage the key of QAXCatalogValue maps to 3.
      ids[s.catalog + '\n' + s.name] = id;
    }
    VersionOneInsert feat(db, "INSERT INTO features VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    VersionOneInsert fAttr(db, "INSERT INTO feature_attrs VALUES(?, ?, ?, ?, ?, ?, ?)");
    VersionOneInsert val(db, "INSERT INTO vals VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    for (size_t i = 0; i < iImage.features.size(); ++i) {
      const Image::Feature& f = iImage.features[i];
      // The thirteen values of a feature are bound over three statements, as _i carries on until
      // Run. The map must be complete by now: operator[] would answer 0 for a start-up the image
      // does not declare, an id without a row.
      feat.Int(f.id).Int(f.containerId).Text(f.name).Int(ids[f.startUpCatalog + '\n' + f.startUp]);
      feat.Text(f.lateType).IdOrNull(f.referenceId).IdOrNull(f.fatherId).Text(f.fatherAttr);
      feat.Text(f.alias).Int(f.created).Int(f.modified).Int(f.instanceCounter).Int(int64_t(i));
      feat.Run();
      for (size_t k = 0; k < f.addedAttrs.size(); ++k) {
        const QAXSpecAttrDef& a = f.addedAttrs[k];
        fAttr.Int(f.id).Text(a.name).Int(a.kind).Int(a.elementKind).Int(a.quality);
        fAttr.Default(a.defaultValue).Int(int64_t(k)).Run();
      }
      for (const Image::Value& v : f.values) {
        val.Int(f.id).Text(v.attr).Int(v.pos);
        const Image::Data& d = v.data;
        // Five columns follow the position, in the order integer, real, text, blob, feature, and
        // at most one is filled. The ValueDouble of feature 13 becomes 13, "ValueDouble", 0, NULL,
        // 0.0125, NULL, NULL, NULL. A value that holds none of these kinds gives a row of five
        // NULLs.
        if (const int64_t* n = std::get_if<int64_t>(&d))
          val.Int(*n).Null().Null().Null().Null();
        else if (const double* r = std::get_if<double>(&d))
          val.Null().Real(*r).Null().Null().Null();
        else if (const std::string* t = std::get_if<std::string>(&d))
          val.Null().Null().Text(*t).Null().Null();
        else if (const Image::Octets* o = std::get_if<Image::Octets>(&d))
          val.Null().Null().Null().Blob(*o).Null();
        else if (const Image::FeatureRef* r = std::get_if<Image::FeatureRef>(&d))
          val.Null().Null().Null().Null().Int(r->id);
        else
          val.Null().Null().Null().Null().Null();
        val.Run();
      }
    }
    // A document without a preview has no row in the table, rather than a row with an empty blob.
    if (!iImage.preview.empty()) {
      VersionOneInsert prev(db, "INSERT INTO preview VALUES(?)");
      prev.Blob(iImage.preview).Run();
    }
  }
  ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

} // namespace kelvory::test
