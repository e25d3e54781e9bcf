// The file format, seen from outside the store: what a version-2 document holds, how small its
// packed features are, and documents of version 1 (written with plain SQL, or by the earlier
// store) load as the image they describe and save again as version 2.
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

// Rows of a query, each row as its columns' texts joined by '|' ("NULL" for null).
std::vector<std::string> Query(const std::string& iPath, const std::string& iSql) {
  // Checks in this helper are EXPECTs because ASSERT cannot be used in a function that returns a
  // value. After a failed query the result is empty, and the caller's comparison fails as well.
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Opened read-only, so looking at a document cannot change it or create one that is missing.
  EXPECT_EQ(sqlite3_open_v2(iPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, iSql.c_str(), -1, &s, nullptr), SQLITE_OK) << iSql;
  // The statement is null when the SQL could not be prepared, and stepping it must then be
  // skipped.
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
      if (c)
        row += '|';
      // SQLite turns numbers into text here, so an integer 5 is compared as "5". The pointer lasts
      // only until the next step, hence the copy into the row.
      const unsigned char* t = sqlite3_column_text(s, c);
      row += t ? reinterpret_cast<const char*>(t) : "NULL";
    }
    rows.push_back(row);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

// Reads the saved file with plain SQLite and pins down what other readers can rely on. A change to
// the tables, columns or meta keys fails here and calls for a decision on the format version.
TEST(StoreFormat, VersionTwoDocumentSeenFromOutside) {
  TempDir dir;
  std::string path = dir.File("doc.catalog");
  Image im = BaseImage();
  FindFeature(im, 12)->values.push_back({"ItIsAChapter", 0, int64_t(1)});
  ASSERT_TRUE(QAXSpecStore::Save(path, im).IsOk());

  EXPECT_EQ(Query(path, "PRAGMA application_id"), std::vector<std::string>{"1263294041"});
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::vector<std::string>{"2"});
  // In WAL mode, which SQLite records in the file itself, a reader could need extra files beside
  // the document; the rollback journal mode does not have that need.
  EXPECT_EQ(Query(path, "PRAGMA journal_mode"), std::vector<std::string>{"delete"});
  struct Table {
    const char* name;
    const char* columns;
  } tables[] = {
      {"meta", "key|value"},
      {"properties", "key|kind|value"},
      {"containers", "id|name|type|late_type|applicative|is_root|ord"},
      {"container_catalogs", "container_id|ord|catalog"},
      {"startups", "id|name|catalog|super"},
      {"startup_attrs", "startup|name|kind|element_kind|quality|default_v|ord"},
      {"features", "chunk|count|data"},
      {"preview", "image"},
  };
  for (const Table& t : tables) {
    std::string columns;
    for (const std::string& c :
         Query(path, std::string("SELECT name FROM pragma_table_info('") + t.name + "')"))
      columns += (columns.empty() ? "" : "|") + c;
    EXPECT_EQ(columns, t.columns) << t.name;
  }
  // Each listed table was matched above, so an equal count means that there are no others.
  EXPECT_EQ(Query(path, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'"),
            std::vector<std::string>{std::to_string(std::size(tables))});
  EXPECT_EQ(Query(path, "SELECT key FROM meta ORDER BY key"),
            (std::vector<std::string>{"checksum", "features", "preview_checksum", "saved", "type",
                                      "uuid"}));
  EXPECT_EQ(Query(path, "SELECT value FROM meta WHERE key = 'features'"),
            std::vector<std::string>{"5"});
  // All five features fit in a single chunk, numbered from 1, whose count agrees with the one in
  // meta.
  EXPECT_EQ(Query(path, "SELECT chunk, count, typeof(data) FROM features"),
            std::vector<std::string>{"1|5|blob"});
  EXPECT_EQ(Query(path, "SELECT name, catalog FROM startups ORDER BY id"),
            (std::vector<std::string>{"QAXCatalogChapter|QAXCatalogModel",
                                      "QAXCatalogDescription|QAXCatalogModel",
                                      "QAXCatalogValue|QAXCatalogModel"}));
}

TEST(StoreFormat, PackedFeaturesAreSmall) {
  // A catalog-like document: descriptions instantiated from default values, each with its value
  // features, as the catalog builds them.
  Image im = BaseImage();
  // Ids go up in threes to leave room for two value features: description 0 takes 100 and its
  // values 101 and 102, description 1 takes 103.
  for (int64_t d = 0; d < 1000; ++d) {
    const int64_t id = 100 + d * 3;
    Image::Feature desc =
        Feature(id, ("Screws." + std::to_string(d + 2)).c_str(), "QAXCatalogDescription");
    // Ids 10, 11 and 13 belong to features that BaseImage must already hold, or these links would
    // name nothing when the document is loaded.
    desc.referenceId = 11;
    desc.fatherId = 10;
    desc.fatherAttr = "Descriptions";
    // These point forward to features added just below, so a reader cannot resolve them until all
    // features are known.
    desc.values = {{"KeywordsValues", 1, Image::FeatureRef{id + 1}},
                   {"KeywordsValues", 2, Image::FeatureRef{id + 2}}};
    im.features.push_back(desc);
    for (int64_t k = 1; k <= 2; ++k) {
      Image::Feature kv =
          Feature(id + k, ("Size." + std::to_string(d + 2)).c_str(), "QAXCatalogValue");
      kv.referenceId = 13;
      kv.fatherId = id;
      kv.fatherAttr = "KeywordsValues";
      // The numbers run from 0 to 0.999 across the descriptions, and the two values of one
      // description share the same number.
      kv.values = {{"ValueDouble", 0, 0.001 * double(d)}};
      im.features.push_back(kv);
    }
  }
  TempDir dir;
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("doc.catalog"), im).IsOk());
  // Summed over the rows, because this many features may be spread over several chunks.
  const std::vector<std::string> packed =
      Query(dir.File("doc.catalog"), "SELECT sum(length(data)) FROM features");
  ASSERT_EQ(packed.size(), 1u);
  // BaseImage's 5 features and the 3000 added ones make 3005, so the packed data must stay below
  // 120200 bytes. The other tables and SQLite's own page overhead are not counted.
  EXPECT_LT(std::stoul(packed[0]) / im.features.size(), 40u) << packed[0];
  Image loaded;
  ASSERT_TRUE(QAXSpecStore::Load(dir.File("doc.catalog"), loaded).IsOk());
  // Loading gives the normalised form, so the built image has to be normalised before the two are
  // compared.
  EXPECT_EQ(loaded, Normalised(im));
}

TEST(StoreFormat, VersionOneFileOfTheEarlierStoreLoadsAndSavesAsVersionTwo) {
  // A catalog built by the store of format version 1 (from the fasteners description file).
  TempDir dir;
  // The test works on a copy, so the stored sample is never opened by the store.
  const std::string old = dir.File("fasteners.catalog");
  std::filesystem::copy_file(
      std::string(KELVORY_TEST_DATA_DIR) + "/store/fasteners-version1.catalog", old);
  EXPECT_EQ(Query(old, "PRAGMA user_version"), std::vector<std::string>{"1"});
  // Taken after the query above, so the later comparison covers the load alone.
  const FileState before = StateOf(old);
  Image loaded;
  QAXSpecStoreResult r = QAXSpecStore::Load(old, loaded);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  EXPECT_EQ(loaded.documentType, "catalog");
  EXPECT_GT(loaded.features.size(), 30u);
  // Looks for one known label among all values of all features, since the ids and attribute names
  // in the sample are not fixed here. The value must be held as text to match.
  bool label = false;
  for (const Image::Feature& f : loaded.features)
    for (const Image::Value& v : f.values)
      label = label || v.data == Image::Data(std::string("M6 x 20"));
  EXPECT_TRUE(label);
  EXPECT_TRUE(StateOf(old) == before);

  const std::string now = dir.File("now.catalog");
  ASSERT_TRUE(QAXSpecStore::Save(now, loaded).IsOk());
  EXPECT_EQ(Query(now, "PRAGMA user_version"), std::vector<std::string>{"2"});
  Image again;
  ASSERT_TRUE(QAXSpecStore::Load(now, again).IsOk());
  // Nothing may be lost on the way from version 1 to version 2, although the features are stored
  // quite differently.
  EXPECT_EQ(again, loaded);
  EXPECT_LT(std::filesystem::file_size(now), std::filesystem::file_size(old));
}

// A version 1 document in which each feature, attribute and value has its own row. Containers,
// catalogs and features are inserted out of order, so the ord columns and ids have to put them
// right. A value fills one typed column and leaves the others null; pos 0 is a single value, 1 and
// up a place in a list, and -1 with all columns null an empty list. As the expected image shows,
// kind 28 is an integer, 7 a real, and 25 with element kind 10 a list of octets.
const char* kHandWritten = R"sql(
PRAGMA application_id = 1263294041;
PRAGMA user_version = 1;
CREATE TABLE meta(key TEXT PRIMARY KEY, value) WITHOUT ROWID;
CREATE TABLE properties(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID;
CREATE TABLE containers(id INTEGER PRIMARY KEY, name TEXT, type TEXT, late_type TEXT,
  applicative INTEGER, is_root INTEGER, ord INTEGER);
CREATE TABLE container_catalogs(container_id INTEGER, ord INTEGER, catalog TEXT,
  PRIMARY KEY(container_id, ord)) WITHOUT ROWID;
CREATE TABLE startups(id INTEGER PRIMARY KEY, name TEXT, catalog TEXT, super TEXT);
CREATE TABLE startup_attrs(startup INTEGER, name TEXT, kind INTEGER, element_kind INTEGER,
  quality INTEGER, default_v, ord INTEGER, PRIMARY KEY(startup, name)) WITHOUT ROWID;
CREATE TABLE features(id INTEGER PRIMARY KEY, container_id INTEGER, name TEXT, startup INTEGER,
  late_type TEXT, reference_id INTEGER, father_id INTEGER, father_attr TEXT, alias TEXT,
  created INTEGER, modified INTEGER, instance_counter INTEGER, ord INTEGER);
CREATE TABLE feature_attrs(feature_id INTEGER, name TEXT, kind INTEGER, element_kind INTEGER,
  quality INTEGER, default_v, ord INTEGER, PRIMARY KEY(feature_id, name)) WITHOUT ROWID;
CREATE TABLE vals(feature_id INTEGER, attr TEXT, pos INTEGER, int_v INTEGER, real_v, text_v TEXT,
  blob_v BLOB, feature_v INTEGER, PRIMARY KEY(feature_id, attr, pos)) WITHOUT ROWID;
CREATE TABLE preview(image BLOB NOT NULL);
INSERT INTO meta VALUES('type', 'catalog'), ('uuid', 'u-1'), ('saved', 1700000000);
INSERT INTO properties VALUES('Document.LastSaveTimeDueToAnApplicationModification', 28, 1700000001);
INSERT INTO containers VALUES(4, 'catalogContainer', 'QAXFeatCont', 'catalogContainer', 1, 0, 1),
  (3, 'catalogRoot', 'QAXFeatCont', 'QAXFeatCont', 0, 1, 0);
INSERT INTO container_catalogs VALUES(4, 1, 'QAXCatalogModel.feat'), (4, 0, 'Literals.feat');
INSERT INTO startups VALUES(5, 'QAXCatalogDescription', 'QAXCatalogModel', '');
INSERT INTO startup_attrs VALUES(5, 'Version', 28, 0, 0, 7, 1), (5, 'ImgData', 25, 10, 0, NULL, 0);
INSERT INTO features VALUES(21, 4, 'Bolts.1', 5, 'QAXCatalogDescription', 20, NULL, '', '',
  100, 200, 0, 1);
INSERT INTO features VALUES(20, 4, 'Bolts', 5, 'QAXCatalogDescription', NULL, NULL, '', 'B',
  100, 150, 1, 0);
INSERT INTO feature_attrs VALUES(20, 'Size', 7, 0, 0, 2.5, 0);
INSERT INTO vals VALUES(20, 'Size', 0, NULL, 0.5, NULL, NULL, NULL),
  (20, 'ImgData', 1, NULL, NULL, NULL, x'00FF00', NULL),
  (21, 'ImgData', -1, NULL, NULL, NULL, NULL, NULL),
  (21, 'Link', 0, NULL, NULL, NULL, x'514C4E31', NULL),
  (21, 'Owner', 0, NULL, NULL, NULL, NULL, 20),
  (21, 'Version', 0, 5, NULL, NULL, NULL, NULL);
INSERT INTO preview VALUES(x'89504E47');
)sql";

TEST(StoreFormat, HandWrittenVersionOneDocumentLoads) {
  TempDir dir;
  std::string path = dir.File("hand.catalog");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // No message pointer is passed, so the error text is taken from the connection, which is still
  // open at this point.
  ASSERT_EQ(sqlite3_exec(db, kHandWritten, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  // The connection is closed before the load, so the store finds a finished file that no one else
  // holds.
  sqlite3_close(db);

  Image expected;
  expected.documentType = "catalog";
  expected.documentUuid = "u-1";
  expected.lastSaveTime = 1700000000;
  expected.properties = {
      {"Document.LastSaveTimeDueToAnApplicationModification", int64_t(1700000001)}};
  // Container 3 comes first because its ord is 0, though it was inserted second. The catalogs
  // likewise follow ord, so Literals.feat comes before QAXCatalogModel.feat.
  expected.containers = {{3, "catalogRoot", "QAXFeatCont", "QAXFeatCont", false, true, {}},
                         {4,
                          "catalogContainer",
                          "QAXFeatCont",
                          "catalogContainer",
                          true,
                          false,
                          {"Literals.feat", "QAXCatalogModel.feat"}}};
  QAXSpecStartUpDef su{"QAXCatalogDescription", "QAXCatalogModel", "", {}};
  // ImgData has ord 0 and Version ord 1, which makes index 1 below the attribute with the default
  // of 7.
  su.attrs = {Attr("ImgData", QAXSpecKindList, QAXSpecKindOctet),
              Attr("Version", QAXSpecKindInteger)};
  su.attrs[1].defaultValue = int64_t(7);
  expected.startUps = {su};
  Image::Feature bolts = Feature(20, "Bolts", "QAXCatalogDescription", 4);
  bolts.alias = "B";
  bolts.created = 100;
  bolts.modified = 150;
  bolts.instanceCounter = 1;
  // Size is not in the start-up; it comes from feature_attrs and belongs to this one feature, with
  // its own default of 2.5 beside the stored value 0.5.
  bolts.addedAttrs = {Attr("Size", QAXSpecKindReal)};
  bolts.addedAttrs[0].defaultValue = 2.5;
  // The explicit length of 3 is needed because the bytes begin and end with zero. ImgData comes
  // before Size although its row was inserted after it.
  bolts.values = {{"ImgData", 1, Bytes(std::string("\0\xFF\0", 3))}, {"Size", 0, 0.5}};
  Image::Feature first = Feature(21, "Bolts.1", "QAXCatalogDescription", 4);
  first.referenceId = 20;
  first.created = 100;
  first.modified = 200;
  // Position -1 loads as an entry without data, which keeps an empty list distinct from an
  // attribute that has no value.
  first.values = {{"ImgData", -1, std::monostate{}},
                  {"Link", 0, Bytes("QLN1")},
                  {"Owner", 0, Image::FeatureRef{20}},
                  {"Version", 0, int64_t(5)}};
  expected.features = {bolts, first};
  expected.preview = Bytes("\x89PNG");

  Image loaded;
  QAXSpecStoreResult r = QAXSpecStore::Load(path, loaded);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  EXPECT_EQ(loaded, expected);
}

// Takes away write permission from both the file and its directory, so a load or preview read that
// needs a journal or any other new file there would fail.
TEST(StoreFormat, LoadWritesNothingEvenBesideTheFile) {
  TempDir dir;
  std::string sub = dir.File("ro");
  std::filesystem::create_directory(sub);
  std::string path = sub + "/doc.catalog";
  ASSERT_TRUE(QAXSpecStore::Save(path, BaseImage()).IsOk());
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(sub.c_str(), 0555), 0);
  // Taken after the permissions change, so that change is not mistaken for something the load did.
  FileState before = StateOf(path);
  Image loaded;
  QAXSpecStoreResult r = QAXSpecStore::Load(path, loaded);
  QAXSpecDocImage::Octets preview;
  QAXSpecStoreResult p = QAXSpecStore::ReadPreview(path, preview);
  ::chmod(sub.c_str(), 0755);
  // The results are checked only once the directory is writable again, so that a failure does not
  // leave behind a directory that cannot be emptied.
  EXPECT_TRUE(r.IsOk()) << r.Text();
  EXPECT_TRUE(p.IsOk()) << p.Text();
  EXPECT_TRUE(StateOf(path) == before);
  // This also catches a leftover file when the test runs as a user whom the permission bits do not
  // stop.
  EXPECT_EQ(Listing(sub), std::set<std::string>{"doc.catalog"});
}

} // namespace
