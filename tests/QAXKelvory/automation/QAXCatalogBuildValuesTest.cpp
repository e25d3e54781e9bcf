// The values of a row reach the keywords they stand under, a "Name" keyword renaming its
// description wherever it stands, and an empty field leaving its keyword without value.
#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

TEST_F(AutomationTest, RowValuesReachTheirKeywordsAndANameKeywordRenames) {
  struct Case {
    const char* chapter;
    const char* keywords;
    const char* types;
    const char* rows;
    std::vector<std::string> described;
  };
  const Case cases[] = {
      {"First", "Name;Size", "String;Integer", "D1;N1;3\nD2;;4\n", {"N1: N1 3", "D2: D2 4"}},
      {"Last",
       "Label;Size;Name",
       "String;Integer;String",
       "D1;a;3;N1\nD2;b;;\n",
       {"N1: a 3 N1", "D2: b  D2"}},
      {"None",
       "Size;Label;Ratio",
       "Integer;String;Real",
       "D1;;x;0.5\nD2;7;;\n",
       {"D1:  x 0.50000", "D2: 7  "}},
  };
  std::string description;
  for (const Case& c : cases)
    description += std::string("ENDCHAPTER;") + c.chapter + "\nKeywords;" + c.keywords +
                   "\nTypes;" + c.types + "\n" + c.rows + "END\n";
  ASSERT_EQ(Build(description), S_OK) << Report();
  ReopenedCatalog catalog = Reopen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    Ref<QAXICatalogChapter> chapter = catalog.Chapter(c.chapter);
    ASSERT_TRUE(chapter);
    // The first chapter also holds the other chapters, after its own rows.
    std::vector<std::string> described;
    for (const std::string& row : Descriptions(*chapter))
      if (described.size() < c.described.size())
        described.push_back(row.substr(0, row.find(" | ")));
    EXPECT_EQ(described, c.described);
  }
}

// Each value gets its line in the report, in the row's order: names and texts beyond ASCII in
// their UTF-8 (a description's name too), a bare number of a magnitude followed by its keyword's
// unit, a number with a unit as written.
TEST_F(AutomationTest, EachValueIsReportedOnItsLineAsTheRowWroteIt) {
  const std::string description =
      "ENDCHAPTER;Bolts\nKeywords;Label;Gr\u00f6\u00dfe;Diameter;L\u00e4nge\n"
      "Types;String;Integer;mm;mm\n"
      "M6;\"caf\u00e9\";6;6;7cm\nM\u00e48;plain;8;6.5mm;8\nEND\n";
  ASSERT_EQ(Build(description), S_OK) << Report();
  const std::string report = Report();
  const std::string named = Msg("DescriptionName.Message", {"M\u00e48"});
  const char* lines[] = {"  Label = caf\u00e9\n",
                         "  Gr\u00f6\u00dfe = 6\n",
                         "  Diameter = 6 mm\n",
                         "  L\u00e4nge = 7cm\n",
                         named.c_str(),
                         "  Label = plain\n",
                         "  Gr\u00f6\u00dfe = 8\n",
                         "  Diameter = 6.5mm\n",
                         "  L\u00e4nge = 8 mm\n"};
  std::size_t at = 0;
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    at = report.find(line, at);
    ASSERT_NE(at, std::string::npos) << report;
  }
}

} // namespace
} // namespace kelvory::test::automation
