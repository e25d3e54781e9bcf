// The catalog window's tree: its box and depth, the tree's activation driving the window, the
// window's copy, and the tree let go of when the window closes.
#include <gtest/gtest.h>

#include "CatalogWindowFixture.h"
#include "QAXGraph.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXNavigBox.h"
#include "QAXNavigContainer.h"
#include "QAXNavigController.h"
#include "QAXRecord.h"
#include "QAXSettingRepository.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

// Path of the tree in the first window. The window's name stands in it twice, as the first step
// and as the prefix of the last one, so the path in a copy has to replace both.
const char* const kTree =
    "catalogWindow/GlobalFrame/splitter/LeftFrame/GraphFrame/catalogWindowGraph";

// Fixture with a root chapter holding one sub-chapter of two descriptions. It leaves the window
// closed: each test calls Open itself, because the recording state and the tree setting have to be
// in place before the window is built.
class WindowTreeTest : public CatalogWindowTest {
protected:
  void SetUp() override {
    CatalogWindowTest::SetUp();
    _root = NewChapter("Fasteners", false);
    _screws = Screws({2, 4});
    AddSubChapter(*_root, *_screws);
  }
  // The chapter references are given up before the base fixture takes down its own part, the
  // reverse of the order in SetUp.
  void TearDown() override {
    _root.reset();
    _screws.reset();
    CatalogWindowTest::TearDown();
  }
  // Gives null both when nothing is found under the path and when the object found there is no
  // navigation box, so callers assert on the result before they use it.
  static QAXNavigBox* Box(const char* iPath = kTree) {
    return dynamic_cast<QAXNavigBox*>(QAXDlgDriver::Find(iPath));
  }
  int WindowDepth() {
    using Fn = int(const void*);
    // The method is reached by its mangled name, QAXCatalogWindow::GetDepth() const, and called as
    // a plain function whose one argument takes the place of "this". The compiler checks neither
    // the signature nor the pointer's type, so both have to be kept right by hand.
    return LibraryFunction<Fn>("_ZNK16QAXCatalogWindow8GetDepthEv")(_window);
  }
  // A missing box or controller gives -1, which no expected depth equals, so the test fails on the
  // comparison instead of on a null pointer.
  static int Depth(QAXNavigBox* iBox) {
    return iBox && iBox->GetController() ? iBox->GetController()->GetDepth() : -1;
  }

  Ref<QAXICatalogChapter> _root, _screws;
};

TEST_F(WindowTreeTest, TheTreeShowsTheContainerAndOpensAtDepthOne) {
  ASSERT_TRUE(Open());
  QAXNavigBox* box = Box();
  ASSERT_TRUE(box);
  QAXListValQAXBaseUnknown_var roots;
  box->GetAllRoots(roots);
  ASSERT_EQ(roots.Size(), 1);
  // The list counts from 1: with a size of 1 its single element is roots[1].
  EXPECT_TRUE(SameObject(roots[1], _container.get()));
  // Built at 2, lowered once laid out; the container's node then sets its tree back to 2 at
  // each of its updates.
  EXPECT_EQ(WindowDepth(), 1);
  EXPECT_EQ(Depth(box), 2);
  EXPECT_EQ(box->GetController()->GetExtensionMode(), 1);
  EXPECT_EQ(box->GetGraph()->GetAnchoredViewpoint(), 1);
  EXPECT_EQ(_window->GetViewer(), box->GetGraph()->getAssociatedViewer());
}

TEST_F(WindowTreeTest, ARecordedSessionOpensTheTreeAtDepthFive) {
  // Capturing is on just while the window opens. The depth is read after it is off again, so the 5
  // was settled during Open and stays.
  QAXRecord::GetMain()->SetCapturing(1);
  ASSERT_TRUE(Open());
  QAXRecord::GetMain()->SetCapturing(0);
  EXPECT_EQ(WindowDepth(), 5);
}

TEST_F(WindowTreeTest, TheTreeSettingToExpandAllOpensTheTreeAtDepthFive) {
  // The test's own settings directory.
  EnvironmentVariable directory("QAXUserSettingsPath", _dir.File("settings").c_str());
  QAXSettingRepository* settings = QAXSettingRepository::GetRepository("TreeSettings");
  ASSERT_TRUE(settings);
  const int on = 1;
  settings->WriteSetting("ExpandAll", &on);
  // The setting is saved and the repository released before Open, so that the window finds
  // ExpandAll set when it chooses its depth.
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  settings->Release();
  ASSERT_TRUE(Open());
  EXPECT_EQ(WindowDepth(), 5);
}

TEST_F(WindowTreeTest, ActivatingTheTreesRootEmptiesTheViews) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Current());
  // The container is shown under its alias.
  const std::string tree = QAXDlgDriver::Snapshot(kTree);
  // The leading blanks belong to the expected text: they pin the node's indentation in the
  // snapshot as well as its alias.
  ASSERT_NE(tree.find("    \"new Catalog\""), std::string::npos) << tree;
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "new Catalog"), S_OK);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(WindowTreeTest, ACopyShowsTheSameResultUnderTheRootsAliasAndKeepsItsDepth) {
  ASSERT_TRUE(Open());
  // The copy needs a result to take over; this activation provides one that is not the result left
  // by the opening.
  Activate(_screws.get());
  QAXFrmWindow* copy = _calls->duplicate(_window);
  ASSERT_TRUE(copy);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetWindows().size(), 2u);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetCurrentWindow(), copy);
  EXPECT_EQ(copy->GetBaseName().ToUTF8(), _window->GetBaseName().ToUTF8());
  // Compares pointers: the copy shows the very result object of the first window and does not run
  // the query a second time.
  EXPECT_EQ(Current(copy), Current());
  // Builds the pattern of kTree for the copy, with the copy's own name as the first step and
  // before "Graph".
  const std::string copyTree = copy->GetName().CastToCharPtr() +
                               std::string("/GlobalFrame/splitter/LeftFrame/GraphFrame/") +
                               copy->GetName().CastToCharPtr() + "Graph";
  ASSERT_TRUE(Box(copyTree.c_str()));
  using Fn = int(const void*);
  // A window that has just been opened reports 1, as the first test shows, while the copy reports
  // 2.
  EXPECT_EQ(LibraryFunction<Fn>("_ZNK16QAXCatalogWindow8GetDepthEv")(copy), 2);

  // Closing one copy leaves the other following the editor.
  QAXFrmLayout::GetCurrentLayout()->CloseWindow(_window);
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts");
  Activate(nuts.get());
  ASSERT_TRUE(Current(copy));
  Ref<QAXICatalogChapter> shown(Current(copy)->GetChapter());
  EXPECT_TRUE(SameObject(shown.get(), nuts.get()));
}

TEST_F(WindowTreeTest, ClosingTheWindowCleansItsTreeOnce) {
  ASSERT_TRUE(Open());
  QAXNavigBox* box = Box();
  ASSERT_TRUE(box);
  QAXNavigContainer* container = box->GetContainer();
  // The container and the window are both held past the closing, since the clean count and the
  // list of viewers are read afterwards.
  container->AddRef();
  // Kept as an address to compare with. It is not followed once the window is closed.
  QAXViewer* viewer = box->GetGraph()->getAssociatedViewer();
  _window->AddRef();
  QAXFrmLayout::GetCurrentLayout()->CloseWindow(_window);
  EXPECT_EQ(container->GetCleanCount(), 1);
  ASSERT_EQ(_window->GetUnselectableViewers().size(), 1u);
  EXPECT_EQ(_window->GetUnselectableViewers()[0], viewer);
  _window->Release();
  container->Release();
}

} // namespace
