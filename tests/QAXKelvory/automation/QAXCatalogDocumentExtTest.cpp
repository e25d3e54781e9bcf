// The automation object's own checks around a build: the catalog path's extension, where the
// report goes, files that cannot be opened, a save that fails; its hooks and traces.
#include <filesystem>
#include <functional>

#include "AutomationFixture.h"
#include "QAXAutomationHooks.h"
#include "QAXTrace.h"

namespace kelvory::test::automation {
namespace {

const char* const kGood = "ENDCHAPTER;Bolts\nKeywords;Size\nTypes;Integer\nM6;6\nEND\n";

TEST_F(AutomationTest, TheReportLiesBesideTheCatalogUnderTheExtensionReport) {
  std::filesystem::create_directories(_dir.Path() / "a.b");
  struct Case {
    const char* catalog;
    const char* report;
    bool built;
  };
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
      EXPECT_EQ(report, Msg("CatalogExtension.ErrorMessage") + Msg("BatchAborted.Message"));
      EXPECT_FALSE(Exists(c.catalog));
    }
  }
}

TEST_F(AutomationTest, WithoutReportDirectoryNothingIsWritten) {
  WriteFile(_dir.File("description.csv"), kGood);
  EXPECT_EQ(BuildFrom(_dir.File("description.csv"), _dir.File("missing/built.catalog")), E_FAIL);
  EXPECT_FALSE(Exists("missing"));
}

TEST_F(AutomationTest, ADescriptionFileWhereTheReportWouldGoIsKept) {
  WriteFile(_dir.File("built.report"), kGood);
  EXPECT_EQ(BuildFrom(_dir.File("built.report"), _dir.File("built.catalog")), E_FAIL);
  EXPECT_EQ(ReadFile(_dir.File("built.report")), kGood);
  EXPECT_FALSE(Exists("built.catalog"));
}

TEST_F(AutomationTest, ADescriptionFileThatCannotBeOpenedAbortsTheBuild) {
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
  EXPECT_NE(report.find(Msg("EndCreationChapter.Message") + Msg("PersistentChapter.ErrorMessage")),
            std::string::npos)
      << report;
  EXPECT_TRUE(EndsWith(report, Msg("BatchAborted.Message")));
  EXPECT_EQ(report.find(Msg("BatchSuccessful.Message")), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(_dir.Path() / "built.catalog"));
  // The document does not take a path it could not be saved under.
  EXPECT_TRUE(_doc->StorageName().IsEmpty());
}

TEST_F(AutomationTest, OwnOperationsRunBetweenTheHooksAndTraceTheirEntryAndExit) {
  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  QAXAutomationHookLog::Clear();
  const HRESULT hr = Build(kGood);
  QAXTrace::SetSink(nullptr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "--> QAXCatalogDocumentExt::CreateCatalogFromcsv");
  EXPECT_EQ(lines.back(), "<-- QAXCatalogDocumentExt::CreateCatalogFromcsv");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "REPORT FILE IS : " + _dir.File("built.report")),
            lines.end());
  const std::vector<QAXAutomationHookRecord>& records = QAXAutomationHookLog::Records();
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
  text.BuildFromBSTR(out);
  QAXSysFreeString(out);
  EXPECT_EQ(Text(text), "Fasteners");
  Bstr path(_dir.File("saved.catalog"));
  EXPECT_EQ(_automation->SaveAs(path.get()), S_OK);
  EXPECT_TRUE(Exists("saved.catalog"));
}

} // namespace
} // namespace kelvory::test::automation
