// A good description file: the report tells every step, and the catalog reopens with its
// chapters, keywords and descriptions.
#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

// Follows valid files through the whole build, first comparing what the report says about the
// values and then what the reopened catalog holds. The first test covers one keyword of each basic
// type and a complete report; the second covers exponents in values with a unit. Report and
// catalog are checked separately because they show the same value differently: the report stays
// close to the written text, while the catalog gives the converted value.
TEST_F(AutomationTest, AGoodFileBuildsACatalogThatReopensWithItsContent) {
  // Only the first row's document is created; m8.QAXPart stays missing, so that one file yields
  // both kinds of document lines.
  WriteFile(_dir.File("m6.QAXPart"), "part");
  // With ";" as separator a "," inside a value is a decimal mark, so 12,5 is a single value.
  // Doubled quotes inside a quoted string stand for one quote, and M8 leaves its Count empty.
  const std::string description = "ENDCHAPTER;Bolts\n"
                                  "Keywords;Label;Length;Count;Coated;Ratio\n"
                                  "Types;String;mm;Integer;Boolean;Real\n"
                                  "M6;\"M6 \"\"fine\"\"\";12,5;4;TRUE;0,5;m6.QAXPart\n"
                                  "M8;M8;20;;F;2.5;m8.QAXPart\n"
                                  "END\n";
  ASSERT_EQ(Build(description), S_OK);
  const std::string report = Report();
  const std::string rule = "\n" + std::string(61, '-') + "\n";
  // A value with a unit is echoed with a decimal point and its unit, 12,5 as "12.5 mm", but a Real
  // is echoed as written, "0,5". M8's empty Count gets no line at all.
  const std::string expected =
      Msg("Parameters.Message", {_dir.File("built.catalog"), _dir.File("description.csv")}) +
      "******************line == ENDCHAPTER;Bolts\n" + Msg("TerminalChapter.CreationMessage") +
      Msg("NewChapter.Message", {"Bolts"}) + Msg("NewKeyword.Message", {"Label", "String"}) +
      Msg("NewKeywordWithUnit.Message", {"Length", "Length", "mm"}) +
      Msg("NewKeyword.Message", {"Count", "Integer"}) +
      Msg("NewKeyword.Message", {"Coated", "Boolean"}) +
      Msg("NewKeyword.Message", {"Ratio", "Real"}) + rule +
      Msg("DescriptionDefinition.Message", {"1"}) + Msg("DescriptionName.Message", {"M6"}) +
      "  Label = M6 \"fine\"\n  Length = 12.5 mm\n  Count = 4\n  Coated = TRUE\n  Ratio = 0,5\n" +
      Msg("DescriptionReferencedDocument.Message", {_dir.File("m6.QAXPart")}) + rule +
      Msg("DescriptionDefinition.Message", {"2"}) + Msg("DescriptionName.Message", {"M8"}) +
      "  Label = M8\n  Length = 20 mm\n  Coated = F\n  Ratio = 2.5\n" +
      Msg("DescriptionReferencedDocumentInvalid.Message", {"m8.QAXPart"}) +
      Msg("DescriptionReferencedDocument.Message", {"m8.QAXPart"}) +
      Msg("EndCreationChapter.Message") + Msg("BatchSuccessful.Message");
  EXPECT_EQ(report, expected);

  ReopenedCatalog catalog = Reopen();
  EXPECT_EQ(catalog.Chapters(), (std::vector<std::string>{"Bolts"}));
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  ASSERT_TRUE(bolts);
  EXPECT_TRUE(bolts->IsEndChapter());
  EXPECT_EQ(KeywordNames(*bolts),
            (std::vector<std::string>{"Label", "Length", "Count", "Coated", "Ratio"}));
  const std::vector<std::string> rows = Descriptions(*bolts);
  ASSERT_EQ(rows.size(), 2u);
  // Reals come back with five decimals: 0,5 as 0.50000.
  EXPECT_EQ(rows[0].substr(0, rows[0].find(" | ")), "M6: M6 \"fine\" 12.5 mm 4 true 0.50000");
  // The two spaces after "20 mm" are where the empty Count would stand: the value is absent, not
  // zero. "F" reads back as false.
  EXPECT_EQ(rows[1].substr(0, rows[1].find(" | ")), "M8: M8 20 mm  false 2.50000");
}

// A number with an exponent is a number wherever it stands: bare, in the keyword's unit; with a
// unit, in that unit. Neither is taken for a unit of its own.
TEST_F(AutomationTest, NumbersWithAnExponentAreReadInTheKeywordsUnitOrTheirOwn) {
  // Bore is in mm. B1, B2 and B6 are bare and take that unit: 2.5E-1 is 0.25 mm and 2,5e1 is 25
  // mm. B3 and B4 name mm themselves, without and with a space, and B5 is in metres, so 1e-3 m
  // becomes 1 mm.
  const std::string description = "ENDCHAPTER;Bearings\n"
                                  "Keywords;Bore\n"
                                  "Types;mm\n"
                                  "B1;1e3\n"
                                  "B2;2.5E-1\n"
                                  "B3;1e3mm\n"
                                  "B4;1E3 mm\n"
                                  "B5;1e-3 m\n"
                                  "B6;2,5e1\n"
                                  "END\n";
  ASSERT_EQ(Build(description), S_OK) << Report();
  const std::string report = Report();
  // The bare 1e3 of B1 gets the unit appended; the exponent is echoed, not worked out.
  EXPECT_NE(report.find("  Bore = 1e3 mm\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  Bore = 1E3 mm\n"), std::string::npos) << report;
  // From B6: the decimal comma turns into a point and the exponent stays.
  EXPECT_NE(report.find("  Bore = 2.5e1 mm\n"), std::string::npos) << report;
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bearings = catalog.Chapter("Bearings");
  ASSERT_TRUE(bearings);
  std::vector<std::string> values;
  // Drops what follows " | ", leaving the name and the value.
  for (const std::string& row : Descriptions(*bearings))
    values.push_back(row.substr(0, row.find(" | ")));
  EXPECT_EQ(values, (std::vector<std::string>{"B1: 1000 mm", "B2: 0.25 mm", "B3: 1000 mm",
                                              "B4: 1000 mm", "B5: 1 mm", "B6: 25 mm"}));
}

} // namespace
} // namespace kelvory::test::automation
