// The catalog workshop made by its factory on the frame: its command headers (what they start,
// their texts, their availability following the UI-active chapter), its toolbars and the items it
// adds to the insert menu.
#include <cstdlib>
#include <filesystem>

#include "QAXCmdContainer.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCmdWorkshop.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXIGenericFactory.h"
#include "QAXIWorkshop.h"
#include "QAXObject.h"
#include "WorkshopFixture.h"

namespace kelvory::test::workshop {
namespace {

// Runs the catalog workshop on the application frame and reads back what it made. Activating the
// workshop creates its command headers and its description, a tree of toolbars beside a separate
// menu tree, so tests that look at either activate it first. The header lists are in order of
// creation, and the activation test compares that order. Started commands are observed through the
// log of external objects, not by their effect. The environment variable PUBLISH_CMD_RECORD
// decides during activation whether one more header and button appear.
const std::vector<std::string> kOwnHeaders = {"AddChapter",
                                              "AddExternalChapter",
                                              "AddFamily",
                                              "AddKeyword",
                                              "AddDescription",
                                              "QAXJomSyncChaptersHdr",
                                              "AddPartsFamily",
                                              "AddPartsComponents",
                                              "QAXJomAddResolvedFilterHdr",
                                              "CatalogBrowser",
                                              "DescriptionUpdName",
                                              "DescriptionEdit",
                                              "DescriptionLoad",
                                              "DescriptionLoadNew",
                                              "DescriptionLoadRef",
                                              "DescriptionLoadRefNew",
                                              "KeywordEdit",
                                              "ChapterEdit",
                                              "QAXJomOnResolveHdr",
                                              "KeywordFrom",
                                              "ResetDescriptions",
                                              "ResetALL",
                                              "ReSynchronizeQueries",
                                              "Delete",
                                              "ReorderChildren",
                                              "ReorderKeywords",
                                              "ReorderDescriptions"};
// Frame commands for which the workshop makes headers too. They are expected after all of its own,
// in this order.
const std::vector<std::string> kHostHeaders = {"OpenProperty",  "SwapHideShow", "SelectionSave",
                                               "SelectionLoad", "Cut",          "PasteSpecial"};

// The factory the frame finds on its own late type, with one reference.
Ref<QAXIGenericFactory> FrameFactory() {
  QAXObject* frame = new QAXObject("QAXApplicationFrame");
  // It stays null if the query finds nothing, and the callers then stop at their check of the
  // returned reference.
  void* found = nullptr;
  frame->QueryInterface("QAXICATALOGWorkshopWorkshopFactory", &found);
  // The frame object served only for the query; the factory stays alive through the reference the
  // query gave.
  frame->Release();
  return Ref<QAXIGenericFactory>(static_cast<QAXIGenericFactory*>(found));
}

// One line per element of a description: kind, name, bound header, anchor, customer name and
// persistence, indented by depth.
void Describe(QAXCmdAccess* iFirst, int iDepth, std::vector<std::string>& oLines) {
  // Siblings are followed by the loop and children by recursion, so the lines come out in the
  // order a reader sees the tree.
  for (QAXCmdAccess* a = iFirst; a; a = a->GetNext()) {
    std::string line(2 * iDepth, ' ');
    if (auto* starter = dynamic_cast<QAXCmdStarter*>(a))
      line += "starter " + a->GetName().Str() + " -> " + starter->GetCommand().Str();
    else if (dynamic_cast<QAXCmdSeparator*>(a))
      line += "separator " + a->GetName().Str();
    else if (auto* container = dynamic_cast<QAXCmdContainer*>(a))
      line += "container " + a->GetName().Str() +
              (container->GetAnchorName().IsNull() ? "" : " @" + container->GetAnchorName().Str());
    else
      line += "? " + a->GetName().Str();
    // Customer name and persistence are printed only when they are out of the ordinary. A line
    // without them therefore also states that there is no customer name and that the persistence
    // is 1.
    if (!a->GetCustomerName().IsNull())
      line += " [" + a->GetCustomerName().Str() + "]";
    if (a->GetPersistence() != 1)
      line += " persistence=" + std::to_string(a->GetPersistence());
    // The element is added before its children, which puts each container above its contents.
    oLines.push_back(line);
    Describe(a->GetChild(), iDepth + 1, oLines);
  }
}

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class CATALOGWorkshopTest : public WorkshopTest {};

TEST_F(CATALOGWorkshopTest, TheFactoryMakesTheCatalogWorkshopOnly) {
  Ref<QAXIGenericFactory> factory = FrameFactory();
  ASSERT_TRUE(factory);
  struct Case {
    const char* name;
    unsigned char can;
  };
  // The name must match exactly: another letter case, a suffix or a trailing blank is enough for a
  // refusal.
  const Case cases[] = {{"CATALOGWorkshop", 1},  {"catalogworkshop", 0},
                        {"CATALOGWORKSHOP", 0},  {"CATALOGWorkshop_trans", 0},
                        {"CATALOGWorkshop ", 0}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(factory->CanCreate(U(c.name)), c.can) << c.name;
}

TEST_F(CATALOGWorkshopTest, EachCreationIsANewWorkshopHeldByTheCallerAlone) {
  Ref<QAXIGenericFactory> factory = FrameFactory();
  ASSERT_TRUE(factory);
  QAXBaseUnknown* first = factory->CreateObject(U("QAXIWorkshop"));
  QAXBaseUnknown* second = factory->CreateObject(U("QAXIWorkshop"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The implementations are compared because two different interface pointers could still lead to
  // one object.
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  // The counters are read just before the release, so the difference of one belongs to that
  // release alone.
  const QAXObjectModelerStats before = QAXGetObjectModelerStats();
  second->Release(); // the only reference: the workshop goes
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersDestroyed, before.adaptersDestroyed + 1);
  // The cast is valid because the object was created by asking for this very interface.
  auto* workshop = static_cast<QAXIWorkshop*>(first);
  EXPECT_STREQ(workshop->GetConfigurationInterfaceName(), "QAXICATALOGWorkshopConfiguration");
  EXPECT_STREQ(workshop->GetAddinInterfaceName(), "QAXICATALOGWorkshopAddin");
  // The workshop pointer above is the same object under another type, so the reference is given
  // back only after its last use.
  first->Release();
  // Even the factory's own interfaces are refused, since the factory makes workshops only. A null
  // result leaves nothing to release.
  for (const char* refused :
       {"QAXIGenericFactory", "QAXICATALOGWorkshopWorkshopFactory", "NoSuchInterface", ""})
    EXPECT_EQ(factory->CreateObject(U(refused)), nullptr) << refused;
}

TEST_F(CATALOGWorkshopTest, ActivationMakesTheOwnHeadersThenTheHostOnes) {
  // If the variable were set, a publishing header would come first and the comparison of the whole
  // list would fail.
  unsetenv("PUBLISH_CMD_RECORD");
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  std::vector<std::string> expected = kOwnHeaders;
  expected.insert(expected.end(), kHostHeaders.begin(), kHostHeaders.end());
  // Comparing whole vectors checks the order and also catches a missing, additional or repeated
  // header.
  EXPECT_EQ(WorkshopHeaderIds(), expected);
  // Host headers are included here, so they too must be of the workshop's header class and carry
  // its framework name.
  for (QAXCommandHeader* h : QAXWorkshopManager::GetHeadersOf("CATALOGWorkshop")) {
    EXPECT_TRUE(h->IsAKindOf("QAXCATALOGCmdHeader")) << h->GetID().Str();
    EXPECT_TRUE(h->IsAKindOf("QAXCommandHeader")) << h->GetID().Str();
    EXPECT_EQ(h->GetFrameworkName().Str(), "Kelvory");
  }
  // The host headers refer to the frame's own, and are made unavailable.
  for (const std::string& id : kHostHeaders) {
    QAXCommandHeader* h = HeaderOf(id.c_str());
    ASSERT_NE(h, nullptr) << id;
    EXPECT_EQ(h->GetWorkshopName().Str(), "CATALOGWorkshop") << id;
    EXPECT_FALSE(h->IsAvailable()) << id;
  }
  EXPECT_TRUE(HeaderOf("OpenProperty")->IsHostCommand());
}

TEST_F(CATALOGWorkshopTest, PublishingAddsItsHeaderAndItsButton) {
  setenv("PUBLISH_CMD_RECORD", "", 1); // set, whatever its value
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  // The variable has done its work once activation is over. Left set, it would add the header to a
  // later activation in this process.
  unsetenv("PUBLISH_CMD_RECORD");
  const std::vector<std::string> ids = WorkshopHeaderIds();
  // That is 27 own headers, the publishing one and 6 host headers, 34 in all. The check also
  // guarantees a first element for the next line.
  ASSERT_EQ(ids.size(), kOwnHeaders.size() + 1 + kHostHeaders.size());
  EXPECT_EQ(ids.front(), "PublishCatalogObject");
  QAXCommandHeader* publish = HeaderOf("PublishCatalogObject");
  publish->StartCommand();
  // Reading the last entry of an empty log would be undefined, so the test has to stop here in
  // that case.
  ASSERT_FALSE(QAXExternalObjectLog::Entries().empty());
  EXPECT_EQ(QAXExternalObjectLog::Entries().back().className, "QAXJomRECPublishCatalogObjectCmd");
  // The first child is the selection toolbar, so its next sibling is the chapter toolbar, which
  // receives the button.
  QAXCmdAccess* chapterBar = QAXWorkshopManager::GetCurrentDescription()->GetChild()->GetNext();
  std::vector<std::string> lines;
  Describe(chapterBar->GetChild(), 0, lines);
  // The four usual starters of this toolbar plus the publishing one, which must come last.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.back(), "starter PublishCatalogObject -> PublishCatalogObject");
}

TEST_F(CATALOGWorkshopTest, TheDescriptionHoldsFourToolbarsAndTheInsertMenu) {
  unsetenv("PUBLISH_CMD_RECORD");
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  QAXCmdWorkshop* workshop = QAXWorkshopManager::GetCurrentDescription();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(workshop->GetName().Str(), "CATALOGWorkshop");
  EXPECT_EQ(workshop->GetPersistence(), 1);
  EXPECT_EQ(workshop->GetCurrentWorkbench(), nullptr);
  std::vector<std::string> lines;
  Describe(workshop->GetChild(), 0, lines);
  // On the left is the starter's own name, on the right the header it starts. The two often
  // differ, as in AddDescriptionFolder, which starts AddFamily, so a change to one does not carry
  // over to the other.
  const std::vector<std::string> toolbars = {
      "container CatalogToolBarSelect",
      "  starter Select -> SelectHeader",
      "container CatalogToolBarChapter",
      "  starter AddChapterFolder -> AddChapter",
      "  starter AddExternalFolder -> AddExternalChapter",
      "  starter AddDescriptionFolder -> AddFamily",
      "  starter AddDesignTableChapter -> AddPartsFamily",
      "container CatalogToolBarDescription",
      "  starter ChapterKeywords -> AddKeyword",
      "  starter AddDescription -> AddDescription",
      "  starter AddDesignTableDescriptions -> AddPartsComponents",
      "  starter QAXJomAddResolvedFilterHdr -> QAXJomAddResolvedFilterHdr",
      "  starter QAXJomSyncChaptersCmd -> QAXJomSyncChaptersHdr",
      "container CatalogToolBarBrowser",
      "  starter BrowserCurrent -> CatalogBrowser"};
  EXPECT_EQ(lines, toolbars);
  // The helper appends to the list, so the toolbar lines have to go first.
  lines.clear();
  Describe(workshop->GetMenu(), 0, lines);
  // Each menu starter has a customer name equal to the id of its header, which the toolbar
  // starters lack. The inner container carries the anchor INSERT, which is printed after its name.
  const std::vector<std::string> menu = {
      "container MyMenu",
      "  container INSERT @INSERT",
      "    starter AddChapterItem -> AddChapter [AddChapter]",
      "    starter AddExternalChapterItem -> AddExternalChapter [AddExternalChapter]",
      "    starter AddFamilyItem -> AddFamily [AddFamily]",
      "    starter AddPartsFamilyItem -> AddPartsFamily [AddPartsFamily]",
      "    separator QAXCmdCatalogMenuInsertSeparator01Separator",
      "    starter AddKeywordItem -> AddKeyword [AddKeyword]",
      "    separator QAXCmdCatalogMenuInsertSeparator02Separator",
      "    starter AddComponentItem -> AddDescription [AddDescription]",
      "    starter AddPartsComponentsItem -> AddPartsComponents [AddPartsComponents]",
      "    starter AddResolvedFilterItem -> QAXJomAddResolvedFilterHdr "
      "[QAXJomAddResolvedFilterHdr]",
      "    separator QAXCmdCatalogMenuInsertSeparator03Separator",
      "    starter ComponentNameUpdateItem -> DescriptionUpdName [DescriptionUpdName]"};
  EXPECT_EQ(lines, menu);
  // Every starter of the description finds its header.
  std::vector<QAXCmdAccess*> pending = {workshop->GetChild(), workshop->GetMenu()};
  // Each pending entry is the head of a chain of siblings. The inner loop walks that chain and
  // queues the first child of each element, so every level of both trees is reached without
  // recursion.
  while (!pending.empty()) {
    QAXCmdAccess* a = pending.back();
    pending.pop_back();
    for (; a; a = a->GetNext()) {
      if (auto* starter = dynamic_cast<QAXCmdStarter*>(a)) {
        // The lines compared above hold only header names and would match even if no such header
        // existed. This is the check that the name leads to a real one.
        EXPECT_NE(starter->GetHeader(1), nullptr) << a->GetName().Str();
      }
      if (a->GetChild())
        pending.push_back(a->GetChild());
    }
  }
}

TEST_F(CATALOGWorkshopTest, HeadersStartTheirCommandsWithTheirArguments) {
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  struct Case {
    const char* id;
    const char* library;
    const char* command;
    int value; // -1: no integer argument
  };
  // Several headers share one command class and differ only in the integer: AddChapter passes none
  // and AddFamily passes 1 to the same command. The four loading headers pass 3, 4, 6 and 7.
  const Case cases[] = {
      {"AddChapter", "QAXJomCommands", "QAXJomAddChapter", -1},
      {"AddFamily", "QAXJomCommands", "QAXJomAddChapter", 1},
      {"CatalogBrowser", "QAXJomBrowser", "QAXJomLocalBrowserCmd", -1},
      {"DescriptionLoad", "QAXJomCommands", "QAXJomDescriptionLoad", 3},
      {"DescriptionLoadNew", "QAXJomCommands", "QAXJomDescriptionLoad", 4},
      {"DescriptionLoadRef", "QAXJomCommands", "QAXJomDescriptionLoad", 6},
      {"DescriptionLoadRefNew", "QAXJomCommands", "QAXJomDescriptionLoad", 7},
      {"ResetDescriptions", "QAXJomCommands", "QAXJomResetAllSubQueries", 0},
      {"ResetALL", "QAXJomCommands", "QAXJomResetAllSubQueries", 1},
      {"Delete", "QAXJomCommands", "QAXJomDeleteCmd", -1},
      {"ReorderChildren", "QAXIAApplicationFrame", "QAXReorderChildrenGraphCmd", -1},
  };
  // The registered creator makes no object, because the test needs only the logged call and not a
  // running command.
  auto nothing = [](void*) -> QAXBaseUnknown* { return nullptr; };
  // A class is registered with an int argument only where its row expects one. All rows are
  // registered before any header is started.
  for (const Case& c : cases)
    QAXRegisterExternalClass(c.command, c.library, nothing, c.value >= 0 ? "int" : nullptr);
  for (const Case& c : cases) {
    QAXCommandHeader* h = HeaderOf(c.id);
    ASSERT_NE(h, nullptr) << c.id;
    // Availability follows the UI-active chapter, so it is set by hand to keep the rows
    // independent of that state.
    h->BecomeAvailable();
    // With the log emptied for each row, a size of 1 shows that one start makes exactly one call,
    // and entry 0 belongs to this row.
    QAXExternalObjectLog::Clear();
    h->StartCommand();
    ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u) << c.id;
    const QAXExternalObjectCall& call = QAXExternalObjectLog::Entries()[0];
    EXPECT_EQ(call.className, c.command) << c.id;
    EXPECT_EQ(call.library, c.library) << c.id;
    EXPECT_EQ(call.hasIntValue, c.value >= 0) << c.id;
    // Zero is a real argument, used by ResetDescriptions, so the test is for a value of at least 0
    // and not for a nonzero one.
    if (c.value >= 0) {
      EXPECT_EQ(call.intValue, c.value) << c.id;
    }
  }
  // Takes the registrations back before the next part, whose starts are still logged without them.
  for (const Case& c : cases)
    QAXUnregisterExternalClass(c.command);
  // The same integer is shared by every header made later.
  QAXCommandHeader* clone = HeaderOf("AddFamily")->Clone();
  QAXExternalObjectLog::Clear();
  // Only the clone needs this step, as ResetALL was already made available in its row above.
  clone->BecomeAvailable();
  clone->StartCommand();
  HeaderOf("ResetALL")->StartCommand();
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 2u);
  // This compares the argument itself and not its value: two separate integers that both hold 1
  // would fail here.
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].argument,
            QAXExternalObjectLog::Entries()[1].argument);
  // The clone came with a reference of its own, which the test has to give back.
  clone->Release();
}

TEST_F(CATALOGWorkshopTest, TextsComeFromTheWorkshopCatalogThenTheFramesOne) {
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  QAXCommandHeader* add = HeaderOf("AddChapter");
  // Index 0 and -1 both name the workshop's own catalog, 1 names the frame's, and an empty name at
  // 2 marks the end of the chain.
  EXPECT_EQ(add->GetResourceFile(0).Str(), "QAXCATALOGCmdHeader");
  EXPECT_EQ(add->GetResourceFile(-1).Str(), "QAXCATALOGCmdHeader");
  EXPECT_EQ(add->GetResourceFile(1).Str(), "QAXFrameHeaders");
  EXPECT_EQ(add->GetResourceFile(2).Str(), "");
  EXPECT_EQ(Text(add->GetTitle()), "Add Chapter");
  EXPECT_EQ(add->GetIconName().Str(), "I_CatalogAddChapter");
  // Host headers have their texts in the frame's catalog.
  EXPECT_EQ(Text(HeaderOf("Cut")->GetTitle()), "Cut");
  // The title differs from the id, which shows that it was looked up in a catalog and is not the
  // id handed back.
  EXPECT_EQ(Text(HeaderOf("OpenProperty")->GetTitle()), "Properties");
  // Every own header has a title, and every toolbar header an icon the platform can draw.
  for (const std::string& id : kOwnHeaders)
    EXPECT_FALSE(Text(HeaderOf(id.c_str())->GetTitle()).empty()) << id;
  // These ten are the headers bound to the toolbar starters, apart from SelectHeader, which is not
  // one of the workshop's own. A new toolbar button needs its header added here to have its icon
  // checked.
  for (const char* id : {"AddChapter", "AddExternalChapter", "AddFamily", "AddPartsFamily",
                         "AddKeyword", "AddDescription", "AddPartsComponents",
                         "QAXJomAddResolvedFilterHdr", "QAXJomSyncChaptersHdr", "CatalogBrowser"}) {
    // The icon name has neither folder nor extension: I_CatalogAddChapter is looked for as
    // icons/I_CatalogAddChapter.png under the test resources.
    const std::string icon = HeaderOf(id)->GetIconName().Str();
    EXPECT_FALSE(icon.empty()) << id;
    EXPECT_TRUE(
        std::filesystem::exists(std::string(KELVORY_TEST_RESOURCE_DIR) + "/icons/" + icon + ".png"))
        << id;
  }
}

} // namespace
} // namespace kelvory::test::workshop
