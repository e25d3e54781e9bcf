// What a catalog document's deletions, creations and modifications do to the chapters' keyword
// caches, the tree, the model events and the editor's UI-active object.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DocumentEventsFixture.h"
#include "QAXIModelEvents.h"
#include "QAXISpecAttrAccess.h"
#include "QAXModify.h"
#include "QAXSpecChangeBatch.h"

namespace {

using namespace kelvory::test::events;
using kelvory::test::Ask;
using kelvory::test::Ref;
using kelvory::test::SetFeature;
using kelvory::test::SingleFeature;
using kelvory::test::chapterkw::DisplayNames;
using Texts = std::vector<std::string>;

// True when iPart appears in iAll in order (other entries may come between).
bool InOrder(const Texts& iAll, const Texts& iPart) {
  auto at = iAll.begin();
  for (const std::string& wanted : iPart) {
    at = std::find(at, iAll.end(), wanted);
    if (at == iAll.end())
      return false;
    ++at;
  }
  return true;
}

class CatalogDocumentEventsTest : public DocumentEventsTest {
protected:
  // A chapter "Bolts" with the keyword "Height" and one description, named in the logs.
  void SetUp() override {
    DocumentEventsTest::SetUp();
    _chapter = MakeChapter("Bolts");
    ASSERT_TRUE(_chapter);
    ASSERT_TRUE(Add(*_chapter, "Height", "Length"));
    _description = AddDescription(*_chapter, "M6");
    ASSERT_TRUE(_description);
    Name(_chapter.get(), "chapter");
    Name(_description.get(), "desc");
    Clear();
  }
  void TearDown() override {
    _description.reset();
    _chapter.reset();
    DocumentEventsTest::TearDown();
  }

  // A keyword feature put in the chapter's list while nothing listens: the chapter's cached
  // list does not know it until something resets the cache.
  void AddKeywordBehindTheCache(const char* iName) {
    ASSERT_EQ(DisplayNames(*_chapter), Texts{"Height"}); // the cache is built
    _doc->RemoveAllCallbacks(nullptr, nullptr);
    QAXICatalogKeyword* made = nullptr;
    ASSERT_EQ(
        _keywordFactory->CreateKeyword(QAXUnicodeString(iName), QAXUnicodeString("String"), made),
        S_OK);
    Ref<QAXICatalogKeyword> keyword(made);
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(keyword.get(), IID_QAXISpecObject);
    SetFeature(_chapter.get(), "Keywords", feature.get());
    ASSERT_EQ(DisplayNames(*_chapter), Texts{"Height"});
    InitAgain(); // subscribes again
    Clear();
  }

  // The keywords "height" (Height) and "width" (a new Width) and a second description "second"
  // (M8), named in the logs, beside "desc".
  void MakeKindsInTurns(Ref<QAXICatalogKeyword>& oHeight, Ref<QAXICatalogKeyword>& oWidth,
                        Ref<QAXICatalogDescription>& oSecond) {
    ASSERT_TRUE(Add(*_chapter, "Width", "Length"));
    oHeight = Find(*_chapter, "Height");
    oWidth = Find(*_chapter, "Width");
    oSecond = AddDescription(*_chapter, "M8");
    ASSERT_TRUE(oHeight && oWidth && oSecond);
    Name(oHeight.get(), "height");
    Name(oWidth.get(), "width");
    Name(oSecond.get(), "second");
  }
  // What a batch that changed the keywords "height", "width" and the descriptions "desc" and
  // "second" in turns told.
  void ExpectKindsKept();

  Ref<QAXICatalogChapter> _chapter;
  Ref<QAXICatalogDescription> _description;
};

TEST_F(CatalogDocumentEventsTest, DeletingADescriptionIsADeletionOfItsChapter) {
  AddKeywordBehindTheCache("Colour");
  Remove(_description.get());

  EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
  const Texts events = Events();
  EXPECT_TRUE(InOrder(events, {"QAXDelete chapter@root", "QAXDelete chapter@chapter"}))
      << ::testing::PrintToString(events);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find("QAXDelete desc") == 0; }),
            0);
  EXPECT_TRUE(InOrder(Redraws(), {"chapter"}));
}

TEST_F(CatalogDocumentEventsTest, DeletingAKeywordsFeatureDropsItsChaptersKeywordCache) {
  Ref<QAXICatalogKeyword> colour = Add(*_chapter, "Colour", "String");
  ASSERT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
  Remove(colour.get());
  EXPECT_EQ(DisplayNames(*_chapter), Texts{"Height"});
}

TEST_F(CatalogDocumentEventsTest, ANewDescriptionIsConnectedUnderItsChapter) {
  // Something else is UI-active; a path that ends with the description leaves it so.
  Ref<QAXICatalogChapter> other = MakeChapter("Nuts");
  Name(other.get(), "other");
  QAXPathElement otherPath(other.get());
  ASSERT_TRUE(Editor());
  Editor()->SetUIActiveObject(&otherPath);
  Clear();

  Ref<QAXICatalogDescription> added = AddDescription(*_chapter, "");
  ASSERT_TRUE(added);
  Name(added.get(), "new");
  Clear();
  // The path of a component added to the chapter: the chapter, then the description.
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Create, {_chapter.get(), added.get()});

  EXPECT_EQ(Events(), (Texts{"QAXModify chapter@root", "QAXModify chapter@chapter",
                             "QAXCreate new@new", "QAXCreate new@chapter", "QAXModify chapter@root",
                             "QAXModify chapter@chapter"}));
  EXPECT_EQ(Redraws(), (Texts{"chapter", "new"}));
  EXPECT_EQ(UIActive(), "other");
}

TEST_F(CatalogDocumentEventsTest, AChangeEndingWithAChapterMakesItUIActive) {
  Ref<QAXICatalogChapter> other = MakeChapter("Nuts");
  Name(other.get(), "other");
  ASSERT_TRUE(Editor());
  Editor()->SetUIActiveObject(nullptr);
  Clear();

  Ref<QAXISpecAttrAccess> access = kelvory::test::AccessOf(_chapter.get());
  Ref<QAXISpecAttrKey> key = kelvory::test::KeyOf(*access, "IconName");
  ASSERT_TRUE(key);
  EXPECT_EQ(access->SetString(key.get(), QAXUnicodeString("I_CatalogFolder")), S_OK);
  EXPECT_EQ(UIActive(), "chapter");
  EXPECT_TRUE(InOrder(Events(), {"QAXModify chapter@root", "QAXModify chapter@chapter"}));

  // Only the last object of the path counts.
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {other.get(), _description.get()});
  EXPECT_EQ(UIActive(), "chapter");
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get(), other.get()});
  EXPECT_EQ(UIActive(), "other");
}

// Init runs again on a document (item instantiation asks for it): one change still gives one
// create and one modify, where every Init used to subscribe once more.
TEST_F(CatalogDocumentEventsTest, InitTwiceStillGivesOneEventOfEachKind) {
  InitAgain();
  InitAgain();
  Clear();
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get()});
  EXPECT_EQ(Events(), (Texts{"QAXCreate desc@desc", "QAXCreate desc@chapter",
                             "QAXModify chapter@root", "QAXModify chapter@chapter"}));
  Clear();
  Notify(QAXDocEvents::DELETION, QAXSpecNotification::Delete, {_description.get()});
  EXPECT_EQ(Events(), (Texts{"QAXDelete chapter@root", "QAXDelete chapter@chapter"}));
}

TEST_F(CatalogDocumentEventsTest, AChangeOfAChapterDropsItsKeywordCache) {
  AddKeywordBehindTheCache("Colour");
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_chapter.get()});
  EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
}

TEST_F(CatalogDocumentEventsTest, AChangeOfADescriptionDropsItsChaptersKeywordCache) {
  AddKeywordBehindTheCache("Colour");
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get()});
  EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
}

TEST_F(CatalogDocumentEventsTest, OtherNotificationsAreIgnored) {
  AddKeywordBehindTheCache("Colour");
  for (const char* event : {QAXDocEvents::CHANGE, QAXDocEvents::DELETION}) {
    auto* plain = new QAXNotification;
    plain->SetObject(_chapter.get());
    _doc->Publish(event, plain);
    plain->Release();
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Redraws().empty());
  EXPECT_EQ(DisplayNames(*_chapter), Texts{"Height"});
}

// An object of the path without model events of its own (a keyword) is redrawn and told to the
// catalog container's views only.
TEST_F(CatalogDocumentEventsTest, AnObjectWithoutModelEventsGoesToTheContainerOnly) {
  Ref<QAXICatalogKeyword> height = Find(*_chapter, "Height");
  ASSERT_TRUE(height);
  Name(height.get(), "keyword");
  Clear();
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {height.get()});
  Notify(QAXDocEvents::DELETION, QAXSpecNotification::Delete, {height.get()});
  EXPECT_EQ(Events(), (Texts{"QAXDelete keyword@root"}));
  EXPECT_EQ(Redraws(), (Texts{"keyword", "keyword"}));
}

// --- While a batch of changes runs --------------------------------------------------------------

// The keyword caches are dropped at once; the views hear nothing until the batch ends, then once
// per changed object: the creations in the order of the last changes, one modify of the chapter,
// and the chapter that ended the last path becomes UI-active.
TEST_F(CatalogDocumentEventsTest, ABatchDropsCachesAtOnceAndSendsEachObjectsEventsOnceAtItsEnd) {
  ASSERT_TRUE(Editor());
  Editor()->SetUIActiveObject(nullptr);
  AddKeywordBehindTheCache("Colour");
  Ref<QAXICatalogDescription> second;
  {
    QAXSpecChangeBatch batch;
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get()});
    EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
    second = AddDescription(*_chapter, "M8");
    ASSERT_TRUE(second);
    Name(second.get(), "second");
    EXPECT_EQ(second->SetDouble(QAXUnicodeString("Height"), 0.006), S_OK);
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get()});
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_chapter.get()});
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Redraws().empty());
    EXPECT_EQ(UIActive(), "");
  }
  const Texts events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "QAXModify chapter@root"), 1)
      << ::testing::PrintToString(events);
  EXPECT_EQ(std::count(events.begin(), events.end(), "QAXCreate desc@chapter"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "QAXCreate second@chapter"), 1);
  // The last changes: the second description's, then the first's, then the chapter's.
  EXPECT_TRUE(InOrder(events, {"QAXCreate second@chapter", "QAXCreate desc@chapter",
                               "QAXModify chapter@root", "QAXModify chapter@chapter"}))
      << ::testing::PrintToString(events);
  const Texts redraws = Redraws();
  EXPECT_EQ(std::count(redraws.begin(), redraws.end(), "desc"), 1);
  EXPECT_EQ(std::count(redraws.begin(), redraws.end(), "chapter"), 1);
  EXPECT_EQ(UIActive(), "chapter");
}

// A description added in a batch is told to its chapter at the batch's end, and its chapter hears
// its model events from then on, whether they were asked for before the end, after it, or only
// after the chapter let it go.
TEST_F(CatalogDocumentEventsTest, ADescriptionAddedInABatchIsHeardByItsChapterAfterTheEnd) {
  struct Case {
    const char* name;
    bool askedInBatch;
    bool chapterLetsGo;
  };
  for (const Case& c : {Case{"asked in the batch", true, false}, Case{"asked after", false, false},
                        Case{"let go before asked", false, true}}) {
    SCOPED_TRACE(c.name);
    Ref<QAXICatalogDescription> added;
    Ref<QAXIModelEvents> events;
    {
      QAXSpecChangeBatch batch;
      // The batch's first description shows what its kind answers; the next ones are known.
      ASSERT_TRUE(AddDescription(*_chapter, (std::string("before ") + c.name).c_str()));
      added = AddDescription(*_chapter, c.name);
      ASSERT_TRUE(added);
      Name(added.get(), "new");
      if (c.askedInBatch)
        events = Ask<QAXIModelEvents>(added.get(), IID_QAXIModelEvents);
      Clear();
    }
    const Texts told = Events();
    EXPECT_TRUE(InOrder(told, {"QAXCreate new@new", "QAXCreate new@chapter"}))
        << ::testing::PrintToString(told);
    Ref<QAXIModelEvents> chapterEvents = Ask<QAXIModelEvents>(_chapter.get(), IID_QAXIModelEvents);
    ASSERT_TRUE(chapterEvents);
    if (c.chapterLetsGo) {
      EXPECT_EQ(chapterEvents->DeconnectFrom(added->GetImpl()), S_OK);
    }
    if (!events)
      events = Ask<QAXIModelEvents>(added.get(), IID_QAXIModelEvents);
    ASSERT_TRUE(events);
    Clear();
    auto* modify = new QAXModify(added.get(), IID_QAXBaseUnknown, 1);
    EXPECT_EQ(events->Dispatch(*modify), S_OK);
    modify->Release();
    if (c.chapterLetsGo)
      EXPECT_EQ(Events(), Texts{"QAXModify new@new"});
    else
      EXPECT_EQ(Events(), (Texts{"QAXModify new@new", "QAXModify new@chapter"}));
    EXPECT_EQ(chapterEvents->DeconnectFrom(added->GetImpl()), c.chapterLetsGo ? S_FALSE : S_OK);
  }
}

// Each change of a description in a batch drops the keyword cache of the chapter that holds it
// then, also after the description went over to another chapter.
TEST_F(CatalogDocumentEventsTest, InABatchAChangeDropsTheCacheOfTheDescriptionsChapterThen) {
  Ref<QAXICatalogChapter> nuts = MakeChapter("Nuts");
  ASSERT_TRUE(nuts);
  Ref<QAXICatalogDescription> nut = AddDescription(*nuts, "N6");
  ASSERT_TRUE(nut);
  AddKeywordBehindTheCache("Colour");
  {
    QAXSpecChangeBatch batch;
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {nut.get()});
    EXPECT_EQ(DisplayNames(*_chapter), Texts{"Height"});
    // Moved under the first chapter while nothing listens.
    _doc->RemoveAllCallbacks(nullptr, nullptr);
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(nut.get(), IID_QAXISpecObject);
    SetFeature(_chapter.get(), "Descriptions", feature.get());
    InitAgain();
    EXPECT_EQ(DisplayNames(*_chapter), Texts{"Height"});
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {nut.get()});
    EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
  }
}

// A description added in a batch: its later changes drop the keyword cache of the chapter that
// holds it then, whether it stayed where it was added or went over to another chapter.
TEST_F(CatalogDocumentEventsTest, InABatchAChangeOfANewDescriptionDropsItsChaptersCache) {
  Ref<QAXICatalogChapter> nuts = MakeChapter("Nuts");
  ASSERT_TRUE(nuts);
  int made = 0;
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "stayed");
    Ref<QAXICatalogChapter> holder = MakeChapter(("Holder" + std::to_string(made++)).c_str());
    ASSERT_TRUE(holder);
    QAXSpecChangeBatch batch;
    Ref<QAXICatalogDescription> added = AddDescription(moved ? *nuts : *holder, "M8");
    ASSERT_TRUE(added);
    // Moved, then a keyword added to the holder behind its cache, while nothing listens.
    ASSERT_TRUE(DisplayNames(*holder).empty());
    _doc->RemoveAllCallbacks(nullptr, nullptr);
    if (moved)
      SetFeature(holder.get(), "Descriptions",
                 Ask<QAXISpecObject>(added.get(), IID_QAXISpecObject).get());
    QAXICatalogKeyword* keyword = nullptr;
    ASSERT_EQ(_keywordFactory->CreateKeyword(QAXUnicodeString("Colour"), QAXUnicodeString("String"),
                                             keyword),
              S_OK);
    Ref<QAXICatalogKeyword> kept(keyword);
    SetFeature(holder.get(), "Keywords", Ask<QAXISpecObject>(keyword, IID_QAXISpecObject).get());
    InitAgain();
    ASSERT_TRUE(DisplayNames(*holder).empty());
    Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(added.get(), IID_QAXISpecAttrAccess);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->Touch(0, 0), S_OK);
    EXPECT_EQ(DisplayNames(*holder), Texts{"Colour"});
  }
}

// The same change of a description again, nothing else heard in between: its chapter's keyword
// cache, built again meanwhile, is dropped again.
TEST_F(CatalogDocumentEventsTest, InABatchAChangeMadeAgainDropsTheChaptersCacheAgain) {
  Ref<QAXISpecAttrAccess> access =
      Ask<QAXISpecAttrAccess>(_description.get(), IID_QAXISpecAttrAccess);
  ASSERT_TRUE(access);
  QAXSpecChangeBatch batch;
  const char* added[] = {"Colour", "Finish", "Grade"};
  Texts expected{"Height"};
  for (const char* name : added) {
    SCOPED_TRACE(name);
    EXPECT_EQ(access->Touch(0, 0), S_OK);
    EXPECT_EQ(DisplayNames(*_chapter), expected); // built again
    _doc->RemoveAllCallbacks(nullptr, nullptr);
    QAXICatalogKeyword* keyword = nullptr;
    ASSERT_EQ(
        _keywordFactory->CreateKeyword(QAXUnicodeString(name), QAXUnicodeString("String"), keyword),
        S_OK);
    Ref<QAXICatalogKeyword> kept(keyword);
    SetFeature(_chapter.get(), "Keywords", Ask<QAXISpecObject>(keyword, IID_QAXISpecObject).get());
    InitAgain();
    EXPECT_EQ(DisplayNames(*_chapter), expected); // behind the cache
    expected.push_back(name);
  }
  EXPECT_EQ(access->Touch(0, 0), S_OK);
  EXPECT_EQ(DisplayNames(*_chapter), expected);
}

// A description made and not yet put in a chapter belongs to the chapter it was made from (its
// reference's father): that chapter's keyword cache is dropped, whichever chapter the one made
// before came from.
TEST_F(CatalogDocumentEventsTest, InABatchADescriptionMadeWithoutFatherDropsItsOriginsCache) {
  Ref<QAXICatalogChapter> nuts = MakeChapter("Nuts");
  ASSERT_TRUE(nuts);
  QAXICatalogChapter* bolts = _chapter.get();
  QAXSpecChangeBatch batch;
  int added = 0;
  std::vector<Ref<QAXISpecObject>> made;
  for (QAXICatalogChapter* origin : {bolts, bolts, nuts.get(), bolts, nuts.get()}) {
    SCOPED_TRACE(added);
    // A keyword put in the origin's list behind its cache, while nothing listens.
    const Texts before = DisplayNames(*origin);
    _doc->RemoveAllCallbacks(nullptr, nullptr);
    const std::string name = "K" + std::to_string(added++);
    QAXICatalogKeyword* keyword = nullptr;
    ASSERT_EQ(_keywordFactory->CreateKeyword(QAXUnicodeString(name.c_str()),
                                             QAXUnicodeString("String"), keyword),
              S_OK);
    Ref<QAXICatalogKeyword> kept(keyword);
    SetFeature(origin, "Keywords", Ask<QAXISpecObject>(keyword, IID_QAXISpecObject).get());
    InitAgain();
    ASSERT_EQ(DisplayNames(*origin), before);

    Ref<QAXISpecObject> values = SingleFeature(origin, "DefaultValues");
    ASSERT_TRUE(values);
    made.emplace_back(values->Instanciate(QAXUnicodeString(), _container.get()));
    ASSERT_TRUE(made.back());
    Texts after = before;
    after.push_back(name);
    EXPECT_EQ(DisplayNames(*origin), after);
  }
}

// A batch tells its objects in the order of their last changes, also when it changed many
// objects, or a few many times.
TEST_F(CatalogDocumentEventsTest, ManyChangesInABatchAreToldInTheOrderOfTheLastOnes) {
  constexpr int count = 1200;
  std::vector<Ref<QAXICatalogDescription>> descriptions;
  for (int i = 0; i < count; ++i) {
    descriptions.push_back(AddDescription(*_chapter, ("D" + std::to_string(i)).c_str()));
    ASSERT_TRUE(descriptions.back());
    Name(descriptions.back().get(), "d" + std::to_string(i));
  }
  // Every description changed twice in scrambled orders, then every tenth again.
  std::vector<int> many;
  for (int i = 0; i < count; ++i)
    many.push_back(int((i * 7L + 3) % count));
  for (int i = 0; i < count; ++i)
    many.push_back(int((i * 11L + 5) % count));
  for (int i = count - 1; i >= 0; i -= 10)
    many.push_back(i);
  // Three descriptions, one of them changed again and again between the others.
  std::vector<int> few = {2, 1};
  for (int i = 0; i < 3000; ++i)
    few.push_back(0);
  few.push_back(2);
  for (const std::vector<int>& order : {many, few}) {
    Clear();
    {
      QAXSpecChangeBatch batch;
      for (int i : order)
        Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {descriptions[i].get()});
    }
    std::vector<int> last;
    std::vector<char> seen(count, 0);
    for (auto at = order.rbegin(); at != order.rend(); ++at)
      if (!seen[*at]) {
        seen[*at] = 1;
        last.push_back(*at);
      }
    std::reverse(last.begin(), last.end());
    Texts expected;
    for (int i : last)
      expected.push_back("QAXCreate d" + std::to_string(i) + "@chapter");
    Texts created;
    for (const std::string& event : Events())
      if (event.rfind("QAXCreate d", 0) == 0 && event.find("@chapter") != std::string::npos)
        created.push_back(event);
    EXPECT_EQ(created, expected) << order.size();
  }
}

// Objects of different kinds met in turns in one batch each keep their own: the keywords (no
// model events of their own) are told to nobody, each description's creation once under its
// chapter, and every object is redrawn once.
TEST_F(CatalogDocumentEventsTest, InABatchKeywordsAndDescriptionsMetInTurnsKeepTheirKinds) {
  Ref<QAXICatalogKeyword> height, width;
  Ref<QAXICatalogDescription> second;
  ASSERT_NO_FATAL_FAILURE(MakeKindsInTurns(height, width, second));
  // Told by notifications published by hand, and made by the features themselves.
  for (const bool made : {false, true}) {
    SCOPED_TRACE(made ? "made" : "published");
    Clear();
    {
      QAXSpecChangeBatch batch;
      for (QAXBaseUnknown* object :
           std::vector<QAXBaseUnknown*>{height.get(), _description.get(), width.get(), second.get(),
                                        height.get(), _description.get()}) {
        if (!made) {
          Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {object});
          continue;
        }
        Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(object, IID_QAXISpecAttrAccess);
        ASSERT_TRUE(access);
        EXPECT_EQ(access->Touch(0, 0), S_OK);
      }
    }
    ExpectKindsKept();
  }
}

void CatalogDocumentEventsTest::ExpectKindsKept() {
  const Texts events = Events();
  EXPECT_TRUE(InOrder(
      events, {"QAXCreate second@chapter", "QAXCreate desc@chapter", "QAXModify chapter@root"}))
      << ::testing::PrintToString(events);
  for (const char* label : {"QAXCreate second@chapter", "QAXCreate desc@chapter"})
    EXPECT_EQ(std::count(events.begin(), events.end(), label), 1) << label;
  for (const std::string& event : events)
    EXPECT_EQ(event.find("height"), std::string::npos) << event;
  for (const std::string& event : events)
    EXPECT_EQ(event.find("width"), std::string::npos) << event;
  Texts redraws = Redraws();
  std::sort(redraws.begin(), redraws.end());
  EXPECT_EQ(redraws, (Texts{"desc", "height", "second", "width"}));
}

// Objects that can only be redrawn (keywords) are redrawn once each at their last change among
// the others, whether their first change came before their kind was known or after, and
// whether they were changed once or many times.
TEST_F(CatalogDocumentEventsTest, InABatchKeywordsAreRedrawnOnceAtTheirLastChanges) {
  Ref<QAXICatalogKeyword> height, width;
  Ref<QAXICatalogDescription> second;
  ASSERT_NO_FATAL_FAILURE(MakeKindsInTurns(height, width, second));
  QAXBaseUnknown* h = height.get();
  QAXBaseUnknown* w = width.get();
  QAXBaseUnknown* d = _description.get();
  QAXBaseUnknown* s = second.get();
  const struct {
    std::vector<QAXBaseUnknown*> changed;
    Texts redrawn;
  } cases[] = {
      {{w, h, d, w, s, h}, {"desc", "width", "second", "height"}},
      {{h, h, w, h, d, h, h, s}, {"width", "desc", "height", "second"}},
      {{d, w, w, w}, {"desc", "width"}},
  };
  for (const auto& c : cases) {
    Clear();
    {
      QAXSpecChangeBatch batch;
      for (QAXBaseUnknown* object : c.changed) {
        Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(object, IID_QAXISpecAttrAccess);
        ASSERT_TRUE(access);
        EXPECT_EQ(access->Touch(0, 0), S_OK);
      }
      EXPECT_TRUE(Redraws().empty());
    }
    Texts redraws = Redraws();
    // The chapter is redrawn with its descriptions' changes; the order looked at is the others'.
    std::erase(redraws, "chapter");
    EXPECT_EQ(redraws, c.redrawn) << ::testing::PrintToString(Redraws());
  }
}

// In a batch, the changes the model makes and notifications published by hand for the same
// objects are one object's changes: each description is told once, in the order of its last
// change whichever way it came.
TEST_F(CatalogDocumentEventsTest, InABatchMadeAndPublishedChangesOfAnObjectAreOne) {
  std::vector<Ref<QAXICatalogDescription>> d;
  for (int i = 0; i < 5; ++i) {
    d.push_back(AddDescription(*_chapter, ("D" + std::to_string(i)).c_str()));
    ASSERT_TRUE(d.back());
    Name(d.back().get(), "d" + std::to_string(i));
  }
  struct Step {
    int description;
    bool made; // a change of the feature itself, else a notification by hand
  };
  // Four other objects between two changes of one.
  const struct {
    std::vector<Step> steps;
    std::vector<int> told;
  } cases[] = {
      {{{0, false}, {1, true}, {2, true}, {3, true}, {4, true}, {0, true}}, {1, 2, 3, 4, 0}},
      {{{0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {0, false}, {1, true}},
       {2, 3, 4, 0, 1}},
  };
  for (const auto& c : cases) {
    Clear();
    {
      QAXSpecChangeBatch batch;
      for (const Step& step : c.steps) {
        QAXBaseUnknown* object = d[std::size_t(step.description)].get();
        if (!step.made) {
          Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {object});
          continue;
        }
        Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(object, IID_QAXISpecAttrAccess);
        ASSERT_TRUE(access);
        EXPECT_EQ(access->Touch(0, 0), S_OK);
      }
      EXPECT_TRUE(Events().empty());
    }
    Texts expected;
    for (int i : c.told)
      expected.push_back("QAXCreate d" + std::to_string(i) + "@chapter");
    Texts told;
    for (const std::string& event : Events())
      if (event.rfind("QAXCreate d", 0) == 0 && event.find("@chapter") != std::string::npos)
        told.push_back(event);
    EXPECT_EQ(told, expected);
  }
}

// A tree hears the redraws also while nothing records them, in a batch or outside one.
TEST_F(CatalogDocumentEventsTest, RedrawsReachAHandlerWhileNothingRecords) {
  std::vector<QAXBaseUnknown*> heard;
  QAXRedrawEventLog::Handler previous =
      QAXRedrawEventLog::SetHandler([&heard](QAXBaseUnknown* iObject, int iSlot) {
        if (iSlot == QAXRedrawEventLog::Redraw)
          heard.push_back(iObject);
      });
  QAXRedrawEventLog::SetRecording(false);
  {
    QAXSpecChangeBatch batch;
    Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_description.get()});
  }
  Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify, {_chapter.get()});
  QAXRedrawEventLog::SetRecording(true);
  QAXRedrawEventLog::SetHandler(std::move(previous));
  EXPECT_EQ(heard, (std::vector<QAXBaseUnknown*>{_description->GetImpl(), _chapter->GetImpl()}));
}

TEST_F(CatalogDocumentEventsTest, ADeletionInABatchIsToldAtItsEnd) {
  AddKeywordBehindTheCache("Colour");
  {
    QAXSpecChangeBatch batch;
    Remove(_description.get());
    EXPECT_EQ(DisplayNames(*_chapter), (Texts{"Height", "Colour"}));
    EXPECT_TRUE(Events().empty());
  }
  const Texts events = Events();
  EXPECT_TRUE(InOrder(events, {"QAXDelete chapter@root", "QAXDelete chapter@chapter"}))
      << ::testing::PrintToString(events);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find("QAXCreate desc") == 0; }),
            0);
}

} // namespace
