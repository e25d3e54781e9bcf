// The commands that change a chapter leave the current catalog window showing that chapter's
// whole content again; a window of another kind is left alone.
#include <gtest/gtest.h>

#include "CatalogWindowFixture.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

using DeleteCommand = HRESULT(const QAXICatalogDescription_var&);
using ListCommand = HRESULT(const QAXListValQAXICatalogPersistentQuery_var*);

// Sets up "Fasteners" with two sub-chapters: "Screws", holding M3, M4 and M5, and "Selection",
// empty until a stored query fills it. Each test runs an exported command and then reads what the
// current window shows.
class WindowRefreshTest : public CatalogWindowTest {
protected:
  void SetUp() override {
    CatalogWindowTest::SetUp();
    _root = NewChapter("Fasteners", false);
    _screws = Screws({3, 4, 5});
    _selection = NewChapter("Selection");
    // Has the same keyword as "Screws" but no rows, so any description seen here later comes from
    // a query.
    Fill(*_selection, {{{"Size", "Integer"}}, {}});
    AddSubChapter(*_root, *_screws);
    AddSubChapter(*_root, *_selection);
    // Opened last, once the chapters are in place.
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    // The chapters are let go before the base TearDown.
    _root.reset();
    _screws.reset();
    _selection.reset();
    CatalogWindowTest::TearDown();
  }
  Ref<QAXICatalogPersistentQuery> Query(const char* iText) {
    QAXICatalogPersistentQuery* made = nullptr;
    // The query is stored in "Selection" but searches "Screws", the chapter it is pointed to
    // below.
    EXPECT_EQ(_selection->AddPersistentQuery("Big", made), S_OK);
    Ref<QAXICatalogPersistentQuery> query(made);
    EXPECT_EQ(query->SetPointedChapter(_screws.get()), S_OK);
    EXPECT_EQ(query->SetQuery(iText), S_OK);
    return query;
  }
  static ListCommand* Command(const char* iSymbol) { return LibraryFunction<ListCommand>(iSymbol); }

  Ref<QAXICatalogChapter> _root, _screws, _selection;
};

TEST_F(WindowRefreshTest, DeletingADescriptionShowsItsWholeChapterAgain) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, "(x.\"Size\">=4)"), S_OK);
  // The filter keeps sizes 4 and 5 out of 3, 4 and 5.
  ASSERT_EQ(Shown(), 2);
  Ref<QAXICatalogDescription> m5 = DescriptionNamed(*_screws, "M5");
  ASSERT_TRUE(m5);
  auto* run = LibraryFunction<DeleteCommand>(
      "_ZN12QAXJomRunCmd20RunDeleteDescriptionERK7QAX_varI22QAXICatalogDescriptionE");
  ASSERT_EQ(run(QAXICatalogDescription_var(m5.get())), S_OK);
  EXPECT_EQ(Filtered(), nullptr);
  ASSERT_TRUE(Current());
  // The whole chapter without M5 is M3 and M4, also 2, so the count alone would not show that the
  // filter is gone; the null filtered result and the empty query do.
  EXPECT_EQ(Current()->Size(), 2);
  EXPECT_EQ(Text(Current()->GetQuery()), "");
}

TEST_F(WindowRefreshTest, TheStoredQueryCommandsShowTheQuerysChapterAgain) {
  Ref<QAXICatalogPersistentQuery> query = Query("(x.\"Size\">=4)");
  QAXListValQAXICatalogPersistentQuery_var list;
  list.Append(QAXICatalogPersistentQuery_var(query.get()));
  struct Step {
    const char* symbol;
    int shown; // descriptions of "Selection" afterwards
  };
  // The order matters, as the steps share one query: resolving brings M4 and M5 into "Selection",
  // resetting empties it, and deletion comes last because it removes the query.
  const Step steps[] = {
      {"_ZN17QAXJomRunQueryCmd15RunResolveQueryEPK40QAXListValQAXICatalogPersistentQuery_var", 2},
      {"_ZN17QAXJomRunQueryCmd13RunResetQueryEPK40QAXListValQAXICatalogPersistentQuery_var", 0},
      {"_ZN17QAXJomRunQueryCmd24RunDeletePersistentQueryEPK40QAXListValQAXICatalogPersistentQuery_"
       "var",
       0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.symbol);
    // Goes back to "Screws" with its 3 descriptions, so that each command has to switch the window
    // itself.
    Activate(_screws.get());
    ASSERT_TRUE(Current());
    ASSERT_EQ(Current()->Size(), 3);
    ASSERT_EQ(Command(step.symbol)(&list), S_OK);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Size(), step.shown);
    Ref<QAXICatalogChapter> shown(Current()->GetChapter());
    // Two of the steps expect 0 descriptions, so the chapter's identity is checked along with the
    // size.
    EXPECT_TRUE(SameObject(shown.get(), _selection.get()));
  }
}

TEST_F(WindowRefreshTest, WithAnotherCurrentWindowTheDescriptionGoesAllTheSame) {
  Activate(_screws.get());
  QAXFrmWindow* other = new QAXFrmWindow("Other", _editor);
  // The added window becomes the current one, as the last check confirms, so the command does not
  // find a catalog window there.
  QAXFrmLayout::GetCurrentLayout()->AddWindow(other);
  Ref<QAXICatalogDescription> m5 = DescriptionNamed(*_screws, "M5");
  auto* run = LibraryFunction<DeleteCommand>(
      "_ZN12QAXJomRunCmd20RunDeleteDescriptionERK7QAX_varI22QAXICatalogDescriptionE");
  ASSERT_EQ(run(QAXICatalogDescription_var(m5.get())), S_OK);
  // Counted in the chapter itself, 3 less M5, since the current window shows no result to read.
  EXPECT_EQ(DescriptionCount(*_screws), 2);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetCurrentWindow(), other);
}

} // namespace
