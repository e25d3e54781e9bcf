// Files that are not whole documents of a known version: each gives its own clear error naming
// the check that found it, and neither the file nor its directory changes, nor the caller's
// image. Damage is made to documents of both versions the store reads.
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"
#include "SpecStoreVersionOne.h"

using namespace kelvory::test;

namespace {

// Opening a path that does not exist creates the database, which the rows that ignore the good
// document rely on to build foreign files from nothing. The result code is checked only after the
// message is freed and the handle closed, so failing SQL leaves no open connection behind. An
// ASSERT here ends just this helper, not the test that called it.
void Sql(const std::string& iPath, const std::string& iSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(iPath.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, iSql.c_str(), nullptr, nullptr, &message);
  // The message stays null when the SQL succeeds, and it must be copied before sqlite3_free
  // releases it.
  std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// One byte of the first packed chunk changed in place, through SQLite (so the database stays
// sound and only the content changes).
void ChangePackedByte(const std::string& iPath, size_t iOffset) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(iPath.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT data FROM features WHERE chunk = 1", -1, &s, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
  // The blob pointer belongs to the statement and dies with sqlite3_finalize, so the bytes are
  // copied out first.
  std::vector<unsigned char> data(p, p + sqlite3_column_bytes(s, 0));
  sqlite3_finalize(s);
  // The offset must lie inside the chunk: the row that changes byte 100 needs a chunk of at least
  // 101 bytes.
  ASSERT_LT(iOffset, data.size());
  // Flipping the lowest bit changes the byte whatever it held, for example 0x41 becomes 0x40,
  // while the length of the chunk stays the same.
  data[iOffset] ^= 0x01;
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE features SET data = ? WHERE chunk = 1", -1, &s, nullptr),
            SQLITE_OK);
  // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
  sqlite3_bind_blob(s, 1, data.data(), int(data.size()), SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// A good document of the current version (2) or of version 1, as bytes.
std::string GoodDocument(const TempDir& dir, int iVersion) {
  // The document is built in the test's own directory and deleted once its bytes are read, so the
  // caller can write a damaged copy under another name and find just that copy in the listing.
  std::string path = dir.File("good.catalog");
  if (iVersion == 1)
    WriteVersionOne(path, BaseImage());
  else
    EXPECT_TRUE(QAXSpecStore::Save(path, BaseImage()).IsOk());
  std::string bytes = ReadFile(path);
  // Without this removal good.catalog would stay beside the file under test.
  std::filesystem::remove(path);
  return bytes;
}

using Make = std::function<void(const std::string& path, const std::string& good)>;

// A good document changed with plain SQL.
Make Edited(std::string iSql) {
  // The SQL is captured by value because the returned function runs long after Edited has
  // returned. The good bytes are written first, so the statements alter a whole document of the
  // version the row asks for. SQLite rewrites its pages itself, which leaves a sound database
  // whose content is wrong.
  return [iSql](const std::string& path, const std::string& good) {
    WriteFile(path, good);
    Sql(path, iSql);
  };
}

// Writes fixed content and ignores the good document, so the version in such a row has no effect
// on the file. Inside this namespace the name hides kelvory::test::Bytes, which makes octets
// instead.
Make Bytes(std::string iBytes) {
  return [iBytes](const std::string& path, const std::string&) { WriteFile(path, iBytes); };
}

// A size of zero or more is the number of bytes kept from the start; a negative one is the number
// dropped from the end. The count dropped must not exceed the document's length, since the
// subtraction is unsigned.
Make CutAt(long iSize) {
  return [iSize](const std::string& path, const std::string& good) {
    // For a good document of 40960 bytes, CutAt(-4096) keeps 36864, and CutAt(100) keeps 100
    // whatever the length.
    size_t size = iSize >= 0 ? size_t(iSize) : good.size() - size_t(-iSize);
    WriteFile(path, good.substr(0, size));
  };
}

// Offsets count from the start of the packed data in chunk 1, not from the start of the file.
Make PackedByteChanged(size_t iOffset) {
  return [iOffset](const std::string& path, const std::string& good) {
    WriteFile(path, good);
    ChangePackedByte(path, iOffset);
  };
}

// The seed is fixed and the output of mt19937 is laid down by the C++ standard, so the same bytes
// come out on every run and a failure can be repeated.
std::string RandomBytes(size_t n) {
  std::mt19937 gen(42);
  std::string s(n, '\0');
  for (char& c : s)
    c = char(gen());
  // Each character keeps the low eight bits of one 32-bit draw.
  return s;
}

using C = QAXSpecStoreResult;

// One row of the table. The make function gets a path where nothing exists yet, together with the
// bytes of a good document, and leaves there whatever the store is to be given. The check comes
// last and has a default, so rows that expect another code, or accept whichever check fires, can
// leave it out.
struct BadFile {
  // This becomes part of the test's name, so it has to be unique in the table and made of
  // characters that GoogleTest accepts there, which rules out spaces and dashes.
  const char* name;
  int version; // of the good document that make starts from
  Make make;
  C::Code expected;
  C::Check check = C::NoCheck; // for Corrupted; NoCheck: whichever check finds it
};

// Rows fall into three groups: files damaged or foreign as a whole, version 2 documents whose
// packed form or tables were edited, and version 1 documents with edited rows. In the second group
// a changed value is mostly found by the checksum, in the third by the checks on single rows. A
// new row needs a code and, for Corrupted, the check if it is certain which one must fire.
const BadFile kBadFiles[] = {
    {"Missing", 2, [](const std::string&, const std::string&) {}, C::NotFound},
    {"Directory", 2,
     [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); },
     C::NotADocument},
    {"Fifo", 2, [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); },
     C::NotADocument},
    {"Empty", 2, Bytes(""), C::NotADocument},
    {"Text", 2, Bytes("catalog QAXCatalogModel\n"), C::NotADocument},
    {"RandomBytes", 2, Bytes(RandomBytes(16384)), C::NotADocument},
    {"HeaderOnlyBegun", 2, CutAt(10), C::Corrupted, C::Truncated},
    {"CutInsideHeader", 2, CutAt(99), C::Corrupted, C::Truncated},
    {"CutAfterHeader", 2, CutAt(100), C::Corrupted, C::Truncated},
    {"CutAtSecondPage", 2, CutAt(4096), C::Corrupted, C::Truncated},
    {"CutInsideThirdPage", 2, CutAt(8192 + 2048), C::Corrupted, C::Truncated},
    {"CutAtFourthPage", 2, CutAt(3 * 4096), C::Corrupted, C::Truncated},
    {"CutByOneByte", 2, CutAt(-1), C::Corrupted, C::Truncated},
    {"CutByOnePage", 2, CutAt(-4096), C::Corrupted, C::Truncated},
    {"VersionOneCutByOnePage", 1, CutAt(-4096), C::Corrupted, C::Truncated},
    {"ForeignDatabase", 2,
     [](const std::string& p, const std::string&) { Sql(p, "CREATE TABLE parts(id, name)"); },
     C::NotADocument},
    {"OtherApplication", 2,
     [](const std::string& p, const std::string&) {
       // The version is one the store reads, so just the application id tells this database from a
       // document.
       Sql(p, "PRAGMA application_id = 305419896; PRAGMA user_version = 2; CREATE TABLE t(x)");
     },
     C::NotADocument},
    {"NewerVersion", 2, Edited("PRAGMA user_version = 3"), C::TooNew},
    {"MuchNewerVersion", 2, Edited("PRAGMA user_version = 1000000"), C::TooNew},
    {"NoVersion", 2, Edited("PRAGMA user_version = 0"), C::Corrupted, C::Content},
    {"NoTables", 2,
     [](const std::string& p, const std::string&) {
       // The application id and version are those of a saved version 2 document, so identification
       // succeeds and the missing tables must be what stops the load.
       Sql(p, "PRAGMA application_id = 1263294041; PRAGMA user_version = 2; CREATE TABLE t(x)");
     },
     C::Corrupted, C::Tables},
    {"DamagedPage", 2,
     [](const std::string& p, const std::string& good) {
       // The good bytes arrive as a const reference, so the damage is done to a copy.
       std::string bytes = good;
       // Sixteen bytes at offset 8192 are overwritten, the start of the third page when pages are
       // 4096 bytes. The file keeps its length, so this is not a truncation, and the row names no
       // particular check.
       for (size_t i = 8192; i < 8192 + 16; ++i)
         bytes[i] = '\xFF';
       WriteFile(p, bytes);
     },
     C::Corrupted},

    // The packed form: any changed value is a checksum that does not match.
    {"MissingFeaturesTable", 2, Edited("DROP TABLE features"), C::Corrupted, C::Tables},
    {"FeaturesTableOfAnotherShape", 2,
     Edited("DROP TABLE features; CREATE TABLE features(id INTEGER PRIMARY KEY, name TEXT)"),
     C::Corrupted, C::Tables},
    {"PreviewAView", 2, Edited("DROP TABLE preview; CREATE VIEW preview AS SELECT x'01' AS image"),
     C::Corrupted, C::Tables},
    {"PackedByteChanged", 2, PackedByteChanged(7), C::Corrupted, C::Checksum},
    {"PackedByteChangedAtTheEnd", 2, PackedByteChanged(100), C::Corrupted, C::Checksum},
    {"ChunkRemoved", 2, Edited("DELETE FROM features WHERE chunk = 1"), C::Corrupted, C::Checksum},
    {"ChunkCountChanged", 2, Edited("UPDATE features SET count = count + 1"), C::Corrupted,
     C::Content},
    {"FeatureCountChanged", 2, Edited("UPDATE meta SET value = value + 1 WHERE key = 'features'"),
     C::Corrupted, C::Checksum},
    // Room is made for the stated count: one far beyond the file's bytes must not be believed.
    {"FeatureCountHuge", 2,
     Edited("UPDATE meta SET value = 4000000000000000000 WHERE key = 'features'"), C::Corrupted,
     C::Checksum},
    {"ChecksumChanged", 2, Edited("UPDATE meta SET value = value + 1 WHERE key = 'checksum'"),
     C::Corrupted, C::Checksum},
    {"MissingChecksum", 2, Edited("DELETE FROM meta WHERE key = 'checksum'"), C::Corrupted,
     C::Content},
    {"ContainerRenamed", 2, Edited("UPDATE containers SET name = 'x' WHERE id = 2"), C::Corrupted,
     C::Checksum},
    {"StartUpAttributeChanged", 2, Edited("UPDATE startup_attrs SET kind = 28 WHERE name = 'Name'"),
     C::Corrupted, C::Checksum},
    {"PropertyAdded", 2, Edited("INSERT INTO properties VALUES('p', 28, 1)"), C::Corrupted,
     C::Checksum},
    {"PreviewAdded", 2, Edited("INSERT INTO preview VALUES(x'01')"), C::Corrupted, C::Checksum},
    {"TwoPreviews", 2,
     Edited("INSERT INTO preview VALUES(x'01'); INSERT INTO preview VALUES(x'02')"), C::Corrupted,
     C::Content},

    // Version 1: every row checked for what it names and holds.
    {"MissingTable", 1, Edited("DROP TABLE feature_attrs"), C::Corrupted, C::Tables},
    {"ViewInPlaceOfTable", 1,
     Edited("DROP TABLE preview; CREATE VIEW preview AS SELECT x'01' AS image"), C::Corrupted,
     C::Tables},
    {"MissingMetaKey", 1, Edited("DELETE FROM meta WHERE key = 'uuid'"), C::Corrupted, C::Content},
    {"FeatureOfMissingContainer", 1, Edited("DELETE FROM containers WHERE id = 2"), C::Corrupted,
     C::Content},
    {"MissingReference", 1, Edited("UPDATE features SET reference_id = 999 WHERE id = 12"),
     C::Corrupted, C::MissingFeature},
    {"MissingFather", 1, Edited("UPDATE features SET father_id = 999 WHERE id = 11"), C::Corrupted,
     C::MissingFeature},
    {"MissingStartUp", 1, Edited("UPDATE features SET startup = 99 WHERE id = 10"), C::Corrupted,
     C::Content},
    {"ValueOfMissingFeature", 1,
     Edited("INSERT INTO vals(feature_id, attr, pos, int_v) VALUES(999, 'X', 0, 1)"), C::Corrupted,
     C::Content},
    {"ValuePointingNowhere", 1,
     Edited("UPDATE vals SET feature_v = 999 WHERE feature_v IS NOT NULL AND feature_id = 10"),
     C::Corrupted, C::MissingFeature},
    {"AddedAttributeOfMissingFeature", 1,
     Edited("INSERT INTO feature_attrs VALUES(999, 'X', 28, 0, 0, NULL, 0)"), C::Corrupted},
    {"AttributeOfMissingStartUp", 1,
     Edited("INSERT INTO startup_attrs VALUES(99, 'X', 28, 0, 0, NULL, 0)"), C::Corrupted},
    {"CatalogOfMissingContainer", 1,
     Edited("INSERT INTO container_catalogs VALUES(99, 0, 'A.feat')"), C::Corrupted},
    {"MissingSuperStartUp", 1, Edited("UPDATE startups SET super = 'Nowhere' WHERE id = 1"),
     C::Corrupted, C::Content},
    {"ReferenceCycle", 1, Edited("UPDATE features SET reference_id = 12 WHERE id = 11"),
     C::Corrupted, C::Content},
    {"FatherCycle", 1, Edited("UPDATE features SET father_id = 11 WHERE id = 10"), C::Corrupted,
     C::Content},
    {"TextWhereAnIntegerBelongs", 1,
     Edited("UPDATE features SET created = 'yesterday' WHERE id = 10"), C::Corrupted, C::Content},
    {"TruthValueOtherThanZeroOrOne", 1, Edited("UPDATE containers SET is_root = 2 WHERE id = 1"),
     C::Corrupted},
    {"ValueInTwoColumns", 1, Edited("UPDATE vals SET text_v = 'x' WHERE int_v IS NOT NULL"),
     C::Corrupted},
    {"EmptyListMarkerWithAValue", 1, Edited("UPDATE vals SET pos = -1 WHERE attr = 'Name'"),
     C::Corrupted},
    {"PositionBelowMinusOne", 1, Edited("UPDATE vals SET pos = -2 WHERE attr = 'Name'"),
     C::Corrupted},
    {"UnknownKind", 1, Edited("UPDATE startup_attrs SET kind = 99 WHERE name = 'Name'"),
     C::Corrupted},
    {"UnknownPropertyKind", 1, Edited("INSERT INTO properties VALUES('p', 99, 1)"), C::Corrupted},
    {"VersionOneTwoPreviews", 1,
     Edited("INSERT INTO preview VALUES(x'01'); INSERT INTO preview VALUES(x'02')"), C::Corrupted},
};

// The fixture holds no state; it only carries the row. The plain tests below use the same suite
// name without a clash, because GoogleTest registers the parameterised ones under
// Files/StoreBadFile.
class StoreBadFile : public ::testing::TestWithParam<BadFile> {};

// Builds a good document, lets the row turn it into a bad file, records the file, its directory
// and the caller's image, then loads and compares all three with what was recorded.
TEST_P(StoreBadFile, ClearErrorAndNothingChanges) {
  TempDir dir;
  std::string good = GoodDocument(dir, GetParam().version);
  std::string path = dir.File("bad.catalog");
  GetParam().make(path, good);
  // The state and the listing are taken after the damage and before the load, so a difference
  // later can come only from the load.
  FileState before = StateOf(path);
  std::set<std::string> listing = Listing(dir.Path());

  Image image = BaseImage();
  // The good document was saved from BaseImage too, so without a field that differs, an image
  // overwritten with the file's own content could still compare equal.
  image.documentType = "untouched";
  const Image original = image;
  QAXSpecStoreResult r = QAXSpecStore::Load(path, image);

  EXPECT_EQ(r.GetCode(), GetParam().expected) << r.Text();
  // Rows without a named check accept any; the comparison of CheckText below still requires that
  // one was reported for Corrupted.
  if (GetParam().check != C::NoCheck) {
    EXPECT_EQ(r.GetCheck(), GetParam().check) << r.Text();
  }
  // Both sides are truth values: a corrupted file must have a check text, and any other code must
  // have an empty one. For NotFound this compares false with false.
  EXPECT_EQ(r.GetCode() == C::Corrupted, *r.CheckText() != 0) << r.Text();
  EXPECT_EQ(r.Path(), path);
  EXPECT_FALSE(r.Reason().empty());
  EXPECT_EQ(image, original);
  EXPECT_TRUE(StateOf(path) == before);
  // The whole listing is compared so that a journal or temporary file left beside the document is
  // noticed.
  EXPECT_EQ(Listing(dir.Path()), listing);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The message key follows from the code alone, so the path and the reason are placeholders here.
TEST(StoreBadFile, MessageKeysOfTheDocumentServices) {
  EXPECT_STREQ(C(C::NotFound, "p", "r").MessageKey(), "DocumentNotFound");
  EXPECT_STREQ(C(C::NotADocument, "p", "r").MessageKey(), "NotADocument");
  EXPECT_STREQ(C(C::TooNew, "p", "r").MessageKey(), "DocumentFormatTooNew");
  EXPECT_STREQ(C(C::Corrupted, "p", "r").MessageKey(), "DocumentCorrupted");
  EXPECT_STREQ(C(C::SaveFailed, "p", "r").MessageKey(), "DocumentSaveFailed");
}

TEST(StoreBadFile, EachCheckHasItsText) {
  const std::pair<C::Check, const char*> rows[] = {
      {C::Truncated, "the file is truncated"},
      {C::IntegrityCheck, "the database integrity check failed"},
      {C::Tables, "a table is missing or foreign"},
      {C::MissingFeature, "a reference names a missing feature"},
      {C::Checksum, "the content checksum does not match"},
      {C::Content, "a stored value cannot be read"},
  };
  // The text joins message key, path, check text and reason with colons, so the first row gives
  // "DocumentCorrupted: p: the file is truncated: why".
  for (const auto& [check, text] : rows) {
    C r(C::Corrupted, "p", "why", check);
    EXPECT_STREQ(r.CheckText(), text);
    EXPECT_EQ(r.Text(), std::string("DocumentCorrupted: p: ") + text + ": why");
  }
  // A check passed along with a code other than Corrupted yields no text.
  EXPECT_STREQ(C(C::NotFound, "p", "r", C::Checksum).CheckText(), "");
}

// A missing directory on the way must be reported in the same way as a missing file.
TEST(StoreBadFile, FileInADirectoryThatDoesNotExist) {
  TempDir dir;
  Image image;
  EXPECT_EQ(QAXSpecStore::Load(dir.File("none/doc.catalog"), image).GetCode(), C::NotFound);
}

// ReadPreview has to refuse bad files with the same codes as Load and leave the caller's octets
// alone.
TEST(StoreBadFile, PreviewOfFilesThatAreNotDocuments) {
  TempDir dir;
  Image im = BaseImage();
  // The qualified name is needed because the unqualified one finds the Make helper above. The hex
  // escape ends before P, which is no hex digit, so it stands for one byte.
  im.preview = kelvory::test::Bytes("\x89PNG preview");
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("good.catalog"), im).IsOk());
  const std::string good = ReadFile(dir.File("good.catalog"));
  // The last row replaces the preview by a different blob in a database that is otherwise sound,
  // so it is refused for its content and not for its structure.
  struct Row {
    const char* name;
    Make make;
    C::Code expected;
  } rows[] = {
      {"missing", [](const std::string&, const std::string&) {}, C::NotFound},
      {"empty", Bytes(""), C::NotADocument},
      {"fifo", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); },
       C::NotADocument},
      {"cut", CutAt(100), C::Corrupted},
      {"newer", Edited("PRAGMA user_version = 3"), C::TooNew},
      {"foreign", [](const std::string& p, const std::string&) { Sql(p, "CREATE TABLE t(x)"); },
       C::NotADocument},
      {"changed", Edited("UPDATE preview SET image = x'89504E48'"), C::Corrupted},
  };
  for (const Row& row : rows) {
    std::string path = dir.File(std::string(row.name) + ".catalog");
    row.make(path, good);
    FileState before = StateOf(path);
    // The octets start out holding one byte, so a failed read that clears or partly fills them is
    // noticed.
    QAXSpecDocImage::Octets preview{7};
    QAXSpecStoreResult r = QAXSpecStore::ReadPreview(path, preview);
    EXPECT_EQ(r.GetCode(), row.expected) << row.name << ": " << r.Text();
    EXPECT_EQ(preview, QAXSpecDocImage::Octets{7}) << row.name;
    EXPECT_TRUE(StateOf(path) == before) << row.name;
  }
}

} // namespace
