// The feature catalog reader on the shipped catalogs and on malformed texts.
#include <cstdlib>
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXFeatCatalogFile.h"

using namespace kelvory::test;

namespace {

// The environment variable wins when it is set, even to an empty value. Otherwise the directory is
// found from the test data directory: two levels up, then into "resources".
std::string ResourceDir() {
  const char* dir = std::getenv("QAXResourcePath");
  if (dir)
    return dir;
  return (std::filesystem::path(KELVORY_TEST_DATA_DIR).parent_path().parent_path() / "resources")
      .string();
}

// Uses EXPECT throughout, because the ASSERT macros return without a value and do not compile in a
// function that returns one. After a failure it still hands back the catalog as it stands, so
// callers assert the number of start-ups before going on.
QAXFeatCatalogData ReadShipped(const char* iName) {
  QAXFeatCatalogData catalog;
  std::string path = QAXFeatCatalogFile::Locate(iName, {ResourceDir()});
  EXPECT_FALSE(path.empty()) << iName << " not found under QAXResourcePath";
  QAXFeatCatalogError error;
  EXPECT_TRUE(QAXFeatCatalogFile::Read(path, catalog, error)) << error.Text();
  return catalog;
}

// One expected attribute. The element kind is N for whatever is not a list, and the quality is
// filled in even for plain values.
struct Declared {
  const char* startUp;
  const char* attr;
  int kind;
  int element;
  int quality;
};

// Short names keep each row of the tables below on one line.
constexpr int R = QAXSpecQualityReference, P = QAXSpecQualityComponent, N = QAXSpecKindNone;
constexpr int Str = QAXSpecKindString, Int = QAXSpecKindInteger, Bool = QAXSpecKindBoolean,
              Real = QAXSpecKindReal, Feat = QAXSpecKindFeature, List = QAXSpecKindList,
              Link = QAXSpecKindLink, Oct = QAXSpecKindOctet;

// Compares a catalog with a table in both directions: each row must be found with its kind,
// element kind and quality, and the totals must then agree. An ASSERT that fails here leaves only
// this function, not the test that called it.
void ExpectDeclared(const QAXFeatCatalogData& iCatalog, const std::vector<Declared>& iTable) {
  size_t perStartUp = 0;
  for (const Declared& d : iTable) {
    const QAXSpecStartUpDef* s = iCatalog.FindStartUp(d.startUp);
    ASSERT_NE(s, nullptr) << d.startUp;
    // Each start-up carries the name of the catalog it was read from.
    EXPECT_EQ(s->catalog, iCatalog.name);
    const QAXSpecAttrDef* a = s->FindAttr(d.attr);
    ASSERT_NE(a, nullptr) << d.startUp << "." << d.attr;
    EXPECT_EQ(a->kind, d.kind) << d.startUp << "." << d.attr;
    EXPECT_EQ(a->elementKind, d.element) << d.startUp << "." << d.attr;
    EXPECT_EQ(a->quality, d.quality) << d.startUp << "." << d.attr;
    // Index 0 is the state without a default, so a default added to a shipped catalog fails here.
    EXPECT_EQ(a->defaultValue.index(), 0u) << d.startUp << "." << d.attr << " has a default";
    ++perStartUp;
  }
  // Every row has been found by now, so a larger total means the catalog declares an attribute
  // that has no row. The tables must not repeat a row, or the repeated one would be counted twice.
  size_t declared = 0;
  for (const QAXSpecStartUpDef& s : iCatalog.startUps)
    declared += s.attrs.size();
  EXPECT_EQ(declared, perStartUp) << "attributes beyond the table";
}

TEST(FeatCatalogFile, CatalogModelDeclaresEveryAttributeOfTheModel) {
  QAXFeatCatalogData catalog = ReadShipped("QAXCatalogModel.feat");
  EXPECT_EQ(catalog.name, "QAXCatalogModel");
  // Needed beside the table: a start-up without attributes adds nothing to the totals and would
  // pass unnoticed there.
  ASSERT_EQ(catalog.startUps.size(), 4u);
  const char* c = "QAXCatalogChapter";
  const char* d = "QAXCatalogDescription";
  const char* v = "QAXCatalogValue";
  const char* q = "QAXCatalogPersistentQuery";
  // Attributes are looked up within their start-up, so "Name" may stand under three of them. When
  // an attribute is added to the shipped catalog, its row must be added here as well.
  ExpectDeclared(catalog, {
                              {c, "Name", Str, N, P},
                              {c, "kindIsEndChapter", Int, N, P},
                              {c, "DefaultValues", Feat, N, P},
                              {c, "Keywords", List, Feat, P},
                              {c, "Descriptions", List, Feat, P},
                              {c, "numberOfDescriptions", Int, N, P},
                              {c, "PersistentQueryRUV7", List, Feat, P},
                              {c, "IconName", Str, N, P},
                              {c, "DictionaryType", Str, N, P},
                              {c, "ListDefaultValues", List, Feat, P},
                              {c, "LinkSupportDocument", Link, N, P},
                              {c, "PreviewSupportDocuments", List, Oct, P},
                              {c, "Components", List, Feat, R},
                              {d, "Name", Str, N, P},
                              {d, "ComponentKind", Int, N, P},
                              {d, "ItIsAChapter", Bool, N, P},
                              {d, "ExternalObject", Link, N, P},
                              {d, "ObjectFilter", Str, N, P},
                              {d, "Preview", Link, N, P},
                              {d, "ImgData", List, Oct, P},
                              {d, "Version", Int, N, P},
                              {d, "KeywordsValues", List, Feat, P},
                              {d, "ResolutionMode", Int, N, P},
                              {d, "SyncResolvedOnlyOnDT", Bool, N, P},
                              {d, "linkWithDT", Link, N, P},
                              {d, "LocalStamp", List, Int, P},
                              {v, "KeywordRef", Feat, N, R},
                              {v, "ValueString", Str, N, P},
                              {v, "ValueInteger", Int, N, P},
                              {v, "ValueDouble", Real, N, P},
                              {q, "Name", Str, N, P},
                              {q, "FepQuery", Feat, N, P},
                              {q, "ExternalObject", Link, N, P},
                              {q, "LocalStamp", List, Int, P},
                              {q, "DefaultValues", Feat, N, P},
                          });
}

TEST(FeatCatalogFile, LiteralsDeclareTheKnowledgeFeatures) {
  QAXFeatCatalogData catalog = ReadShipped("Literals.feat");
  EXPECT_EQ(catalog.name, "Literals");
  // Guards against a fifth start-up with no attributes, and stops before the table when the
  // catalog could not be read.
  ASSERT_EQ(catalog.startUps.size(), 4u);
  const char* l = "Literal";
  const char* f = "QAXFormula";
  const char* u = "QAXFunction";
  const char* t = "QAXDesignTable";
  // Only Output, Inputs and AssocParameters are references; the other rows have the component
  // quality, plain values included.
  ExpectDeclared(catalog, {
                              {l, "TypeName", Str, N, P},
                              {l, "IntValue", Int, N, P},
                              {l, "RealValue", Real, N, P},
                              {l, "StrValue", Str, N, P},
                              {l, "BoolValue", Bool, N, P},
                              {l, "Hidden", Bool, N, P},
                              {l, "UserFlag", Bool, N, P},
                              {l, "OwnName", Str, N, P},
                              {l, "DisplayUnit", Str, N, P},
                              {l, "AuthorisedTexts", List, Str, P},
                              {l, "AuthorisedReals", List, Real, P},
                              {f, "Body", Str, N, P},
                              {f, "Comment1", Str, N, P},
                              {f, "Comment2", Str, N, P},
                              {f, "Output", Feat, N, R},
                              {f, "Inputs", List, Feat, R},
                              {f, "Active", Bool, N, P},
                              {u, "Body", Str, N, P},
                              {u, "Signature", Str, N, P},
                              {u, "Comment", Str, N, P},
                              {t, "SourcePath", Str, N, P},
                              {t, "SheetCode", Int, N, P},
                              {t, "Configuration", Int, N, P},
                              {t, "AssocColumns", List, Int, P},
                              {t, "AssocParameters", List, Feat, R},
                          });
}

TEST(FeatCatalogFile, ReadsCommentsSuperStartUpsQualitiesAndDefaults) {
  const char* text = "\xEF\xBB\xBF# a reduced model\r\n"
                     "catalog Reduced\r\n"
                     "\n"
                     "startup Base\n"
                     "  # counted\n"
                     "  Count integer = -12\n"
                     "  Ratio\treal = 2.5e-3\n"
                     "  On boolean = true\n"
                     "  Off boolean = false\n"
                     "  Label string = \"say \\\"hi\\\" \\\\ = # ok\"\n"
                     "  Owner feature\n"
                     "end\n"
                     "startup Derived : Base\n"
                     "  Parts list feature reference\n"
                     "  Kids list feature component\n"
                     "  Blobs list octet\n"
                     "  Where link\n"
                     "  Empty string = \"\"\n"
                     "end\n";
  QAXFeatCatalogData catalog;
  QAXFeatCatalogError error;
  ASSERT_TRUE(QAXFeatCatalogFile::Parse(text, "", catalog, error)) << error.Text();
  ASSERT_EQ(catalog.startUps.size(), 2u);
  const QAXSpecStartUpDef& base = catalog.startUps[0];
  const QAXSpecStartUpDef& derived = catalog.startUps[1];
  EXPECT_EQ(base.superName, "");
  EXPECT_EQ(derived.superName, "Base");
  EXPECT_EQ(derived.catalog, "Reduced");
  // Six attributes, so the comment line and the blank line were not taken for declarations.
  ASSERT_EQ(base.attrs.size(), 6u);
  EXPECT_EQ(base.attrs[0].defaultValue, QAXSpecAttrDef::Default(int64_t(-12)));
  EXPECT_EQ(base.attrs[1].defaultValue, QAXSpecAttrDef::Default(2.5e-3));
  // A boolean default is stored as the integer 1 or 0, so only the attribute's kind tells it from
  // an integer default.
  EXPECT_EQ(base.attrs[2].defaultValue, QAXSpecAttrDef::Default(int64_t(1)));
  EXPECT_EQ(base.attrs[3].defaultValue, QAXSpecAttrDef::Default(int64_t(0)));
  EXPECT_EQ(base.attrs[4].defaultValue,
            QAXSpecAttrDef::Default(std::string("say \"hi\" \\ = # ok")));
  // Owner names no quality and gets the component one.
  EXPECT_EQ(base.attrs[5].quality, QAXSpecQualityComponent);
  // Only the five attributes declared in Derived are listed. Those of Base are not copied in, and
  // are reached through superName.
  ASSERT_EQ(derived.attrs.size(), 5u);
  EXPECT_EQ(derived.attrs[0].quality, QAXSpecQualityReference);
  EXPECT_EQ(derived.attrs[1].quality, QAXSpecQualityComponent);
  EXPECT_EQ(derived.attrs[2].elementKind, QAXSpecKindOctet);
  // Quotes with nothing between them still give a text default.
  EXPECT_EQ(derived.attrs[4].defaultValue, QAXSpecAttrDef::Default(std::string()));
}

// One bad text with the error it must cause. Line numbers count from 1, and 0 means the error
// belongs to the text as a whole, as when no catalog line was found.
struct Malformed {
  const char* name;
  const char* text;
  int line;
  const char* reason; // a part of the reason
};

// The line is where the fault shows: a duplicate is reported at its second declaration, a missing
// "end" at the line that opened the start-up. 2147483648 is one above the largest 32-bit signed
// integer. In UnknownEscape the reader sees a backslash and an n, not a line break. In
// ControlCharacter the hex escape ends at the t; a following digit or a letter from a to f would
// become part of it, so take care when changing that word.
const Malformed kMalformed[] = {
    {"Empty", "", 0, "no \"catalog\" line"},
    {"OnlyComments", "# nothing\n\n", 0, "no \"catalog\" line"},
    {"NoCatalogLine", "startup A\nend\n", 1, "must begin with a \"catalog\" line"},
    {"SecondCatalogLine", "catalog A\ncatalog B\n", 2, "a second \"catalog\" line"},
    {"CatalogWithoutName", "catalog\n", 1, "one name"},
    {"BadCatalogName", "catalog 9lives\n", 1, "bad catalog name"},
    {"UnknownKind", "catalog C\nstartup A\n  x float\nend\n", 3, "unknown kind \"float\""},
    {"UnknownElementKind", "catalog C\nstartup A\n  x list float\nend\n", 3,
     "unknown element kind \"float\""},
    {"ListWithoutElementKind", "catalog C\nstartup A\n  x list\nend\n", 3, "needs an element kind"},
    {"ListOfLists", "catalog C\nstartup A\n  x list list integer\nend\n", 3, "cannot hold lists"},
    {"OctetOutsideAList", "catalog C\nstartup A\n  x octet\nend\n", 3, "only the element kind"},
    {"AttributeWithoutKind", "catalog C\nstartup A\n  x\nend\n", 3, "a name and a kind"},
    {"BadAttributeName", "catalog C\nstartup A\n  x-y integer\nend\n", 3, "bad attribute name"},
    {"QualityOnAValue", "catalog C\nstartup A\n  x integer reference\nend\n", 3,
     "only a feature or a list of features"},
    {"QualityOnAnOctetList", "catalog C\nstartup A\n  x list octet component\nend\n", 3,
     "only a feature or a list of features"},
    {"TrailingWord", "catalog C\nstartup A\n  x feature reference twice\nend\n", 3,
     "unexpected \"twice\""},
    {"DuplicateAttribute", "catalog C\nstartup A\n  x integer\n  x real\nend\n", 4,
     "attribute \"x\" already declared"},
    {"AttributeOfTheSuperStartUp",
     "catalog C\nstartup A\n  x integer\nend\nstartup B : A\n  x integer\nend\n", 6,
     "by super start-up \"A\""},
    {"DuplicateStartUp", "catalog C\nstartup A\nend\nstartup A\nend\n", 4,
     "start-up \"A\" declared twice"},
    {"UnknownSuperStartUp", "catalog C\nstartup B : A\nend\n", 2, "unknown super start-up \"A\""},
    {"SuperStartUpDeclaredLater", "catalog C\nstartup B : A\nend\nstartup A\nend\n", 2,
     "unknown super start-up \"A\""},
    {"BadStartUpLine", "catalog C\nstartup B A\nend\n", 2, "startup <name> [: <super start-up>]"},
    {"MissingEnd", "catalog C\nstartup A\n  x integer\n", 2, "start-up \"A\" has no \"end\""},
    {"StartUpInsideStartUp", "catalog C\nstartup A\nstartup B\nend\n", 3, "no \"end\" before"},
    {"EndOutsideAStartUp", "catalog C\nend\n", 2, "\"end\" outside a start-up"},
    {"AttributeOutsideAStartUp", "catalog C\n  x integer\n", 2, "outside a start-up"},
    {"EndWithWords", "catalog C\nstartup A\nend now\n", 3, "after \"end\""},
    {"DefaultOnAFeature", "catalog C\nstartup A\n  x feature = 1\nend\n", 3,
     "only for integer, real, boolean and string"},
    {"DefaultOnAList", "catalog C\nstartup A\n  x list integer = 1\nend\n", 3,
     "only for integer, real, boolean and string"},
    {"MissingDefault", "catalog C\nstartup A\n  x integer =\nend\n", 3, "no default"},
    {"BadInteger", "catalog C\nstartup A\n  x integer = 1.5\nend\n", 3, "bad integer default"},
    {"IntegerOutOfRange", "catalog C\nstartup A\n  x integer = 2147483648\nend\n", 3,
     "out of range"},
    {"BadReal", "catalog C\nstartup A\n  x real = 1e999\nend\n", 3, "bad real default"},
    {"BadBoolean", "catalog C\nstartup A\n  x boolean = yes\nend\n", 3, "true or false"},
    {"UnquotedString", "catalog C\nstartup A\n  x string = text\nend\n", 3, "double quotes"},
    {"UnknownEscape", "catalog C\nstartup A\n  x string = \"a\\n\"\nend\n", 3, "escapes"},
    {"QuoteInsideString", "catalog C\nstartup A\n  x string = \"a\"b\"\nend\n", 3,
     "unescaped double quote"},
    {"ControlCharacter", "catalog C\nstartup A\n  x in\x01teger\nend\n", 3, "control character"},
};

// Adds nothing to the base class; it gives the suite its own name and the parameter type.
class FeatCatalogMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(FeatCatalogMalformed, RefusedWithLineAndReason) {
  QAXFeatCatalogData catalog;
  // A marker to show that a refused text leaves the caller's catalog as it was.
  catalog.name = "untouched";
  QAXFeatCatalogError error;
  EXPECT_FALSE(QAXFeatCatalogFile::Parse(GetParam().text, "test.feat", catalog, error));
  EXPECT_EQ(error.line, GetParam().line) << error.Text();
  // Only part of the reason is compared, so the wording around it may change without breaking the
  // rows.
  EXPECT_NE(error.reason.find(GetParam().reason), std::string::npos) << error.Text();
  EXPECT_EQ(error.source, "test.feat");
  std::string where = GetParam().line ? ":" + std::to_string(GetParam().line) : "";
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the prefix.
  EXPECT_EQ(error.Text().rfind("test.feat" + where + ": ", 0), 0u) << error.Text();
  EXPECT_EQ(catalog.name, "untouched");
  EXPECT_TRUE(catalog.startUps.empty());
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, FeatCatalogMalformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeatCatalogFile, LocateLooksAlongTheResourceDirectoriesInOrder) {
  TempDir first, second;
  std::filesystem::create_directories(first.Path() / "feat");
  // A directory with a catalog's name, which must not be taken for a file. Creating it also makes
  // the "feat" directory above it, where the files below go.
  std::filesystem::create_directories(second.Path() / "feat" / "Dir.feat");
  WriteFile(second.File("feat/Only.feat"), "catalog Only\n");
  WriteFile(first.File("feat/Both.feat"), "catalog Both\n");
  WriteFile(second.File("feat/Both.feat"), "catalog Both\n");
  // Lies beside "feat" and not in it, so a plain name cannot reach it.
  WriteFile(first.File("secret.feat"), "catalog Secret\n");
  // The second directory ends with a slash, and the path expected below has just one slash before
  // "feat".
  std::vector<std::string> dirs = {first.Path().string(), second.Path().string() + "/"};

  // The first directory has no such file, so the search goes on to the second.
  EXPECT_EQ(QAXFeatCatalogFile::Locate("Only.feat", dirs),
            second.Path().string() + "/feat/Only.feat");
  // Both directories hold this file, and the earlier one in the list wins.
  EXPECT_EQ(QAXFeatCatalogFile::Locate("Both.feat", dirs), first.File("feat/Both.feat"));
  // Each of these gives an empty path. "../secret.feat" would lead from "feat" to a file that
  // exists, so it is the form of the name that is refused, not a missing file.
  for (const char* name :
       {"Missing.feat", "Dir.feat", "", ".", "..", "../secret.feat", "feat/Only.feat"})
    EXPECT_EQ(QAXFeatCatalogFile::Locate(name, dirs), "") << name;
  // With no directories to search there is no fallback, not even for a name that was found above.
  EXPECT_EQ(QAXFeatCatalogFile::Locate("Only.feat", {}), "");
}

TEST(FeatCatalogFile, FileThatCannotBeRead) {
  TempDir dir;
  QAXFeatCatalogData catalog;
  QAXFeatCatalogError error;
  // Read is given a full path and does no search of its own, unlike Locate.
  EXPECT_FALSE(QAXFeatCatalogFile::Read(dir.File("none.feat"), catalog, error));
  EXPECT_EQ(error.source, dir.File("none.feat"));
  // No line was reached, so the number is 0, while the source still names the path that was asked
  // for.
  EXPECT_EQ(error.line, 0);
  EXPECT_EQ(error.reason, "cannot read the file");
}

} // namespace
