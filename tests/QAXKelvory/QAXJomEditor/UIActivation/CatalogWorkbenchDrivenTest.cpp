// The catalog editor as the user drives it in the window's tree: activating a chapter makes the
// catalog workshop current, with its toolbars' headers following the chapter; right-clicking a
// chapter or a description shows its sub-menu, whose entries start their commands; the toolbars'
// add commands are stand-ins of the command library that add a chapter or a description to the
// UI-active chapter, which then shows in the tree and the result table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../QAXJomViewController/window/CatalogWindowFixture.h"
#include "QAXDictionaryMacros.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXILinkableObject.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXObject.h"
#include "QAXWorkshopManager.h"
#include "TIE_QAXINavigateObject.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

const char* const kTree =
    "catalogWindow/GlobalFrame/splitter/LeftFrame/GraphFrame/catalogWindowGraph";
const char* const kMenu =
    "catalogWindow/GlobalFrame/splitter/LeftFrame/GraphFrame/catalogWindowGraph/CtxMenu";
const char* const kTable = "catalogWindow/GlobalFrame/splitter/RightFrame/ResultFrame/"
                           "ResultTabContainer/TableResultTabPage/TableResultMultiList";

// The chapter at the leaf end of the current editor's UI-active path, with one reference.
Ref<QAXICatalogChapter> UIActiveChapter() {
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  Ref<QAXPathElement> path(editor ? editor->GetUIActiveObject() : nullptr);
  if (!path)
    return nullptr;
  return Ref<QAXICatalogChapter>(
      static_cast<QAXICatalogChapter*>(path->Search(LibraryIID("IID_QAXICatalogChapter"))));
}

// The command library's "QAXJomAddChapter" as a stand-in: a new end chapter "Nuts" of the
// catalog with the keyword "Name", pointed to by a description of the UI-active chapter.
QAXBaseUnknown* AddChapterStandIn(void*) {
  Ref<QAXICatalogChapter> active = UIActiveChapter();
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  Ref<QAXICatalogChapterFactory> factory =
      editor ? ChapterFactoryOf(editor->GetDocument()) : nullptr;
  QAXICatalogChapter* made = nullptr;
  if (active && factory && SUCCEEDED(factory->CreateChapter(U("Nuts"), 1, made)) && made) {
    Ref<QAXICatalogChapter> chapter(made);
    QAXICatalogKeyword* name = nullptr;
    if (SUCCEEDED(made->AddKeyword(U("Name"), U("String"), name)) && name)
      name->Release();
    Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(made, IID_QAXILinkableObject);
    QAXICatalogDescription* description = nullptr;
    if (linkable && SUCCEEDED(active->AddDescription(description, linkable.get())) && description) {
      description->SetName(U("Nuts"));
      description->Release();
    }
  }
  return new QAXObject("DrivenStandInCommand");
}

// The command library's "QAXJomChapterDesc" as a stand-in: a description "M8" of the UI-active
// chapter.
QAXBaseUnknown* ChapterDescStandIn(void*) {
  if (Ref<QAXICatalogChapter> active = UIActiveChapter()) {
    QAXICatalogDescription* description = nullptr;
    if (SUCCEEDED(active->AddDescription(description, nullptr)) && description) {
      description->SetName(U("M8"));
      description->Release();
    }
  }
  return new QAXObject("DrivenStandInCommand");
}

} // namespace

// Descriptions shown in the tree, as another library of the host shows the objects of a chapter's
// "Components" list: labelled with their names, without children.
class DrivenDescriptionNavigation : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXListValQAXUnicodeString* GetIdentificators() {
    auto* labels = new QAXListValQAXUnicodeString;
    Ref<QAXICatalogDescription> description =
        Ask<QAXICatalogDescription>(GetImpl(), "IID_QAXICatalogDescription");
    QAXUnicodeString name;
    if (description && SUCCEEDED(description->GetName(name)))
      labels->Append(name);
    return labels;
  }
  QAXListValQAXBaseUnknown_var* GetChildren() { return nullptr; }
};
QAXImplementClass(DrivenDescriptionNavigation, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXCatalogDescription", "Tests");
QAXImplementTIE(QAXINavigateObject, DrivenDescriptionNavigation, 7);
QAXDictionaryRow(DrivenDescriptionNavigation, QAXINavigateObject, TIE, nullptr);

namespace {

class CatalogWorkbenchDrivenTest : public CatalogWindowTest {
protected:
  void SetUp() override {
    CatalogWindowTest::SetUp();
    ASSERT_EQ(
        QAXRegisterExternalClass("QAXJomAddChapter", "QAXJomCommands", &AddChapterStandIn, nullptr),
        S_OK);
    ASSERT_EQ(QAXRegisterExternalClass("QAXJomChapterDesc", "QAXJomCommands", &ChapterDescStandIn,
                                       nullptr),
              S_OK);
    QAXExternalObjectLog::Clear();
    _root = NewChapter("Fasteners", false);
    _screws = Screws({2, 4});
    AddSubChapter(*_root, *_screws);
  }
  void TearDown() override {
    QAXEndAllExternalObjects();
    QAXUnregisterExternalClass("QAXJomAddChapter");
    QAXUnregisterExternalClass("QAXJomChapterDesc");
    _root.reset();
    _screws.reset();
    CatalogWindowTest::TearDown();
  }

  std::string Workshop() const {
    return QAXApplicationFrame::GetFrame()->GetCurrentWorkshop().CastToCharPtr();
  }
  static bool Shows(const std::string& iSnapshot, const std::string& iLine) {
    return iSnapshot.find(iLine) != std::string::npos;
  }
  // The classes of the commands started since the log was cleared, "library/class".
  static std::vector<std::string> Started() {
    std::vector<std::string> started;
    for (const QAXExternalObjectCall& call : QAXExternalObjectLog::Entries())
      started.push_back(call.library + "/" + call.className);
    return started;
  }

  Ref<QAXICatalogChapter> _root, _screws;
};

TEST_F(CatalogWorkbenchDrivenTest,
       ActivatingAChapterMakesTheCatalogWorkshopCurrentWithItsToolbars) {
  ASSERT_TRUE(Open());
  QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("Other");
  ASSERT_EQ(QAXDlgDriver::ExpandNode(kTree, "new Catalog/Fasteners"), S_OK);
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "new Catalog/Fasteners/Screws"), S_OK);
  EXPECT_EQ(Workshop(), "CATALOGWorkshop");
  const std::string tree = QAXDlgDriver::Snapshot(kTree);
  EXPECT_TRUE(Shows(tree, "\"Screws\" pixmap=I_CatalogFamily decoration=1")) << tree;

  // The end chapter's headers are the ones offered.
  const std::string workshop = QAXWorkshopManager::Snapshot();
  for (const char* line : {
           "  container CatalogToolBarSelect\n"
           "    starter Select header=SelectHeader title=\"Select\" sensitive\n"
           "  container CatalogToolBarChapter\n"
           "    starter AddChapterFolder header=AddChapter title=\"Add Chapter\" insensitive\n",
           "    starter AddDescription header=AddDescription title=\"Add Component\" sensitive\n",
           "    starter ChapterKeywords header=AddKeyword title=\"Add Keyword\" sensitive\n",
           "  container CatalogToolBarBrowser\n",
       })
    EXPECT_TRUE(Shows(workshop, line)) << line << workshop;

  // Back on the intermediate chapter, the other way round.
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "new Catalog/Fasteners"), S_OK);
  const std::string again = QAXWorkshopManager::Snapshot();
  EXPECT_TRUE(Shows(again, "starter AddChapterFolder header=AddChapter title=\"Add Chapter\" "
                           "sensitive\n"))
      << again;
  EXPECT_TRUE(Shows(again, "starter AddDescription header=AddDescription title=\"Add Component\" "
                           "insensitive\n"))
      << again;
}

TEST_F(CatalogWorkbenchDrivenTest, RightClickingAChapterOrADescriptionShowsItsEntries) {
  // A description shown under its chapter in the tree, pointing to a part document.
  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(part, U(_dir.File("drawing.QAXPart"))), S_OK);
  Ref<QAXICatalogDescription> drawing = AddDescription(*_root, "Drawing", part);
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(drawing.get(), IID_QAXISpecObject);
  SetFeature(_root.get(), "Components", feature.get());
  ASSERT_TRUE(Open());

  ASSERT_EQ(QAXDlgDriver::RightClickNode(kTree, "new Catalog/Fasteners"), S_OK);
  EXPECT_EQ(QAXDlgDriver::Snapshot(kMenu),
            "QAXDlgContextualMenu \"CtxMenu\" style=0x20000\n"
            "  item \"ChapterEdit\" title=\"Definition...\"\n"
            "  separator \"Separator1\"\n"
            "  item \"KeywordEdit\" title=\"Keywords...\"\n"
            "  separator \"Separator2\"\n"
            "  item \"ReorderChildren\" title=\"Reorder Chapters...\"\n"
            "  item \"ReorderKeywords\" title=\"Reorder Keywords...\"\n"
            "  item \"ReorderDescriptions\" title=\"Reorder "
            "Components...\" insensitive\n"
            "  separator \"Separator3\"\n"
            "  item \"KeywordFrom\" title=\"Import Keywords...\"\n"
            "  separator \"Separator4\"\n"
            "  item \"ResetDescriptions\" title=\"Reset Descriptions\"\n"
            "  item \"ResetALL\" title=\"Reset All\"\n"
            "  item \"ReSynchronizeQueries\" title=\"Resynchronize "
            "Queries\"\n");
  // An entry of a chapter bound header is insensitive and refused.
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem(kMenu, "ReorderDescriptions"), E_FAIL);
  ASSERT_EQ(QAXDlgDriver::ChooseMenuItem(kMenu, "ChapterEdit"), S_OK);
  EXPECT_EQ(QAXDlgDriver::Snapshot(kMenu),
            "QAXDlgContextualMenu \"CtxMenu\" style=0x20000 hidden\n");

  ASSERT_EQ(QAXDlgDriver::ExpandNode(kTree, "new Catalog/Fasteners"), S_OK);
  ASSERT_EQ(QAXDlgDriver::RightClickNode(kTree, "new Catalog/Fasteners/Drawing"), S_OK);
  const std::string menu = QAXDlgDriver::Snapshot(kMenu);
  EXPECT_TRUE(Shows(menu, "  item \"DescriptionEdit\" title=\"Definition...\"\n"
                          "  separator \"Separator1\"\n"
                          "  item \"DescriptionLoad\" title=\"Open Document\"\n"
                          "  item \"DescriptionLoadNew\""))
      << menu;
  ASSERT_EQ(QAXDlgDriver::ChooseMenuItem(kMenu, "DescriptionEdit"), S_OK);
  EXPECT_EQ(Started(), (std::vector<std::string>{"QAXJomCommands/QAXJomEditChapter",
                                                 "QAXJomCommands/QAXJomDescriptionEdit"}));
}

TEST_F(CatalogWorkbenchDrivenTest, TheAddCommandsOfTheToolbarsShowTheirChapterAndDescription) {
  ASSERT_TRUE(Open());
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "new Catalog/Fasteners"), S_OK);
  ASSERT_EQ(QAXWorkshopManager::PressHeader("AddChapter"), S_OK);
  ASSERT_EQ(QAXDlgDriver::ExpandNode(kTree, "new Catalog/Fasteners"), S_OK);
  const std::string tree = QAXDlgDriver::Snapshot(kTree);
  EXPECT_TRUE(Shows(tree, "        \"Nuts\" pixmap=")) << tree;

  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "new Catalog/Fasteners/Nuts"), S_OK);
  ASSERT_EQ(QAXWorkshopManager::PressHeader("AddDescription"), S_OK);
  const std::string table = QAXDlgDriver::Snapshot(kTable);
  EXPECT_TRUE(Shows(table, "| \"M8\" |")) << table;
  EXPECT_EQ(Started(), (std::vector<std::string>{"QAXJomCommands/QAXJomAddChapter",
                                                 "QAXJomCommands/QAXJomChapterDesc"}));
}

} // namespace
