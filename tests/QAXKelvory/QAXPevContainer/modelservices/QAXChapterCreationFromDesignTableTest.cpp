// A part-family chapter made from a design table in a catalog document, called through the
// library's exported entry.
#include <gtest/gtest.h>

#include "../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServices.h"
#include "KelvoryCatalogFixture.h"
#include "QAXGlobalFunctions.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMsgCatalog.h"
#include "QAXParmDictionary.h"
#include "QAXSysAssert.h"

namespace kelvory::test::factory {
namespace {

using ChapterCreationFn = decltype(ChapterCreationServicesFromDesignTable);
// The exported entry is looked up by its mangled name, in which 38 is the length of the function's
// name and "h" stands for the unsigned char argument. The type above follows the header by itself,
// but this text has to be changed by hand whenever the signature changes, or the lookup fails.
const char* const kChapterCreation =
    "_Z38ChapterCreationServicesFromDesignTableP11QAXDocumentP15QAXIDesignTableRK16QAXUnicodeString"
    "hRP18QAXICatalogChapterRS3_S9_P36QAXListValQAXICatalogDescription_var24QAXCatalogResolutionM"
    "odeh";

// A design table that has no sheet and answers no alias.
class TableWithoutAlias : public QAXIDesignTable {
public:
  QAXIFepSheet* GetSheet() override { return nullptr; }
  const QAXListValQAXUnicodeString* GetColumnNames() override { return nullptr; }
  QAXUnicodeString GetCell(int, int) override { return QAXUnicodeString(); }
  QAXIFepParm* GetAssociatedParameter(int) override { return nullptr; }
  QAXIFepType* GetColumnType(int) override { return nullptr; }
  HRESULT AssociateColumn(int, QAXIFepParm*) override { return E_FAIL; }
  int GetCurrentConfiguration() override { return 0; }
  HRESULT SetCurrentConfiguration(int) override { return E_FAIL; }
  QAXFep::Boolean ReloadSheet(QAXFep::Boolean, void*) override { return QAXFep::False; }
};

// Looks up the exported entry once per test and keeps the current design table alive, so that Run
// can be handed plain pointers.
class ChapterCreationTest : public CatalogTest {
protected:
  void SetUp() override {
    CatalogTest::SetUp();
    // Soft checks logged during the base set-up must not count as the test's own.
    QAXSysCheckLog::Clear();
    _create = LibraryFunction<ChapterCreationFn>(kChapterCreation);
    ASSERT_NE(_create, nullptr);
  }
  void TearDown() override {
    // The fixture's members are destroyed after TearDown, so the table is let go by hand before
    // the base class takes its surroundings apart.
    _table = NULL_var;
    CatalogTest::TearDown();
  }

  // A design table named "Bolts" (its alias) on a small file.
  QAXIDesignTable* BoltsTable() {
    const std::string path = _dir.File("bolts.txt");
    WriteFile(path, "PartNumber;Size\nB-10;10\nB-12;12\n");
    QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    QAXIFepRelationFactory_var relations(factory);
    // The relation interface holds its own reference to the factory, so the one received from the
    // dictionary can go.
    factory->Release();
    QAXIDesignTable* made = relations->CreateDesignTable("Bolts", "", path.c_str(), 0, 0);
    EXPECT_NE(made, nullptr);
    // The member keeps the table and the creation reference is released. The returned pointer is
    // therefore borrowed and lasts until the next call of this method or the end of the test.
    _table = made;
    if (made)
      made->Release();
    return _table;
  }

  struct Outcome {
    HRESULT result;
    Ref<QAXICatalogChapter> chapter;
    std::string name;
    std::string message;
  };
  Outcome Run(QAXDocument* iDocument, QAXIDesignTable* iTable, const char* iName,
              const char* iApplication = "", unsigned char iAddName = 0) {
    // The entry expects a null chapter and logs a soft check otherwise. The name goes in as the
    // wish and comes out as the name really given.
    QAXICatalogChapter* chapter = nullptr;
    QAXUnicodeString name(iName);
    QAXUnicodeString message;
    QAXListValQAXICatalogDescription_var made;
    const HRESULT hr = _create(iDocument, iTable, iApplication, iAddName, chapter, name, message,
                               &made, ResolutionDefault, 0);
    // The new chapter's reference passes to the Ref, so tests that use Run release nothing
    // themselves.
    return {hr, Ref<QAXICatalogChapter>(chapter), Text(name), Text(message)};
  }

  // The name a chapter's feature holds.
  static std::string NameOf(QAXBaseUnknown* iChapter) {
    // The answer "?" marks a chapter without attribute access or without a Name key, which keeps
    // it apart from a chapter whose name is empty.
    Ref<QAXISpecAttrAccess> access = AccessOf(iChapter);
    if (!access)
      return "?";
    Ref<QAXISpecAttrKey> name = KeyOf(*access, "Name");
    return name ? Text(access->GetString(name.get())) : "?";
  }

  // Names of the factory's chapters, in list order.
  std::vector<std::string> Chapters() {
    std::vector<std::string> names;
    // The list belongs to the caller, and it may be null; the loop condition tests for that, and
    // the result is then empty.
    std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory->ListChapters());
    for (int i = 1; list && i <= list->Size(); ++i)
      names.push_back(NameOf(static_cast<QAXICatalogChapter*>((*list)[i])));
    return names;
  }

  // Expected messages come from the same catalog the library reads, so the tests hold whatever
  // language is active.
  static std::string PevText(const char* iKey) {
    return QAXMsgCatalog::BuildMessage("QAXPevMsg", iKey, nullptr, 0, "").ToUTF8();
  }

  ChapterCreationFn* _create = nullptr;
  QAXIDesignTable_var _table;
};

TEST_F(ChapterCreationTest, ChapterIsNamedAfterTheGivenNameElseTheTableAlias) {
  // The new object starts with one reference. It is released once the smart pointer has its own,
  // and the pointer then keeps the table alive through the loop.
  TableWithoutAlias* bare = new TableWithoutAlias;
  QAXIDesignTable_var withoutAlias(bare);
  bare->Release();
  struct Row {
    QAXIDesignTable* table;
    const char* given;
    const char* name;
  };
  // Braced initializers are evaluated from left to right, so BoltsTable() has filled _table before
  // the second row reads it. With neither a given name nor an alias, the chapter gets the default
  // "Chapter.1".
  const Row rows[] = {
      {BoltsTable(), "", "Bolts"}, {_table, "Screws", "Screws"}, {withoutAlias, "", "Chapter.1"}};
  for (const Row& row : rows) {
    Outcome out = Run(_doc, row.table, row.given);
    ASSERT_TRUE(out.chapter) << row.name;
    EXPECT_EQ(out.name, row.name);
    EXPECT_EQ(NameOf(out.chapter.get()), row.name);
    // The family is built by the chapter's private side; its answer is the result.
    EXPECT_TRUE(FAILED(out.result)) << row.name;
  }
  // The rows share one document, so its chapters add up in the order they were made.
  EXPECT_EQ(Chapters(), (std::vector<std::string>{"Bolts", "Screws", "Chapter.1"}));
}

TEST_F(ChapterCreationTest, NameKeywordOnRequest) {
  for (unsigned char addName : {0, 1}) {
    // The two passes use different names, so each makes a chapter of its own in the shared
    // document.
    Outcome out = Run(_doc, BoltsTable(), addName ? "WithName" : "WithoutName", "", addName);
    ASSERT_TRUE(out.chapter);
    QAXICatalogKeyword* keyword = nullptr;
    const HRESULT found = out.chapter->FindKeyword("Name", keyword);
    // One comparison covers both passes: with 0 the keyword must be missing, with 1 it must be
    // found.
    EXPECT_EQ(SUCCEEDED(found) && keyword, addName == 1) << int(addName);
    if (keyword)
      keyword->Release();
  }
}

TEST_F(ChapterCreationTest, ApplicationNameBecomesTheDictionaryTypeUnlessNone) {
  struct Row {
    const char* application;
    const char* type;
  };
  const Row rows[] = {{"Mechanical", "Mechanical"}, {"None", ""}, {"", ""}};
  for (const Row& row : rows) {
    // The "C" in front keeps the given name from being empty: the row without an application asks
    // for "C" and does not fall back to the table alias.
    Outcome out =
        Run(_doc, BoltsTable(), (std::string("C") + row.application).c_str(), row.application);
    ASSERT_TRUE(out.chapter) << row.application;
    QAXUnicodeString type;
    // GetDictionaryType may answer E_NOTIMPL; the whole test is then skipped at that row and not
    // failed.
    if (out.chapter->GetDictionaryType(type) == E_NOTIMPL)
      GTEST_SKIP() << "the chapter keeps no dictionary type yet";
    EXPECT_EQ(Text(type), row.type) << row.application;
  }
}

TEST_F(ChapterCreationTest, WithoutTableOrFactoryNothingIsMade) {
  Outcome noTable = Run(_doc, nullptr, "Bolts");
  EXPECT_EQ(noTable.result, E_FAIL);
  EXPECT_FALSE(noTable.chapter);
  EXPECT_EQ(noTable.message, PevText("DesignTableFound.ErrorMessage"));
  EXPECT_TRUE(Chapters().empty());

  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  // A missing document and a part document, which has no chapter factory, must end in the same
  // message. The cast gives both list elements one type, without which the loop would not compile.
  for (QAXDocument* doc : {static_cast<QAXDocument*>(nullptr), part}) {
    Outcome noFactory = Run(doc, BoltsTable(), "Bolts");
    EXPECT_EQ(noFactory.result, E_FAIL);
    EXPECT_FALSE(noFactory.chapter);
    EXPECT_EQ(noFactory.message, PevText("ChapterFactory.ErrorMessage"));
  }
  // Guards the comparisons above, which would also hold if the catalog had no such text and both
  // sides were empty.
  EXPECT_FALSE(PevText("ChapterFactory.ErrorMessage").empty());
}

TEST_F(ChapterCreationTest, AChapterGivenOnEntryIsASoftCheck) {
  Ref<QAXICatalogChapter> held = NewChapter("Held");
  // The raw copy is what the call overwrites; the Ref keeps the old chapter, so its reference is
  // not lost.
  QAXICatalogChapter* chapter = held.get();
  QAXUnicodeString name("Bolts"), message;
  // Called directly because Run starts with a null chapter. The list of descriptions is optional
  // and is null here.
  _create(_doc, BoltsTable(), "", 0, chapter, name, message, nullptr, ResolutionDefault, 0);
  // The check is logged but does not stop the call, which goes on to make the chapter "Bolts" and
  // puts it in place of the old pointer.
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:oChapter == NULL"));
  ASSERT_NE(chapter, nullptr);
  EXPECT_NE(chapter, held.get());
  EXPECT_EQ(NameOf(chapter), "Bolts");
  // No Ref took this chapter over, so its reference is released by hand.
  chapter->Release();
}

} // namespace
} // namespace kelvory::test::factory
