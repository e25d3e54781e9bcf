// Making workshops current: the factory the frame finds on its own late type by the workshop's
// name, the headers the workshop makes (kept by the frame and preferred only while their workshop
// is current), its description, the transition asked on the way, the host commands that are only
// recorded, and the text of the current workshop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnsweringDouble.h"
#include "QAXApplicationFrame.h"
#include "QAXCmdContainer.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCmdWorkshop.h"
#include "QAXCommandHeader.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXFrmObjectEditor.h"
#include "QAXHostCommandLog.h"
#include "QAXIGenericFactory.h"
#include "QAXIWorkbenchTransition.h"
#include "QAXIWorkshop.h"
#include "QAXSession.h"
#include "QAXTestComponent.h"
#include "QAXWorkshopManager.h"

// A const at namespace scope has internal linkage by default in C++. This earlier extern
// declaration gives the definition below external linkage.
extern const IID IID_QAXIStandInWorkshopFactory;

// The factory interface of the stand-in workshop "StandIn", named as the frame looks it up.
class QAXIStandInWorkshopFactory : public QAXIGenericFactory {
  QAXDeclareInterface;
};

// {0E2B6F4D-91A7-4C3E-8D25-6B7A0C1F9E34}
const IID IID_QAXIStandInWorkshopFactory = {
    0x0E2B6F4D, 0x91A7, 0x4C3E, {0x8D, 0x25, 0x6B, 0x7A, 0x0C, 0x1F, 0x9E, 0x34}};
QAXImplementInterface(QAXIStandInWorkshopFactory, QAXIGenericFactory, "Tests");

namespace {

using kelvory::test::Answering;

// Counts the workshops the factory really made, which lets tests tell a reused workshop from a new
// one and a refusal from a creation. SetUp sets it back to 0.
int gWorkshopsMade = 0;

class StandInWorkshop : public Answering<QAXIWorkshop> {
public:
  // The pointers are not kept here. The headers are found again through GetHeadersOf("StandIn"),
  // which lists them in the order they are made, and neither constructor call names the workshop
  // they belong to.
  void MakeCommandHeaders() override {
    new QAXCommandHeader("StandInCommand", "StandInLibrary", "StandInClass", nullptr, 1);
    // A header with this identifier exists before the workshop is activated. The clash is wanted:
    // a lookup of "Delete" has to choose between the two by the current workshop.
    new QAXCommandHeader("Delete", "StandInLibrary", "StandInDelete", nullptr, 1);
  }
  // Builds the tree that PressStarter walks and Snapshot prints. A container takes its first child
  // by SetChild, and further children hang from their sibling by SetNext. The tests' paths and the
  // expected snapshot repeat these names and this order, so a change here must be made there too.
  QAXCmdWorkshop* MakeWorkshopDescription() override {
    auto* workshop = new QAXCmdWorkshop("StandIn");
    auto* toolbar = new QAXCmdContainer("StandInToolbar");
    auto* starter = new QAXCmdStarter("StandInButton");
    starter->SetCommand("StandInCommand", 0);
    toolbar->SetChild(starter);
    starter->SetNext(new QAXCmdSeparator("StandInSeparator"));
    // No header has this identifier. The workshop can still be activated; the gap shows only
    // later, as "missing" in the snapshot and as E_FAIL when the starter is pressed.
    auto* unknown = new QAXCmdStarter("Nowhere");
    unknown->SetCommand("NoSuchHeader", 0);
    // The starter's next is the separator, so the toolbar's row is StandInButton,
    // StandInSeparator, Nowhere.
    starter->GetNext()->SetNext(unknown);
    workshop->SetChild(toolbar);
    auto* menu = new QAXCmdContainer("StandInMenu");
    auto* insert = new QAXCmdContainer("INSERT");
    insert->SetAnchorName("INSERT");
    auto* item = new QAXCmdStarter("DeleteItem");
    item->SetCommand("Delete", 0);
    insert->SetChild(item);
    menu->SetChild(insert);
    // The menu is set apart from the toolbars, which is why the snapshot prints it as "menu" and
    // not as "container".
    workshop->SetMenu(menu);
    return workshop;
  }
  const char* GetConfigurationInterfaceName() override { return "StandInConfiguration"; }
  const char* GetAddinInterfaceName() override { return "StandInAddin"; }
};

class StandInFactory : public Answering<QAXIStandInWorkshopFactory> {
public:
  // The comparison is exact, case included: "standin" is refused, and that workshop then becomes
  // current by name only.
  unsigned char CanCreate(const QAXUnicodeString& iName) override {
    return iName == QAXUnicodeString("StandIn");
  }
  QAXBaseUnknown* CreateObject(const QAXUnicodeString& iInterfaceName) override {
    // Other interface names get null before the counter moves, so gWorkshopsMade counts only real
    // workshops.
    if (!(iInterfaceName == QAXUnicodeString("QAXIWorkshop")))
      return nullptr;
    ++gWorkshopsMade;
    return new StandInWorkshop;
  }
};

struct TransitionCall {
  std::string from, to, type, other;
};
std::vector<TransitionCall> gTransitionCalls;

class StandInTransition : public Answering<QAXIWorkbenchTransition> {
public:
  // The answer is fixed for each instance: 0 refuses the transition and 1 lets it pass.
  explicit StandInTransition(int iAnswer) : _answer(iAnswer) {}
  int DoTransition(const QAXString& iFrom, const QAXString& iTo, const QAXString& iType,
                   const QAXString& iOther) override {
    // The call is recorded before the answer is given, so refused transitions are in the list as
    // well.
    gTransitionCalls.push_back({iFrom.Str(), iTo.Str(), iType.Str(), iOther.Str()});
    return _answer;
  }

private:
  int _answer;
};

class QAXWorkshopActivationTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXExternalObjectLog::Clear();
    gWorkshopsMade = 0;
    gTransitionCalls.clear();
    QAXIStandInWorkshopFactory::MetaObject(); // the frame finds the interface by its name
    // The factory is put on the frame's late type before Start, so it is in place when the frame
    // first looks for it. The handle is kept in _factory for as long as the test needs the
    // component.
    _factory = QAXTestRegisterComponent(
        "QAXApplicationFrame", IID_QAXIStandInWorkshopFactory,
        [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new StandInFactory; });
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    _frame = QAXApplicationFrame::GetFrame();
  }
  void TearDown() override {
    // The frame stops while the factory and the transition are still registered; only then are
    // their handles dropped.
    QAXApplicationFrame::Stop();
    _transition.reset();
    _factory.reset();
    QAXEndAllExternalObjects();
    QAXSession::ResetForTests();
  }

  // The lambda runs after this function has returned, so it captures iAnswer by value. On a second
  // call the new component is registered before the former handle is destroyed, because the
  // right-hand side is finished before the unique_ptr is assigned.
  void RegisterTransition(int iAnswer) {
    _transition = QAXTestRegisterComponent(
        "StandIn_trans", IID_QAXIWorkbenchTransition,
        [iAnswer](QAXBaseUnknown*) -> QAXBaseUnknown* { return new StandInTransition(iAnswer); });
  }

  // An editor of a new document of that type, made current.
  void EditDocumentOfType(const char* iType) {
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New(iType, document), S_OK);
    QAXFrmEditor* editor = new QAXFrmObjectEditor(document); // the frame owns it
    editor->Activate();
  }

  // Walks the global chain from its head, so the result shows the order of the descriptions and
  // would also reveal one added twice.
  static std::vector<std::string> ChainNames() {
    std::vector<std::string> names;
    for (QAXCmdAccess* a = QAXCmdWorkshop::GetGlobal(); a; a = a->GetNext())
      names.push_back(a->GetName().Str());
    return names;
  }

  std::unique_ptr<QAXTestComponent> _factory, _transition;
  QAXApplicationFrame* _frame = nullptr;
};

TEST_F(QAXWorkshopActivationTest, TheFactoryMakesTheWorkshopOnceAndItsDescriptionHeadsTheChain) {
  // An entry is put in beforehand so that the order can be seen: the new description must come
  // before "Older", not after it.
  QAXCmdWorkshop::AddToGlobal(new QAXCmdWorkshop("Older"));
  EXPECT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  EXPECT_EQ(_frame->GetCurrentWorkshop().Str(), "StandIn");
  EXPECT_EQ(ChainNames(), (std::vector<std::string>{"StandIn", "Older"}));
  ASSERT_NE(QAXWorkshopManager::GetWorkshop("StandIn"), nullptr);
  EXPECT_STREQ(QAXWorkshopManager::GetWorkshop("StandIn")->GetAddinInterfaceName(), "StandInAddin");
  QAXCmdWorkshop* description = QAXWorkshopManager::GetCurrentDescription();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->GetName().Str(), "StandIn");

  std::vector<std::string> ids;
  for (QAXCommandHeader* header : QAXWorkshopManager::GetHeadersOf("StandIn")) {
    ids.push_back(header->GetID().Str());
    EXPECT_EQ(header->GetWorkshopName().Str(), "StandIn");
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"StandInCommand", "Delete"}));

  // Leaves the workshop first, because activating the one that is already current could pass
  // without any work. Coming back must reuse the kept workshop, so the count stays 1 and the chain
  // gets no second "StandIn".
  _frame->SetCurrentWorkshop("Elsewhere");
  EXPECT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  EXPECT_EQ(gWorkshopsMade, 1);
  EXPECT_EQ(ChainNames(), (std::vector<std::string>{"StandIn", "Older"}));
}

TEST_F(QAXWorkshopActivationTest, AWorkshopNoFactoryMakesIsCurrentByNameOnly) {
  struct Case {
    const char* name;
    HRESULT result;
    const char* current;
  };
  // The rows depend on their order: the empty name is rejected and leaves "standin" from the row
  // before. S_FALSE is still a success code, so a caller testing with SUCCEEDED takes a workshop
  // known by name only as activated.
  const Case cases[] = {
      {"HostOnly", S_FALSE, "HostOnly"},
      {"standin", S_FALSE, "standin"}, // the factory makes "StandIn" only
      {"", E_FAIL, "standin"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_frame->ActivateWorkshop(c.name), c.result) << c.name;
    EXPECT_EQ(_frame->GetCurrentWorkshop().Str(), c.current) << c.name;
    EXPECT_EQ(QAXWorkshopManager::GetCurrentDescription(), nullptr) << c.name;
  }
  EXPECT_EQ(gWorkshopsMade, 0);
  // Without a description there are no toolbars or menu to print, so the snapshot is the name line
  // alone.
  EXPECT_EQ(QAXWorkshopManager::Snapshot(), "workshop standin\n");
}

TEST_F(QAXWorkshopActivationTest, ASharedIdentifierNamesTheWorkshopsHeaderOnlyWhileItIsCurrent) {
  // Fetched before the activation, while the standard header is the only "Delete", to have
  // something to compare later lookups with.
  QAXCommandHeader* standard = QAXCommandHeader::GetHeaderFromList("Delete");
  ASSERT_NE(standard, nullptr);
  ASSERT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  QAXCommandHeader* own = QAXCommandHeader::GetHeaderFromList("Delete");
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, standard);
  EXPECT_EQ(own->GetWorkshopName().Str(), "StandIn");
  // Changing the name does not destroy the workshop's headers; it only takes them out of the
  // lookup. "Delete" falls back to the standard header, while "StandInCommand" has no other and
  // gives null.
  _frame->SetCurrentWorkshop("Other");
  EXPECT_EQ(QAXCommandHeader::GetHeaderFromList("Delete"), standard);
  EXPECT_EQ(QAXCommandHeader::GetHeaderFromList("StandInCommand"), nullptr);
  // A clone belongs to the same workshop.
  _frame->SetCurrentWorkshop("StandIn");
  // With two "Delete" headers of the same workshop, the newer one is found. The clone was made by
  // this test and is released by it; the other two headers are only borrowed.
  QAXCommandHeader* clone = own->Clone();
  EXPECT_EQ(QAXCommandHeader::GetHeaderFromList("Delete"), clone);
  _frame->SetCurrentWorkshop("Other");
  EXPECT_EQ(QAXCommandHeader::GetHeaderFromList("Delete"), standard);
  clone->Release();
}

TEST_F(QAXWorkshopActivationTest, TheTransitionIsAskedOnTheWayAndARefusalKeepsTheWorkshop) {
  // The current editor's document supplies the type that the transition is told, "Part" in the
  // checks below.
  EditDocumentOfType("Part");
  RegisterTransition(0);
  _frame->SetCurrentWorkshop("Before");
  EXPECT_EQ(_frame->ActivateWorkshop("StandIn"), E_FAIL);
  EXPECT_EQ(_frame->GetCurrentWorkshop().Str(), "Before");
  // The transition is asked before any workshop is made, so a refusal costs no creation.
  EXPECT_EQ(gWorkshopsMade, 0);

  RegisterTransition(1);
  EXPECT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  EXPECT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK); // already current: not asked again
  // Three activations give two calls: the refused one, the accepted one, and none for the third.
  // Both start from "Before", since the refusal left that workshop current.
  ASSERT_EQ(gTransitionCalls.size(), 2u);
  for (const TransitionCall& call : gTransitionCalls) {
    EXPECT_EQ(call.from, "Before");
    EXPECT_EQ(call.to, "StandIn");
    EXPECT_EQ(call.type, "Part");
    EXPECT_EQ(call.other, "");
  }
  // The manager keeps a list of its own, with the answers in the order given: 0, then 1.
  const auto& recorded = QAXWorkshopManager::GetTransitions();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].result, 0);
  EXPECT_EQ(recorded[1].result, 1);
}

TEST_F(QAXWorkshopActivationTest, HostOnlyIdentifiersAreRecordedWithTheirArgument) {
  int argument = 5;
  EXPECT_EQ(QAXCommandHeader::GetHeaderFromList("OpenProperty"), nullptr);
  // Making a header from the identifier alone is what brings the recorded host header into being;
  // the lookup just before it finds nothing.
  auto* header = new QAXCommandHeader("OpenProperty", 0);
  QAXCommandHeader* recorded = QAXCommandHeader::GetHeaderFromList("OpenProperty");
  ASSERT_NE(recorded, nullptr);
  EXPECT_TRUE(header->IsHostCommand());
  // Nothing is created, so null is returned, yet the start goes into the host command log.
  EXPECT_EQ(header->StartCommand(), nullptr);
  auto* withArgument = new QAXCommandHeader("SelectionSave", "", "", &argument, 1);
  withArgument->StartCommand(); // a header of its own: it names no library and starts nothing
  // Two headers were started but just one entry is expected: the second gave library and class
  // arguments, though empty ones, and so is not treated as a host command.
  ASSERT_EQ(QAXHostCommandLog::Entries().size(), 1u);
  EXPECT_EQ(QAXHostCommandLog::Entries()[0].id, "OpenProperty");
  EXPECT_EQ(QAXHostCommandLog::Entries()[0].argument, nullptr);
  EXPECT_TRUE(QAXExternalObjectLog::Entries().empty());
  // Another identifier-only header of the same command refers to the recorded one.
  auto* again = new QAXCommandHeader("OpenProperty", 0);
  EXPECT_TRUE(again->IsHostCommand());
  again->Release();
  header->Release();
  withArgument->Release();
  // Identifiers that are no host command stay unknown.
  auto* unknown = new QAXCommandHeader("NoSuchCommand", 0);
  EXPECT_FALSE(unknown->IsHostCommand());
  unknown->Release();
}

TEST_F(QAXWorkshopActivationTest, PressingAHeaderStartsItsCommandOnlyWhileAvailable) {
  ASSERT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  EXPECT_EQ(QAXWorkshopManager::PressHeader("NoSuchHeader"), E_FAIL);
  QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList("StandInCommand");
  ASSERT_NE(header, nullptr);
  // Availability is checked before anything starts, so the refused press leaves no trace in the
  // external object log.
  header->BecomeUnavailable();
  EXPECT_EQ(QAXWorkshopManager::PressHeader("StandInCommand"), E_FAIL);
  EXPECT_TRUE(QAXExternalObjectLog::Entries().empty());
  header->BecomeAvailable();
  EXPECT_EQ(QAXWorkshopManager::PressHeader("StandInCommand"), S_OK);
  // Of the three presses, the unknown and the unavailable ones failed, which leaves one entry.
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u);
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].className, "StandInClass");
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].library, "StandInLibrary");
  EXPECT_FALSE(QAXExternalObjectLog::Entries()[0].made); // recorded: no library makes it
}

TEST_F(QAXWorkshopActivationTest, PressingAStarterByItsPathStartsItsHeader) {
  // The same path succeeds once the workshop is active; until then there is no description to
  // search.
  EXPECT_EQ(QAXWorkshopManager::PressStarter("StandInToolbar/StandInButton"), E_FAIL);
  ASSERT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  const struct {
    const char* path;
    HRESULT result;
  } cases[] = {
      {"StandInToolbar/StandInButton", S_OK},
      {"StandInMenu/INSERT/DeleteItem", S_OK},
      {"StandInToolbar", E_FAIL},                  // a container starts nothing
      {"StandInToolbar/StandInSeparator", E_FAIL}, // nor does a separator
      {"StandInToolbar/Nowhere", E_FAIL},          // its header is unknown
      {"StandInToolbar/NoSuchButton", E_FAIL},
      {"StandInButton", E_FAIL}, // paths start at a toolbar or the menu
      {"StandInToolbar/StandInButton/", E_FAIL},
      {"", E_FAIL},
  };
  // Each row is a real press, and the successful ones add up in the log. Two of the nine rows
  // succeed, so two entries follow in row order. The trailing slash fails because it asks for one
  // more, empty, step below the button.
  for (const auto& c : cases)
    EXPECT_EQ(QAXWorkshopManager::PressStarter(c.path), c.result) << c.path;
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 2u);
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].className, "StandInClass");
  EXPECT_EQ(QAXExternalObjectLog::Entries()[1].className, "StandInDelete");
}

TEST_F(QAXWorkshopActivationTest, TheSnapshotShowsToolbarsAndMenuWithTitlesAndSensitivity) {
  EXPECT_EQ(QAXWorkshopManager::Snapshot(), "");
  ASSERT_EQ(_frame->ActivateWorkshop("StandIn"), S_OK);
  // Looked up after the activation, so this is the workshop's own "Delete" and not the standard
  // one that shares its identifier.
  QAXCommandHeader::GetHeaderFromList("Delete")->BecomeUnavailable();
  QAXCommandHeader::GetHeaderFromList("StandInCommand")->SetTitle("Stand \"in\"");
  // Each level is indented by two more spaces. Quotes inside a title are escaped with a backslash,
  // a header whose title was never set shows its identifier, as "Delete" does, and a missing
  // header has neither title nor sensitivity.
  EXPECT_EQ(QAXWorkshopManager::Snapshot(),
            "workshop StandIn\n"
            "  container StandInToolbar\n"
            "    starter StandInButton header=StandInCommand title=\"Stand \\\"in\\\"\" sensitive\n"
            "    separator StandInSeparator\n"
            "    starter Nowhere header=NoSuchHeader missing\n"
            "  menu StandInMenu\n"
            "    container INSERT anchor=INSERT\n"
            "      starter DeleteItem header=Delete title=\"Delete\" insensitive\n");
}

TEST(QAXCmdStarterTest, AStarterFindsItsHeaderByIdentifier) {
  auto* starter = new QAXCmdStarter("Button");
  EXPECT_EQ(starter->GetHeader(1), nullptr);
  starter->SetCommand("StarterTestHeader", 0);
  EXPECT_EQ(starter->GetHeader(1), nullptr);
  auto* header = new QAXCommandHeader("StarterTestHeader", "Lib", "Class", nullptr, 1);
  // The starter stores the identifier and not the header, so every call searches anew. The same
  // starter gives null before the header exists, then the header, and null again after its
  // release.
  EXPECT_EQ(starter->GetHeader(1), header);
  header->Release();
  EXPECT_EQ(starter->GetHeader(1), nullptr);
  starter->SetCustomerName("StarterTestHeader");
  EXPECT_EQ(starter->GetCustomerName().Str(), "StarterTestHeader");
  starter->Release();
}

TEST(QAXCmdStarterTest, AWorkbenchOwnsItsMenu) {
  // Neither menu container is released by the test: the workshop lets the first go when it is
  // replaced and the second when it is released itself.
  auto* workshop = new QAXCmdWorkshop("Shop");
  EXPECT_EQ(workshop->GetMenu(), nullptr);
  workshop->SetMenu(new QAXCmdContainer("First"));
  workshop->SetMenu(new QAXCmdContainer("Second")); // the first goes (the sanitizer build sees it)
  ASSERT_NE(workshop->GetMenu(), nullptr);
  EXPECT_EQ(workshop->GetMenu()->GetName().Str(), "Second");
  workshop->Release();
}

} // namespace
