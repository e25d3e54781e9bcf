// Description files that abort the build: each ends the report with its message and the aborted
// message, the call fails, and nothing is written at the catalog path.
#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

// Feeds Build with broken description texts and compares the outcome with texts assembled by Msg.
// The table of FailureCases pairs a small input with the message it must stop on, and one loop
// runs the table, calling FreshDocument before each build. The remaining tests cover what the
// table can't: a long report compared whole, the largest keyword count that still builds, a file
// of zero bytes, and a catalog already present at the target path. Report is read after Build,
// since it gives the text of the build just made.
struct FailureCase {
  const char* name;
  // The whole text of the description file, line ends included.
  std::string description;
  std::string message; // the failing step's message
};

// Starts with the separator, so the result goes straight behind "Keywords" or "Types": Keywords(3,
// "K") gives ";K0;K1;K2" and a line end. The running number keeps the names distinct, so a long
// list can't fail as a repeated keyword instead.
std::string Keywords(int iCount, const char* iEntry) {
  std::string line;
  for (int i = 0; i < iCount; ++i)
    line += ";" + std::string(iEntry) + std::to_string(i);
  return line + "\n";
}

// A plain char pointer, which can't be added to a string literal; that is why the descriptions
// wrap it in std::string before the first +.
const char* const kHeader = "ENDCHAPTER;Bolts\n";

// Numbers in the messages count data rows from 1, not lines of the file: in "integer out of range"
// M6 is row 1 and passes, and M8 is row 2 with 2147483648, one more than a 32-bit int holds. "an
// empty keyword ends the list" leaves one keyword, A, against two types. In "600 types" the
// entries read Real0, Real1 and so on, yet the limit of 511 is what gets reported, not an unknown
// type.
std::vector<FailureCase> FailureCases() {
  // A valid pair of lines for the cases whose fault lies elsewhere, so the build gets past the
  // keywords before it stops.
  const std::string kw = "Keywords;Size\nTypes;String\n";
  return {
      {"second header", std::string(kHeader) + "CHAPTER;Nuts\n", Msg("ChapterName.ErrorMessage")},
      {"second keywords line", std::string(kHeader) + "Keywords;A\nKeywords;B\n",
       Msg("KeywordNames.ErrorMessage")},
      {"keywords unlike types", std::string(kHeader) + "Types;String\nKeywords;A;B\n",
       Msg("IncoherenceKeywordNumberAndTypes.ErrorMessage")},
      {"second types line", std::string(kHeader) + "Types;String\nTypes;String\n",
       Msg("IncoherenceKeywordTypes.ErrorMessage")},
      {"types unlike keywords", std::string(kHeader) + "Keywords;A;B\nTypes;String\n",
       Msg("IncoherenceKeywordNumberAndTypes.ErrorMessage")},
      {"an empty keyword ends the list",
       std::string(kHeader) + "Keywords;A;;B\nTypes;String;String\n",
       Msg("IncoherenceKeywordNumberAndTypes.ErrorMessage")},
      {"no chapter name", kw + "M6;6\n", Msg("ChapterName2.ErrorMessage")},
      {"header without name", "ENDCHAPTER\n" + kw + "END\n", Msg("ChapterName2.ErrorMessage")},
      {"row before keywords", std::string(kHeader) + "M6;6\n", Msg("KeywordNames2.ErrorMessage")},
      {"types after the first row", std::string(kHeader) + "Keywords;Size\nM6;6\nTypes;String\n",
       Msg("KeywordTypes.ErrorMessage")},
      {"unknown type", std::string(kHeader) + "Keywords;Size\nTypes;Furlongs\nEND\n",
       Msg("InvalidKeywordType.ErrorMessage", {"Furlongs"})},
      {"keyword twice", std::string(kHeader) + "Keywords;Size;Size\nTypes;String;Real\nEND\n",
       Msg("Keyword.ErrorMessage", {"Size"})},
      {"keyword name refused", std::string(kHeader) + "Keywords;Size.1\nTypes;String\nEND\n",
       Msg("Keyword2.ErrorMessage", {"Size.1"})},
      {"integer", std::string(kHeader) + "Keywords;Count\nTypes;Integer\nM6;many\n",
       Msg("KeywordIntegerValue.ErrorMessage", {"Count", "1"})},
      {"integer out of range",
       std::string(kHeader) + "Keywords;Count\nTypes;Integer\nM6;1\nM8;2147483648\n",
       Msg("KeywordIntegerValue.ErrorMessage", {"Count", "2"})},
      {"boolean in lower case", std::string(kHeader) + "Keywords;Ok\nTypes;Boolean\nM6;true\n",
       Msg("KeywordBooleanValue.ErrorMessage", {"Ok", "1"})},
      {"string without closing quote", std::string(kHeader) + kw + "M6;\"open\n",
       Msg("KeywordStringQuotes.ErrorMessage", {"Size", "1"})},
      {"string with a single quote",
       std::string(kHeader) + "Keywords;Size\nTypes;String\nM6;\"a\"\"\"\"\n",
       Msg("KeywordStringQuotes.ErrorMessage", {"Size", "1"})},
      {"real", std::string(kHeader) + "Keywords;Ratio\nTypes;Real\nM6;half\n",
       Msg("KeywordDoubleValue.ErrorMessage", {"Ratio", "1"})},
      {"real out of range", std::string(kHeader) + "Keywords;Ratio\nTypes;Real\nM6;1e999\n",
       Msg("KeywordDoubleValue.ErrorMessage", {"Ratio", "1"})},
      {"magnitude of another unit", std::string(kHeader) + "Keywords;Size\nTypes;Length\nM6;3deg\n",
       Msg("KeywordDoubleValue.ErrorMessage", {"Size", "1"})},
      {"exponent with an unknown unit",
       std::string(kHeader) + "Keywords;Size\nTypes;mm\nM6;1e3xyz\n",
       Msg("KeywordDoubleValue.ErrorMessage", {"Size", "1"})},
      {"only blank lines", "\n\r\n\r\r\n,,\n", Msg("NoChapter.ErrorMessage")},
      {"a chapter that reaches no row and no END", std::string(kHeader) + kw,
       Msg("NoChapter.ErrorMessage")},
      {"intermediate chapter pointing to a part", "CHAPTER;Screws\n" + kw + "S1;x;s1.QAXPart\n",
       Msg("IntermediateChapter.ErrorMessage", {"1"})},
      {"terminal chapter pointing to a catalog", std::string(kHeader) + kw + "M6;x;sub .catalog\n",
       Msg("TerminalChapter.ErrorMessage", {"1"})},
      {"chapter declared twice", std::string(kHeader) + kw + "END\n" + kHeader + kw + "END\n",
       Msg("ChapterMultipleDeclaration.ErrorMessage", {"Bolts"})},
      {"600 keywords", std::string(kHeader) + "Keywords" + Keywords(600, "K"),
       Msg("TooManyKeywords.ErrorMessage", {"511"})},
      {"600 types", std::string(kHeader) + "Types" + Keywords(600, "Real"),
       Msg("TooManyKeywords.ErrorMessage", {"511"})},
  };
}

TEST_F(AutomationTest, EveryFailureEndsTheReportAndLeavesNoCatalog) {
  for (const FailureCase& c : FailureCases()) {
    // The cases share the same assertion lines, so only this name tells which of them failed.
    SCOPED_TRACE(c.name);
    FreshDocument();
    // A case that builds after all ends the test here, and the cases after it are not run; the
    // EXPECT checks below let the loop go on.
    ASSERT_EQ(Build(c.description), E_FAIL);
    const std::string report = Report();
    // Only the end is compared, because the text before it differs from case to case. The two
    // messages are joined, so nothing may stand between them.
    EXPECT_TRUE(EndsWith(report, c.message + Msg("BatchAborted.Message"))) << report;
    EXPECT_FALSE(Exists("built.catalog"));
  }
}

// A long report keeps every line in its place: the rows' lines, a missing document's line among
// them, texts beyond ASCII, a very long one, and at the end the failing row's message and the
// aborted message.
TEST_F(AutomationTest, AReportOfManyRowsEndsAtTheFailingRowWithEveryLineInOrder) {
  // Gives the rows that are not multiples of 7 a document to find; their report line then shows
  // the full path instead of the name as written.
  WriteFile(_dir.File("found.QAXPart"), "part");
  const std::string rule = "\n" + std::string(61, '-') + "\n";
  std::string description = std::string(kHeader) + "Keywords;Label;Count\nTypes;String;Integer\n";
  std::string expected =
      Msg("Parameters.Message", {_dir.File("built.catalog"), _dir.File("description.csv")}) +
      "******************line == ENDCHAPTER;Bolts\n" + Msg("TerminalChapter.CreationMessage") +
      Msg("NewChapter.Message", {"Bolts"}) + Msg("NewKeyword.Message", {"Label", "String"}) +
      Msg("NewKeyword.Message", {"Count", "Integer"});
  // Row 3000 is the one that fails. As a multiple of 5 it also carries a label beyond ASCII, so
  // the last label before the abort is such a text.
  const int rows = 3000;
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    const bool missing = i % 7 == 0;
    // Row 5 gets the accented label followed by 5, row 6 gets "L6". The escapes keep this source
    // file itself in ASCII.
    std::string label = i % 5 == 0 ? "Gr\u00f6\u00dfe \u20ac" + n : "L" + n;
    if (i == rows / 2)
      label = std::string(70000, 'w'); // longer than the report's pieces
    const std::string document = missing ? "missing.QAXPart" : "found.QAXPart";
    // The last row has "x" where its Integer value belongs, which is the single fault in the file.
    description += "M" + n + ";" + label + ";" + (i == rows ? "x" : n) + ";" + document + "\n";
    expected += rule + Msg("DescriptionDefinition.Message", {n}) +
                Msg("DescriptionName.Message", {"M" + n}) + "  Label = " + label + "\n";
    // Values are reported as they are read: the failing row has already written its label when
    // Count stops the build, so it adds neither a Count line nor a document line.
    if (i == rows)
      break;
    expected += "  Count = " + n + "\n";
    // A missing document takes two lines: row 7 first reports missing.QAXPart as invalid, then
    // reports it as the document, under the name as written.
    if (missing)
      expected += Msg("DescriptionReferencedDocumentInvalid.Message", {document});
    expected +=
        Msg("DescriptionReferencedDocument.Message", {missing ? document : _dir.File(document)});
  }
  expected += Msg("KeywordIntegerValue.ErrorMessage", {"Count", std::to_string(rows)}) +
              Msg("BatchAborted.Message");
  ASSERT_EQ(Build(description + "END\n"), E_FAIL);
  const std::string report = Report();
  // Makes sure the report really passes 131072 bytes; a shorter one would say little about long
  // reports.
  ASSERT_GT(report.size(), std::size_t(1) << 17);
  EXPECT_EQ(report, expected);
  EXPECT_FALSE(Exists("built.catalog"));
}

// The accepting side of the limit that the two cases with 600 entries exceed: 511 keywords are
// still taken.
TEST_F(AutomationTest, ABlockWith511KeywordsIsBuilt) {
  std::string types = "Types";
  for (int i = 0; i < 511; ++i)
    types += ";Integer";
  // The block has no rows, and its END is enough to make the chapter. Without END the same kind of
  // block fails with NoChapter.ErrorMessage, as in the table above.
  ASSERT_EQ(Build(std::string(kHeader) + "Keywords" + Keywords(511, "K") + types + "\nEND\n"),
            S_OK);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  EXPECT_EQ(KeywordNames(*bolts).size(), 511u);
}

TEST_F(AutomationTest, AnEmptyFileAbortsWithTheParametersLineAlone) {
  ASSERT_EQ(Build(""), E_FAIL);
  // Compared whole, because the absence of any other text is the point: a file of blank lines gets
  // NoChapter.ErrorMessage, while one of zero bytes goes straight to the aborted message.
  EXPECT_EQ(Report(),
            Msg("Parameters.Message", {_dir.File("built.catalog"), _dir.File("description.csv")}) +
                Msg("BatchAborted.Message"));
  EXPECT_FALSE(Exists("built.catalog"));
}

TEST_F(AutomationTest, AnAbortedBuildLeavesAnEarlierCatalogUntouched) {
  // Plain text stands in for the earlier catalog, since the test only compares bytes and never
  // opens it.
  WriteFile(_dir.File("built.catalog"), "an earlier catalog");
  // Fails at a row that comes before its keywords, so the header has already been accepted when
  // the build stops.
  ASSERT_EQ(Build(std::string(kHeader) + "M6;6\n"), E_FAIL);
  EXPECT_EQ(ReadFile(_dir.File("built.catalog")), "an earlier catalog");
}

} // namespace
} // namespace kelvory::test::automation
