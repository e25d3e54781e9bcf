// The reference table driven in a test window: its four columns, the selection it feeds and
// reports, the sort it replays after a refresh, and the menu of a right-clicked line, whose
// actions take the description shown on that line, sorted or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "KelvoryDialogRecorder.h"
#include "QAXCSO.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgFrame.h"
#include "QAXDlgMultiList.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXHSO.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"
#include "TableSets.h"

namespace kelvory::test {
namespace {

// The types must follow the members' real signatures, as nothing checks them against the symbols.
// Select, for example, takes its description handle by value and then an int, just as the end of
// its symbol says.
struct ReferenceCalls {
  using New = void(void*, QAXDialog*, const QAXString&, int, unsigned long long);
  using SetResult = void(void*, const QAXICatalogQueryResult*);
  using Member = void(void*);
  using CleanUp = void(void*, int);
  using Selected = QAXICatalogDescription_var(void*);
  using Select = void(void*, QAXICatalogDescription_var, int);
  using Notification = QAXNotification*(void*);

  SetResult* setResult = LibraryFunction<SetResult>(
      "_ZN25QAXJomFrameReferenceTable14SetQueryResultEPK22QAXICatalogQueryResult");
  Member* update = LibraryFunction<Member>("_ZN25QAXJomFrameReferenceTable6UpdateEv");
  CleanUp* cleanUp = LibraryFunction<CleanUp>("_ZN25QAXJomFrameReferenceTable7CleanUpEi");
  Selected* selected =
      LibraryFunction<Selected>("_ZN25QAXJomFrameReferenceTable22GetSelectedDescriptionEv");
  Select* select = LibraryFunction<Select>(
      "_ZN25QAXJomFrameReferenceTable22SetSelectedDescriptionE7QAX_varI22QAXICatalogDescriptionEi");
  Member* resetScroll =
      LibraryFunction<Member>("_ZN25QAXJomFrameReferenceTable17ResetColumnScrollEv");
  Notification* selectNotification =
      LibraryFunction<Notification>("_ZN25QAXJomFrameReferenceTable25GetSelectDescNotificationEv");
  Notification* activateNotification = LibraryFunction<Notification>(
      "_ZN25QAXJomFrameReferenceTable27GetActivateDescNotificationEv");
};

// The path is built from the window's name, the name NewFrame gives the frame, and that of the
// list inside it.
const char* const kList = "Window/Refs/References";

// Three descriptions stand in the chapter in an order that is not alphabetical, so a sorted list
// can be told from an unsorted one. A test makes a frame, shows the chapter in it and then drives
// the list by its path.
class ReferenceTableTest : public CatalogTest, protected TableSets {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CatalogTest::SetUp());
    _chapter = NewChapter("Screws");
    ASSERT_TRUE(_chapter);
    StoreEndFlag(_chapter.get(), true);
    // Positions 1, 2, 3; in name order the lines are 3, 1, 2.
    for (const char* name : {"B", "C", "A"})
      ASSERT_TRUE(AddDescription(*_chapter, name));
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _recorder = new DialogRecorder;
    _calls = std::make_unique<ReferenceCalls>();
  }
  void TearDown() override {
    // The frame is cleaned up while the result, the recorder and the window are still there. The
    // sets are released only after the flush, when pending dialog work is done.
    if (_frame)
      _calls->cleanUp(_frame, 1);
    _result.reset();
    _recorder->Release();
    _window->Release();
    QAXDlgDriver::Flush();
    ReleaseSets();
    // The record state is shared beyond one test, and the test of the open items switches it to
    // replay.
    QAXRecord::GetMain()->ResetForTests();
    QAXExternalObjectLog::Clear();
    _chapter.reset();
    CatalogTest::TearDown();
  }

  void* NewFrame(int iEdit) {
    // This overwrites the pointer to an earlier frame, so a test that makes a second one has to
    // clean up the first beforehand.
    _frame = NewExported<ReferenceCalls::New>(
        "QAXJomFrameReferenceTable", "_ZN25QAXJomFrameReferenceTableC1EP9QAXDialogRK9QAXStringiy",
        _window, QAXString("Refs"), iEdit, 0x80000ull);
    AttachSets("25QAXJomFrameReferenceTable", _frame);
    return _frame;
  }
  // The chapter's descriptions shown.
  void Show() {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_chapter.get(), "IID_QAXICatalogQuery");
    ASSERT_TRUE(query);
    // The empty text asks for the descriptions unfiltered, and their order is the one the list has
    // before any sort. The result is kept in the fixture because the frame is given only a plain
    // pointer.
    _result.reset(query->RunQuery(QAXUnicodeString(), 0));
    ASSERT_TRUE(_result);
    _calls->setResult(_frame, _result.get());
  }
  static QAXDlgMultiList* List() {
    return dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(kList));
  }
  static std::vector<std::string> Column(int iColumn) {
    std::vector<std::string> cells;
    QAXDlgMultiList* list = List();
    // The cells are read by line, so after a sort they come in the order on screen and not in that
    // of the result.
    for (int i = 0; list && i < list->GetLineCount(); ++i)
      cells.push_back(Text(list->GetCell(i, iColumn)));
    return cells;
  }
  static std::vector<std::string> MenuItems() {
    std::vector<std::string> names;
    // A menu that does not exist yields no names, and separators are listed along with the other
    // items.
    if (QAXDialog* menu = QAXDlgDriver::Find((std::string(kList) + "/CtxMenu").c_str()))
      for (QAXDialog* item : menu->GetChildren())
        names.push_back(item->GetName().Str());
    return names;
  }
  // This reads the chapter itself, so sorting the list does not change the order of the names. The
  // list counts from 1 and may be null.
  std::vector<std::string> ChapterNames() {
    std::vector<std::string> names;
    QAXListValQAXICatalogDescription_var* descriptions = nullptr;
    _chapter->ListDescriptions(descriptions);
    for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
      QAXUnicodeString name;
      static_cast<QAXICatalogDescription*>((*descriptions)[i])->GetName(name);
      names.push_back(Text(name));
    }
    delete descriptions;
    return names;
  }
  // The frame is looked up by its path because the stored pointer is untyped and cannot be
  // converted to a base class on its own.
  QAXCommand* FrameCommand() { return QAXDlgDriver::Find("Window/Refs"); }

  Ref<QAXICatalogChapter> _chapter;
  Ref<QAXICatalogQueryResult> _result;
  QAXDlgDialog* _window = nullptr;
  DialogRecorder* _recorder = nullptr;
  std::unique_ptr<ReferenceCalls> _calls;
  void* _frame = nullptr;
};

TEST_F(ReferenceTableTest, ListsPositionNameTypeAndObjectOfEachDescriptionOnFiveLines) {
  NewFrame(1);
  // The handle is asked for before any result is set, and it has to come back empty.
  EXPECT_FALSE(_calls->selected(_frame)) << "nothing selected after construction";
  Show();
  QAXDlgMultiList* list = List();
  ASSERT_TRUE(list);
  EXPECT_EQ(5, list->GetVisibleLineCount());
  ASSERT_EQ(4, list->GetColumnCount());
  EXPECT_EQ("", Text(list->GetColumnTitle(0)));
  EXPECT_EQ("Name", Text(list->GetColumnTitle(1)));
  EXPECT_EQ("Type", Text(list->GetColumnTitle(2)));
  EXPECT_EQ("Object Name", Text(list->GetColumnTitle(3)));
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Column(0));
  EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), Column(1));
  Ref<QAXICatalogDescription> first(_result->DescriptionAt(1));
  Ref<QAXICatalogDescriptionPrivate> priv =
      Ask<QAXICatalogDescriptionPrivate>(first.get(), "IID_QAXICatalogDescriptionPrivate");
  ASSERT_TRUE(priv);
  QAXUnicodeString object;
  first->GetObjectDisplayName(object);
  // The expected texts come from the description itself, so the test checks which value goes into
  // which column and not how it is worded.
  EXPECT_EQ(Text(priv->GetTypeText()), Column(2)[0]);
  EXPECT_EQ(Text(object), Column(3)[0]);

  // Without a result Update leaves an empty list.
  _calls->setResult(_frame, nullptr);
  _calls->update(_frame);
  EXPECT_EQ(0, List()->GetLineCount());
}

TEST_F(ReferenceTableTest, SelectingALineFeedsTheSetsAndTellsTheFather) {
  NewFrame(1);
  Show();
  // The recorder has to listen before the line is selected, or the notification would go unheard.
  _recorder->Hear(FrameCommand(), _calls->selectNotification(_frame), "select");
  ASSERT_EQ(S_OK, QAXDlgDriver::SelectLines(kList, {1}));
  ASSERT_EQ(1, _cso->GetSize());
  QAXPathElement* path = _cso->GetElements()[0];
  ASSERT_EQ(2, path->GetSize());
  Ref<QAXICatalogDescription> second(_result->DescriptionAt(2));
  EXPECT_EQ(second->GetImpl(), (*path)[2]->GetImpl());
  EXPECT_EQ(1, _hso->GetSize());
  EXPECT_EQ((std::vector<std::string>{"select"}), _recorder->heard);
  QAXICatalogDescription_var selected = _calls->selected(_frame);
  ASSERT_TRUE(!!selected);
  EXPECT_EQ(second->GetImpl(), static_cast<QAXICatalogDescription*>(selected)->GetImpl());

  // Selected again by description after a refresh, scrolled into view.
  Ref<QAXICatalogDescription> third(_result->DescriptionAt(3));
  // The third description was fetched before this call replaces the result; the reference held by
  // the test keeps it usable for the selection below.
  Show();
  EXPECT_EQ(0, _cso->GetSize()) << "a new result empties the selection";
  List()->SetVisibleLineCount(1);
  _calls->select(_frame, QAXICatalogDescription_var(third.get()), 0);
  EXPECT_EQ(std::vector<int>{2}, List()->SelectedLines());
  EXPECT_EQ(2, List()->GetFirstVisibleLine());
}

// The line's index cell names the description, also once the list is sorted: Remove after a
// sort removes the description shown on the right-clicked line.
TEST_F(ReferenceTableTest, RemoveAfterASortTakesTheDescriptionOfTheClickedLine) {
  NewFrame(1);
  Show();
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 1));
  ASSERT_EQ((std::vector<std::string>{"A", "B", "C"}), Column(1));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  EXPECT_EQ(std::vector<int>{0}, List()->SelectedLines());
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Remove"));
  // The chapter keeps its own order, and only "A" is missing from it.
  EXPECT_EQ((std::vector<std::string>{"B", "C"}), ChapterNames());
}

TEST_F(ReferenceTableTest, ARefreshReplaysTheRememberedSortAndScroll) {
  NewFrame(1);
  Show();
  // Twice on one column: descending; a refresh sorts it twice again.
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 1));
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 1));
  // The list is scrolled by one line so that the refresh has a position to restore as well as a
  // sort.
  List()->SetFirstVisibleLine(1);
  Show();
  // One replayed sort would give A, B, C, so the descending order shows that both clicks are
  // repeated.
  EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), Column(1));
  EXPECT_EQ(1, List()->GetFirstVisibleLine());
  // A newly clicked column starts at one sort, as the user sees it.
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 0));
  // Clicking other columns in between ends the earlier count for the name column. Its next click
  // is a first one again and sorts upwards.
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 2));
  ASSERT_EQ(S_OK, QAXDlgDriver::ClickColumnTitle(kList, 1));
  // The order is taken before the refresh, so the comparison shows that the refresh leaves the
  // user's view as it was.
  const std::vector<std::string> seen = Column(1);
  Show();
  EXPECT_EQ(seen, Column(1));
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Column(1));
  // Without a remembered column the list starts at its top in result order.
  _calls->resetScroll(_frame);
  Show();
  EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), Column(1));
  EXPECT_EQ(0, List()->GetFirstVisibleLine());
}

TEST_F(ReferenceTableTest, TheMenuOffersItsItemsOncePerOpeningByEditFlag) {
  // Each case pairs an edit flag with the complete list of items in order. The name "sep1" occurs
  // twice in the editing menu, so the comparison goes by position and not by a set of names.
  struct Case {
    int edit;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {1,
       {"Copy", "sep1", "Edit", "Remove", "sep1", "EditChapterRefMenu", "EditKeyword", "sep2",
        "PublishCatalogObject"}},
      {0, {"Copy", "Instantiate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // From the second case on, the previous frame has to go before a new "Refs" is made, so that
    // the path leads to the new list. The flush lets the requested destruction take place.
    if (_frame) {
      _calls->cleanUp(_frame, 1);
      if (QAXDialog* old = QAXDlgDriver::Find("Window/Refs")) {
        old->Detach();
        old->RequestDelayedDestruction();
      }
      QAXDlgDriver::Flush();
    }
    NewFrame(c.edit);
    Show();
    // The second opening has to show the same items; items left over from the first would make the
    // list longer.
    for (int opening = 0; opening < 2; ++opening) {
      ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 2));
      EXPECT_EQ(c.items, MenuItems());
      ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu((std::string(kList) + "/CtxMenu").c_str()));
    }
  }
}

TEST_F(ReferenceTableTest, EditStartsTheDescriptionEditorAndTellsTheFather) {
  NewFrame(1);
  Show();
  _recorder->Hear(FrameCommand(), _calls->activateNotification(_frame), "activate");
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
  // The log is emptied after the right click, so only what the menu item starts is counted.
  QAXExternalObjectLog::Clear();
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Edit"));
  ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ("QAXJomChapterDesc", QAXExternalObjectLog::Entries()[0].className);
  Ref<QAXICatalogDescription> second(_result->DescriptionAt(2));
  EXPECT_EQ(second->GetImpl(), QAXExternalObjectLog::Entries()[0].argument);
  EXPECT_EQ((std::vector<std::string>{"activate"}), _recorder->heard);
  // A double click does the same.
  ASSERT_EQ(S_OK, QAXDlgDriver::DoubleClick(kList, 0));
  // Neither the log nor the recorder was emptied since the menu action, so the double click brings
  // both from one to two.
  EXPECT_EQ(2u, QAXExternalObjectLog::Entries().size());
  EXPECT_EQ(2u, _recorder->heard.size());
}

// A description pointing to a document offers open items: the standard set, or during a replay
// at record level 16 or below the replay set, whose items are all sensitive.
TEST_F(ReferenceTableTest, OpenItemsFollowTheRecordState) {
  // The new description is the fourth in the chapter, so its line is number 3 in the right clicks
  // below.
  Ref<QAXICatalogDescription> product = AddDescription(*_chapter, "D");
  ASSERT_EQ(S_OK, product->SetObjectName(U(_dir.File("assembly.QAXProduct")), 0));
  // The load command reads its mode through the pointer it is given.
  QAXRegisterExternalClass(
      "QAXJomDescriptionLoad", "QAXJomCommands", [](void*) -> QAXBaseUnknown* { return nullptr; },
      "int");
  NewFrame(0);
  Show();
  struct Case {
    bool replay;
    int level;
    bool newWindowSensitive;
  };
  // Levels 16 and 17 stand on either side of the limit: a replay at 16 makes the new-window item
  // sensitive, one at 17 does not. Without a replay it is insensitive as well.
  for (const Case& c : {Case{false, 0, false}, Case{true, 16, true}, Case{true, 17, false}}) {
    SCOPED_TRACE(c.level);
    // Each case starts from a reset record, so the replay flag and level of the one before do not
    // carry over. Level 0 means that no level is set.
    QAXRecord::GetMain()->ResetForTests();
    QAXRecord::GetMain()->SetReplaying(c.replay);
    if (c.level)
      QAXRecord::GetMain()->SetSoftwareRecordLevel("CATALOGRecordLevel", c.level);
    ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 3));
    // The item names are the same in every case, so the state of the record shows in their
    // sensitivity and not in this list.
    EXPECT_EQ((std::vector<std::string>{"Copy", "Instantiate", "sep1", "OpenMenu", "OpenMenuNew"}),
              MenuItems());
    QAXDialog* inNew = QAXDlgDriver::Find((std::string(kList) + "/CtxMenu/OpenMenuNew").c_str());
    ASSERT_TRUE(inNew);
    EXPECT_EQ(c.newWindowSensitive, inNew->GetSensitivity() != QAXDlgInsensitive);
    QAXExternalObjectLog::Clear();
    ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "OpenMenu"));
    ASSERT_EQ(1u, QAXExternalObjectLog::Entries().size());
    EXPECT_EQ("QAXJomDescriptionLoad", QAXExternalObjectLog::Entries()[0].className);
    // The value is the same in all three cases, so the record state does not change what this item
    // passes to the command.
    EXPECT_EQ(3, QAXExternalObjectLog::Entries()[0].intValue);
  }
  // The registration is not tied to the fixture, so the test takes it back itself.
  QAXUnregisterExternalClass("QAXJomDescriptionLoad");
}

} // namespace
} // namespace kelvory::test
