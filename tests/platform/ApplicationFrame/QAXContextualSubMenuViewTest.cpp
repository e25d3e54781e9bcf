// The contextual menu a tree shows for an object: its sub-menu chain as items titled and made
// sensitive by their headers; choosing an item starts its header's command.
#include <gtest/gtest.h>

#include <string>

#include "QAXApplicationFrame.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCommandHeader.h"
#include "QAXContextualSubMenuView.h"
#include "QAXDictionaryMacros.h"
#include "QAXDlgDriver.h"
#include "QAXExtIContextualSubMenu.h"
#include "QAXExternalObject.h"
#include "QAXObject.h"
#include "QAXSession.h"
#include "TIE_QAXIContextualSubMenu.h"

namespace {

// Follows a contextual menu from an object's chain of starters to a started command. An extension
// bound to the late type SubMenuTestNode hands out a linked chain; the view makes one item per
// link, with title and sensitivity taken from the header of the same name. Choosing an available
// item makes the command through MakeCommand, which counts in gStarted. The fixture therefore
// registers the command class and makes the headers before a test calls Fill.
int gStarted = 0;

QAXBaseUnknown* MakeCommand(void*) {
  ++gStarted;
  return new QAXObject("SubMenuTestCommand");
}

} // namespace

// Late type "SubMenuTestNode": a starter of an available header, a separator, a starter of an
// unavailable header and one of a header nobody made.
class SubMenuTestNodeMenu : public QAXExtIContextualSubMenu {
  QAXDeclareClass;

public:
  QAXCmdAccess* GetContextualSubMenu() override {
    // Each call builds a new chain, so the head of the previous one is released first and the
    // destructor releases the last. The returned head gets no extra reference: it is good until
    // the next call unless the caller adds one.
    if (_first)
      _first->Release();
    _first = Starter("Known");
    QAXCmdAccess* separator = new QAXCmdSeparator("Line");
    QAXCmdAccess* off = Starter("Off");
    QAXCmdAccess* unknown = Starter("Unknown");
    _first->SetNext(separator);
    separator->SetNext(off);
    off->SetNext(unknown);
    return _first;
  }

protected:
  ~SubMenuTestNodeMenu() override {
    if (_first)
      _first->Release();
  }

private:
  static QAXCmdStarter* Starter(const char* iName) {
    auto* starter = new QAXCmdStarter(iName);
    // Item and header share one name, so "Unknown" names a header that SetUp never makes.
    starter->SetCommand(iName, 0);
    return starter;
  }
  QAXCmdAccess* _first = nullptr;
};
QAXImplementClass(SubMenuTestNodeMenu, QAXMetaClass::DataExtension, QAXExtIContextualSubMenu,
                  "SubMenuTestNode", "ApplicationFrameTests");
QAXImplementTIE(QAXIContextualSubMenu, SubMenuTestNodeMenu, 7);
// This row is what lets a plain QAXObject of that late type answer QAXIContextualSubMenu.
QAXDictionaryRow(SubMenuTestNodeMenu, QAXIContextualSubMenu, TIE, nullptr);

namespace {

class QAXContextualSubMenuViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The counter is a global shared by the tests, so each starts it again from zero.
    gStarted = 0;
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
    ASSERT_EQ(QAXRegisterExternalClass("SubMenuTestCommand", "SubMenuTestLib", &MakeCommand, ""),
              S_OK);
    _known = new QAXCommandHeader("Known", "SubMenuTestLib", "SubMenuTestCommand", nullptr, 1);
    _known->SetTitle(QAXUnicodeString("Known command"));
    _off = new QAXCommandHeader("Off", "SubMenuTestLib", "SubMenuTestCommand", nullptr, 1);
    _off->BecomeUnavailable();
    // The menu is a child of the main window, which exists only because the frame was started with
    // 1.
    _view = new QAXContextualSubMenuView(QAXApplicationFrame::GetFrame()->GetMainWindow(), "Menu");
  }
  void TearDown() override {
    _known->Release();
    _off->Release();
    // Choosing "Known" leaves a command running; it is ended before its class is unregistered.
    QAXEndAllExternalObjects();
    QAXUnregisterExternalClass("SubMenuTestCommand");
    QAXApplicationFrame::Stop(); // the main window takes the menu with it
    QAXSession::ResetForTests();
  }

  QAXCommandHeader* _known = nullptr;
  QAXCommandHeader* _off = nullptr;
  QAXContextualSubMenuView* _view = nullptr;
};

TEST_F(QAXContextualSubMenuViewTest, TheChainBecomesItemsAndChoosingOneStartsItsHeader) {
  QAXBaseUnknown* node = new QAXObject("SubMenuTestNode");
  // Four counts the separator too: three starters and one line.
  ASSERT_EQ(_view->Fill(node), 4);
  _view->Show();
  EXPECT_EQ(QAXDlgDriver::Snapshot("MainWindow/Menu"),
            "QAXDlgContextualMenu \"Menu\" style=0x20000\n"
            "  item \"Known\" title=\"Known command\"\n"
            "  separator \"Line\"\n"
            "  item \"Off\" title=\"\" insensitive\n"
            "  item \"Unknown\" title=\"\" insensitive\n");
  // An insensitive item refuses the choice, and no command is made.
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("MainWindow/Menu", "Off"), E_FAIL);
  EXPECT_EQ(gStarted, 0);
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("MainWindow/Menu", "Known"), S_OK);
  EXPECT_EQ(gStarted, 1);
  EXPECT_TRUE(_view->GetChildren().empty()) << "the items go with the menu";

  // Filled again, the menu is made anew from the object's new chain.
  ASSERT_EQ(_view->Fill(node), 4);
  // Refilling does not show the menu; that takes another Show.
  EXPECT_EQ(_view->GetVisibility(), QAXDlgHide);
  node->Release();
}

TEST_F(QAXContextualSubMenuViewTest, AnObjectWithoutSubMenuGivesNoItems) {
  QAXBaseUnknown* plain = new QAXObject("SubMenuTestPlain");
  EXPECT_EQ(_view->Fill(plain), 0);
  // A null object is accepted and counts as one without a sub-menu.
  EXPECT_EQ(_view->Fill(nullptr), 0);
  EXPECT_TRUE(_view->GetChildren().empty());
  plain->Release();
}

} // namespace
