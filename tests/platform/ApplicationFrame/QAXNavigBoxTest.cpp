// The navigation box of a window: its tree and widget, the editor the tree's actions reach
// (current selection, UI-active object, contextual menu) and the tree settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "KelvoryTestSupport.h"
#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDriver.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXFrmWindow.h"
#include "QAXGraph.h"
#include "QAXIZunTreeSettingAtt.h"
#include "QAXImplViewer.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXNavigBox.h"
#include "QAXNavigContainer.h"
#include "QAXNavigController.h"
#include "QAXNavigViewer.h"
#include "QAXObject.h"
#include "QAXPathElement.h"
#include "QAXSession.h"
#include "QAXSettingRepository.h"

namespace {

using kelvory::test::TempDir;

// Builds a navigation box in a window of an editor and drives its tree through dialog paths.
// Selecting a node fills the editor's current selection, activating it sets the UI-active object,
// and a right click shows the box's menu. Each test gets a settings directory of its own, set
// before the frame starts, so stored tree settings do not pass between tests. The frame owns the
// editor, while the fixture keeps its own reference to the root object.
constexpr const char* kBox = "navWindow/navWindowGraph";

class NavigBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The value is copied at once, because the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("QAXUserSettingsPath"))
      _oldSettings = old;
    setenv("QAXUserSettingsPath", _dir.Path().c_str(), 1);
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
    _editor = new QAXFrmObjectEditor(document); // the frame owns it
    _window = new QAXFrmWindow("navWindow", _editor);
    QAXFrmLayout::GetCurrentLayout()->AddWindow(_window);
    _box = new QAXNavigBox(_window, "navWindowGraph", 300, 450, _editor, 0, QAXUnicodeString(""),
                           nullptr, nullptr);
    _root = new QAXObject("NavBoxRoot");
    _box->AddRoot(_root);
  }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    // The fixture's reference is given back only after the stop, so the root outlives the tree
    // that shows it.
    _root->Release();
    QAXSession::ResetForTests();
    // A variable that was not set before is removed again, not left as an empty text.
    if (_oldSettings)
      setenv("QAXUserSettingsPath", _oldSettings->c_str(), 1);
    else
      unsetenv("QAXUserSettingsPath");
  }

  TempDir _dir;
  // No value means the variable was not set, which differs from being set to an empty text.
  std::optional<std::string> _oldSettings;
  QAXFrmEditor* _editor = nullptr;
  QAXFrmWindow* _window = nullptr;
  QAXNavigBox* _box = nullptr;
  QAXBaseUnknown* _root = nullptr;
};

TEST_F(NavigBoxTest, TheBoxIsItsFrameAndLeadsToItsTreeAndItsWidget) {
  EXPECT_EQ(_box->GetBoxFrame(), _box);
  EXPECT_EQ(_box->GetFather(), _window);
  ASSERT_NE(_box->GetTreeViewer(), nullptr);
  // The tree viewer is itself a dialog object, named "NavigTree" under the box.
  EXPECT_EQ(QAXDlgDriver::Find("navWindow/navWindowGraph/NavigTree"), _box->GetTreeViewer());
  QAXImplViewer_var impl(_box->GetContainer());
  ASSERT_TRUE(!!impl);
  EXPECT_EQ(impl->GetGraph(), _box->GetGraph());
  EXPECT_EQ(_box->GetGraph()->getAssociatedViewer(), _box->GetTreeViewer());
  ASSERT_NE(_box->GetController(), nullptr);
  QAXListValQAXBaseUnknown_var roots;
  _box->GetAllRoots(roots);
  ASSERT_EQ(roots.Size(), 1);
  // This list is numbered from 1.
  EXPECT_EQ(roots[1]->GetImpl(), _root);
  // An object without navigation or alias is labelled with its late type.
  EXPECT_NE(QAXDlgDriver::Snapshot(kBox).find("\"NavBoxRoot\" pixmap="), std::string::npos);
  // Clean takes the roots out of the tree and is counted by the container.
  _box->GetContainer()->Clean();
  EXPECT_EQ(_box->GetContainer()->GetCleanCount(), 1);
  // Emptied first, so the size below tells only what this call gives.
  roots.RemoveAll();
  _box->GetAllRoots(roots);
  EXPECT_EQ(roots.Size(), 0);
}

TEST_F(NavigBoxTest, SelectingAndActivatingANodeReachTheBoxsEditor) {
  ASSERT_EQ(QAXDlgDriver::SelectNode(kBox, "NavBoxRoot"), S_OK);
  QAXCSO* cso = _editor->GetCSO();
  ASSERT_EQ(cso->GetSize(), 1);
  // Two numberings meet here: the selection's elements start at 0, while the objects in a path
  // start at 1.
  EXPECT_EQ((*cso->GetElements()[0])[1]->GetImpl(), _root);
  cso->Release();
  // Selecting alone leaves the UI-active object unset; only the activation below sets it.
  EXPECT_EQ(_editor->GetUIActiveObject(), nullptr);
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kBox, "NavBoxRoot"), S_OK);
  QAXPathElement* active = _editor->GetUIActiveObject();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetSize(), 1);
  EXPECT_EQ((*active)[1]->GetImpl(), _root);
  active->Release();
}

TEST_F(NavigBoxTest, ARightClickShowsTheBoxsContextualMenu) {
  auto* menu =
      dynamic_cast<QAXDlgContextualMenu*>(QAXDlgDriver::Find("navWindow/navWindowGraph/CtxMenu"));
  ASSERT_NE(menu, nullptr);
  // The menu exists from the start and is only hidden; right click and dismissal switch its
  // visibility.
  EXPECT_EQ(menu->GetVisibility(), QAXDlgHide);
  ASSERT_EQ(QAXDlgDriver::RightClickNode(kBox, "NavBoxRoot"), S_OK);
  EXPECT_EQ(menu->GetVisibility(), QAXDlgShow);
  EXPECT_EQ(QAXDlgDriver::DismissMenu(kBox), S_OK);
  EXPECT_EQ(menu->GetVisibility(), QAXDlgHide);
}

TEST_F(NavigBoxTest, TheTreeSettingsTellWhetherTreesOpenExpanded) {
  struct Case {
    std::optional<int> stored;
    unsigned char expected;
  };
  // The case with nothing stored must come first, because a value saved by one case is still there
  // for the next. It shows the default, 0. The stored 5 reads back as 1, so a value other than
  // zero counts as on.
  for (const Case& c : {Case{std::nullopt, 0}, Case{1, 1}, Case{0, 0}, Case{5, 1}}) {
    if (c.stored) {
      QAXSettingRepository* repository = QAXSettingRepository::GetRepository("TreeSettings");
      ASSERT_NE(repository, nullptr);
      ASSERT_EQ(repository->WriteSetting("ExpandAll", &*c.stored), 1);
      // The value is written and saved before the settings object is fetched, so the read below
      // meets the new one.
      ASSERT_EQ(repository->SaveRepository(), S_OK);
      repository->Release();
    }
    QAXIZunTreeSettingAtt* settings = GetQAXZunTreeSettingCtrl();
    ASSERT_NE(settings, nullptr);
    // Neither expected value is 7, so an output left unwritten would fail the check.
    unsigned char expandAll = 7;
    EXPECT_EQ(settings->GetExpandAll(expandAll), S_OK);
    // In a failure message -1 marks the case with nothing stored.
    EXPECT_EQ(expandAll, c.expected) << (c.stored ? *c.stored : -1);
    settings->Release();
  }
}

} // namespace
