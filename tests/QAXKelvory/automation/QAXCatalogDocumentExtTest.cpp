// The automation object's own checks around a build: the catalog path's extension, where the
// report goes, files that cannot be opened, a save that fails; its hooks and traces.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "AutomationFixture.h"
#include "QAXAutomationHooks.h"
#include "QAXError.h"
#include "QAXProgress.h"
#include "QAXTrace.h"

namespace kelvory::test::automation {
namespace {

// A description that builds: one end chapter with an Integer keyword and one row. Tests that
// expect a failure with it therefore fail for the paths, not for the content.
const char* const kGood = "ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6\nEND\n";

// The report path of a catalog path whose file name has an extension.
std::string ReportPathOf(const std::string& iCatalog) {
  // The last dot of the whole path is taken, so hard.catalog gives hard.report. Without an
  // extension a dot in a directory would be cut instead: a.b/c would give a.report.
  return iCatalog.substr(0, iCatalog.rfind('.')) + ".report";
}

// A message of the report as the last error gives it: one line, without its line end.
std::string ErrorLine(const char* iKey, std::vector<std::string> iParams = {}) {
  std::string text = Msg(iKey, std::move(iParams));
  // Asking for the last character of an empty string is undefined, hence the check; just one line
  // end is taken off.
  if (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

TEST_F(AutomationTest, TheReportLiesBesideTheCatalogUnderTheExtensionReport) {
  std::filesystem::create_directories(_dir.Path() / "a.b");
  struct Case {
    const char* catalog;
    const char* report;
    bool built;
  };
  // The extension must be .catalog in lower case and is looked for in the file name alone, so the
  // dot in a.b does not count for a.b/c. Only the last extension gives way to .report, which is
  // why z.catalog.txt reports to z.catalog.report. A refused path still gets its report.
  const Case cases[] = {
      {"a.b/c.catalog", "a.b/c.report", true},
      {"a.b/c", "a.b/c.report", false},
      {"x", "x.report", false},
      {"y.CATALOG", "y.report", false},
      {"z.catalog.txt", "z.catalog.report", false},
  };
  WriteFile(_dir.File("description.csv"), kGood);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalog);
    FreshDocument();
    EXPECT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File(c.catalog)),
              c.built ? S_OK : E_FAIL);
    ASSERT_TRUE(Exists(c.report));
    const std::string report = ReadFile(_dir.File(c.report));
    if (c.built) {
      EXPECT_TRUE(EndsWith(report, Msg("BatchSuccessful.Message")));
      EXPECT_TRUE(Exists(c.catalog));
    } else {
      // The comparison covers the whole report: a refused extension stops the build before the
      // parameters are even reported.
      EXPECT_EQ(report, Msg("CatalogExtension.ErrorMessage") + Msg("BatchAborted.Message"));
      EXPECT_FALSE(Exists(c.catalog));
    }
  }
}

TEST_F(AutomationTest, WithoutReportDirectoryNothingIsWritten) {
  WriteFile(_dir.File("description.csv"), kGood);
  // The missing directory is not created for the report, and without a report the build does not
  // start, so no catalog appears either.
  EXPECT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File("missing/built.catalog")), E_FAIL);
  EXPECT_FALSE(Exists("missing"));
}

TEST_F(AutomationTest, ADescriptionFileWhereTheReportWouldGoIsKept) {
  WriteFile(_dir.File("built.report"), kGood);
  // The report of built.catalog would be built.report, which is the description itself. Writing it
  // would destroy the input, so the build must fail and leave the content as it was.
  EXPECT_EQ(BuildFrom(_dir.File("built.report"), _dir.File("built.catalog")), E_FAIL);
  EXPECT_EQ(ReadFile(_dir.File("built.report")), kGood);
  EXPECT_FALSE(Exists("built.catalog"));
}

TEST_F(AutomationTest, ADescriptionFileThatCannotBeOpenedAbortsTheBuild) {
  // The second description is a directory, a path that exists but cannot be read as a description.
  for (const std::string& description : {_dir.File("none.csv"), _dir.Path().string()}) {
    SCOPED_TRACE(description);
    EXPECT_EQ(BuildFrom(description, _dir.File("built.catalog")), E_FAIL);
    const std::string catalog = _dir.File("built.catalog");
    EXPECT_EQ(Report(), Msg("Parameters.Message", {catalog, description}) +
                            Msg("OpenError.Message", {catalog, description}) +
                            Msg("BatchAborted.Message"));
    EXPECT_FALSE(Exists("built.catalog"));
  }
}

TEST_F(AutomationTest, AFailedSaveEndsTheReportAsAborted) {
  // A directory stands where the catalog is to be written.
  std::filesystem::create_directories(_dir.Path() / "built.catalog");
  ASSERT_EQ(Build(kGood), E_FAIL);
  const std::string report = Report();
  // The two messages must follow each other directly: the chapters are finished before the save
  // fails, so the error concerns the file and not the description.
  EXPECT_NE(report.find(Msg("EndCreationChapter.Message") + Msg("PersistentChapter.ErrorMessage")),
            std::string::npos)
      << report;
  EXPECT_TRUE(EndsWith(report, Msg("BatchAborted.Message")));
  EXPECT_EQ(report.find(Msg("BatchSuccessful.Message")), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(_dir.Path() / "built.catalog"));
  // The document does not take a path it could not be saved under.
  EXPECT_TRUE(_doc->StorageName().IsEmpty());
}

// The files of the build's directory, by name.
std::vector<std::string> FilesIn(const std::filesystem::path& iDir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(iDir))
    names.push_back(entry.path().filename().string());
  // The directory iterator gives entries in no specified order, so sorting makes the list
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// The last error's key and text, cleared.
std::pair<std::string, std::string> TakeLastError() {
  // Both strings stay empty when there is no error. They are copied before Release, since the
  // error object may go with its last reference.
  std::pair<std::string, std::string> taken;
  if (QAXError* error = QAXError::QAXGetLastError()) {
    taken = {error->GetMsgId().CastToCharPtr(), Text(error->GetNLSMessage())};
    error->Release();
  }
  QAXError::ClearLastError();
  return taken;
}

// While the build runs, the previous report is there whole; the new one takes its place when
// the build ends, whatever the outcome, and no temporary file stays.
TEST_F(AutomationTest, TheReportReplacesThePreviousOneWholeWhenTheBuildEnds) {
  struct Seen {
    std::string path;
    std::vector<std::string> reports;
  } seen{_dir.File("built.report"), {}};
  // The handler is a plain function and cannot capture, so the address of seen travels through the
  // data pointer. Only the progress call with count 4 reads the report, and the test then requires
  // exactly one such reading per build.
  QAXSetProgressHandler(
      [](const char*, long long iCount, void* iData) {
        auto* s = static_cast<Seen*>(iData);
        if (iCount == 4)
          s->reports.push_back(ReadFile(s->path));
      },
      &seen);
  for (const std::string& description :
       {std::string(kGood),
        std::string("ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;x\n")}) {
    SCOPED_TRACE(description);
    // The second description gives x for an Integer keyword, so the loop sees one build succeed
    // and one abort; in both, the previous report must be intact halfway and replaced at the end.
    FreshDocument();
    WriteFile(_dir.File("built.report"), "the previous report");
    const HRESULT hr = Build(description);
    ASSERT_EQ(seen.reports.size(), 1u);
    EXPECT_EQ(seen.reports[0], "the previous report");
    seen.reports.clear();
    const std::string report = Report();
    EXPECT_TRUE(report.rfind(Msg("Parameters.Message",
                                 {_dir.File("built.catalog"), _dir.File("description.csv")}),
                             0) == 0)
        << report;
    EXPECT_TRUE(
        EndsWith(report, Msg(hr == S_OK ? "BatchSuccessful.Message" : "BatchAborted.Message")));
    // FilesIn sorts by name and built.catalog comes before built.report, so it is inserted at the
    // front. A temporary file left behind would make the lists differ.
    std::vector<std::string> expected = {"built.report", "description.csv"};
    if (hr == S_OK)
      expected.insert(expected.begin(), "built.catalog");
    EXPECT_EQ(FilesIn(_dir.Path()), expected);
    // The catalog of the successful round must not be counted in the next one. Removing a file
    // that is not there is no error.
    std::filesystem::remove(_dir.File("built.catalog"));
  }
  // The handler still points at seen on this stack frame, so it is taken off before the test
  // returns.
  QAXSetProgressHandler(nullptr, nullptr);
}

// A catalog path that names the description file, however, would lose it when saved.
TEST_F(AutomationTest, ACatalogPathThatIsTheDescriptionFileIsRefused) {
  // The description carries the extension .catalog so that the path passes the extension check and
  // reaches the comparison with the description.
  const std::string description = _dir.File("parts.catalog");
  WriteFile(description, kGood);
  ASSERT_EQ(::symlink(description.c_str(), _dir.File("link.catalog").c_str()), 0);
  ASSERT_EQ(::link(description.c_str(), _dir.File("hard.catalog").c_str()), 0);
  // Comparing the paths as text would catch only the first of these. The dot directory, the
  // symbolic link and the hard link lead to the same file under another spelling, so the files
  // themselves have to be compared.
  for (const std::string& catalog : {description, (_dir.Path() / "." / "parts.catalog").string(),
                                     _dir.File("link.catalog"), _dir.File("hard.catalog")}) {
    SCOPED_TRACE(catalog);
    FreshDocument();
    EXPECT_EQ(BuildFrom(description, catalog), E_FAIL);
    EXPECT_EQ(ReadFile(description), kGood);
    const std::string report = ReadFile(ReportPathOf(catalog));
    EXPECT_TRUE(EndsWith(report, Msg("CatalogIsDescription.ErrorMessage", {catalog, description}) +
                                     Msg("BatchAborted.Message")))
        << report;
    // The last error carries the same message as the report, without its line end.
    EXPECT_EQ(TakeLastError().second,
              ErrorLine("CatalogIsDescription.ErrorMessage", {catalog, description}));
  }
}

// A FIFO, a socket or a directory where a file of the build is read or written is refused at
// once: nothing blocks, and nothing there is replaced.
TEST_F(AutomationTest, FilesOfTheBuildThatAreNoRegularFilesAreRefusedWithoutBlocking) {
  WriteFile(_dir.File("description.csv"), kGood);
  ASSERT_EQ(::mkfifo(_dir.File("fifo.csv").c_str(), 0600), 0);
  // Opening a FIFO for reading normally waits for a writer, and there is none here: a build that
  // simply opened it would hang the test instead of failing it.
  EXPECT_EQ(BuildFrom(_dir.File("fifo.csv"), _dir.File("built.catalog")), E_FAIL);
  EXPECT_TRUE(EndsWith(
      Report(), Msg("OpenError.Message", {_dir.File("built.catalog"), _dir.File("fifo.csv")}) +
                    Msg("BatchAborted.Message")));
  EXPECT_FALSE(Exists("built.catalog"));

  ASSERT_EQ(::mkfifo(_dir.File("piped.report").c_str(), 0600), 0);
  std::filesystem::create_directory(_dir.Path() / "folder.report");
  // Here the description is good and the obstacle stands at the report path: a FIFO at
  // piped.report and a directory at folder.report.
  for (const char* catalog : {"piped.catalog", "folder.catalog"}) {
    SCOPED_TRACE(catalog);
    FreshDocument();
    EXPECT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File(catalog)), E_FAIL);
    EXPECT_FALSE(Exists(catalog));
    const auto [key, text] = TakeLastError();
    // No report can tell the cause in this case, so the last error has to, and it names the report
    // path.
    EXPECT_EQ(key, "ReportNotCreated.ErrorMessage");
    EXPECT_NE(text.find(ReportPathOf(_dir.File(catalog))), std::string::npos);
  }
  struct stat st;
  // Putting a finished report in place by renaming would silently replace the FIFO, so its type is
  // checked after the build.
  ASSERT_EQ(::stat(_dir.File("piped.report").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(_dir.Path() / "folder.report"));
}

// The cause of a failed build is the last error, as one line a user can act on: a builder
// failure names the description file and the line.
TEST_F(AutomationTest, AFailedBuildLeavesItsFirstErrorWithItsLineAsTheLastError) {
  struct Case {
    const char* description;
    std::string key;
    std::string text;
  };
  const std::string file = _dir.File("description.csv");
  const Case cases[] = {
      {"ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6\nM8;eight\nEND\n",
       "BuildFailedAtLine.ErrorMessage",
       file + ", line 5: " + ErrorLine("KeywordIntegerValue.ErrorMessage", {"Size", "2"})},
      {"ENDCHAPTER;Bolts\r\nKeywords;Size\r\nTypes;Furlongs\r\nEND\r\n",
       "BuildFailedAtLine.ErrorMessage",
       file + ", line 4: " + ErrorLine("InvalidKeywordType.ErrorMessage", {"Furlongs"})},
      {"\n\n", "BuildFailedInFile.ErrorMessage", file + ": " + ErrorLine("NoChapter.ErrorMessage")},
      {"", "EmptyDescriptionFile.ErrorMessage", Msg("EmptyDescriptionFile.ErrorMessage", {file})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    FreshDocument();
    // A last error left from before could otherwise pass for the one this build must set.
    QAXError::ClearLastError();
    ASSERT_EQ(Build(c.description), E_FAIL);
    EXPECT_EQ(TakeLastError(), std::make_pair(c.key, c.text));
  }
  FreshDocument();
  // The description file is still the empty one of the last case, yet the error concerns the
  // report: the report is opened before the description is looked at.
  EXPECT_EQ(BuildFrom(file, _dir.File("missing/built.catalog")), E_FAIL);
  EXPECT_EQ(TakeLastError().first, "ReportNotCreated.ErrorMessage");
}

TEST_F(AutomationTest, OwnOperationsRunBetweenTheHooksAndTraceTheirEntryAndExit) {
  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  QAXAutomationHookLog::Clear();
  const HRESULT hr = Build(kGood);
  // The sink refers to the local vector, so it is removed before anything can leave the test.
  QAXTrace::SetSink(nullptr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_FALSE(lines.empty());
  // Entry and exit must enclose the other trace lines, so they are checked as the first and the
  // last one.
  EXPECT_EQ(lines.front(), "--> QAXCatalogDocumentExt::CreateCatalogFromcsv");
  EXPECT_EQ(lines.back(), "<-- QAXCatalogDocumentExt::CreateCatalogFromcsv");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "REPORT FILE IS : " + _dir.File("built.report")),
            lines.end());
  const std::vector<QAXAutomationHookRecord>& records = QAXAutomationHookLog::Records();
  // One call leaves two records for the same hook, one before and one after the operation; the
  // later one carries the result.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].hook, 1);
  EXPECT_FALSE(records[0].after);
  EXPECT_EQ(records[1].hook, 1);
  EXPECT_TRUE(records[1].after);
  EXPECT_EQ(records[1].result, S_OK);
}

TEST_F(AutomationTest, TheAutomationObjectIsADataExtensionOfCatalogDocuments) {
  const QAXMetaClass* meta = fct_FindMetaObject("QAXCatalogDocumentExt");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), 2);
  EXPECT_STREQ(meta->GetLateType(), "catalog");
  EXPECT_STREQ(meta->GetFWname(), "Kelvory");
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "QAXBaseUnknown");

  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  // Replacing the document destroys the old extension before the new one is constructed, which
  // gives the two lines in this order.
  FreshDocument();
  QAXTrace::SetSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"QAXCatalogDocumentExt - Destructor",
                                             "QAXCatalogDocumentExt - Constructor"}));
}

TEST_F(AutomationTest, TheDocumentsAutomationIsThePlatforms) {
  Bstr name("Fasteners");
  EXPECT_EQ(_automation->put_Name(name.get()), S_OK);
  BSTR out = nullptr;
  ASSERT_EQ(_automation->get_Name(out), S_OK);
  QAXUnicodeString text;
  // The text is copied before the string is freed; the caller owns what get_Name returns.
  text.BuildFromBSTR(out);
  QAXSysFreeString(out);
  EXPECT_EQ(Text(text), "Fasteners");
  Bstr path(_dir.File("saved.catalog"));
  EXPECT_EQ(_automation->SaveAs(path.get()), S_OK);
  EXPECT_TRUE(Exists("saved.catalog"));
}

} // namespace
} // namespace kelvory::test::automation
