// Description files as they come: other line ends and separators, skipped rows, long lines,
// binary data, a missing "END", rows that stop early or go on too long, repeated names.
#include <random>

#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

// Builds small descriptions that vary in form rather than content and checks which rows survive.
// Most tests reopen the catalog and compare row names, taken as the text before the first colon of
// what Descriptions returns; where an irregular row is expected to be reported, the report is
// searched as well. The irregular rows here are reported without failing the build, whereas random
// bytes abort it.
std::vector<std::string> RowNames(QAXICatalogChapter& iChapter) {
  std::vector<std::string> names;
  for (const std::string& row : Descriptions(iChapter))
    names.push_back(row.substr(0, row.find(':')));
  return names;
}

TEST_F(AutomationTest, CRLFFilesWithBlankLinesAndSkippedRowsMakeOnlyTheirDescriptions) {
  // The first block is separated by "," and the second by ";", so the separator is chosen anew for
  // the second block. Rows made only of separators are skipped, but ";7" has a value and is kept.
  // The last END has no line end.
  const std::string description = "ENDCHAPTER,Bolts\r\n"
                                  "Keywords,Size\r\n"
                                  "\r\n"
                                  "Types,Integer\r\n"
                                  "M6,6\r\n"
                                  "\r\n"
                                  ",,,\r\n"
                                  "M8,8\r\n"
                                  "END\r\n"
                                  "ENDCHAPTER;Nuts\n"
                                  "Keywords;Size\n"
                                  "Types;Integer\n"
                                  ";;;\n"
                                  "N6;6\n"
                                  ";7\n"
                                  "END";
  ASSERT_EQ(Build(description), S_OK);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  Ref<QAXICatalogChapter> nuts = catalog.Chapter("Nuts");
  ASSERT_TRUE(bolts && nuts);
  // The chapter's own descriptions, then the one that links the second chapter below it.
  EXPECT_EQ(RowNames(*bolts), (std::vector<std::string>{"M6", "M8", "Nuts"}));
  // The row ";7" has no name of its own and gets the name "Description".
  EXPECT_EQ(RowNames(*nuts), (std::vector<std::string>{"N6", "Description"}));
}

// Old spreadsheets end lines with a carriage return alone, or with a line feed and a carriage
// return: each is a line end, and the blank lines among them are skipped.
TEST_F(AutomationTest, LinesEndedByACarriageReturnAloneAreLines) {
  for (const char* end : {"\r", "\n\r"}) {
    // One side is made a std::string so that the texts are compared; two char pointers would
    // compare addresses.
    SCOPED_TRACE(end == std::string("\r") ? "CR" : "LF CR");
    FreshDocument();
    std::string description;
    // The empty entries become blank lines, so two line ends follow each other: with "\r",
    // "Keywords;Size\r\rTypes;Integer".
    for (const char* line :
         {"ENDCHAPTER;Bolts", "Keywords;Size", "", "Types;Integer", "M6;6", "", "M8;8", "END"})
      description += std::string(line) + end;
    ASSERT_EQ(Build(description), S_OK) << Report();
    // The echo of the header stands on a line of its own.
    const std::string echo = std::string("******************line == ENDCHAPTER;Bolts") +
                             (end == std::string("\r") ? "\r\n" : "\n");
    EXPECT_NE(Report().find(echo), std::string::npos) << Report();
    ReopenedCatalog catalog = Reopen();
    Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
    ASSERT_TRUE(bolts);
    // Compared in full; nothing follows " | " because these rows name no document.
    EXPECT_EQ(Descriptions(*bolts), (std::vector<std::string>{"M6: 6 | ", "M8: 8 | "}));
  }
}

TEST_F(AutomationTest, ALastLineWithoutLineEndIsTaken) {
  // The text stops right behind the value, with neither line end nor END.
  ASSERT_EQ(Build("ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6"), S_OK);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  EXPECT_EQ(RowNames(*bolts), (std::vector<std::string>{"M6"}));
}

TEST_F(AutomationTest, AFileWithoutEndBuildsWhatItDeclares) {
  ASSERT_EQ(Build("ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6\n"), S_OK);
  const std::string report = Report();
  // Without an END line the chapter's closing message is left out, but the build still counts as
  // successful.
  EXPECT_EQ(report.find(Msg("EndCreationChapter.Message")), std::string::npos);
  EXPECT_TRUE(EndsWith(report, Msg("BatchSuccessful.Message")));
  EXPECT_TRUE(Exists("built.catalog"));
}

TEST_F(AutomationTest, ALineOfAnyLengthIsOneRow) {
  // 20000 characters in one value, with another value behind it: a row cut short or split in two
  // would lose the 6 or change the row count.
  const std::string value(20000, 'v');
  ASSERT_EQ(Build("ENDCHAPTER;Bolts\nKeywords;Note;Size\nTypes;String;Integer\nM6;" + value +
                  ";6\nEND\n"),
            S_OK);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  const std::vector<std::string> rows = Descriptions(*bolts);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(0, rows[0].find(" | ")), "M6: " + value + " 6");
}

TEST_F(AutomationTest, ABinaryFileAbortsWithAClearReport) {
  // The seed is fixed and the standard defines this generator's sequence, so the same 4096 bytes
  // are built on each run.
  std::mt19937 random(7);
  std::string bytes(4096, '\0');
  for (char& b : bytes)
    b = (char)(random() & 0xFF);
  ASSERT_EQ(Build(bytes), E_FAIL);
  const std::string report = Report();
  // Which message comes before the aborted one is left open, as it depends on what the bytes
  // happen to look like.
  EXPECT_TRUE(EndsWith(report, Msg("BatchAborted.Message"))) << report;
  EXPECT_FALSE(Exists("built.catalog"));
}

TEST_F(AutomationTest, RowsThatStopEarlyOrGoOnAreReported) {
  // M6 stops before its Note, while M8 has one field more than values, document and preview take
  // up.
  ASSERT_EQ(Build("ENDCHAPTER;Bolts\nKeywords;Size;Note\nTypes;Integer;String\n"
                  "M6;6\n"
                  "M8;8;x;m8.QAXPart;m8.png;extra\n"
                  "END\n"),
            S_OK);
  const std::string report = Report();
  // The argument is the row's number: 1 is M6, which ends too soon; the values message further
  // down names 2, M8, for its extra field.
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.ErrorMessage", {"1"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("DescAssociatedPreviewDocument.Message", {"m8.png"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("DescriptionValues.ErrorMessage", {"2"})), std::string::npos);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  // Both rows are still made into descriptions.
  EXPECT_EQ(RowNames(*bolts), (std::vector<std::string>{"M6", "M8"}));
}

TEST_F(AutomationTest, ARepeatedRowNameIsReportedAsRefused) {
  // Two collisions: M6 is written twice, and the two rows without a name both fall back to
  // "Description".
  ASSERT_EQ(Build("ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6\nM6;7\n;8\n;9\nEND\n"),
            S_OK);
  const std::string report = Report();
  EXPECT_NE(report.find(Msg("DescriptionNameRefused.ErrorMessage", {"M6"})), std::string::npos);
  EXPECT_NE(report.find(Msg("DescriptionName.Message", {"Description"})), std::string::npos);
  EXPECT_NE(report.find(Msg("DescriptionNameRefused.ErrorMessage", {"Description"})),
            std::string::npos);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  // A refused name doesn't drop its row: two rows of M6 and two without a name make four
  // descriptions.
  EXPECT_EQ(RowNames(*bolts).size(), 4u);
}

TEST_F(AutomationTest, TheSeparatorOfABlockComesFromItsFirstLine) {
  // The second block's first line, empty, holds neither separator: the block keeps the ",".
  ASSERT_EQ(Build("ENDCHAPTER,Bolts\nKeywords,Size\nTypes,Integer\nM6,6\nEND\n"
                  "\nENDCHAPTER,Nuts\nKeywords,Size\nTypes,Integer\nN6,6\nEND\n"),
            S_OK);
  ReopenedCatalog catalog = Reopen();
  // "Nuts" can only come out as a chapter if its header was cut at the kept ",".
  EXPECT_EQ(catalog.Chapters(), (std::vector<std::string>{"Bolts", "Nuts"}));
}

} // namespace
} // namespace kelvory::test::automation
