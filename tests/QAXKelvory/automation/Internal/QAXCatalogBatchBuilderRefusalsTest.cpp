// What the builder does when the model refuses what it asks: stand-in factories and chapters that
// make no chapter, no keyword or no description.
#include <gtest/gtest.h>

#include <string>

#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilder.h"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionReader.h"
#include "CatalogTreeDoubles.h"
#include "KelvoryTestSupport.h"
#include "QAXFile.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMsgCatalog.h"

namespace {

using kelvory::test::ChapterDouble;
using kelvory::test::KeywordDouble;

// The step of the build at which the model says no. Chapter fails outright, while NullChapter
// reports success but hands out no chapter.
enum class Refusal { None, Chapter, NullChapter, Keyword, Description };

// Refuses keywords when told to. It has no override for adding descriptions, so the Description
// case rests on what ChapterDouble does there.
class RefusingChapter : public ChapterDouble {
public:
  RefusingChapter(const char* iName, Refusal iRefusal) : ChapterDouble(iName), _refusal(iRefusal) {}
  HRESULT AddKeyword(const QAXUnicodeString& iName, QAXIFepType*,
                     QAXICatalogKeyword*& oKeyword) override {
    oKeyword = nullptr;
    if (_refusal == Refusal::Keyword)
      return E_FAIL;
    // The local string keeps the text alive while the keyword is constructed from its pointer.
    const std::string name = iName.ToUTF8();
    oKeyword = new KeywordDouble(name.c_str(), name.c_str());
    return S_OK;
  }
  // Icon and dictionary type are accepted, so they cannot end the build before the refusal under
  // test.
  HRESULT SetIconName(const QAXUnicodeString&) override { return S_OK; }
  HRESULT SetDictionaryType(const QAXUnicodeString&) override { return S_OK; }

private:
  Refusal _refusal;
};

// Makes chapters that carry the same refusal, so one value chosen by the test reaches both levels.
// Each lookup fails, which means the model looks empty to the builder.
class RefusingFactory : public QAXICatalogChapterFactory {
public:
  explicit RefusingFactory(Refusal iRefusal) : _refusal(iRefusal) {}
  HRESULT CreateChapter(const QAXUnicodeString& iName, unsigned char,
                        QAXICatalogChapter*& oChapter) override {
    oChapter = nullptr;
    if (_refusal == Refusal::Chapter)
      return E_FAIL;
    // Success with a null pointer checks that the builder looks at the chapter as well as at the
    // result code.
    if (_refusal == Refusal::NullChapter)
      return S_OK;
    oChapter = new RefusingChapter(iName.ToUTF8().c_str(), _refusal);
    return S_OK;
  }
  HRESULT GetRootChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = nullptr;
    return E_FAIL;
  }
  HRESULT FindChapter(const QAXUnicodeString&, QAXICatalogChapter*& oChapter) override {
    oChapter = nullptr;
    return E_FAIL;
  }
  HRESULT FindChapters(const QAXUnicodeString&, QAXListValQAXICatalogChapter_var&) override {
    return E_FAIL;
  }
  QAXListValQAXICatalogChapter_var* ListChapters() override { return nullptr; }
  HRESULT ListChapters(QAXListValQAXICatalogChapter_var*& ioList) override {
    ioList = nullptr;
    return E_FAIL;
  }
  HRESULT RemoveChapter(QAXICatalogChapter*&, QAXUnicodeString&, int) override { return E_FAIL; }

private:
  Refusal _refusal;
};

// Expected texts come from the same message catalog as the builder's, so the cases do not repeat
// its wording.
std::string Msg(const char* iKey, const char* iParam) {
  const QAXUnicodeString param(iParam);
  return QAXMsgCatalog::BuildMessage("QAXCatalogBatchBuilder_msg", iKey, &param, 1, "").ToUTF8();
}

struct Outcome {
  int code = 0;
  std::string message;
  std::string report;
};

// Runs one build on real files in a temporary directory, with a factory that refuses at the given
// step, and gathers the return code, the message and the report.
Outcome BuildWith(Refusal iRefusal) {
  kelvory::test::TempDir dir;
  // The description holds one chapter, one keyword and one row, so each kind of refusal has
  // something to act on: Bolts, Size and M6.
  kelvory::test::WriteFile(dir.File("d.csv"), "ENDCHAPTER;Bolts\nKeywords;Size\nTypes;String\n"
                                              "M6;6;\nEND\n");
  unsigned int description = 0, report = 0;
  EXPECT_EQ(QAXFOpen(QAXUnicodeString(dir.File("d.csv").c_str()), "r", &description), S_OK);
  EXPECT_EQ(QAXFOpen(QAXUnicodeString(dir.File("r.report").c_str()), "w", &report), S_OK);
  // The factory starts with a reference that belongs to this function and is given back at the
  // end, after the builder is gone.
  RefusingFactory* factory = new RefusingFactory(iRefusal);
  QAXListValQAXICatalogChapter_var chapters;
  QAXListValQAXUnicodeString names;
  Outcome outcome;
  {
    // The block ends the builder's life before the two files it was given are closed. The message
    // is declared inside it, so its text is copied out first.
    QAXUnicodeString message;
    QAXCatalogBatchBuilder builder(description, report,
                                   QAXUnicodeString(dir.File("c.catalog").c_str()), message,
                                   factory, chapters, names);
    outcome.code = builder.Build();
    outcome.message = message.ToUTF8();
  }
  QAXFClose(description);
  // The report is closed before it is read, so that buffered text has reached the file.
  QAXFClose(report);
  outcome.report = kelvory::test::ReadFile(dir.File("r.report"));
  factory->Release();
  return outcome;
}

TEST(CatalogBatchBuilderRefusalsTest, RefusalsOfTheModelEndTheBuildWithTheirMessage) {
  struct Case {
    const char* name;
    Refusal refusal;
    int code;
    std::string message;
  };
  // Refusing the keyword, for example, must give -17 and a message naming Size. The description
  // message carries 1 as its parameter, not the row's name M6.
  const Case cases[] = {
      {"no chapter", Refusal::Chapter, -18, Msg("Chapter.ErrorMessage", "Bolts")},
      {"a null chapter", Refusal::NullChapter, -18, Msg("Chapter.ErrorMessage", "Bolts")},
      {"no keyword", Refusal::Keyword, -17, Msg("Keyword2.ErrorMessage", "Size")},
      {"no description", Refusal::Description, -19, Msg("Description.ErrorMessage", "1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The field separator is kept outside the builder, so it is reset to stop one case from
    // affecting the next.
    ResetFieldSeparator();
    const Outcome outcome = BuildWith(c.refusal);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.message, c.message);
    // The failing step's message is left to the caller, not written.
    EXPECT_EQ(outcome.report.find(c.message), std::string::npos);
  }
}

} // namespace
