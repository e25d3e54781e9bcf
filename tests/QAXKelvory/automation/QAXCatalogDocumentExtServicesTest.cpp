// The library import and the chapter from a design table: their checks, what they pass on, and
// what they tell.
#include <cstdlib>

#include "AutomationFixture.h"
#include "QAXICatalogFromLibrary.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXPartServices.h"
#include "QAXRedrawEventLog.h"
#include "QAXTestComponent.h"
#include "QAXTrace.h"

namespace kelvory::test::automation {
namespace {

// The import service of another library: records its arguments and answers as told.
class ImportDouble : public QAXICatalogFromLibrary {
public:
  // The recorded calls go into a vector the fixture owns, since the double is created on demand by
  // the registration and the test holds no pointer to it.
  ImportDouble(HRESULT iAnswer, std::vector<std::string>& oCalls)
      : _answer(iAnswer), _calls(oCalls) {}
  HRESULT CreateCatalogFromLibrary(const BSTR& i1, const BSTR& i2, const BSTR& i3, const BSTR& i4,
                                   short iOption1, short iOption2) override {
    // One call becomes one string: the four texts, each followed by a bar, then the two options.
    // With a, empty, a, empty, 3 and -2 it reads a||a||3|-2, so an empty argument still shows in
    // its place.
    std::string call;
    for (const BSTR* b : {&i1, &i2, &i3, &i4}) {
      QAXUnicodeString text;
      text.BuildFromBSTR(*b);
      call += Text(text) + "|";
    }
    _calls.push_back(call + std::to_string(iOption1) + "|" + std::to_string(iOption2));
    return _answer;
  }

private:
  HRESULT _answer;
  std::vector<std::string>& _calls;
};

class LibraryImportTest : public AutomationTest {
protected:
  void SetUp() override {
    AutomationTest::SetUp();
    // The variable names a file called log, while Import reads QAXCatalogErrorLog.error in the
    // same directory.
    setenv("QAXErrorLog", _dir.File("log").c_str(), 1);
    WriteFile(_dir.File("lib.txt"), "library");
  }
  void TearDown() override {
    unsetenv("QAXErrorLog");
    // The registered creator captures this fixture, so the registration ends before the base class
    // tears down.
    _service.reset();
    AutomationTest::TearDown();
  }
  void Serve(HRESULT iAnswer) {
    _service = QAXTestRegisterComponent("catalog", LibraryIID("IID_QAXICatalogFromLibrary"),
                                        [this, iAnswer](QAXBaseUnknown*) -> QAXBaseUnknown* {
                                          return new ImportDouble(iAnswer, _calls);
                                        });
  }
  // The message the call told, as the error log keeps it.
  std::string Import(const std::string& i1, const std::string& i2, const std::string& i3,
                     const std::string& i4) {
    Bstr b1(i1), b2(i2), b3(i3), b4(i4);
    // The result is S_OK even when the import is aborted, so the outcome has to be read from the
    // message. The options 3 and -2 reappear at the end of the recorded call.
    EXPECT_EQ(_automation->CreateCatalogFromLibrary(b1.get(), b2.get(), b3.get(), b4.get(), 3, -2),
              S_OK);
    return ReadFile(_dir.File("QAXCatalogErrorLog.error"));
  }

  std::unique_ptr<QAXTestComponent> _service;
  std::vector<std::string> _calls;
};

TEST_F(LibraryImportTest, PathsAreCheckedInTheirOrderBeforeTheServiceIsAsked) {
  Serve(S_OK);
  const std::string lib = _dir.File("lib.txt"), none = _dir.File("none");
  struct Case {
    const char* name;
    std::string p1, p2, p3, p4;
    std::string told;
  };
  // The numbers in the message keys do not follow the argument positions: a missing first path
  // gives BatchAborted2, a missing third one BatchAborted1. An empty second or fourth path is
  // accepted, and a first path on the web is not looked for on disk.
  const Case cases[] = {
      {"first missing", none, "", lib, "", Msg("BatchAborted2.Message", {none})},
      {"third missing", lib, "", none, "", Msg("BatchAborted1.Message", {none})},
      {"second missing", lib, none, lib, "", Msg("BatchAborted3.Message", {none})},
      {"fourth missing", lib, "", lib, none, Msg("BatchAborted4.Message", {none})},
      {"first on the web", "http://host/lib", "", lib, "", Msg("BatchSuccessful0.Message")},
      {"all there", lib, lib, lib, lib, Msg("BatchSuccessful0.Message")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _calls.clear();
    EXPECT_EQ(Import(c.p1, c.p2, c.p3, c.p4), c.told);
    // An aborted import must not have reached the service at all; a successful one asks it once.
    EXPECT_EQ(_calls.size(), c.told == Msg("BatchSuccessful0.Message") ? 1u : 0u);
  }
  // The list is cleared at the start of each round, so it now holds the last case's call: four
  // paths in their order and both options unchanged.
  EXPECT_EQ(_calls, (std::vector<std::string>{lib + "|" + lib + "|" + lib + "|" + lib + "|3|-2"}));
}

TEST_F(LibraryImportTest, AServiceThatFailsOrIsMissingIsTold) {
  const std::string lib = _dir.File("lib.txt");
  // Serve has not run yet, so no service is registered; the message is the same as for one that
  // fails.
  EXPECT_EQ(Import(lib, "", lib, ""), Msg("BatchAborted0.Message"));
  // S_FALSE passes the SUCCEEDED test, yet it must count as a failure here: anything that merely
  // checks the sign of the result would report success.
  Serve(S_FALSE);
  EXPECT_EQ(Import(lib, "", lib, ""), Msg("BatchAborted0.Message"));
  EXPECT_EQ(_calls.size(), 1u);
}

TEST_F(AutomationTest, AChapterFromADesignTableRedrawsTheContainerWhateverHappens) {
  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  // The log is shared by the whole process, so redraws of earlier tests must go before the count.
  QAXRedrawEventLog::Clear();
  Bstr chapter("Screws"), part(_dir.File("screw.QAXPart"));
  EXPECT_EQ(_automation->CreateChapterFromDesignTable(chapter.get(), part.get()), S_OK);
  const BSTR none = nullptr;
  EXPECT_EQ(_automation->CreateChapterFromDesignTable(none, part.get()), S_OK);
  QAXTrace::SetSink(nullptr);
  // One redraw for each of the two calls, including the one whose null name cannot be converted.
  EXPECT_EQ(QAXRedrawEventLog::Count(QAXRedrawEventLog::Redraw), 2);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error conversion QAXBSTR"), lines.end());
}

// A part document at iPath holding one design table per sheet text, each on a file of its own.
void WritePart(const TempDir& iDir, const std::string& iPath,
               const std::vector<std::string>& iSheets) {
  // The part is saved and then removed from the session, so the automation has to load it from its
  // file. A failed ASSERT leaves this helper but not the calling test.
  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  for (std::size_t i = 0; i < iSheets.size(); ++i) {
    const std::string sheet = iDir.File("sheet" + std::to_string(i) + ".txt");
    WriteFile(sheet, iSheets[i]);
    QAXIDesignTable* table = QAXPartServices::AddDesignTable(part, sheet.c_str(), 0);
    ASSERT_NE(table, nullptr);
    table->Release();
  }
  ASSERT_EQ(QAXDocumentServices::SaveAs(part, QAXUnicodeString(iPath.c_str()), "", 1), S_OK);
  ASSERT_EQ(QAXDocumentServices::Remove(part), S_OK);
}

TEST_F(AutomationTest, AChapterIsMadeFromThePartsOneDesignTableOnly) {
  const std::string sheet = "PartNumber;Size\nS-10;10\nS-12;12\n";
  WritePart(_dir, _dir.File("one.QAXPart"), {sheet});
  WritePart(_dir, _dir.File("two.QAXPart"), {sheet, sheet});
  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "PevAUTOTrace")
      lines.push_back(iLine);
  });
  Bstr screws("Screws"), nuts("Nuts"), one(_dir.File("one.QAXPart")), two(_dir.File("two.QAXPart"));
  // The part with two tables is also answered with S_OK; the refusal shows in the trace and in the
  // chapter Nuts not being found.
  EXPECT_EQ(_automation->CreateChapterFromDesignTable(nuts.get(), two.get()), S_OK);
  EXPECT_EQ(_automation->CreateChapterFromDesignTable(screws.get(), one.get()), S_OK);
  QAXTrace::SetSink(nullptr);
  const std::string several =
      Text(QAXMsgCatalog::BuildMessage("QAXPevMsg", "SeveralDT.ErrorMessage", nullptr, 0,
                                       "The part document holds several design tables: the "
                                       "chapter is not made."));
  EXPECT_NE(std::find(lines.begin(), lines.end(), several), lines.end());

  QAXInit_var init(static_cast<QAXBaseUnknown*>(_doc));
  ASSERT_TRUE(!!init);
  Ref<QAXICatalogChapterFactory> factory(
      static_cast<QAXICatalogChapterFactory*>(init->GetRootContainer("QAXICatalogChapterFactory")));
  ASSERT_TRUE(factory);
  QAXICatalogChapter* found = nullptr;
  EXPECT_EQ(factory->FindChapter(QAXUnicodeString("Nuts"), found), E_FAIL);
  ASSERT_EQ(factory->FindChapter(QAXUnicodeString("Screws"), found), S_OK);
  Ref<QAXICatalogChapter> chapter(found);
  EXPECT_TRUE(chapter->IsEndChapter());
  // Part documents in which tables were found stay loaded; one without any leaves again.
  WritePart(_dir, _dir.File("none.QAXPart"), {});
  Bstr bolts("Bolts"), none(_dir.File("none.QAXPart"));
  EXPECT_EQ(_automation->CreateChapterFromDesignTable(bolts.get(), none.get()), S_OK);
  EXPECT_EQ(factory->FindChapter(QAXUnicodeString("Bolts"), found), E_FAIL);
  QAXListPtrQAXDocument documents;
  QAXDocumentServices::ListDocuments(documents);
  // The three are the catalog, one.QAXPart and two.QAXPart; the refused part with two tables
  // counts too, while none.QAXPart has left.
  EXPECT_EQ(documents.Size(), 3);
}

} // namespace
} // namespace kelvory::test::automation
