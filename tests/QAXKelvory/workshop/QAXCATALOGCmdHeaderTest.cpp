// The catalog workshop's headers bound to a kind of chapter follow the chapter of the editor's
// UI-active path; the others keep the availability they were made with. Headers started by the
// user run the catalog commands with the UI-active chapter.
#include <map>

#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXFrmLayout.h"
#include "WorkshopFixture.h"

namespace kelvory::test::workshop {
namespace {

// Headers of each context mode, with the two chapter kinds.
const char* const kIntermediateOnly[] = {"AddChapter", "AddExternalChapter", "AddFamily",
                                         "AddPartsFamily", "ReorderChildren"};
const char* const kEndOnly[] = {"AddDescription", "AddPartsComponents",
                                "QAXJomAddResolvedFilterHdr", "ReorderDescriptions"};
// Both kinds of chapter enable these, but a path that holds just the container disables them.
const char* const kAnyChapter[] = {"AddKeyword", "QAXJomSyncChaptersHdr", "ReorderKeywords"};
const char* const kAlways[] = {"CatalogBrowser", "DescriptionEdit", "ChapterEdit",
                               "Delete",         "ResetALL",        "KeywordFrom"};

class QAXCATALOGCmdHeaderTest : public WorkshopTest {
protected:
  // The base SetUp() comes first because it starts the frame and the document's editor. The
  // workshop is activated last, once both chapters exist with their end flags stored.
  void SetUp() override {
    WorkshopTest::SetUp();
    _intermediate = NewChapter("Fasteners", false);
    StoreEndFlag(_intermediate.get(), false);
    _end = NewChapter("Bolts", true);
    StoreEndFlag(_end.get(), true);
    ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  }
  // The chapter references are dropped before the base TearDown() stops the frame and the library
  // unloads.
  void TearDown() override {
    _intermediate.reset();
    _end.reset();
    WorkshopTest::TearDown();
  }

  // Availability of each header of the groups, keyed by identifier.
  static std::map<std::string, int> Availability() {
    std::map<std::string, int> states;
    for (const char* id : kIntermediateOnly)
      states[id] = HeaderOf(id)->IsAvailable();
    for (const char* id : kEndOnly)
      states[id] = HeaderOf(id)->IsAvailable();
    for (const char* id : kAnyChapter)
      states[id] = HeaderOf(id)->IsAvailable();
    return states;
  }
  // Gives the members of a group the same state, so one map comparison checks the 12 headers and a
  // failure prints the identifiers with their states.
  static std::map<std::string, int> Expected(int iIntermediate, int iEnd, int iAny) {
    std::map<std::string, int> states;
    for (const char* id : kIntermediateOnly)
      states[id] = iIntermediate;
    for (const char* id : kEndOnly)
      states[id] = iEnd;
    for (const char* id : kAnyChapter)
      states[id] = iAny;
    return states;
  }

  Ref<QAXICatalogChapter> _intermediate, _end;
};

TEST_F(QAXCATALOGCmdHeaderTest, ChapterBoundHeadersFollowTheUIActiveChapter) {
  struct Case {
    const char* what;
    std::vector<QAXBaseUnknown*> path;
    int intermediate, end, any;
  };
  // The cases run in order on the same headers, so each starts from the state the one before left.
  // The empty path must switch the end-only headers from 1 to 0, and the last case must bring the
  // intermediate-only ones back from 0 to 1.
  const Case cases[] = {
      {"intermediate chapter", {_intermediate.get()}, 1, 0, 1},
      {"end chapter", {_end.get()}, 0, 1, 1},
      {"no chapter", {}, 0, 0, 0},
      // The deepest chapter of the path counts.
      {"end chapter below an intermediate one", {_intermediate.get(), _end.get()}, 0, 1, 1},
      {"intermediate chapter again", {_intermediate.get()}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    // Built by hand because MakeUIActive() takes an initializer list and a case holds a vector. An
    // empty vector leaves the container alone in the path.
    QAXPathElement path(_container.get());
    for (QAXBaseUnknown* object : c.path)
      path.AddChildElement(object);
    _editor->SetUIActiveObject(&path);
    EXPECT_EQ(Availability(), Expected(c.intermediate, c.end, c.any)) << c.what;
    for (const char* id : kAlways)
      EXPECT_TRUE(HeaderOf(id)->IsAvailable()) << c.what << " " << id;
  }
}

TEST_F(QAXCATALOGCmdHeaderTest, AModeZeroHeaderKeepsWhatItWasGiven) {
  // The header starts available, so it is switched off by hand first; a path change that wrongly
  // updated it could then show as available again.
  HeaderOf("ChapterEdit")->BecomeUnavailable();
  MakeUIActive({_end.get()});
  MakeUIActive({_intermediate.get()});
  EXPECT_FALSE(HeaderOf("ChapterEdit")->IsAvailable());
  EXPECT_FALSE(HeaderOf("Cut")->IsAvailable()); // the host headers were made unavailable
}

TEST_F(QAXCATALOGCmdHeaderTest, ACloneFollowsTheChapterWithASubscriptionOfItsOwn) {
  MakeUIActive({_end.get()});
  QAXCommandHeader* source = HeaderOf("AddDescription");
  QAXCommandHeader* clone = source->Clone();
  EXPECT_TRUE(clone->IsAKindOf("QAXCATALOGCmdHeader"));
  // The clone was made after the path changed, so it must have the right state without waiting for
  // another event.
  EXPECT_TRUE(clone->IsAvailable());
  MakeUIActive({_intermediate.get()});
  EXPECT_FALSE(clone->IsAvailable());
  EXPECT_FALSE(source->IsAvailable());
  QAXEventPublisher* manager = Frame()->GetLayout()->GetCallbackManager();
  // Counted while the clone is alive, so releasing it must lower the number by exactly one. The
  // last path change then checks that the source still follows.
  const int subscriptions = manager->GetCallbackCount(QAXFrmEditor::UIACTIVEOBJECT_CHANGED);
  clone->Release(); // its subscription goes with it
  EXPECT_EQ(manager->GetCallbackCount(QAXFrmEditor::UIACTIVEOBJECT_CHANGED), subscriptions - 1);
  MakeUIActive({_end.get()});
  EXPECT_TRUE(source->IsAvailable());
}

TEST_F(QAXCATALOGCmdHeaderTest, EveryChapterBoundHeaderSubscribesOnce) {
  // 5 intermediate-only, 4 end-only and 3 any-chapter headers.
  EXPECT_EQ(Frame()->GetLayout()->GetCallbackManager()->GetCallbackCount(
                QAXFrmEditor::UIACTIVEOBJECT_CHANGED),
            12);
}

// The catalog commands of the host library, as stand-ins that act on the UI-active chapter.
QAXICatalogChapter* UIActiveChapter() {
  // Returns a reference the caller has to release, or null when there is no current editor, no
  // UI-active path or no chapter at its leaf.
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  QAXPathElement* path = editor ? editor->GetUIActiveObject() : nullptr;
  if (!path)
    return nullptr;
  // Starting at the leaf makes the first NextFatherElement() give the deepest object: for
  // container, Fasteners, Bolts that is Bolts. The chapter is held before the path is released.
  path->InitToLeafElement();
  Ref<QAXICatalogChapter> chapter =
      Ask<QAXICatalogChapter>(path->NextFatherElement(), "IID_QAXICatalogChapter");
  path->Release();
  return chapter.release();
}

// A global because the registered commands are plain function pointers and cannot carry the
// fixture's factory.
Ref<QAXICatalogChapterFactory> gFactory;

QAXBaseUnknown* StandInAddChapter(void* iArgument) {
  // An argument of 1 makes a family: the name NewFamily and end flag 1. A null argument or another
  // value makes NewChapter with flag 0.
  const bool family = iArgument && *static_cast<int*>(iArgument) == 1;
  QAXICatalogChapter* made = nullptr;
  if (gFactory)
    gFactory->CreateChapter(U(family ? "NewFamily" : "NewChapter"), family ? 1 : 0, made);
  // The new chapter comes with a reference that is not needed here, as the test finds the chapter
  // again by name.
  if (made)
    made->Release();
  return nullptr;
}

QAXBaseUnknown* StandInChapterDesc(void*) {
  Ref<QAXICatalogChapter> chapter(UIActiveChapter());
  if (chapter) {
    QAXICatalogDescription* description = nullptr;
    chapter->AddDescription(description, nullptr);
    if (description) {
      description->SetName(U("NewDescription"));
      description->Release();
    }
  }
  return nullptr;
}

TEST_F(QAXCATALOGCmdHeaderTest, PressedHeadersRunTheCatalogCommandsOnTheUIActiveChapter) {
  // reset() takes the pointer over without counting it, so the AddRef() below gives gFactory a
  // reference of its own beside the fixture's.
  gFactory.reset(_factory.get());
  _factory->AddRef();
  QAXRegisterExternalClass("QAXJomAddChapter", "QAXJomCommands", &StandInAddChapter, "int");
  QAXRegisterExternalClass("QAXJomChapterDesc", "QAXJomCommands", &StandInChapterDesc, nullptr);

  // With Bolts active the end-only header runs and the intermediate-only one is refused; with
  // Fasteners further down it is the other way round.
  MakeUIActive({_end.get()});
  EXPECT_EQ(QAXWorkshopManager::PressHeader("AddChapter"), E_FAIL); // not for an end chapter
  EXPECT_EQ(QAXWorkshopManager::PressHeader("AddDescription"), S_OK);
  EXPECT_TRUE(DescriptionNamed(*_end, "NewDescription"));

  MakeUIActive({_intermediate.get()});
  EXPECT_EQ(QAXWorkshopManager::PressHeader("AddDescription"), E_FAIL);
  EXPECT_EQ(QAXWorkshopManager::PressHeader("AddChapter"), S_OK);
  EXPECT_EQ(QAXWorkshopManager::PressHeader("AddFamily"), S_OK);
  Ref<QAXICatalogChapter> chapter = FindChapter("NewChapter");
  Ref<QAXICatalogChapter> family = FindChapter("NewFamily");
  ASSERT_TRUE(chapter);
  ASSERT_TRUE(family);
  // The end flags show what each header passed to the same command: AddFamily must have passed 1,
  // AddChapter something else.
  EXPECT_EQ(chapter->IsEndChapter(), 0);
  EXPECT_NE(family->IsEndChapter(), 0);

  QAXUnregisterExternalClass("QAXJomAddChapter");
  QAXUnregisterExternalClass("QAXJomChapterDesc");
  gFactory.reset();
}

} // namespace
} // namespace kelvory::test::workshop
