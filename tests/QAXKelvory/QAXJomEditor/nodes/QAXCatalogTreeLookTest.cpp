// The catalog in a navigation box of a window, as the user sees it: icons, the external mask,
// the decoration of the UI-active object, the tree depth, a cyclic catalog and a chapter whose
// document is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXDlgDriver.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXFrmWindow.h"
#include "QAXGraph.h"
#include "QAXIRedrawEvent.h"
#include "QAXNavigBox.h"
#include "QAXNavigContainer.h"
#include "QAXNavigController.h"
#include "QAXNavigInstance.h"
#include "QAXPathElement.h"
#include "TreeNodesFixture.h"

namespace {

using namespace kelvory::test;

// The driver finds the tree by the window's name and the box's name, so this must match the two
// names given in OpenTree().
constexpr const char* kTree = "catalogWindow/catalogWindowGraph";

// Each test builds its catalog first, then calls OpenTree() and compares the driver's text
// snapshot of the tree, row by row, with lines built by Row().
class CatalogTreeLookTest : public CatalogTest {
protected:
  // Stopping the frame comes first because it owns the editor, which works on the document of the
  // base fixture.
  void TearDown() override {
    QAXApplicationFrame::Stop();
    CatalogTest::TearDown();
  }

  // The window on the current document, its tree on the catalog container.
  void OpenTree() {
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    _editor = new QAXFrmObjectEditor(_doc); // the frame owns it
    QAXFrmEditor::SetCurrentEditor(_editor);
    auto* window = new QAXFrmWindow("catalogWindow", _editor);
    QAXFrmLayout::GetCurrentLayout()->AddWindow(window);
    _box = new QAXNavigBox(window, "catalogWindowGraph", 300, 450, _editor, 0, U(""), nullptr,
                           nullptr);
    // Asks for a depth of 1 on purpose: the first test checks that the container node has raised
    // it to 2 once the root is added.
    _box->GetController()->SetDepth(1);
    _box->AddRoot(_container.get());
    // The container's label is the first part of every node path, so it is read once here, before
    // Path() is used.
    _top = LabelOf(_container.get());
  }

  // The tree's rows, without the viewer's own line.
  Names Rows() {
    std::string snapshot = QAXDlgDriver::Snapshot((std::string(kTree) + "/NavigTree").c_str());
    Names rows;
    // Skips the first line, which describes the viewer and not a node.
    std::size_t start = snapshot.find('\n') + 1;
    while (start < snapshot.size()) {
      const std::size_t end = snapshot.find('\n', start);
      // Drops the two columns by which each node is indented under the viewer, so the container's
      // row starts at column 0, its chapters at 2 and their children at 4. A line from 20 to 30
      // gives the 8 characters from 22.
      rows.push_back(snapshot.substr(start + 2, end - start - 2));
      start = end + 1;
    }
    return rows;
  }
  // Node paths are labels joined by "/", so a filtered chapter is addressed with its filter text,
  // as in "Root/Hub ((x."Size"==4))".
  std::string Path(const std::string& iBelow) { return _top + "/" + iBelow; }
  HRESULT Expand(const std::string& iBelow) {
    return QAXDlgDriver::ExpandNode(kTree, Path(iBelow).c_str());
  }
  // The tree is not redrawn by a change of the UI-active object alone in these tests, so they send
  // the event to each object whose row should change.
  static void Redraw(QAXBaseUnknown* iObject) {
    QAXIRedrawEvent_var redraw(iObject);
    ASSERT_TRUE(!!redraw);
    redraw->Redraw();
  }
  // Builds a row as the snapshot prints it. The defaults stand for a node that is not UI-active
  // and has no mask. Quotes in the label are escaped, so (x."Size"==4) is expected as
  // (x.\"Size\"==4).
  std::string Row(const std::string& iIndent, const char* iLabel, const char* iPixmap,
                  int iDecoration = 0, const char* iMasks = "") {
    std::string label;
    for (const char* c = iLabel; *c; ++c)
      label += *c == '"' ? std::string("\\\"") : std::string(1, *c);
    return iIndent + "\"" + label + "\" pixmap=" + iPixmap +
           " decoration=" + std::to_string(iDecoration) + " masks=[" + iMasks + "]";
  }

  QAXFrmEditor* _editor = nullptr;
  // Set by OpenTree() and null before it; the fixture does not delete the box.
  QAXNavigBox* _box = nullptr;
  std::string _top;
};

TEST_F(CatalogTreeLookTest, ChaptersShowTheirKindAndAChapterOfAnotherCatalogItsMask) {
  Ref<QAXICatalogChapterFactory> farFactory;
  QAXDocument* farDocument = NewCatalog(farFactory);
  auto far = NewChapter(*farFactory, "Far", true);
  ASSERT_EQ(QAXDocumentServices::SaveAs(farDocument, U(_dir.File("far.catalog"))), S_OK);
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts");
  auto hub = NewChapter("Hub", false);
  AddKeyword(*hub, "Size", "Integer");
  AddSubChapter(*root, *bolts);
  AddSubChapter(*root, *far);
  AddSubChapter(*hub, *far);
  // The filter set on Hub below keeps descriptions whose Size is 4. Without this value Far would
  // be filtered out and the last expected row would be missing.
  ASSERT_EQ(DescriptionNamed(*hub, "Far")->SetInteger(U("Size"), 4), S_OK);
  AddSubChapter(*root, *hub);
  ASSERT_EQ(DescriptionNamed(*root, "Hub")->SetObjectFilter(U("(x.\"Size\"==4)")), S_OK);
  OpenTree();

  // The container node sets the depth back to 2 at each update.
  EXPECT_EQ(_box->GetController()->GetDepth(), 2);
  ASSERT_EQ(Expand("Root"), S_OK);
  ASSERT_EQ(Expand("Root/Hub ((x.\"Size\"==4))"), S_OK);
  // Far appears twice with different looks: directly under Root it carries the external mask,
  // under the filtered Hub, which is shown as a query result, it has none.
  EXPECT_EQ(Rows(), (Names{Row("", _top.c_str(), "I_Catalog"), Row("  ", "Root", "I_CatalogFolder"),
                           Row("    ", "Bolts", "I_CatalogFamily"),
                           Row("    ", "Far", "I_CatalogFamily", 0, "I_CatalogExternalMask"),
                           Row("    ", "Hub ((x.\"Size\"==4))", "I_CatalogFolder"),
                           Row("      ", "Far", "I_CatalogFamily")}));
  // The depth is back at 2 as soon as the call returns, without another change of the tree.
  _box->GetController()->SetDepth(1);
  EXPECT_EQ(_box->GetController()->GetDepth(), 2);
}

TEST_F(CatalogTreeLookTest, TheDecorationFollowsTheUIActiveObjectOnceBothAreRedrawn) {
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts");
  AddSubChapter(*root, *bolts);
  OpenTree();
  ASSERT_EQ(Expand("Root"), S_OK);
  EXPECT_EQ(Rows()[2], Row("    ", "Bolts", "I_CatalogFamily"));

  // A double click makes the node's path the UI-active object.
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, Path("Root/Bolts").c_str()), S_OK);
  QAXPathElement* active = _editor->GetUIActiveObject();
  ASSERT_NE(active, nullptr);
  // The path holds the container, Root and Bolts, counted from 1, so index 3 is the activated
  // chapter.
  ASSERT_EQ(active->GetSize(), 3);
  EXPECT_TRUE(SameObject((*active)[1], _container.get()));
  EXPECT_TRUE(SameObject((*active)[3], bolts.get()));
  // GetUIActiveObject() hands out a reference that the caller has to release.
  active->Release();
  Redraw(bolts.get());
  EXPECT_EQ(Rows()[2], Row("    ", "Bolts", "I_CatalogFamily", 1));
  // Root lies on the active path but is not its leaf, so it stays undecorated.
  EXPECT_EQ(Rows()[1], Row("  ", "Root", "I_CatalogFolder"));

  QAXPathElement path(_container.get());
  path.AddChildElement(root.get());
  _editor->SetUIActiveObject(&path);
  // Both rows need the event: Bolts to lose its decoration and Root to gain it.
  Redraw(bolts.get());
  Redraw(root.get());
  EXPECT_EQ(Rows()[1], Row("  ", "Root", "I_CatalogFolder", 1));
  EXPECT_EQ(Rows()[2], Row("    ", "Bolts", "I_CatalogFamily"));
  // Null clears the UI-active object, and Root loses its decoration at the next redraw.
  _editor->SetUIActiveObject(nullptr);
  Redraw(root.get());
  EXPECT_EQ(Rows()[1], Row("  ", "Root", "I_CatalogFolder"));

  // A selection sets the editor's current selection to the node's path.
  ASSERT_EQ(QAXDlgDriver::SelectNode(kTree, Path("Root/Bolts").c_str()), S_OK);
  QAXCSO* cso = _editor->GetCSO();
  ASSERT_EQ(cso->GetSize(), 1);
  EXPECT_EQ(cso->GetElements()[0]->GetSize(), 3);
  cso->Release();
}

// A leads to B and B back to A. The second A is still shown but refuses to expand, which ends the
// tree at five rows: container, Root, A, B, A. A refresh must not let it grow.
TEST_F(CatalogTreeLookTest, ACyclicCatalogGivesAFiniteTree) {
  auto root = NewChapter("Root", false);
  auto a = NewChapter("A", false);
  auto b = NewChapter("B", false);
  AddSubChapter(*root, *a);
  AddSubChapter(*a, *b);
  AddSubChapter(*b, *a);
  OpenTree();
  ASSERT_EQ(Expand("Root"), S_OK);
  ASSERT_EQ(Expand("Root/A"), S_OK);
  ASSERT_EQ(Expand("Root/A/B"), S_OK);
  EXPECT_EQ(Expand("Root/A/B/A"), E_FAIL);
  EXPECT_EQ(Rows().size(), 5u);
  _box->GetContainer()->Refresh();
  EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(CatalogTreeLookTest, AChapterWhoseDocumentIsGoneShowsAsABrokenChapter) {
  ErrorLogIn log(_dir.File("log"));
  {
    Ref<QAXICatalogChapterFactory> farFactory;
    QAXDocument* farDocument = NewCatalog(farFactory);
    auto far = NewChapter(*farFactory, "Far", true);
    ASSERT_EQ(QAXDocumentServices::SaveAs(farDocument, U(_dir.File("far.catalog"))), S_OK);
    auto root = NewChapter("Root", false);
    AddSubChapter(*root, *far);
    ASSERT_NO_FATAL_FAILURE(SaveAs("main.catalog"));
    // The test's references into the far document are dropped before that document is removed, and
    // the block's end drops Root before the main document is reopened.
    far.reset();
    farFactory.reset();
    ASSERT_EQ(QAXDocumentServices::Remove(farDocument), S_OK);
  }
  // With the document out of the session and its file deleted, the reopened catalog has nowhere to
  // load Far from.
  std::filesystem::remove(_dir.File("far.catalog"));
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  OpenTree();
  ASSERT_EQ(Expand("Root"), S_OK);
  const Names rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The description's name went with the pointed chapter: the standard broken chapter.
  EXPECT_EQ(rows[2], Row("    ", "BrokenChapter_Broken", "I_CatalogFamily"));
}

TEST_F(CatalogTreeLookTest, AnActionOnTheContainerNodeHasNoEffect) {
  auto root = NewChapter("Root", false);
  OpenTree();
  const Names before = Rows();
  ASSERT_EQ(before.size(), 2u);
  // The double click must leave both rows, the container and Root, in place: the top node does not
  // collapse.
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, _top.c_str()), S_OK);
  EXPECT_EQ(Rows().size(), 2u);
  // The same double click on a chapter expands or collapses it.
  ASSERT_FALSE(_box->GetGraph()->Find(Path("Root"))->IsExpanded());
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, Path("Root").c_str()), S_OK);
  EXPECT_TRUE(_box->GetGraph()->Find(Path("Root"))->IsExpanded());
}

// The environment variable set for the object's life, and given back after.
class VariableSet {
public:
  VariableSet(const char* iName, const std::string& iValue) : _name(iName) {
    // The old value is copied, since the pointer from getenv may become invalid once setenv
    // changes the variable.
    if (const char* old = std::getenv(iName))
      _old = old;
    setenv(iName, iValue.c_str(), 1);
  }
  // A variable that was unset before is removed again and not left as an empty string; the
  // optional keeps these two cases apart.
  ~VariableSet() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  VariableSet(const VariableSet&) = delete;
  VariableSet& operator=(const VariableSet&) = delete;

private:
  // Just the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* _name;
  std::optional<std::string> _old;
};

TEST_F(CatalogTreeLookTest, WithoutTheMaskImageNoMaskIsAddedAndTheIconStays) {
  Ref<QAXICatalogChapterFactory> farFactory;
  QAXDocument* farDocument = NewCatalog(farFactory);
  auto far = NewChapter(*farFactory, "Far", true);
  ASSERT_EQ(QAXDocumentServices::SaveAs(farDocument, U(_dir.File("far.catalog"))), S_OK);
  auto root = NewChapter("Root", false);
  AddSubChapter(*root, *far);
  // Icons of a directory of their own that lacks the external mask (other images are found).
  TempDir icons;
  // The family icon is provided, so its row can keep its pixmap while the mask image is the one
  // that is missing.
  std::filesystem::copy_file(std::string(KELVORY_TEST_RESOURCE_DIR) + "/icons/I_CatalogFamily.png",
                             icons.File("I_CatalogFamily.png"));
  VariableSet iconPath("QAXIconPath", icons.Path().string());
  // This directory is never created, so the mask cannot be found through the resource path either.
  // Both variables are restored before the temporary icon directory goes, as locals are destroyed
  // in reverse order.
  VariableSet resources("QAXResourcePath", _dir.File("no-resources"));
  OpenTree();
  ASSERT_EQ(Expand("Root"), S_OK);
  EXPECT_EQ(Rows()[2], Row("    ", "Far", "I_CatalogFamily"));
}

} // namespace
