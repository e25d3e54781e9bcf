// The tree of the chapters a file declares, the documents its rows point to, and the icons of its
// chapters.
#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "AutomationFixture.h"
#include "QAXProgress.h"
#include "QAXTrace.h"

namespace kelvory::test::automation {
namespace {

// Checks how a build connects things: chapters to each other through rows that bear their names,
// rows to documents found on disk, and chapters to icons. Block writes one complete chapter with a
// single String keyword, so a row reads name, note, document, and tests differ only in their rows.
// Several tests watch or disturb a running build through the progress handler and the trace sink.
// Both are set globally and refer to locals of the test, so they are reset right after Build,
// before an assertion can return early.
std::string Block(const char* iKind, const char* iName, const std::string& iRows = "") {
  return std::string(iKind) + ";" + iName + "\nKeywords;Note\nTypes;String\n" + iRows + "END\n";
}

TEST_F(AutomationTest, RowsNamedLikeChaptersPointAtThemAndTheOthersHangBelowTheFirst) {
  // The root names only Bolts, which is declared last, so the link has to be made to a chapter
  // that comes later in the file.
  ASSERT_EQ(Build(Block("CHAPTER", "Fasteners", "Bolts;b;bolts.catalog\n") +
                  Block("ENDCHAPTER", "Nuts") + Block("ENDCHAPTER", "Bolts")),
            S_OK);
  ReopenedCatalog catalog = Reopen();
  EXPECT_EQ(catalog.Chapters(), (std::vector<std::string>{"Fasteners", "Nuts", "Bolts"}));
  Ref<QAXICatalogChapter> root = catalog.Chapter("Fasteners");
  ASSERT_TRUE(root);
  // Bolts comes first because its row was written in the file; Nuts, which no row names, gets a
  // description added behind it.
  EXPECT_EQ(SubChapterLinks(*root), (std::vector<std::string>{"Bolts -> Bolts", "Nuts -> Nuts"}));
}

TEST_F(AutomationTest, LinksToItselfOrClosingACycleAreNotMade) {
  // links pairs a chapter with its expected sub-chapter links, where "A -> -" is a row that exists
  // but leads to no chapter.
  struct Case {
    const char* name;
    std::string description;
    std::vector<std::pair<const char*, std::vector<std::string>>> links;
  };
  // The link met first wins: A's row reaches B, so B's row back to A would close a cycle and stays
  // a plain description. In the last case X already leads to F, so X is not hung below F, although
  // F is the first chapter and F's list stays empty.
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
    // The case's name and the report go into the failure text, because a refused link is no error
    // and the build must still succeed.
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
  // In an intermediate chapter the field behind the catalog is a filter. The blank in front of
  // "sub .catalog" is deliberate and must come back unchanged.
  ASSERT_EQ(Build(Block("CHAPTER", "Fasteners", "Screws;s; sub .catalog;x.Size > 3\n")), S_OK);
  const std::string report = Report();
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message", {" sub .catalog"})),
            std::string::npos);
  EXPECT_NE(report.find(Msg("SubChapterFilter.Message", {"x.Size > 3"})), std::string::npos);
  ReopenedCatalog catalog = Reopen();
  Ref<QAXICatalogChapter> root = catalog.Chapter("Fasteners");
  ASSERT_TRUE(root);
  // The list returned by ListDescriptions belongs to the caller, hence the unique_ptr.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(root->ListDescriptions());
  ASSERT_TRUE(list && list->Size() == 1);
  // The list counts from 1, so this is its only element.
  QAXICatalogDescription* screws = (*list)[1];
  EXPECT_EQ(Text(screws->GetObjectFilter()), "x.Size > 3");
}

TEST_F(AutomationTest, DocumentsAreLookedUpFromTheCatalogsDirectoryUpward) {
  // The catalog goes two levels below the directory that holds parts, so the relative path can
  // only be found by climbing from lib/deep through lib to the top.
  std::filesystem::create_directories(_dir.Path() / "lib" / "deep");
  std::filesystem::create_directories(_dir.Path() / "parts");
  WriteFile(_dir.File("parts/m6.QAXPart"), "");
  WriteFile(_dir.File("description.csv"),
            Block("ENDCHAPTER", "Bolts", "M6;x;parts/m6.QAXPart\nM8;x;parts/m8.QAXPart\n"));
  // Called with explicit paths because the description file and the catalog lie in different
  // directories here.
  ASSERT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File("lib/deep/built.catalog")), S_OK);
  // The report is written beside the catalog, under the same name with another extension.
  const std::string report = ReadFile(_dir.File("lib/deep/built.report"));
  // The document found is reported with the path of the directory in which the climb met it.
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message",
                            {_dir.Path().string() + "/parts/m6.QAXPart"})),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocumentInvalid.Message", {"parts/m8.QAXPart"})),
            std::string::npos);
  // When the climb finds nothing, the path stays as the row wrote it.
  EXPECT_NE(report.find(Msg("DescriptionReferencedDocument.Message", {"parts/m8.QAXPart"})),
            std::string::npos);
}

// Rows naming the same missing document search for it again each time: a file that appears while
// the build runs is found from the row after.
TEST_F(AutomationTest, ADocumentNamedOnManyRowsIsSearchedForOnEach) {
  // Passed to the handler as its data pointer: a lambda converts to a plain function pointer only
  // if it captures nothing.
  struct Appearing {
    std::string file;
    long long atLine;
  } appearing{_dir.File("m8.QAXPart"), 6};
  // The handler's count is taken as the line being read. At 6 it creates the file, and the row on
  // that same line already finds it, so the call comes before the row's search.
  QAXSetProgressHandler(
      [](const char*, long long iCount, void* iData) {
        auto* data = static_cast<Appearing*>(iData);
        if (iCount == data->atLine)
          WriteFile(data->file, "");
      },
      &appearing);
  const HRESULT hr = Build(Block("ENDCHAPTER", "Bolts",
                                 "M1;x;m8.QAXPart\nM2;x;m8.QAXPart\n"
                                 "M3;x;m8.QAXPart\nM4;x;m8.QAXPart\n"));
  // Reset before the assertion: a failure returns from the test, and the handler would keep a
  // pointer to a local that is gone.
  QAXSetProgressHandler(nullptr, nullptr);
  ASSERT_EQ(hr, S_OK);
  const std::string report = Report();
  const std::string missing = Msg("DescriptionReferencedDocumentInvalid.Message", {"m8.QAXPart"});
  const std::string kept = Msg("DescriptionReferencedDocument.Message", {"m8.QAXPart"});
  const std::string found = Msg("DescriptionReferencedDocument.Message", {appearing.file});
  // Lines 4 and 5 are the first two rows; the file is there from line 6 on.
  std::vector<std::string> documents;
  // Walks through the report and takes whichever of the three lines comes next. npos is the
  // largest value of its type, so min passes over a line that no longer occurs, and only npos for
  // all three ends the loop.
  for (std::size_t at = 0; at < report.size();) {
    const std::size_t k = report.find(kept, at), f = report.find(found, at),
                      m = report.find(missing, at);
    const std::size_t next = std::min({k, f, m});
    if (next == std::string::npos)
      break;
    documents.push_back(next == m ? "missing" : next == f ? "found" : "kept");
    // Steps over the whole match, so that no line is counted twice.
    at = next + (next == m ? missing.size() : next == f ? found.size() : kept.size());
  }
  // The two rows before the file appears give two entries each, missing and then kept; the two
  // rows after it give one each.
  EXPECT_EQ(documents,
            (std::vector<std::string>{"missing", "kept", "missing", "kept", "found", "found"}))
      << report;
}

// A document found is the build's answer for the rows after, even once its file is gone, and
// each of those rows traces the search as the first did.
TEST_F(AutomationTest, ADocumentFoundStaysTheAnswerForTheLaterRows) {
  const std::string file = _dir.File("m8.QAXPart");
  WriteFile(file, "");
  struct Removed {
    std::string file;
    long long atLine;
  } removed{file, 5};
  QAXSetProgressHandler(
      [](const char*, long long iCount, void* iData) {
        auto* data = static_cast<Removed*>(iData);
        if (iCount == data->atLine)
          std::filesystem::remove(data->file);
      },
      &removed);
  // One list of trace lines for each search, from its opening line to its closing line.
  std::vector<std::vector<std::string>> searches;
  bool searching = false;
  // The sink receives traces of other names as well, and these are left out.
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) != "PevAUTOTrace")
      return;
    const std::string line = iLine;
    if (line == "--> BuildAbsolutePath") {
      searches.emplace_back();
      searching = true;
    }
    // Stored before the closing line is tested, so that line still belongs to its search.
    if (searching)
      searches.back().push_back(line);
    // rfind with position 0 tests for a prefix, because the closing line goes on with the path
    // that was built.
    if (line.rfind("<-- BuildAbsolutePath", 0) == 0)
      searching = false;
  });
  const HRESULT hr =
      Build(Block("ENDCHAPTER", "Bolts", "M1;x;m8.QAXPart\nM2;x;m8.QAXPart\nM3;x;m8.QAXPart\n"));
  QAXTrace::SetSink(nullptr);
  QAXSetProgressHandler(nullptr, nullptr);
  ASSERT_EQ(hr, S_OK);
  // Shows that the handler really removed the file; had it stayed, later rows could have found it
  // again and the test would prove nothing.
  ASSERT_FALSE(std::filesystem::exists(file));
  const std::string report = Report();
  EXPECT_EQ(report.find(Msg("DescriptionReferencedDocumentInvalid.Message", {"m8.QAXPart"})),
            std::string::npos)
      << report;
  const std::string found = Msg("DescriptionReferencedDocument.Message", {file});
  std::size_t rows = 0;
  for (std::size_t at = report.find(found); at != std::string::npos;
       at = report.find(found, at + found.size()))
    ++rows;
  EXPECT_EQ(rows, 3u) << report;
  // The three searches are indexed below, so a smaller number has to stop the test first.
  ASSERT_EQ(searches.size(), 3u);
  EXPECT_EQ(searches[0].back(), "<-- BuildAbsolutePath : BuildPath = " + file);
  // Line by line the same as the first trace, although the file no longer exists by then.
  EXPECT_EQ(searches[1], searches[0]);
  EXPECT_EQ(searches[2], searches[0]);
}

TEST_F(AutomationTest, ThePathSearchIsTraced) {
  WriteFile(_dir.File("m6.QAXPart"), "");
  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  const std::string m6 = _dir.File("m6.QAXPart"), catalog = _dir.File("built.catalog");
  // M6 gives a full path that exists and M8 a bare name that doesn't, so one build traces both
  // outcomes.
  const HRESULT hr = Build(Block("ENDCHAPTER", "Bolts", "M6;x;" + m6 + "\nM8;x;m8.QAXPart\n"));
  QAXTrace::SetSink(nullptr);
  ASSERT_EQ(hr, S_OK);
  // Returns the trace from the given line to its end, or nothing if the line never came, in which
  // case the comparisons below fail.
  auto from = [&](const std::string& iFirst) {
    auto at = std::find(lines.begin(), lines.end(), iFirst);
    return at == lines.end() ? std::vector<std::string>()
                             : std::vector<std::string>(at, lines.end());
  };
  const std::vector<std::string> found = {"    FromGivenPath = " + m6 +
                                              " WithCurrentCatalogPath = " + catalog,
                                          "    FromGivenPath = " + m6 + " = fichier existant ",
                                          "<-- BuildAbsolutePath : BuildPath = " + m6};
  std::vector<std::string> first = from(found[0]);
  // Only ever shortens: a trace with fewer lines than expected is not padded and so compares
  // unequal.
  first.resize(std::min(first.size(), found.size()));
  EXPECT_EQ(first, found);
  // One search for each of the two rows.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "--> BuildAbsolutePath"), 2);
  const std::vector<std::string> missing =
      from("    FromGivenPath = m8.QAXPart = fichier inexistant");
  // Guards the accesses below: missing[1] and the iterator four places before the end need that
  // many lines.
  ASSERT_GE(missing.size(), 4u);
  EXPECT_EQ(missing[1], "    Path calcule    = " + _dir.Path().string() + "/m8.QAXPart");
  // Takes three lines, the fourth from last to the second from last; the very last line of the
  // trace is not compared.
  const std::vector<std::string> last(missing.end() - 4, missing.end() - 1);
  EXPECT_EQ(last, (std::vector<std::string>{"Fichier non trouve",
                                            "     Tant pis on garde le path initial = m8.QAXPart",
                                            "<-- BuildAbsolutePath : BuildPath = m8.QAXPart"}));
  EXPECT_NE(std::find(missing.begin(), missing.end(), " Remontee Unix terminee !"), missing.end());
}

TEST_F(AutomationTest, IconsAreSetAsWrittenAndOnlyUnknownOnesAreReported) {
  std::filesystem::create_directories(_dir.Path() / "icons");
  WriteFile(_dir.File("icons/I_Known.png"), "png");
  // Changes the environment of the whole process, so it is undone before the assertion and later
  // tests don't see this icon path.
  setenv("QAXIconPath", _dir.File("icons").c_str(), 1);
  // In a header the third field is the icon and the fourth the dictionary type; Bolts leaves the
  // type out.
  const HRESULT hr =
      Build("ENDCHAPTER;Bolts;I_Known\nKeywords;Note\nTypes;String\nEND\n"
            "ENDCHAPTER;Nuts;I_Unknown;PartType\nKeywords;Note\nTypes;String\nEND\n");
  unsetenv("QAXIconPath");
  ASSERT_EQ(hr, S_OK);
  const std::string report = Report();
  EXPECT_NE(report.find(Msg("IconChapter.Message", {"I_Known"})), std::string::npos);
  // The known icon has no such line. The unknown one is reported with the same message that
  // missing documents get.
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
  // The same variable is used again, so the value checked below must be the one of Nuts: an
  // unknown icon is still stored under its name.
  nuts->GetIconName(icon);
  nuts->GetDictionaryType(type);
  EXPECT_EQ(Text(icon), "I_Unknown");
  EXPECT_EQ(Text(type), "PartType");
}

} // namespace
} // namespace kelvory::test::automation
