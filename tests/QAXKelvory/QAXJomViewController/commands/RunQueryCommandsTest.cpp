// The stored-query commands: resolve runs and stores, reset forgets, delete removes the query with
// its results, edit starts the default-values editor; a query without text shows an error box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXExternalObjectLog.h"
#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXMessageBoxLog.h"
#include "QAXModelEventLog.h"
#include "QAXTime.h"
#include "StoredQueriesFixture.h"

namespace kelvory::test {
namespace {

using ListCommand = HRESULT(const QAXListValQAXICatalogPersistentQuery_var*);
using EditCommand = HRESULT(const QAXICatalogPersistentQuery_var&);

// The tests call the commands as plain functions looked up in the library by symbol name, always
// through a list or handle as a menu action would. They read the outcome back from the query
// itself: the stamp tells whether it was run, the stored descriptions tell what it found.
class RunQueryCommandsTest : public StoredQueriesTest {
protected:
  // A fatal failure in a called function ends that function alone, so each step is wrapped to end
  // this SetUp too. The base comes first, because the chapters are built on what it prepares.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StoredQueriesTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(SetUpChapters("queries.catalog"));
    // The symbol spells out the parameter types and the template argument repeats them for the
    // call. Nothing compares the two, so a changed signature has to be changed in both places.
    _resolve = LibraryFunction<ListCommand>(
        "_ZN17QAXJomRunQueryCmd15RunResolveQueryEPK40QAXListValQAXICatalogPersistentQuery_var");
    _reset = LibraryFunction<ListCommand>(
        "_ZN17QAXJomRunQueryCmd13RunResetQueryEPK40QAXListValQAXICatalogPersistentQuery_var");
    _delete = LibraryFunction<ListCommand>("_ZN17QAXJomRunQueryCmd24RunDeletePersistentQueryEPK40"
                                           "QAXListValQAXICatalogPersistentQuery_var");
    _edit = LibraryFunction<EditCommand>(
        "_ZN17QAXJomRunQueryCmd19RunEditDefaultValueERK7QAX_varI26QAXICatalogPersistentQueryE");
    // A symbol that is not found fails here, and gtest then skips the test body, so no test calls
    // through a null pointer.
    ASSERT_TRUE(_resolve && _reset && _delete && _edit);
  }
  // Runs after each test, including those that never started the application frame. The derived
  // part is undone before the base.
  void TearDown() override {
    QAXApplicationFrame::Stop();
    QAXMessageBoxLog::Clear();
    StoredQueriesTest::TearDown();
  }

  static QAXListValQAXICatalogPersistentQuery_var List(QAXICatalogPersistentQuery* iQuery) {
    QAXListValQAXICatalogPersistentQuery_var list;
    list.Append(QAXICatalogPersistentQuery_var(iQuery));
    return list;
  }
  // The result list comes back through the pointer and belongs to the caller, hence the
  // unique_ptr. No list counts as 0, the same as an empty one.
  static int Stored(QAXICatalogPersistentQuery& iQuery) {
    QAXListValQAXICatalogDescription_var* stored = nullptr;
    iQuery.GetResultDescriptions(stored);
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(stored);
    return stored ? stored->Size() : 0;
  }
  // A call that fails and a zero stamp both mean "not run". The results are not looked at, so
  // tests check Stored separately.
  static bool Resolved(QAXICatalogPersistentQuery& iQuery) {
    QAXTime stamp;
    return SUCCEEDED(iQuery.GetLocalStamp(stamp)) && !stamp.IsZero();
  }

  ListCommand *_resolve = nullptr, *_reset = nullptr, *_delete = nullptr;
  EditCommand* _edit = nullptr;
};

TEST_F(RunQueryCommandsTest, ResolveStoresTheResultsAndResetForgetsThem) {
  Ref<QAXICatalogPersistentQuery> query = Query("Big", "(x.\"Size\">=4)");
  // Without this check, a query stamped from the start would make the later check on the stamp
  // pass for nothing.
  ASSERT_FALSE(Resolved(*query));
  const auto list = List(query.get());
  EXPECT_EQ(S_OK, _resolve(&list));
  EXPECT_TRUE(Resolved(*query));
  // Of the three screws, Size>=4 finds two; the remaining one is what Size<4 finds in the next
  // test.
  EXPECT_EQ(2, Stored(*query));

  EXPECT_EQ(S_OK, _reset(&list));
  EXPECT_FALSE(Resolved(*query));
  EXPECT_EQ(0, Stored(*query));
  // The searched chapter keeps its descriptions.
  QAXListValQAXICatalogDescription_var* screws = nullptr;
  ASSERT_EQ(S_OK, _screws->ListDescriptions(screws));
  std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(screws);
  EXPECT_EQ(3, screws->Size());
}

TEST_F(RunQueryCommandsTest, AQueryWithoutTextShowsTheErrorAndTheOthersAreResolved) {
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  Ref<QAXICatalogPersistentQuery> empty = Query("Empty", "");
  Ref<QAXICatalogPersistentQuery> small = Query("Small", "(x.\"Size\"<4)");
  // The query without text goes first: a command that stopped at the first error would leave the
  // second one unresolved and fail the test.
  QAXListValQAXICatalogPersistentQuery_var list = List(empty.get());
  list.Append(QAXICatalogPersistentQuery_var(small.get()));
  // The refused query does not turn the result into an error: the command reports it in the box
  // and still returns S_OK.
  EXPECT_EQ(S_OK, _resolve(&list));
  ASSERT_EQ(1u, QAXDlgDriver::MessageBoxes().size());
  EXPECT_EQ("The query has no text: define it before running it.",
            QAXDlgDriver::MessageBoxes()[0].text.ToUTF8());
  EXPECT_FALSE(Resolved(*empty));
  EXPECT_TRUE(Resolved(*small));
  EXPECT_EQ(1, Stored(*small));
}

TEST_F(RunQueryCommandsTest, DeleteRemovesTheQueryWithItsResultsAfterItsEvents) {
  Ref<QAXICatalogPersistentQuery> query = Query("Gone", "(x.\"Size\">=3)");
  const auto list = List(query.get());
  ASSERT_EQ(S_OK, _resolve(&list));
  // The three results must exist before the delete, or the empty lists below would prove nothing.
  ASSERT_EQ(3, Stored(*query));
  // Drops the events of creating and running the query, so that the count below covers the delete
  // command alone.
  QAXModelEventLog::Clear();
  EXPECT_EQ(S_OK, _delete(&list));
  QAXListValQAXICatalogPersistentQuery_var* left = nullptr;
  _selection->ListPersistentQueries(left);
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> owned(left);
  // The list may be missing or empty; both mean that no query is left.
  EXPECT_TRUE(!left || left->Size() == 0);
  QAXListValQAXICatalogDescription_var* descriptions = nullptr;
  _selection->ListDescriptions(descriptions);
  std::unique_ptr<QAXListValQAXICatalogDescription_var> held(descriptions);
  EXPECT_TRUE(!descriptions || descriptions->Size() == 0);
  int deletes = 0;
  for (const auto& entry : QAXModelEventLog::GetEntries())
    deletes += entry.notification == "QAXDelete";
  // A lower bound: the query and its results may send more delete events than this without failing
  // the test.
  EXPECT_GE(deletes, 2);
}

// The refresh at the end of each command touches only a catalog window: with another window
// current, every command still does its work.
TEST_F(RunQueryCommandsTest, AnotherCurrentWindowIsLeftAlone) {
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  ASSERT_TRUE(layout);
  auto* window = new QAXFrmWindow("Other", nullptr);
  layout->AddWindow(window);
  // The test has a meaning only if the other window really is the current one before the commands
  // run.
  ASSERT_EQ(window, layout->GetCurrentWindow());
  Ref<QAXICatalogPersistentQuery> query = Query("Big", "(x.\"Size\">=4)");
  const auto list = List(query.get());
  EXPECT_EQ(S_OK, _resolve(&list));
  EXPECT_EQ(2, Stored(*query));
  EXPECT_EQ(S_OK, _reset(&list));
  EXPECT_FALSE(Resolved(*query));
  EXPECT_EQ(S_OK, _delete(&list));
  EXPECT_EQ(window, layout->GetCurrentWindow());
  // One side is made a std::string so that the texts are compared and not two char pointers.
  EXPECT_EQ("QAXFrmWindow", std::string(layout->GetCurrentWindow()->IsA()));
}

TEST_F(RunQueryCommandsTest, EditStartsTheEditorOfTheDefaultValues) {
  Ref<QAXICatalogPersistentQuery> query = Query("Edited", "(x.\"Size\">=3)");
  QAXExternalObjectLog::Clear();
  EXPECT_EQ(S_OK, _edit(QAXICatalogPersistentQuery_var(query.get())));
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomChapterDesc", QAXExternalObjectLog::Entries()[0].className);
  // The argument is checked for presence only; the class name above tells which editor was
  // started.
  EXPECT_NE(nullptr, QAXExternalObjectLog::Entries()[0].argument);
  // An empty handle and null lists are accepted: each command returns S_OK and does nothing. The
  // count at the end, still 1, shows that none of these calls started another editor.
  EXPECT_EQ(S_OK, _edit(QAXICatalogPersistentQuery_var()));
  EXPECT_EQ(S_OK, _resolve(nullptr));
  EXPECT_EQ(S_OK, _reset(nullptr));
  EXPECT_EQ(S_OK, _delete(nullptr));
  EXPECT_EQ(1u, QAXExternalObjectLog::Entries().size());
}

} // namespace
} // namespace kelvory::test
