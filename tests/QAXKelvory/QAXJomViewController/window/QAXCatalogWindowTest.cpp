// The catalog window at run time: what it shows after a chapter activation, a filter, a cleared
// filter, a tab change, a UI-active object that is no chapter and the model events of its
// chapter; and how it is taken down.
#include <gtest/gtest.h>

#include "CatalogWindowFixture.h"
#include "QAXBusyCursor.h"
#include "QAXCSO.h"
#include "QAXCreate.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXDelete.h"
#include "QAXIModelEvents.h"
#include "QAXModify.h"
#include "QAXNotificationDispatcher.h"
#include "QAXSuppDocFrame.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

// Of the sizes 2, 4, 6 and 8 made in SetUp this keeps 4, 6 and 8, hence the count of 3 in the
// filter tests.
const char kBig[] = "(x.\"Size\">=4)";

// Base of the test classes further down. It opens the window on a root chapter whose sub-chapter
// has four descriptions, and offers the model events of that sub-chapter as one-line calls.
class WindowRunTest : public CatalogWindowTest {
protected:
  void SetUp() override {
    CatalogWindowTest::SetUp();
    // The first chapter made is the catalog's root.
    _root = NewChapter("Fasteners", false);
    _screws = Screws({2, 4, 6, 8});
    AddSubChapter(*_root, *_screws);
    // The window opens last, on a catalog already filled, and so starts out showing the root
    // chapter. Tests that need the four descriptions activate _screws first.
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    _screws.reset();
    _root.reset();
    CatalogWindowTest::TearDown();
  }

  // The event dispatched through the chapter's model events, as the document's callbacks do.
  void Dispatch(QAXNotification* iEvent) {
    // The events go out through the chapter itself, so a window receives them just as long as it
    // is registered with that chapter's dispatcher.
    Ref<QAXIModelEvents> events = Ask<QAXIModelEvents>(_screws.get(), IID_QAXIModelEvents);
    EXPECT_TRUE(events);
    if (events)
      events->Dispatch(*iEvent);
    // Takes over the caller's reference and gives it up even when the chapter has no model events.
    // That is why the callers below can pass a fresh object straight in.
    iEvent->Release();
  }
  void Modified() { Dispatch(new QAXModify(_screws.get(), IID_QAXBaseUnknown, 1)); }
  void Deleted() { Dispatch(new QAXDelete(_screws.get())); }
  void Created() { Dispatch(new QAXCreate(_screws.get(), _container.get())); }
  // Null when no such frame exists or it has another type. The tests use the result unchecked, so
  // they count on the frame being there once the window is open.
  QAXSuppDocFrame* SuppDoc() {
    return dynamic_cast<QAXSuppDocFrame*>(QAXDlgDriver::FindAny("SupportingDocFrame"));
  }

  Ref<QAXICatalogChapter> _root;
  Ref<QAXICatalogChapter> _screws;
};

TEST_F(WindowRunTest, NothingIsShownUntilAChapterIsActivated) {
  // Opening made the root chapter UI-active: it holds the sub-chapter's description.
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Size(), 1);
  EXPECT_TRUE(SameObject(SuppDoc()->GetCurrentChapter(), _root.get()));
  Activate(nullptr);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(WindowRunTest, ActivatingAChapterShowsItsDescriptionsAndEmptiesTheSelection) {
  // GetCSO hands out a reference, given back below once the selection has been checked.
  QAXCSO* cso = _editor->GetCSO();
  Ref<QAXPathElement> selected(new QAXPathElement(_screws.get()));
  cso->AddElement(selected.get(), 0);
  ASSERT_EQ(cso->IsEmpty(), 0);
  // This text is typed without being validated, so no filter runs. It gives the activation
  // something to clear, which the check for an empty text at the end relies on.
  ASSERT_EQ(QAXDlgDriver::TypeText(kFilter, "left over"), S_OK);

  Activate(_screws.get());
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Size(), 4);
  // Null stands for no filter in force, as opposed to a filter whose result happens to hold every
  // description.
  EXPECT_EQ(Filtered(), nullptr);
  EXPECT_EQ(cso->IsEmpty(), 1);
  cso->Release();
  EXPECT_NE(QAXDlgDriver::Snapshot(kFilter).find("text=\"\""), std::string::npos);
  EXPECT_TRUE(SameObject(SuppDoc()->GetCurrentChapter(), _screws.get()));
}

TEST_F(WindowRunTest, TheFilterRunsOnTheChapterOfTheCurrentResult) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  ASSERT_TRUE(Filtered());
  EXPECT_EQ(Filtered()->Size(), 3);
  EXPECT_EQ(LastQuery(), kBig);
  // The filtered result is held beside the chapter's result and does not replace it: 3 are
  // filtered out of a current result that still counts 4.
  EXPECT_EQ(Current()->Size(), 4);

  // The same text again runs nothing: the filtered result is the one already held.
  QAXICatalogQueryResult* first = Filtered();
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  EXPECT_EQ(Filtered(), first);
}

TEST_F(WindowRunTest, AFilterIsCombinedWithTheQueryOfTheShownResult) {
  // Keeps the sizes 2, 4 and 6. Together with kBig, which keeps 4, 6 and 8, this leaves 4 and 6,
  // the 2 expected at the end.
  Ref<QAXICatalogQueryResult> small = Run(_screws.get(), "(x.\"Size\"<=6)");
  ASSERT_TRUE(small);
  // The result is handed to the window's own activation here, not made UI-active in the editor,
  // and the window keeps that same pointer.
  _calls->activate(_window, small.get(), 0);
  ASSERT_EQ(Current(), small.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  // The new filter comes first and the query of the shown result second. Each keeps its own
  // parentheses and gets one more pair, and a last pair encloses the whole.
  EXPECT_EQ(LastQuery(), "(((x.\"Size\">=4)) AND ((x.\"Size\"<=6)))");
  ASSERT_TRUE(Filtered());
  EXPECT_EQ(Filtered()->Size(), 2);
  EXPECT_EQ(Filtered()->GetQueryMode(), 0);
}

TEST_F(WindowRunTest, AQueryResultAsUIActiveObjectIsShownAsItIs) {
  Ref<QAXICatalogQueryResult> small = Run(_screws.get(), "(x.\"Size\"<=4)");
  ASSERT_TRUE(small);
  Activate(small.get());
  ASSERT_TRUE(Current());
  EXPECT_TRUE(SameObject(Current(), small.get()));
  // The sizes 2 and 4. The query was not replaced by one for the whole chapter, which would give 4
  // descriptions.
  EXPECT_EQ(Current()->Size(), 2);
  Ref<QAXICatalogChapter> shown(Current()->GetChapter());
  EXPECT_TRUE(SameObject(shown.get(), _screws.get()));
}

TEST_F(WindowRunTest, AFilterThatDoesNotParseShowsEveryDescription) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, "x.\"Size\" >=== ("), S_OK);
  // Text that does not parse still produces a filtered result, unlike empty text, which leaves
  // Filtered at null. The views then show all 4 descriptions.
  ASSERT_TRUE(Filtered());
  EXPECT_EQ(Filtered()->Size(), 4);
}

TEST_F(WindowRunTest, ClearingTheFilterShowsTheWholeResultAgainAlsoAfterATabChange) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  // Makes sure the filter was in force before it is cleared; otherwise the 4 expected below would
  // prove nothing.
  ASSERT_EQ(Shown(), 3);
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, ""), S_OK);
  EXPECT_EQ(Filtered(), nullptr);
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(LastQuery(), "");
  // The icons page is filled when it is chosen, so it shows whether the window still remembers the
  // old filter: 3 icons would mean that it does.
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "IconsResultTabPage"), S_OK);
  EXPECT_EQ(IconCount(), 4);
}

TEST_F(WindowRunTest, OnlyTheSelectedIconsPageShowsIcons) {
  Activate(_screws.get());
  EXPECT_EQ(IconCount(), 0);
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "IconsResultTabPage"), S_OK);
  EXPECT_EQ(IconCount(), 4);
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  EXPECT_EQ(IconCount(), 3);
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "TableResultTabPage"), S_OK);
  // Leaving the page empties it, so the 3 icons seen after the return were built anew from the
  // filtered result.
  EXPECT_EQ(IconCount(), 0);
  // Back on the icons the filter still holds.
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "IconsResultTabPage"), S_OK);
  EXPECT_EQ(IconCount(), 3);
}

TEST_F(WindowRunTest, TheContainerAsUIActiveObjectEmptiesTheViews) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "IconsResultTabPage"), S_OK);
  // The icons have to be there first, or the count of 0 after the activation would hold without
  // anything having been emptied.
  ASSERT_EQ(IconCount(), 4);
  Activate(nullptr);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(Filtered(), nullptr);
  EXPECT_EQ(IconCount(), 0);
}

TEST_F(WindowRunTest, AModificationRunsTheShownQueryAgainAndDropsTheFilter) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  QAXICatalogQueryResult* before = Current();
  ASSERT_TRUE(before);
  before->AddRef(); // held, so that the new result cannot take the old one's address
  // The new size 10 would pass kBig as well, so a filter that was kept would show 4 descriptions,
  // not 5.
  AddRow(*_screws, {{"Size", "Integer"}}, {"M10", {Cell(10)}});
  // Adding the row already makes the document send its own events, as WindowModelTest relies on.
  // This sends one more modification by hand.
  Modified();
  ASSERT_TRUE(Current());
  EXPECT_NE(Current(), before);
  EXPECT_EQ(Current()->Size(), 5);
  EXPECT_EQ(Filtered(), nullptr);
  EXPECT_NE(QAXDlgDriver::Snapshot(kFilter).find("text=\"\""), std::string::npos);
  // Balances the AddRef above, once the pointer comparison is done.
  before->Release();
}

TEST_F(WindowRunTest, ADeletionEmptiesEveryPageAndACreationChangesNothing) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "IconsResultTabPage"), S_OK);
  QAXICatalogQueryResult* shown = Current();
  Created();
  // The same pointer as before: the creation did not even run the query again.
  EXPECT_EQ(Current(), shown);
  Deleted();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(IconCount(), 0);
  // Once nothing is shown the window no longer hears the chapter.
  Ref<QAXIModelEvents> events = Ask<QAXIModelEvents>(_screws.get(), IID_QAXIModelEvents);
  // Counts the callbacks left on the chapter's dispatcher for its own connexion. Zero shows that
  // the window took its registration away instead of merely ignoring later events.
  EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(events->GetDispatcher()->GetConnexion()), 0);
}

TEST_F(WindowRunTest, TheWindowHearsOnlyTheChapterItShows) {
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts");
  Activate(_screws.get());
  Activate(nuts.get());
  QAXICatalogQueryResult* shown = Current();
  // The event comes from the chapter shown before. Had the window stayed registered with it, the
  // deletion would have emptied the views now showing the other one.
  Deleted();
  EXPECT_EQ(Current(), shown);
}

} // namespace

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

class WindowCloseTest : public WindowRunTest {};

TEST_F(WindowCloseTest, AClosedWindowLetsGoOfItsResultsAndHearsNothingMore) {
  QAXIDocumentEditOpener opener(_doc);
  // A second window on the same editor. It shows that the activation below still reaches an open
  // window while the closed one stays empty.
  QAXFrmWindow* second = opener.Window(_editor);
  ASSERT_TRUE(second);
  Activate(_screws.get());
  ASSERT_TRUE(Current(_window));
  ASSERT_TRUE(Current(second));

  // Kept alive past its closing, the first window must not follow the editor any more.
  _window->AddRef();
  QAXFrmLayout::GetCurrentLayout()->CloseWindow(_window);
  // Empty at once on closing, though the window object itself still lives through the reference
  // taken above.
  EXPECT_EQ(Current(_window), nullptr);
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts");
  Activate(nuts.get());
  EXPECT_EQ(Current(_window), nullptr);
  ASSERT_TRUE(Current(second));
  Ref<QAXICatalogChapter> shown(Current(second)->GetChapter());
  EXPECT_TRUE(SameObject(shown.get(), nuts.get()));
  // Nor the chapter it showed.
  Ref<QAXIModelEvents> events = Ask<QAXIModelEvents>(_screws.get(), IID_QAXIModelEvents);
  // Both windows had shown this chapter. The first dropped its callback by closing, the second by
  // moving on to the other chapter, so none is left.
  EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(events->GetDispatcher()->GetConnexion()), 0);
  _window->Release();
}

} // namespace

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

class WindowTablesTest : public WindowRunTest {};

// Follows one result through the tables: filling goes to the page in front, a tab change fills the
// page chosen, and the filter acts on whichever page is shown at that moment.
TEST_F(WindowTablesTest, OnlyTheSelectedTableIsFilled) {
  Activate(_screws.get());
  EXPECT_EQ(RowCount(kTableList), 4);
  EXPECT_EQ(RowCount(kReferenceList), 0);
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "ReferenceResultTabPage"), S_OK);
  EXPECT_EQ(RowCount(kReferenceList), 4);
  // The result table is emptied when it is not the page shown.
  EXPECT_EQ(RowCount(kTableList), 0);
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  EXPECT_EQ(RowCount(kReferenceList), 3);
}

TEST_F(WindowTablesTest, EachPageFilledShowsTheBusyCursor) {
  // Opening the window in SetUp has already filled pages for the root chapter. The reset leaves
  // just the fills of the next activation in the count.
  QAXBusyCursor::ResetCountForTests();
  Activate(_screws.get());
  // The result table, the icons page and the generative table; the reference table keeps what
  // it shows while another page is selected.
  EXPECT_EQ(QAXBusyCursor::GetShownCount(), 3);
  EXPECT_EQ(QAXBusyCursor::IsBusy(), 0);
}

TEST_F(WindowTablesTest, AModificationKeepsTheSelectedRowsOfTheTables) {
  Activate(_screws.get());
  // The selection is compared by line number, before and after a reload that takes the table from
  // 4 rows to 5.
  ASSERT_EQ(QAXDlgDriver::SelectLines(kTableList, {2}), S_OK);
  ASSERT_EQ(Selected(kTableList), "[2]");
  AddRow(*_screws, {{"Size", "Integer"}}, {"M1", {Cell(1)}});
  Modified();
  EXPECT_EQ(RowCount(kTableList), 5);
  EXPECT_EQ(Selected(kTableList), "[2]");
  // A new activation starts without selection.
  Activate(_screws.get());
  // The views are emptied in between, so the last activation fills the table from nothing and has
  // no earlier selection to put back, unlike the modification above.
  Activate(nullptr);
  Activate(_screws.get());
  EXPECT_EQ(Selected(kTableList), "[]");
}

TEST_F(WindowTablesTest, ADeletionEmptiesTheReferenceTableToo) {
  // The reference table is filled while its page is selected, so the page is chosen before the
  // activation. Without that the table would be empty already when the deletion arrives.
  ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "ReferenceResultTabPage"), S_OK);
  Activate(_screws.get());
  ASSERT_EQ(RowCount(kReferenceList), 4);
  Deleted();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(RowCount(kReferenceList), 0);
  EXPECT_EQ(RowCount(kTableList), 0);
}

} // namespace

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

// The generative list has a splitter of its own, so the path passes through two steps of that
// name.
const char* const kGenerativeList =
    "catalogWindow/GlobalFrame/splitter/RightFrame/ResultFrame/"
    "ResultTabContainer/GenerativeResultTabPage/"
    "GenerativeResultMultiList/splitter/TopFrame/QueryFrame/GenerativeData";

// Adds two stored queries to the chapter and brings the generative page to the front, so that each
// test starts with one row for each query.
class WindowGenerativeTest : public WindowRunTest {
protected:
  void SetUp() override {
    WindowRunTest::SetUp();
    for (const char* name : {"Small", "Big"}) {
      QAXICatalogPersistentQuery* made = nullptr;
      ASSERT_EQ(_screws->AddPersistentQuery(name, made), S_OK);
      Ref<QAXICatalogPersistentQuery> query(made);
      ASSERT_EQ(query->SetPointedChapter(_screws.get()), S_OK);
      // The first letter of the name picks the query: "Small" gets the sizes below 4, "Big" gets
      // kBig.
      ASSERT_EQ(query->SetQuery(*name == 'S' ? "(x.\"Size\"<4)" : kBig), S_OK);
    }
    ASSERT_EQ(QAXDlgDriver::ChooseTab(kTabs, "GenerativeResultTabPage"), S_OK);
    // Comes after the queries are stored and the page is chosen, so that the page is filled with
    // both of them.
    Activate(_screws.get());
  }
};

TEST_F(WindowGenerativeTest, AModificationKeepsTheSelectedStoredQuery) {
  ASSERT_TRUE(QAXDlgDriver::Find(kGenerativeList)) << QAXDlgDriver::Snapshot(kTabs);
  // The rows are stored queries and not descriptions: 2, although the chapter has 4 descriptions.
  ASSERT_EQ(RowCount(kGenerativeList), 2);
  ASSERT_EQ(QAXDlgDriver::SelectLines(kGenerativeList, {1}), S_OK);
  Modified();
  EXPECT_EQ(RowCount(kGenerativeList), 2);
  EXPECT_EQ(Selected(kGenerativeList), "[1]");
}

TEST_F(WindowGenerativeTest, ADeletionEmptiesTheGenerativeTable) {
  ASSERT_EQ(RowCount(kGenerativeList), 2);
  Deleted();
  EXPECT_EQ(RowCount(kGenerativeList), 0);
}

} // namespace

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

// The events the document itself sends when the chapter's descriptions change.
class WindowModelTest : public WindowRunTest {};

TEST_F(WindowModelTest, AnAddedDescriptionIsShownAndARemovedOneEmptiesTheViews) {
  Activate(_screws.get());
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(kFilter, kBig), S_OK);
  // No event is dispatched by hand here. The change to the chapter alone has to reach the window,
  // drop the filter and bring the count to 5.
  AddRow(*_screws, {{"Size", "Integer"}}, {"M10", {Cell(10)}});
  EXPECT_EQ(Filtered(), nullptr);
  EXPECT_EQ(Shown(), 5);
  EXPECT_EQ(RowCount(kTableList), 5);
  Ref<QAXICatalogDescription> m2 = DescriptionNamed(*_screws, "M2");
  ASSERT_EQ(_screws->RemoveDescription(m2.get()), S_OK);
  // A removal does not lead to a shorter list of 4: the window lets go of its result, as it does
  // after a deletion of the chapter.
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(RowCount(kTableList), 0);
}

} // namespace
