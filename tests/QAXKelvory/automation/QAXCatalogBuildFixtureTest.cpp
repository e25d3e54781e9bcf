// The sample description file of the fixtures: three chapters in a tree, keywords of every kind,
// documents and previews.
#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

// Builds the stored sample file and checks the result from both sides: the report through a list
// of lines that must appear in order, and the reopened catalog through its chapters, links,
// keywords and rows. The expected values mirror fasteners.csv, so a change to that file has to be
// matched here.
TEST_F(AutomationTest, TheSampleFileBuildsItsTreeAndReportsEveryChapterKeywordAndDescription) {
  const std::string sample = std::string(KELVORY_TEST_DATA_DIR) + "/descriptions/fasteners.csv";
  ASSERT_EQ(BuildFrom(sample, _dir.File("built.catalog")), S_OK);
  const std::string report = Report();
  // A selection, not the full report: other lines may stand between these.
  const std::vector<std::string> lines = {
      Msg("NewChapter.Message", {"Fasteners"}),
      Msg("IconChapter.Message", {"I_CatalogFolder"}),
      Msg("NewKeyword.Message", {"Family", "String"}),
      Msg("DescriptionName.Message", {"Bolts"}),
      Msg("DescriptionReferencedDocument.Message", {"bolts.catalog"}),
      Msg("NewChapter.Message", {"Bolts"}),
      Msg("AssociatedDictionaryType.Message", {"Bolt"}),
      Msg("NewKeyword.Message", {"Label", "String"}),
      Msg("NewKeywordWithUnit.Message", {"Diameter", "Length", "mm"}),
      Msg("NewKeywordWithUnit.Message", {"Length", "Length", "m"}),
      Msg("NewKeyword.Message", {"Grade", "Integer"}),
      Msg("NewKeyword.Message", {"Coated", "Boolean"}),
      Msg("DescriptionName.Message", {"M6x20"}),
      "  Diameter = 6 mm\n",
      "  Length = 0.02 m\n",
      Msg("DescAssociatedPreviewDocument.Message", {"previews/m6x20.jpg"}),
      Msg("DescriptionName.Message", {"M8x30"}),
      "  Length = 30mm\n",
      Msg("NewChapter.Message", {"Nuts"}),
      Msg("DescriptionName.Message", {"N6"}),
      "  Diameter = 6.5 mm\n",
      Msg("BatchSuccessful.Message"),
  };
  // The search resumes behind the previous match, which is what enforces the order. A line that
  // isn't found leaves the position alone, so one missing line doesn't make the following ones
  // fail too.
  std::size_t from = 0;
  for (const std::string& line : lines) {
    const std::size_t at = report.find(line, from);
    EXPECT_NE(at, std::string::npos) << "in order: " << line;
    if (at != std::string::npos)
      from = at + line.size();
  }

  ReopenedCatalog catalog = Reopen();
  EXPECT_EQ(catalog.Chapters(), (std::vector<std::string>{"Fasteners", "Bolts", "Nuts"}));
  Ref<QAXICatalogChapter> fasteners = catalog.Chapter("Fasteners");
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  Ref<QAXICatalogChapter> nuts = catalog.Chapter("Nuts");
  // The chapters are dereferenced from here on, so a missing one has to end the test.
  ASSERT_TRUE(fasteners && bolts && nuts);
  EXPECT_FALSE(fasteners->IsEndChapter());
  EXPECT_EQ(SubChapterLinks(*fasteners),
            (std::vector<std::string>{"Bolts -> Bolts", "Nuts -> Nuts"}));
  EXPECT_EQ(KeywordNames(*bolts),
            (std::vector<std::string>{"Label", "Diameter", "Length", "Grade", "Coated"}));
  const std::vector<std::string> rows = Descriptions(*bolts);
  ASSERT_EQ(rows.size(), 2u);
  // Only the part before " | " is compared: the name and the values.
  EXPECT_EQ(rows[0].substr(0, rows[0].find(" | ")), "M6x20: M6 x 20 6 mm 0.02 m 8 true");
  // Length is kept in the keyword's unit, m: the row's "30mm" appears as written in the report but
  // comes back as 0.03 m.
  EXPECT_EQ(rows[1].substr(0, rows[1].find(" | ")), "M8x30: M8 x 30 8 mm 0.03 m 10 false");
  const std::vector<std::string> nutRows = Descriptions(*nuts);
  ASSERT_EQ(nutRows.size(), 1u);
  EXPECT_EQ(nutRows[0].substr(0, nutRows[0].find(" | ")), "N6: Nut M6 6.5 mm");
}

} // namespace
} // namespace kelvory::test::automation
