// The tree of the chapters a file declares, the documents its rows point to, and the icons of its
// chapters.
#include <cstdlib>
#include <filesystem>

#include "AutomationFixture.h"

namespace kelvory::test::automation {
namespace {

// Builds the text of one chapter: header line, keyword line, type line, iRows as given, then END.
// Each row in iRows must bring its own line end, because END is put straight behind it.
// Block("ENDCHAPTER", "Nuts") gives "ENDCHAPTER;Nuts\nKeywords;Note\nTypes;String\nEND\n", a
// chapter without rows.
std::string Block(const char* iKind, const char* iName, const std::string& iRows = "") {
  return std::string(iKind) + ";" + iName + "\nKeywords;Note\nTypes;String\n" + iRows + "END\n";
}

TEST_F(AutomationTest, RowsNamedLikeChaptersPointAtThemAndTheOthersHangBelowTheFirst) {
  // The row "Bolts" has the name of a declared chapter, so it must link to that chapter although
  // it also carries a document cell. No row names "Nuts", so it must end up below "Fasteners", the
  // first chapter.
  ASSERT_EQ(Build(Block("CHAPTER", "Fasteners", "Bolts;b;bolts.catalog\n") +
                  Block("ENDCHAPTER", "Nuts") + Block("ENDCHAPTER", "Bolts")),
            S_OK);
  ReopenedCatalog catalog = Reopen();
  EXPECT_EQ(catalog.Chapters(), (std::vector<std::string>{"Fasteners", "Nuts", "Bolts"}));
  Ref<QAXICatalogChapter> root = catalog.Chapter("Fasteners");
  ASSERT_TRUE(root);
  // The link from the row comes before the one added for "Nuts", although "Nuts" is declared
  // before "Bolts".
  EXPECT_EQ(SubChapterLinks(*root), (std::vector<std::string>{"Bolts -> Bolts", "Nuts -> Nuts"}));
}

TEST_F(AutomationTest, LinksToItselfOrClosingACycleAreNotMade) {
  struct Case {
    const char* name;
    std::string description;
    // Expected links by chapter, written "row -> chapter", with "-" where the row stays but points
    // to no chapter. A chapter left out here is not checked.
    std::vector<std::pair<const char*, std::vector<std::string>>> links;
  };
  // In the second case A's row links to B first, so B's row "A" would close A -> B -> A and stays
  // "-". In the third X already links to F, so F must not take X below itself, as a first chapter
  // otherwise does with chapters no row names.
  const Case cases[] = {
      {"a row named like its own chapter",
       Block("CHAPTER", "A", "A;x;a.catalog\n"),
       {{"A", {"A -> -"}}}},
      {"two chapters naming each other",
       Block("CHAPTER", "A", "B;x;b.catalog\n") + Block("CHAPTER", "B", "A;x;a.catalog\n"),
       {{"A", {"B -> B"}}, {"B", {"A -> -"}}}},
      {"the first chapter below a later one",
       Block("CHAPTER", "F") + Block("CHAPTER", "X", "F;x;f.catalog\n"),
       {{"F", {}}, {"X", {"F -> F"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDocument();
    ASSERT_EQ(Build(c.description), S_OK) << Report();
    ReopenedCatalog catalog = Reopen();
    for (const auto& [chapterName, expected] : c.links) {
      Ref<QAXICatalogChapter> chapter = catalog.Chapter(chapterName);
      ASSERT_TRUE(chapter) << chapterName;
      EXPECT_EQ(SubChapterLinks(*chapter), expected) << chapterName;
    }
  }
}

TEST_F(AutomationTest, IntermediateRowsKeepTheirCatalogAndFilter) {
  // The first two cells fill the keywords Name and Note; the third is the document and the fourth
  // the filter. The blanks in " sub .catalog" are deliberate: the report must show them untrimmed.
  ASSERT_EQ(Build(Block("CHAPTER", "Fasteners", "Screws;s; sub .catalog;x.Size > 3\n")), S_OK);
  const std::string report = Report();
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message", {" sub .catalog"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("SubChapterFilter.Message", {"x.Size > 3"})), std::string::npos);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> root = catalog.Chapter("Fasteners");
  ASSERT_TRUE(root);
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(root->ListDescriptions());
  // The size is asserted first because the next line takes element 1, the first one in these
  // lists.
  ASSERT_TRUE(list && list->Size() == 1);
  QAXICatalogDescription* screws = (*list)[1];
  EXPECT_EQ(Text(screws->GetObjectFilter()), "x.Size > 3");
}

TEST_F(AutomationTest, DocumentsAreLookedUpFromTheCatalogsDirectoryUpward) {
  std::filesystem::create_directories(_dir.Path() / "lib" / "deep");
  std::filesystem::create_directories(_dir.Path() / "parts");
  WriteFile(_dir.File("parts/m6.QAXPart"), "");
  WriteFile(_dir.File("description.csv"),
            Block("ENDCHAPTER", "Bolts", "M6;x;parts/m6.QAXPart\nM8;x;parts/m8.QAXPart\n"));
  // The catalog goes to lib/deep while the part lies in parts, two levels further up. The relative
  // "parts/m6.QAXPart" is therefore found only after lib/deep and lib have been tried. m8 is never
  // written, so its lookup has to fail on every level.
  ASSERT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File("lib/deep/built.catalog")), S_OK);
  const std::string report = ReadFile(_dir.File("lib/deep/built.report"));
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message",
                            {_dir.Path().string() + "/parts/m6.QAXPart"})),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocumentInvalid.Message", {"parts/m8.QAXPart"})),
            std::string::npos);
  // A document that is not found is still reported as referenced, with the path as written; for m6
  // the same message carries the full path found.
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message", {"parts/m8.QAXPart"})),
            std::string::npos);
}

TEST_F(AutomationTest, IconsAreSetAsWrittenAndOnlyUnknownOnesAreReported) {
  std::filesystem::create_directories(_dir.Path() / "icons");
  WriteFile(_dir.File("icons/I_Known.png"), "png");
  // The icon path has to be set before the build, which looks the icons up.
  setenv("QAXIconPath", _dir.File("icons").c_str(), 1);
  const HRESULT hr =
      Build("ENDCHAPTER;Bolts;I_Known\nKeywords;Note\nTypes;String\nEND\n"
            "ENDCHAPTER;Nuts;I_Unknown;PartType\nKeywords;Note\nTypes;String\nEND\n");
  // Unset before the result is asserted, since a failing ASSERT leaves the test and later tests
  // would inherit the path.
  unsetenv("QAXIconPath");
  ASSERT_EQ(hr, S_OK);
  const std::string report = Report();
  EXPECT_NE(report.find(Msg("IconChapter.Message", {"I_Known"})), std::string::npos);
  EXPECT_EQ(report.find(Msg("DescriptionReferencedDocumentInvalid.Message", {"I_Known"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocumentInvalid.Message", {"I_Unknown"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("AssociatedDictionaryType.Message", {"PartType"})), std::string::npos);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> bolts = catalog.Chapter("Bolts");
  Ref<QAXICatalogChapter> nuts = catalog.Chapter("Nuts");
  ASSERT_TRUE(bolts && nuts);
  QAXUnicodeString icon, type;
  bolts->GetIconName(icon);
  EXPECT_EQ(Text(icon), "I_Known");
  nuts->GetIconName(icon);
  nuts->GetDictionaryType(type);
  // The unknown icon was reported, yet its name is stored all the same.
  EXPECT_EQ(Text(icon), "I_Unknown");
  EXPECT_EQ(Text(type), "PartType");
}

} // namespace
} // namespace kelvory::test::automation
