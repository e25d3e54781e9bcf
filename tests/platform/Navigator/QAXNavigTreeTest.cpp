// The navigation tree: nodes to the controller's depth, cycles cut into leaves, node late types
// with their fallbacks, the driver's actions, redraw requests and the text snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QAXDictionaryMacros.h"
#include "QAXDlgDriver.h"
#include "QAXDlgFrame.h"
#include "QAXGraph.h"
#include "QAXIGraphNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXINavigateObject.h"
#include "QAXImplViewer.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXNavigContainer.h"
#include "QAXNavigController.h"
#include "QAXNavigInstance.h"
#include "QAXNavigViewer.h"
#include "QAXNodeExtension.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"
#include "TIE_QAXINavigElement.h"
#include "TIE_QAXINavigModify.h"
#include "TIE_QAXINavigateObject.h"

namespace {

// An object of the tree: late type "TreeTestItem" (its parent "TreeTestBase") or, as a plain
// item, "TreeTestPlain"; a label and children in order; counts how often its children are asked.
class TreeItem : public QAXBaseUnknown {
public:
  TreeItem(std::string iLabel, const char* iLateType) : label(std::move(iLabel)), type(iLateType) {}
  // Lists the item's own type first and its parent after it. The extensions below are declared on
  // "TreeTestBase", so a "TreeTestItem" reaches them through the second entry, while a plain item
  // has a single entry and no such fallback.
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    oChain.push_back(type);
    if (std::string(type) == "TreeTestItem")
      oChain.push_back("TreeTestBase");
  }
  std::string label;
  const char* type;
  std::vector<TreeItem*> children; // observed: the test keeps every item alive
  int asked = 0;

protected:
  ~TreeItem() override = default;
};

// Tallies kept by TreeBaseNode. They are global because the tests do not create the node
// extensions themselves and so have no object to read them from; SetUp resets them. lockedUpdates
// counts the updates that ran while the node reported its actions as locked.
struct Counts {
  int updates = 0, selects = 0, actions = 0, expands = 0, lockedUpdates = 0;
};
Counts gCounts;
// Set: each update double-clicks the node it updates.
bool gActivateWhileUpdating = false;

} // namespace

// Gives the tree a TreeItem's label and children. It holds no state of its own and reads the item
// on each call, so a test can change a label or add a child and the next request sees it.
class TreeItemNavigate : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXListValQAXUnicodeString* GetIdentificators() {
    auto* ids = new QAXListValQAXUnicodeString;
    ids->Append(QAXUnicodeString(Item()->label.c_str()));
    return ids;
  }
  QAXListValQAXBaseUnknown_var* GetChildren() {
    // Counted before the early return, so asking an item without children counts too. The cycle
    // and redraw tests rely on this number.
    ++Item()->asked;
    // No children is reported as a null list, not as an empty one.
    if (Item()->children.empty())
      return nullptr;
    auto* children = new QAXListValQAXBaseUnknown_var;
    for (TreeItem* child : Item()->children)
      children->Append(QAXBaseUnknown_var(child));
    return children;
  }

protected:
  ~TreeItemNavigate() override = default;

private:
  // The cast holds because TreeItem is the class here that reports the late types this extension
  // is attached to.
  TreeItem* Item() { return static_cast<TreeItem*>(GetImpl()); }
};

QAXImplementClass(TreeItemNavigate, QAXMetaClass::CodeExtension, QAXBaseUnknown, "TreeTestBase",
                  "NavigatorTests");
QAXImplementTIE(QAXINavigateObject, TreeItemNavigate, 7);
// Declares the plain type by name; the pointer itself is not read. Its chain does not contain
// "TreeTestBase", so the next line attaches the navigation extension to it separately. It gets no
// node extension, which is what the fallback test needs.
[[maybe_unused]] static const QAXMetaClass* const kPlainType = QAXDeclareLateType("TreeTestPlain");
QAXExtensionOfRow(TreeItemNavigate, "TreeTestPlain");
QAXDictionaryRow(TreeItemNavigate, QAXINavigateObject, TIE, nullptr);

// The node extension of the items' parent late type: an icon, decoration 1 for labels starting
// with "*", and counts of what the tree calls.
class TreeBaseNode : public QAXNodeExtension {
  QAXDeclareClass;

public:
  // Counts the call before the null check, so calls without an instance or node are included. It
  // then notes whether the node is locked, optionally tries to activate it in the middle of the
  // update, and sets its look.
  void UpdateElem(QAXNavigInstance* iInstance) override {
    ++gCounts.updates;
    QAXIGraphNode* node = GetGraphNode();
    if (!iInstance || !node)
      return;
    gCounts.lockedUpdates += node->IsActionLocked();
    if (gActivateWhileUpdating)
      iInstance->GetGraph()->Activate(iInstance);
    node->SetPixmap("I_TreeTest");
    // Searching backwards from position 0 can match the first character only, so this tests for a
    // leading "*": "*A" gives 1 and "A" gives 0.
    node->SetDecoration(iInstance->GetLabel().ToUTF8().rfind('*', 0) == 0 ? 1 : 0);
    // Roots have no father and so stay without a mask; the snapshot test tells the two cases apart
    // by this.
    if (node->GetFatherCount())
      node->AddMask("I_Under", 0, 0, 1);
  }
  void ProcessAfterSelect() override { ++gCounts.selects; }
  void ProcessAfterAction() override {
    ++gCounts.actions;
    // The base class does the default work of collapsing an expanded node. Without this call a
    // double click would be counted but the node would stay open.
    QAXNodeExtension::ProcessAfterAction();
  }
  void ProcessAfterExpand() override { ++gCounts.expands; }

protected:
  ~TreeBaseNode() override = default;
};

// Attached to the object's late type name with "_node" added, the name under which a graph node
// looks for its extension. "TreeTestItem_node" has none here and takes this one from its parent
// type.
QAXImplementClass(TreeBaseNode, QAXMetaClass::DataExtension, QAXBaseUnknown, "TreeTestBase_node",
                  "NavigatorTests");
QAXImplementTIE(QAXINavigElement, TreeBaseNode, 7);
QAXImplementTIE(QAXINavigModify, TreeBaseNode, 7);
QAXDictionaryRow(TreeBaseNode, QAXINavigElement, TIE, nullptr);
QAXDictionaryRow(TreeBaseNode, QAXINavigModify, TIE, nullptr);

namespace {

// Builds a frame "Top" with a viewer "NavigTree" in it, which gives the driver the path
// "Top/NavigTree", and a container that holds the graph. Tests create items, choose a depth and
// add a root, then look at the rows, the counts or a node found by its label path.
class NavigTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The counts, the flag and the redraw log outlive a test, so they are reset before the tree
    // exists.
    gCounts = Counts();
    gActivateWhileUpdating = false;
    QAXRedrawEventLog::Clear();
    _top = new QAXDlgFrame(nullptr, "Top", 0x80000);
    _container = new QAXNavigContainer();
    _viewer = new QAXNavigViewer(_top, "NavigTree", 200, 300, _container);
  }
  void TearDown() override {
    // The tree is emptied and released before the items, whose child pointers are raw and own
    // nothing. The items keep their creation reference until the final loop.
    _container->Clean();
    _container->Release();
    _top->Release();
    for (TreeItem* item : _items)
      item->Release();
  }

  TreeItem* Item(const char* iLabel, const char* iType = "TreeTestItem") {
    _items.push_back(new TreeItem(iLabel, iType));
    return _items.back();
  }
  QAXGraph* Graph() { return _container->GetGraph(); }
  // One line for each node in display order, indented two spaces per level with the root at none.
  // The tests index into it, so it must follow the children's order.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    Graph()->Describe(rows);
    return rows;
  }
  // A -> (B -> (D), C)
  TreeItem* SmallTree() {
    // A is created first and is therefore _items[0], which the father test relies on.
    TreeItem* a = Item("A");
    TreeItem* b = Item("B");
    b->children = {Item("D")};
    a->children = {b, Item("C")};
    return a;
  }

  QAXDlgFrame* _top = nullptr;
  QAXNavigContainer* _container = nullptr;
  QAXNavigViewer* _viewer = nullptr;
  std::vector<TreeItem*> _items;
};

// Depth 1 shows the root alone and each further level adds one row of children, listed depth
// first: D comes before C. The root is added once, so every SetDepth has to rebuild the existing
// tree.
TEST_F(NavigTreeTest, TheDepthShowsTheRootsAndThatManyLevelsLessOne) {
  struct Case {
    int depth;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {
      {1, {"A"}}, {2, {"A", "B", "C"}}, {3, {"A", "B", "D", "C"}}, {0, {"A"}}};
  TreeItem* root = SmallTree();
  Graph()->AddRoot(root);
  for (const Case& c : cases) {
    Graph()->GetController()->SetDepth(c.depth);
    std::vector<std::string> labels;
    // Takes the label between the first two quotes. In a row such as two spaces and "B", the
    // quotes are at 2 and 4, so one character is read from position 3.
    for (const std::string& row : Rows())
      labels.push_back(
          row.substr(row.find('"') + 1, row.find('"', row.find('"') + 1) - row.find('"') - 1));
    EXPECT_EQ(labels, c.labels) << "depth " << c.depth;
  }
  // The last case asked for 0, which is raised to 1.
  EXPECT_EQ(Graph()->GetController()->GetDepth(), 1);
}

TEST_F(NavigTreeTest, TheSnapshotShowsEachNodeIndentedWithItsLook) {
  TreeItem* root = SmallTree();
  // Renamed before AddRoot because the decoration is worked out when the node is updated.
  root->label = "*A";
  Graph()->GetController()->SetDepth(3);
  Graph()->AddRoot(root);
  EXPECT_EQ(QAXDlgDriver::Snapshot("Top/NavigTree"),
            "QAXNavigViewer \"NavigTree\" style=0x0\n"
            "  \"*A\" pixmap=I_TreeTest decoration=1 masks=[]\n"
            "    \"B\" pixmap=I_TreeTest decoration=0 masks=[I_Under]\n"
            "      \"D\" pixmap=I_TreeTest decoration=0 masks=[I_Under]\n"
            "    \"C\" pixmap=I_TreeTest decoration=0 masks=[I_Under]\n");
}

// A has B as child, and B has both A and itself. Depth 8 would leave room to go round several
// times, but the tree stops at four rows: A, B and the two repeats below B.
TEST_F(NavigTreeTest, AnObjectAlreadyOnThePathIsALeafWhoseChildrenAreNotAsked) {
  TreeItem* a = Item("A");
  TreeItem* b = Item("B");
  a->children = {b};
  b->children = {a, b};
  Graph()->GetController()->SetDepth(8);
  Graph()->AddRoot(a);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  // Four spaces put the repeats on the third level.
  EXPECT_EQ(rows[2].rfind("    \"A\"", 0), 0u);
  EXPECT_EQ(rows[3].rfind("    \"B\"", 0), 0u);
  EXPECT_EQ(a->asked, 1);
  EXPECT_EQ(b->asked, 1);
  QAXNavigInstance* leaf = Graph()->Find("A/B/A");
  ASSERT_NE(leaf, nullptr);
  EXPECT_TRUE(leaf->IsCycleLeaf());
  // A cycle leaf refuses to expand, and does so without asking the object for its children, as the
  // unchanged count shows.
  EXPECT_EQ(QAXDlgDriver::ExpandNode("Top", "A/B/A"), E_FAIL);
  EXPECT_EQ(a->asked, 1);
}

TEST_F(NavigTreeTest, ANodeTakesTheFirstNodeLateTypeOfTheChainThatHasAnExtension) {
  TreeItem* root = Item("Root");
  TreeItem* plain = Item("Plain", "TreeTestPlain");
  root->children = {plain};
  Graph()->GetController()->SetDepth(2);
  Graph()->AddRoot(root);
  QAXNavigInstance* rootNode = Graph()->Find("Root");
  QAXNavigInstance* plainNode = Graph()->Find("Root/Plain");
  ASSERT_NE(rootNode, nullptr);
  ASSERT_NE(plainNode, nullptr);
  // The node keeps the name of its object's own type even when its extension comes from a parent
  // type or from the default.
  EXPECT_STREQ(rootNode->GetNode()->IsA(), "TreeTestItem_node");
  EXPECT_TRUE(rootNode->GetNode()->IsAKindOf("TreeTestBase_node"));
  EXPECT_STREQ(plainNode->GetNode()->IsA(), "TreeTestPlain_node");

  QAXINavigModify_var derived(static_cast<QAXBaseUnknown*>(rootNode->GetNode()));
  QAXINavigModify_var fallback(static_cast<QAXBaseUnknown*>(plainNode->GetNode()));
  ASSERT_TRUE(!!derived);
  ASSERT_TRUE(!!fallback);
  // The tied object is the extension that really serves the interface: TreeBaseNode by way of the
  // parent type, and QAXNodeExtension where the chain offers nothing.
  EXPECT_STREQ(derived->GetTiedObject()->GetMetaObject()->GetClassName(), "TreeBaseNode");
  EXPECT_STREQ(fallback->GetTiedObject()->GetMetaObject()->GetClassName(), "QAXNodeExtension");
  // The default extension labels the node and draws nothing.
  EXPECT_EQ(Rows()[1], "  \"Plain\" pixmap= decoration=0 masks=[]");
}

TEST_F(NavigTreeTest, TheGraphNodeLeadsToItsFatherItsOwnerAndTheViewer) {
  Graph()->GetController()->SetDepth(2);
  Graph()->AddRoot(SmallTree());
  QAXIGraphNode* node = Graph()->Find("A/B")->GetNode();
  ASSERT_EQ(node->GetFatherCount(), 1);
  // Fathers are numbered from 1, and a number past the count gives null.
  EXPECT_EQ(node->GetFather(2), nullptr);
  QAXINavigElement_var element;
  {
    // GetTreeElement hands over a reference. The smart pointer takes its own, so the raw one is
    // given back at once; skipping that would leak it.
    QAXINavigElement* raw = node->GetFather(1)->GetTreeElement();
    element = raw;
    raw->Release();
  }
  ASSERT_TRUE(!!element);
  std::unique_ptr<QAXBaseUnknown, void (*)(QAXBaseUnknown*)> father(
      element->GetAssociatedInstance()->GetReference(), [](QAXBaseUnknown* o) { o->Release(); });
  // Compares the implementation objects, since an object can be reached through different
  // interface pointers.
  EXPECT_EQ(father->GetImpl(), _items[0]);
  EXPECT_EQ(element->GetController(), Graph()->GetController());
  EXPECT_EQ(node->GetFather(1)->GetFatherCount(), 0);

  QAXBaseUnknown* owner = node->GetObject();
  QAXImplViewer_var impl(owner);
  // The same hand-over: the reference from GetObject is released once impl holds the object.
  owner->Release();
  ASSERT_TRUE(!!impl);
  EXPECT_EQ(impl->GetGraph()->getAssociatedViewer(), _viewer);
  EXPECT_EQ(node->IsActionLocked(), 0);
}

// Starts with the root alone and opens one level per call, so D appears only after A and then A/B
// are expanded. The driver accepts either the frame's path or the viewer's own, followed by labels
// joined with slashes. The steps build on one another and must stay in this order.
TEST_F(NavigTreeTest, TheDriverExpandsCollapsesSelectsAndActivatesNodes) {
  Graph()->GetController()->SetDepth(1);
  Graph()->AddRoot(SmallTree());
  EXPECT_EQ(QAXDlgDriver::ExpandNode("Top", "A"), S_OK);
  EXPECT_EQ(gCounts.expands, 1);
  EXPECT_NE(Graph()->Find("A/B"), nullptr);
  EXPECT_EQ(QAXDlgDriver::ExpandNode("Top/NavigTree", "A/B"), S_OK);
  EXPECT_NE(Graph()->Find("A/B/D"), nullptr);

  EXPECT_EQ(QAXDlgDriver::SelectNode("Top", "A/B/D"), S_OK);
  EXPECT_EQ(gCounts.selects, 1);
  // The rows are A, B, D, C, so D has index 2.
  EXPECT_EQ(Rows()[2], "    \"D\" pixmap=I_TreeTest decoration=0 masks=[I_Under] selected");
  QAXINavigModify_var modify(static_cast<QAXBaseUnknown*>(Graph()->Find("A/B/D")->GetNode()));
  EXPECT_EQ(modify->IsSelected(), 1);

  // A double click runs the after-action, which by default collapses an expanded node.
  EXPECT_EQ(QAXDlgDriver::ActivateNode("Top", "A/B"), S_OK);
  EXPECT_EQ(gCounts.actions, 1);
  EXPECT_EQ(Graph()->Find("A/B/D"), nullptr);
  EXPECT_EQ(QAXDlgDriver::CollapseNode("Top", "A"), S_OK);
  EXPECT_EQ(Rows().size(), 1u);

  // An unknown label, an unknown window and null labels are refused with an error code.
  for (const auto& [tree, labels] : std::vector<std::pair<const char*, const char*>>{
           {"Top", "A/X"}, {"Nowhere", "A"}, {"Top", nullptr}})
    EXPECT_EQ(QAXDlgDriver::SelectNode(tree, labels), E_FAIL) << tree;
  // Without a holder that shows menus, a right-click is refused.
  EXPECT_EQ(QAXDlgDriver::RightClickNode("Top", "A"), E_FAIL);
  // A hidden viewer no longer takes actions, even for a node that exists.
  _viewer->SetVisibility(QAXDlgHide);
  EXPECT_EQ(QAXDlgDriver::ExpandNode("Top", "A"), E_FAIL);
}

TEST_F(NavigTreeTest, ActionsOnNodesAreLockedWhileTheTreeIsBeingBuilt) {
  Graph()->GetController()->SetDepth(3);
  gActivateWhileUpdating = true;
  Graph()->AddRoot(SmallTree());
  _container->Refresh();
  // Four nodes, updated once by AddRoot and once by Refresh, make 8. Every update must see the
  // lock, and the activations tried from inside must have no effect: no after-action runs and the
  // four rows remain.
  EXPECT_EQ(gCounts.updates, 8);
  EXPECT_EQ(gCounts.lockedUpdates, 8);
  EXPECT_EQ(gCounts.actions, 0);
  EXPECT_EQ(Rows().size(), 4u);
  // Cleared so that the double click below is the one action counted, which shows that the lock
  // ends with the build.
  gActivateWhileUpdating = false;
  EXPECT_EQ(QAXDlgDriver::ActivateNode("Top", "A"), S_OK);
  EXPECT_EQ(gCounts.actions, 1);
}

TEST_F(NavigTreeTest, ARefreshKeepsWhatTheUserExpandedAndADepthChangeForgetsIt) {
  Graph()->GetController()->SetDepth(2);
  Graph()->AddRoot(SmallTree());
  ASSERT_EQ(QAXDlgDriver::ExpandNode("Top", "A/B"), S_OK);
  ASSERT_EQ(QAXDlgDriver::SelectNode("Top", "A/C"), S_OK);
  // The rows include the selected mark on C, so comparing them checks the selection as well as the
  // opened B.
  const std::vector<std::string> before = Rows();
  _container->Refresh();
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(before.size(), 4u);
  // Going to 1 and back gives the depth of 2 again, but D, which was opened by hand, does not
  // return.
  Graph()->GetController()->SetDepth(1);
  Graph()->GetController()->SetDepth(2);
  EXPECT_EQ(Graph()->Find("A/B/D"), nullptr);
  _container->Clean();
  EXPECT_TRUE(Rows().empty());
}

// A RedrawNode request refreshes one node's look and label and does not ask for children, so the
// new child E stays unseen. A Redraw request on the root asks its children again, once, and E
// appears.
TEST_F(NavigTreeTest, ARedrawUpdatesTheObjectsNodesAndAsksTheirChildrenAgain) {
  TreeItem* root = SmallTree();
  Graph()->GetController()->SetDepth(2);
  Graph()->AddRoot(root);
  // Both counters are read after the first build so that the checks below measure the requests
  // alone.
  TreeItem* b = root->children[0];
  const int asked = root->asked;
  const int updates = gCounts.updates;
  root->children.push_back(Item("E"));
  b->label = "B2";
  QAXRedrawEventLog::Record(b, QAXRedrawEventLog::RedrawNode);
  EXPECT_NE(Graph()->Find("A/B2"), nullptr);
  EXPECT_EQ(Graph()->Find("A/E"), nullptr);
  EXPECT_EQ(gCounts.updates, updates + 1);
  QAXRedrawEventLog::Record(root, QAXRedrawEventLog::Redraw);
  EXPECT_EQ(root->asked, asked + 1);
  EXPECT_NE(Graph()->Find("A/E"), nullptr);
  // Requests about objects the tree does not show, and the bracketing slots, change nothing.
  QAXRedrawEventLog::Record(Item("Other"), QAXRedrawEventLog::RedrawHierarchy);
  QAXRedrawEventLog::Record(root, QAXRedrawEventLog::BeginRedraw);
  EXPECT_EQ(root->asked, asked + 1);
  // Every request is logged, including the two that changed nothing; SetUp emptied the log, so the
  // four calls above make 4.
  EXPECT_EQ(QAXRedrawEventLog::Count(), 4);
}

} // namespace
