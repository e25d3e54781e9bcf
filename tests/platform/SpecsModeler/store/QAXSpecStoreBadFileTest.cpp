// Files that are not whole documents of a known version: each gives its own clear error, and
// neither the file nor its directory changes, nor the caller's image.
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

void Sql(const std::string& iPath, const std::string& iSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(iPath.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, iSql.c_str(), nullptr, nullptr, &message);
  std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

std::string GoodDocument(const TempDir& dir) {
  std::string path = dir.File("good.catalog");
  EXPECT_TRUE(QAXSpecStore::Save(path, BaseImage()).IsOk());
  std::string bytes = ReadFile(path);
  std::filesystem::remove(path);
  return bytes;
}

// A good document changed with plain SQL.
std::function<void(const std::string&, const std::string&)> Edited(std::string iSql) {
  return [iSql](const std::string& path, const std::string& good) {
    WriteFile(path, good);
    Sql(path, iSql);
  };
}

std::function<void(const std::string&, const std::string&)> Bytes(std::string iBytes) {
  return [iBytes](const std::string& path, const std::string&) { WriteFile(path, iBytes); };
}

std::function<void(const std::string&, const std::string&)> CutAt(long iSize) {
  return [iSize](const std::string& path, const std::string& good) {
    size_t size = iSize >= 0 ? size_t(iSize) : good.size() - size_t(-iSize);
    WriteFile(path, good.substr(0, size));
  };
}

std::string RandomBytes(size_t n) {
  std::mt19937 gen(42);
  std::string s(n, '\0');
  for (char& c : s)
    c = char(gen());
  return s;
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& path, const std::string& good)> make;
  QAXSpecStoreResult::Code expected;
};

using C = QAXSpecStoreResult;

const BadFile kBadFiles[] = {
    {"Missing", [](const std::string&, const std::string&) {}, C::NotFound},
    {"Directory",
     [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); },
     C::NotADocument},
    {"Empty", Bytes(""), C::NotADocument},
    {"Text", Bytes("catalog QAXCatalogModel\n"), C::NotADocument},
    {"RandomBytes", Bytes(RandomBytes(16384)), C::NotADocument},
    {"HeaderOnlyBegun", CutAt(10), C::Corrupted},
    {"CutInsideHeader", CutAt(99), C::Corrupted},
    {"CutAfterHeader", CutAt(100), C::Corrupted},
    {"CutAtFirstPage", CutAt(8192), C::Corrupted},
    {"CutInsideSecondPage", CutAt(8192 + 4096), C::Corrupted},
    {"CutAtThirdPage", CutAt(3 * 8192), C::Corrupted},
    {"CutByOneByte", CutAt(-1), C::Corrupted},
    {"CutByOnePage", CutAt(-8192), C::Corrupted},
    {"ForeignDatabase",
     [](const std::string& p, const std::string&) { Sql(p, "CREATE TABLE parts(id, name)"); },
     C::NotADocument},
    {"OtherApplication",
     [](const std::string& p, const std::string&) {
       Sql(p, "PRAGMA application_id = 305419896; PRAGMA user_version = 1; CREATE TABLE t(x)");
     },
     C::NotADocument},
    {"NewerVersion", Edited("PRAGMA user_version = 2"), C::TooNew},
    {"MuchNewerVersion", Edited("PRAGMA user_version = 1000000"), C::TooNew},
    {"NoVersion", Edited("PRAGMA user_version = 0"), C::Corrupted},
    {"NoTables",
     [](const std::string& p, const std::string&) {
       Sql(p, "PRAGMA application_id = 1263294041; PRAGMA user_version = 1; CREATE TABLE t(x)");
     },
     C::Corrupted},
    {"MissingTable", Edited("DROP TABLE feature_attrs"), C::Corrupted},
    {"ViewInPlaceOfTable",
     Edited("DROP TABLE preview; CREATE VIEW preview AS SELECT x'01' AS image"), C::Corrupted},
    {"MissingMetaKey", Edited("DELETE FROM meta WHERE key = 'uuid'"), C::Corrupted},
    {"FeatureOfMissingContainer", Edited("DELETE FROM containers WHERE id = 2"), C::Corrupted},
    {"MissingReference", Edited("UPDATE features SET reference_id = 999 WHERE id = 12"),
     C::Corrupted},
    {"MissingFather", Edited("UPDATE features SET father_id = 999 WHERE id = 11"), C::Corrupted},
    {"MissingStartUp", Edited("UPDATE features SET startup = 99 WHERE id = 10"), C::Corrupted},
    {"ValueOfMissingFeature",
     Edited("INSERT INTO vals(feature_id, attr, pos, int_v) VALUES(999, 'X', 0, 1)"), C::Corrupted},
    {"ValuePointingNowhere",
     Edited("UPDATE vals SET feature_v = 999 WHERE feature_v IS NOT NULL AND feature_id = 10"),
     C::Corrupted},
    {"AddedAttributeOfMissingFeature",
     Edited("INSERT INTO feature_attrs VALUES(999, 'X', 28, 0, 0, NULL, 0)"), C::Corrupted},
    {"AttributeOfMissingStartUp",
     Edited("INSERT INTO startup_attrs VALUES(99, 'X', 28, 0, 0, NULL, 0)"), C::Corrupted},
    {"CatalogOfMissingContainer", Edited("INSERT INTO container_catalogs VALUES(99, 0, 'A.feat')"),
     C::Corrupted},
    {"MissingSuperStartUp", Edited("UPDATE startups SET super = 'Nowhere' WHERE id = 1"),
     C::Corrupted},
    {"ReferenceCycle", Edited("UPDATE features SET reference_id = 12 WHERE id = 11"), C::Corrupted},
    {"FatherCycle", Edited("UPDATE features SET father_id = 11 WHERE id = 10"), C::Corrupted},
    {"TextWhereAnIntegerBelongs", Edited("UPDATE features SET created = 'yesterday' WHERE id = 10"),
     C::Corrupted},
    {"TruthValueOtherThanZeroOrOne", Edited("UPDATE containers SET is_root = 2 WHERE id = 1"),
     C::Corrupted},
    {"ValueInTwoColumns", Edited("UPDATE vals SET text_v = 'x' WHERE int_v IS NOT NULL"),
     C::Corrupted},
    {"EmptyListMarkerWithAValue", Edited("UPDATE vals SET pos = -1 WHERE attr = 'Name'"),
     C::Corrupted},
    {"PositionBelowMinusOne", Edited("UPDATE vals SET pos = -2 WHERE attr = 'Name'"), C::Corrupted},
    {"UnknownKind", Edited("UPDATE startup_attrs SET kind = 99 WHERE name = 'Name'"), C::Corrupted},
    {"UnknownPropertyKind", Edited("INSERT INTO properties VALUES('p', 99, 1)"), C::Corrupted},
    {"TwoPreviews", Edited("INSERT INTO preview VALUES(x'01'); INSERT INTO preview VALUES(x'02')"),
     C::Corrupted},
    {"DamagedPage",
     [](const std::string& p, const std::string& good) {
       std::string bytes = good;
       for (size_t i = 8192; i < 8192 + 16; ++i)
         bytes[i] = '\xFF';
       WriteFile(p, bytes);
     },
     C::Corrupted},
};

class StoreBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(StoreBadFile, ClearErrorAndNothingChanges) {
  TempDir dir;
  std::string good = GoodDocument(dir);
  std::string path = dir.File("bad.catalog");
  GetParam().make(path, good);
  FileState before = StateOf(path);
  std::set<std::string> listing = Listing(dir.Path());

  Image image = BaseImage();
  image.documentType = "untouched";
  const Image original = image;
  QAXSpecStoreResult r = QAXSpecStore::Load(path, image);

  EXPECT_EQ(r.GetCode(), GetParam().expected) << r.Text();
  EXPECT_EQ(r.Path(), path);
  EXPECT_FALSE(r.Reason().empty());
  EXPECT_EQ(image, original);
  EXPECT_TRUE(StateOf(path) == before);
  EXPECT_EQ(Listing(dir.Path()), listing);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreBadFile, MessageKeysOfTheDocumentServices) {
  EXPECT_STREQ(C(C::NotFound, "p", "r").MessageKey(), "DocumentNotFound");
  EXPECT_STREQ(C(C::NotADocument, "p", "r").MessageKey(), "NotADocument");
  EXPECT_STREQ(C(C::TooNew, "p", "r").MessageKey(), "DocumentFormatTooNew");
  EXPECT_STREQ(C(C::Corrupted, "p", "r").MessageKey(), "DocumentCorrupted");
  EXPECT_STREQ(C(C::SaveFailed, "p", "r").MessageKey(), "DocumentSaveFailed");
}

TEST(StoreBadFile, FileInADirectoryThatDoesNotExist) {
  TempDir dir;
  Image image;
  EXPECT_EQ(QAXSpecStore::Load(dir.File("none/doc.catalog"), image).GetCode(), C::NotFound);
}

TEST(StoreBadFile, PreviewOfFilesThatAreNotDocuments) {
  TempDir dir;
  std::string good = GoodDocument(dir);
  struct Row {
    const char* name;
    std::function<void(const std::string&, const std::string&)> make;
    C::Code expected;
  } rows[] = {
      {"missing", [](const std::string&, const std::string&) {}, C::NotFound},
      {"empty", Bytes(""), C::NotADocument},
      {"cut", CutAt(100), C::Corrupted},
      {"newer", Edited("PRAGMA user_version = 2"), C::TooNew},
      {"foreign", [](const std::string& p, const std::string&) { Sql(p, "CREATE TABLE t(x)"); },
       C::NotADocument},
  };
  for (const Row& row : rows) {
    std::string path = dir.File(std::string(row.name) + ".catalog");
    row.make(path, good);
    FileState before = StateOf(path);
    QAXSpecDocImage::Octets preview{7};
    QAXSpecStoreResult r = QAXSpecStore::ReadPreview(path, preview);
    EXPECT_EQ(r.GetCode(), row.expected) << row.name << ": " << r.Text();
    EXPECT_EQ(preview, QAXSpecDocImage::Octets{7}) << row.name;
    EXPECT_TRUE(StateOf(path) == before) << row.name;
  }
}

} // namespace
