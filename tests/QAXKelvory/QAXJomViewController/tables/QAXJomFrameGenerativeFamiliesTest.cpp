// The generative table on a part-family chapter: the family's line after the stored queries, its
// members shown below when selected, its editor on a double click; a line is told by its index,
// so a stored query named like the family stays a query.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FamiliesFixture.h"
#include "GenerativeTableCalls.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgMultiList.h"
#include "QAXExternalObjectLog.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXICatalogQuery.h"

namespace kelvory::test::families {
namespace {

// The chapter "Bolts" holds one family of two members. A test adds its stored queries first and
// then calls Show, which makes the frame and hands it the chapter's result; the lines are then
// read and driven through widget paths.
class GenerativeFamiliesTest : public FamiliesTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FamiliesTest::SetUp());
    ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("families.catalog"))), S_OK);
    _bolts = NewChapter("Bolts");
    ASSERT_TRUE(_bolts);
    Ref<QAXICatalogChapterPrivate> side = PrivateOf(_bolts.get());
    QAXUnicodeString message;
    // The first line of the table names the columns and each further line is a member: H-1 of size
    // 1 and H-2 of size 2. The counts and queries in the tests rest on these two.
    ASSERT_EQ(side->CreateFamilyFromDesignTable(Table("Hex", "PartNumber;Size\nH-1;1\nH-2;2\n"),
                                                message, nullptr, ResolutionDefault, 0),
              S_OK)
        << Text(message);
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _calls = std::make_unique<GenerativeCalls>();
  }
  void TearDown() override {
    // The frame is cleaned up while its result and window still exist. The result goes next, then
    // the window, and the chapter only after the flush has dealt with pending dialog work.
    if (_frame)
      _calls->cleanUp(_frame, 1);
    _result.reset();
    _window->Release();
    QAXDlgDriver::Flush();
    QAXExternalObjectLog::Clear();
    _bolts.reset();
    FamiliesTest::TearDown();
  }

  // A stored query of the chapter on itself, resolved.
  void StoredQuery(const char* iName, const char* iText) {
    QAXICatalogPersistentQuery* made = nullptr;
    ASSERT_EQ(_bolts->AddPersistentQuery(iName, made), S_OK);
    // The Ref takes over the pointer handed out by the chapter, so an assertion that returns early
    // below does not leak it.
    Ref<QAXICatalogPersistentQuery> query(made);
    ASSERT_EQ(query->SetPointedChapter(_bolts.get()), S_OK);
    ASSERT_EQ(query->SetQuery(iText), S_OK);
    // Running the query is what gives it stored results; the list handed back belongs to the
    // caller and is dropped unread.
    QAXListValQAXICatalogDescription_var* results = nullptr;
    ASSERT_EQ(query->RunQuery(1, results), S_OK);
    delete results;
  }
  void Show(int iEdit = 1) {
    _frame = NewExported<GenerativeCalls::New>(
        "QAXJomFrameGenerativeTable", "_ZN26QAXJomFrameGenerativeTableC1EP9QAXDialogRK9QAXStringiy",
        _window, QAXString("Gen"), iEdit, 0x80000ull);
    ASSERT_TRUE(_frame);
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_bolts.get(), "IID_QAXICatalogQuery");
    ASSERT_TRUE(query);
    // The result is kept in the fixture because the frame gets a plain pointer to it and goes on
    // using it after Show returns.
    _result.reset(query->RunQuery(QAXUnicodeString(), 0));
    ASSERT_TRUE(_result);
    _calls->setResult(_frame, _result.get());
  }
  static QAXDlgMultiList* ListAt(const char* iPath) {
    return dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(iPath));
  }
  static std::vector<std::string> Column(const char* iPath, int iColumn) {
    std::vector<std::string> cells;
    QAXDlgMultiList* list = ListAt(iPath);
    // A missing list gives an empty column, so a wrong path shows up as a failed comparison and
    // not as a crash.
    for (int i = 0; list && i < list->GetLineCount(); ++i)
      cells.push_back(Text(list->GetCell(i, iColumn)));
    return cells;
  }
  std::string FamilyName() {
    std::unique_ptr<QAXListValQAXBaseUnknown_var> families;
    QAXListValQAXBaseUnknown_var* listed = nullptr;
    PrivateOf(_bolts.get())->ListFamilies(listed);
    families.reset(listed);
    // Anything but exactly one family gives an empty name, which the tests rule out before they
    // compare with it.
    if (!families || families->Size() != 1)
      return "";
    // The toolkit's lists count from 1, so this is the first and only family.
    Ref<QAXICatalogDescription> family = Ask<QAXICatalogDescription>(
        static_cast<QAXBaseUnknown*>((*families)[1]), "IID_QAXICatalogDescription");
    return family ? NameOf(family.get()) : "";
  }

  Ref<QAXICatalogChapter> _bolts;
  Ref<QAXICatalogQueryResult> _result;
  QAXDlgDialog* _window = nullptr;
  std::unique_ptr<GenerativeCalls> _calls;
  void* _frame = nullptr;
};

TEST_F(GenerativeFamiliesTest, QueriesComeFirstThenTheFamilyWithItsNameOnly) {
  StoredQuery("Small", "(x.\"Size\"<2)");
  StoredQuery("Large", "(x.\"Size\">=2)");
  Show();
  const std::string family = FamilyName();
  ASSERT_NE("", family);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Column(kList, 0));
  EXPECT_EQ((std::vector<std::string>{"Small", "Large", family}), Column(kList, 1));
  for (int c = 2; c < 5; ++c)
    EXPECT_EQ("", Column(kList, c)[2]) << c;
  // The family's members below when its line is selected.
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {2}));
  // These are H-1 and H-2, the two lines of the design table.
  EXPECT_EQ(2u, Column(kResults, 0).size());
  // A double click edits the family, or the query.
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 2));
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 0));
  ASSERT_EQ(2u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomPartFamilyEditionCmd", QAXExternalObjectLog::Entries()[0].className);
  EXPECT_EQ("QAXJomEditResolvedFilter", QAXExternalObjectLog::Entries()[1].className);
}

// Told by its index, a query that bears the family's name shows its own stored results and
// opens its own editor.
TEST_F(GenerativeFamiliesTest, AQueryNamedLikeTheFamilyStaysAQuery) {
  const std::string family = FamilyName();
  ASSERT_NE("", family);
  // Only H-2 has a size of 2 or more, so the query stores one result while the family has two
  // members. That difference in count tells which of the two a selected line stands for.
  StoredQuery(family.c_str(), "(x.\"Size\">=2)");
  Show();
  // The names are equal, so only the position is left to tell the lines apart: 0 is the query and
  // 1 the family.
  ASSERT_EQ((std::vector<std::string>{family, family}), Column(kList, 1));
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {0}));
  EXPECT_EQ(1u, Column(kResults, 0).size()) << "the one stored result, not the two members";
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 0));
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomEditResolvedFilter", QAXExternalObjectLog::Entries()[0].className);
}

} // namespace
} // namespace kelvory::test::families
