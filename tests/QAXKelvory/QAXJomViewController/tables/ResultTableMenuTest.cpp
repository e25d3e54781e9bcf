// The contextual menu of the query-result table by what the right-clicked description is: the
// open items and their load modes (standard and replay sets), the copy instantiation allowed for
// parts only, the sub-chapter items, the resolve item and its error box; and the instantiation
// that falls back on the clipboard.
#include <gtest/gtest.h>

#include "QAXApplicationFrame.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXRecord.h"
#include "QAXSpecClipboard.h"
#include "ResultTableFixture.h"
#include "TableDoubles.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::table;

// Stands in for the factory of the load command. It gives back null, so no command object is ever
// made and the tests read the request from QAXExternalObjectLog instead.
QAXBaseUnknown* MakeNothing(void*) {
  return nullptr;
}

// Each test describes one description with a DescriptionLook, has OpenMenuOn show it and open the
// menu, then reads the items or chooses one. The tests differ in the look, the edit flag and the
// state of the record.
class ResultTableMenuTest : public ResultTableTest {
protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp only returns from that function; the macro makes this
    // one stop as well.
    ASSERT_NO_FATAL_FAILURE(ResultTableTest::SetUp());
    // The main record is shared by the whole process and some tests change its replaying,
    // capturing and level, so it is reset both before and after each test.
    QAXRecord::GetMain()->ResetForTests();
    // The name must match the one LoadModeOf compares with; the registration is undone in
    // TearDown.
    QAXRegisterExternalClass("QAXJomDescriptionLoad", "QAXJomCommands", &MakeNothing, "int");
    QAXExternalObjectLog::Clear();
  }
  void TearDown() override {
    QAXUnregisterExternalClass("QAXJomDescriptionLoad");
    QAXRecord::GetMain()->ResetForTests();
    // Runs after every test, although only the resolving tests start the frame.
    QAXApplicationFrame::Stop();
    // The table holds its own reference on what it shows.
    _descriptions.clear();
    // Our references go before the base TearDown runs, while the interfaces they point to are
    // still in use by the fixture.
    _result.reset();
    ResultTableTest::TearDown();
  }

  // The table showing one stand-in description of that look, right-clicked.
  MenuDescription& OpenMenuOn(const DescriptionLook& iLook, int iEdit) {
    // With 0 the tests expect the instantiation items; with 1 they expect the editing ones, such
    // as Edit, Remove or Resolve.
    NewTable(iEdit);
    _result.reset(new ResultDouble);
    _descriptions.emplace_back(new MenuDescription("Part", iLook));
    _result->Add(_descriptions.back().get());
    _calls->setResult(_frame, _result.get(), 0);
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and this
    // one returns the description.
    EXPECT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
    // Refers to the description itself and not to the vector's element, so it stays valid until
    // TearDown drops the reference.
    return *_descriptions.back();
  }
  static QAXDialog* Item(const char* iName) {
    // Null when the menu has no such item, which TitleOf, Sensitive and ResolveItemTest rely on.
    return QAXDlgDriver::Find((std::string(kMenu) + "/" + iName).c_str());
  }
  static std::string TitleOf(const char* iName) {
    QAXDialog* item = Item(iName);
    // A missing item gives a text that equals no expected title, so the comparison fails with a
    // readable message instead of reading through null.
    return item ? item->GetTitle().ToUTF8() : "<no item>";
  }
  static bool Sensitive(const char* iName) {
    QAXDialog* item = Item(iName);
    // A missing item counts as insensitive, so a false answer alone does not prove that the item
    // is there.
    return item && item->GetSensitivity() != QAXDlgInsensitive;
  }
  // The load mode the open command received when the item is chosen.
  static int LoadModeOf(const char* iName) {
    // Emptied first, so that the single entry expected below can only come from this choice.
    QAXExternalObjectLog::Clear();
    EXPECT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, iName)) << iName;
    const auto& calls = QAXExternalObjectLog::Entries();
    EXPECT_EQ(1u, calls.size()) << iName;
    // The EXPECT above does not stop the function, so the size is tested again before the first
    // entry is read. The answer -1 differs from every mode the tests expect.
    if (calls.size() != 1 || calls[0].className != "QAXJomDescriptionLoad")
      return -1;
    EXPECT_TRUE(calls[0].hasIntValue);
    return calls[0].intValue;
  }
  // A failure here returns from this helper only; the calling test goes on and reports its own
  // failures.
  void Reopen() { ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0)); }

  // The destructor of ResultDouble is protected, so the pointer has to let go through Releaser and
  // cannot delete it.
  std::unique_ptr<ResultDouble, Releaser> _result;
  std::vector<Ref<MenuDescription>> _descriptions;
};

TEST_F(ResultTableMenuTest, APartOffersBothInstantiationsAndTheStandardOpenItems) {
  // The default look is a part with family type 0, which is why no reference items are expected.
  OpenMenuOn(DescriptionLook{}, 0);
  EXPECT_EQ(MenuItems(),
            (Names{"Copy", "Instantiate", "InstanciateAsCopy", "-", "OpenMenu", "OpenMenuNew"}));
  EXPECT_TRUE(Sensitive("InstanciateAsCopy"));
  EXPECT_TRUE(Sensitive("OpenMenuNew"));
  EXPECT_EQ(TitleOf("OpenMenu"), "Open");
  EXPECT_EQ(TitleOf("OpenMenuNew"), "Open in New Window");
  EXPECT_EQ(LoadModeOf("OpenMenu"), 3);
  // Each choice is made from a freshly opened menu.
  Reopen();
  EXPECT_EQ(LoadModeOf("OpenMenuNew"), 4);
}

TEST_F(ResultTableMenuTest, AFamilyMemberAddsTheReferenceOpenItems) {
  DescriptionLook member;
  member.familyType = 3;
  // ResolveItemTest expects Resolve for a member whose state is 0; with 1 the list is about the
  // open items only.
  member.computedState = 1;
  OpenMenuOn(member, 0);
  EXPECT_EQ(MenuItems(), (Names{"Copy", "Instantiate", "InstanciateAsCopy", "-", "OpenMenu",
                                "OpenMenuNew", "OpenRefMenu", "OpenRefMenuNew"}));
  EXPECT_EQ(TitleOf("OpenRefMenuNew"), "Open Reference in New Window");
  // The reference items must ask for modes of their own: 6 and 7, where the plain ones ask for 3
  // and 4.
  EXPECT_EQ(LoadModeOf("OpenRefMenu"), 6);
  Reopen();
  EXPECT_EQ(LoadModeOf("OpenRefMenuNew"), 7);
}

TEST_F(ResultTableMenuTest, AProductCanBeNeitherCopiedNorOpenedInANewWindow) {
  // The variable that widens the copy to products is read once per process: unset here.
  ASSERT_EQ(nullptr, std::getenv("PRODUCT_INSTANTIATE_LA"));
  DescriptionLook product;
  product.documentType = "QAXProduct";
  OpenMenuOn(product, 0);
  EXPECT_FALSE(Sensitive("InstanciateAsCopy"));
  EXPECT_FALSE(Sensitive("OpenMenuNew"));
  // Shows that the menu did open, so the two refusals above are not the result of an empty menu.
  EXPECT_TRUE(Sensitive("OpenMenu"));
  // Choosing the insensitive item has to fail too, not merely look greyed.
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ChooseMenuItem(kList, "OpenMenuNew"));
}

TEST_F(ResultTableMenuTest, WhatIsNoDocumentHasNoOpenItems) {
  DescriptionLook feature;
  // The document type keeps its default "QAXPart", so the kind alone is what removes the open
  // items.
  feature.kind = COMPONENT_FEATURE;
  OpenMenuOn(feature, 0);
  // The separator that comes before the open items must be gone with them.
  EXPECT_EQ(MenuItems(), (Names{"Copy", "Instantiate", "InstanciateAsCopy"}));
}

// One record level and family type with the open items they should give. Titles and modes may name
// just some of the items.
struct ReplayCase {
  const char* name;
  int level;
  int familyType;
  Names items;
  std::vector<std::pair<const char*, const char*>> titles; // item, title
  std::vector<std::pair<const char*, int>> modes;          // item, load mode
};

class ReplayMenuTest : public ResultTableMenuTest,
                       public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayMenuTest, TheRecordLevelChoosesTheOpenItems) {
  const ReplayCase& c = GetParam();
  // The record is set up before the menu is opened, since the items depend on its state at that
  // moment.
  QAXRecord::GetMain()->SetReplaying(1);
  ASSERT_EQ(S_OK, QAXRecord::GetMain()->SetSoftwareRecordLevel("CATALOGRecordLevel", c.level));
  DescriptionLook look;
  look.familyType = c.familyType;
  look.computedState = 1;
  OpenMenuOn(look, 0);
  Names items = MenuItems();
  // Needs at least four entries. For MemberAt16 a menu of six leaves OpenMenu and OpenMenuNew.
  items.erase(items.begin(), items.begin() + 4); // Copy, the instantiations, the separator
  EXPECT_EQ(items, c.items);
  for (const auto& [item, title] : c.titles)
    EXPECT_EQ(TitleOf(item), title) << item;
  // The titles were read from the first menu; from here on each choice is followed by a new right
  // click for the next turn.
  for (const auto& [item, mode] : c.modes) {
    EXPECT_EQ(LoadModeOf(item), mode) << item;
    Reopen();
  }
}

// At level 16 a family member has two items with shifted meanings: OpenMenu opens the reference
// with mode 6 and OpenMenuNew is the plain open with mode 3. Any other part keeps modes 3 and 4.
// At level 17 the member has its four standard items back.
INSTANTIATE_TEST_SUITE_P(
    Levels, ReplayMenuTest,
    ::testing::Values(ReplayCase{"MemberAt16",
                                 16,
                                 3,
                                 {"OpenMenu", "OpenMenuNew"},
                                 {{"OpenMenu", "Open Reference"}, {"OpenMenuNew", "Open"}},
                                 {{"OpenMenu", 6}, {"OpenMenuNew", 3}}},
                      ReplayCase{"OtherAt16",
                                 16,
                                 0,
                                 {"OpenMenu", "OpenMenuNew"},
                                 {{"OpenMenu", "Open"}, {"OpenMenuNew", "Open in New Window"}},
                                 {{"OpenMenu", 3}, {"OpenMenuNew", 4}}},
                      ReplayCase{"MemberAt17",
                                 17,
                                 3,
                                 {"OpenMenu", "OpenMenuNew", "OpenRefMenu", "OpenRefMenuNew"},
                                 {{"OpenMenu", "Open"}},
                                 {{"OpenMenu", 3}, {"OpenRefMenu", 6}}}),
    [](const ::testing::TestParamInfo<ReplayCase>& i) { return std::string(i.param.name); });

// Level 10 is below the 16 at which a replay shows the short set, yet capturing at the same time
// must keep the full one: Copy, two instantiations, a separator and four open items make the 8
// expected.
TEST_F(ResultTableMenuTest, CapturingKeepsTheStandardSet) {
  QAXRecord::GetMain()->SetReplaying(1);
  QAXRecord::GetMain()->SetCapturing(1);
  ASSERT_EQ(S_OK, QAXRecord::GetMain()->SetSoftwareRecordLevel("CATALOGRecordLevel", 10));
  DescriptionLook member;
  member.familyType = 3;
  member.computedState = 1;
  OpenMenuOn(member, 0);
  EXPECT_EQ(MenuItems().size(), 8u);
  EXPECT_EQ(TitleOf("OpenMenu"), "Open");
}

TEST_F(ResultTableMenuTest, ASubChapterOffersItsChapterInsteadOfInstantiation) {
  DescriptionLook sub;
  sub.subChapter = true;
  // Family type 0 keeps Resolve out, so what follows Copy is the editing block and the chapter
  // items.
  OpenMenuOn(sub, 1);
  EXPECT_EQ(MenuItems(), (Names{"Copy", "-", "Edit", "Remove", "-", "EditChapterMenu", "-",
                                "EditChapterRefMenu", "EditKeyword", "-", "PublishCatalogObject"}));
  EXPECT_EQ(TitleOf("EditChapterMenu"), "Edit Chapter");
  EXPECT_EQ(TitleOf("EditKeyword"), "Edit Keywords");
}

TEST_F(ResultTableMenuTest, ResolvingAMemberThatFailsShowsTheErrorInABox) {
  // The frame must run before the menu is used, because the box is expected to have the frame's
  // main window as its father.
  ASSERT_EQ(S_OK, QAXApplicationFrame::Start(1));
  DescriptionLook member;
  member.familyType = 3;
  member.resolveAnswer = E_FAIL;
  // Makes PrivateSide leave an error of its own before it answers E_FAIL; the test below omits the
  // key to get a failure without one.
  member.resolveErrorKey = "NoTable";
  MenuDescription& description = OpenMenuOn(member, 1);
  // Resolve comes directly after Copy, the entry at index 0.
  EXPECT_EQ(MenuItems()[1], "Resolve");
  EXPECT_EQ(TitleOf("Resolve"), "Resolve");
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Resolve"));
  // Compares the whole vector, so it proves both the argument 1 and that resolving ran just once.
  EXPECT_EQ(description.Private().resolveArguments, (std::vector<int>{1}));
  const auto& boxes = QAXDlgDriver::MessageBoxes();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(boxes[0].name, "error");
  EXPECT_EQ(boxes[0].style, 0x10000000);
  EXPECT_EQ(boxes[0].title.ToUTF8(), "Query Error");
  EXPECT_EQ(boxes[0].father, QAXApplicationFrame::GetFrame()->GetMainWindow());
}

// A failure that leaves no error of its own shows nothing, not an older error.
TEST_F(ResultTableMenuTest, ResolvingShowsNoErrorLeftFromBefore) {
  ASSERT_EQ(S_OK, QAXApplicationFrame::Start(1));
  DescriptionLook member;
  member.familyType = 3;
  member.resolveAnswer = E_FAIL;
  OpenMenuOn(member, 1);
  // Set after the menu is open, so that only the resolve command stands between this error and the
  // check for boxes.
  QAXError* old = new QAXError("Old", "QAXJomTableTest");
  QAXError::GetReturn(old);
  // Gives up the reference from new, in the same way as PrivateSide::ResolveDescription does.
  old->Release();
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Resolve"));
  EXPECT_TRUE(QAXDlgDriver::MessageBoxes().empty());
}

TEST_F(ResultTableMenuTest, ResolvingThatSucceedsShowsNothing) {
  ASSERT_EQ(S_OK, QAXApplicationFrame::Start(1));
  DescriptionLook member;
  // resolveAnswer keeps its default S_OK.
  member.familyType = 3;
  OpenMenuOn(member, 1);
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Resolve"));
  EXPECT_TRUE(QAXDlgDriver::MessageBoxes().empty());
}

struct ResolveItemCase {
  const char* name;
  int familyType, computedState, resolutionMode;
  bool offered;
};

class ResolveItemTest : public ResultTableMenuTest,
                        public ::testing::WithParamInterface<ResolveItemCase> {};

TEST_P(ResolveItemTest, OnlyAFamilyMemberNotComputedYetCanBeResolved) {
  DescriptionLook look;
  look.familyType = GetParam().familyType;
  look.computedState = GetParam().computedState;
  look.resolutionMode = GetParam().resolutionMode;
  OpenMenuOn(look, 1);
  // Tests whether the item exists, not whether it is sensitive: an item that cannot be used must
  // be left out.
  EXPECT_EQ(Item("Resolve") != nullptr, GetParam().offered);
}

// Each refused row differs from Member in a single value: the state 1, the mode 2, or the family
// type 2 or 0. A failing row therefore names the condition that broke.
INSTANTIATE_TEST_SUITE_P(Descriptions, ResolveItemTest,
                         ::testing::Values(ResolveItemCase{"Member", 3, 0, 0, true},
                                           ResolveItemCase{"ComputedMember", 3, 1, 0, false},
                                           ResolveItemCase{"ModeTwo", 3, 0, 2, false},
                                           ResolveItemCase{"Family", 2, 0, 0, false},
                                           ResolveItemCase{"PlainDescription", 0, 0, 0, false}),
                         [](const ::testing::TestParamInfo<ResolveItemCase>& i) {
                           // The case name becomes part of the test's name, so it has to be unique
                           // and made of letters and digits.
                           return std::string(i.param.name);
                         });

// A result may hold a hole: its line shows its position and empty cells, and its menu stays empty.
TEST_F(ResultTableTest, AMissingDescriptionGivesALineOfEmptyCells) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Screws");
  ASSERT_NO_FATAL_FAILURE(Fill(*chapter, {{{"Count", "Integer"}}, {{"A", {5}}, {"B", {7}}}}));
  std::unique_ptr<ResultDouble, Releaser> result(new ResultDouble);
  // This chapter has the keyword "Count", the title expected for the second column.
  result->SetChapter(chapter.get());
  result->Add(DescriptionNamed(*chapter, "A").get());
  // The hole is the second of three entries: line index 1 for the driver, position 2 in the result
  // and "2" in the first column.
  result->Add(nullptr);
  result->Add(DescriptionNamed(*chapter, "B").get());
  NewTable(1);
  _calls->setResult(_frame, result.get(), 0);
  EXPECT_EQ(Titles(), (Names{"", "Count"}));
  EXPECT_EQ(Column(0), (Names{"1", "2", "3"}));
  EXPECT_EQ(Column(1), (Names{"5", "", "7"}));
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 1));
  EXPECT_TRUE(MenuItems().empty());
  EXPECT_EQ(Selected(), "<none>");
  // The result is local and goes at the end of the test, before TearDown, so the frame is cleaned
  // up while it still exists.
  _calls->cleanUp(_frame, 0);
}

// A description of a real catalog that points to nothing cannot be instantiated: it goes to the
// clipboard instead.
TEST_F(ResultTableTest, InstantiatingWhatCannotBeInstantiatedCopiesIt) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Screws");
  AddKeyword(*chapter, "Count", "Integer");
  // Only a name is given, so the description points to no object.
  AddDescription(*chapter, "M6");
  NewTable(0);
  Show(*chapter);
  ASSERT_EQ(S_OK, QAXDlgDriver::RightClick(kList, 0));
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kList, "Instantiate"));
  // The reason must be reported as well; choosing the item answers S_OK even though nothing was
  // instantiated.
  EXPECT_NE(Log().find("cannot be instantiated"), std::string::npos) << Log();
  QAXString format;
  // The Ref takes charge of the returned content, and the call fills in the format checked below.
  Ref<QAXBaseUnknown> content(QAXClipboardContent(format));
  EXPECT_TRUE(content);
  EXPECT_EQ(format.Str(), "QAXDescriptionFormat");
}

} // namespace
