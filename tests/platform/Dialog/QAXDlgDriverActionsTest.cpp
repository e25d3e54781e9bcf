// The driver's user actions: what each changes, which notifications follow and in what order,
// and the actions refused (nothing changes, nothing is sent).
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "KelvoryDialogRecorder.h"
#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgEditor.h"
#include "QAXDlgFrame.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushButton.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXDlgSpinner.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"

namespace {

using namespace kelvory::test;
using Heard = std::vector<std::string>;

// Tests create their widgets under Frame, connect the ones of interest to the recorder under short
// labels, act through the driver by path, and compare the labels heard. The widgets belong to the
// dialog and are destroyed with it.
class QAXDlgDriverActionsTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    _dialog = new QAXDlgDialog(nullptr, "Dialog", 0x2C00);
    // A QAXDlgDialog starts hidden, and a hidden ancestor makes the driver refuse actions on the
    // widgets below it.
    _dialog->SetVisibility(QAXDlgShow);
    _frame = new QAXDlgFrame(_dialog, "Frame", 0x80000);
    _recorder = new DialogRecorder;
  }
  void TearDown() override {
    // The recorder listens to the dialog's widgets, so it is released while they still exist.
    _recorder->Release();
    _dialog->Release();
    DialogTest::TearDown();
  }
  // Gives one column with the lines b, a, c, left unsorted so that a sort is visible. Its four
  // notifications are recorded, so a test can also prove that one was not sent.
  QAXDlgMultiList* MakeList() {
    auto* list = new QAXDlgMultiList(_frame, "List", 0x80000);
    const QAXUnicodeString cells[] = {"b", "a", "c"};
    list->SetColumnItems(0, 3, cells);
    _recorder->Hear(list, list->GetListSelectNotification(), "select");
    _recorder->Hear(list, list->GetListActivateNotification(), "activate");
    _recorder->Hear(list, list->GetListColumnActivateNotification(), "column");
    _recorder->Hear(list, list->GetListResizeNotification(), "resize");
    return list;
  }

  QAXDlgDialog* _dialog = nullptr;
  QAXDlgFrame* _frame = nullptr;
  DialogRecorder* _recorder = nullptr;
};

// Typing and validating are separate steps: only validating notifies, and it does so even when the
// text is the same as before.
TEST_F(QAXDlgDriverActionsTest, ValidatingAnEditorSendsModifyThenSelectionChangeEachTime) {
  auto* editor = new QAXDlgEditor(_frame, "Editor", 0);
  _recorder->Hear(editor, editor->GetEditModifyNotification(), "modify");
  _recorder->Hear(editor, editor->GetSelectionChangeNotification(), "selection");
  EXPECT_EQ(QAXDlgDriver::TypeText("Dialog/Frame/Editor", "abc"), S_OK);
  // The text has already changed at this point, but a listener learns of it only at validation.
  EXPECT_TRUE(_recorder->heard.empty());
  EXPECT_EQ(editor->GetText().ToUTF8(), "abc");
  EXPECT_EQ(QAXDlgDriver::Validate("Dialog/Frame/Editor"), S_OK);
  // "abc" is validated a second time without any change, and the pair of notifications is sent
  // again.
  EXPECT_EQ(QAXDlgDriver::TypeAndValidate("Dialog/Frame/Editor", "abc"), S_OK);
  EXPECT_EQ(_recorder->heard, (Heard{"modify", "selection", "modify", "selection"}));
}

// Typing sends modify and picking a line sends select. A combo of the list style refuses typing
// and validating but accepts a pick.
TEST_F(QAXDlgDriverActionsTest, AComboIsTypedIntoOnlyWhenEditableAndPickedByLine) {
  auto* editable = new QAXDlgCombo(_frame, "Editable", QAXDlgComboEditable);
  auto* list = new QAXDlgCombo(_frame, "List", QAXDlgComboList);
  for (QAXDlgCombo* combo : {editable, list}) {
    combo->AppendLine("first");
    combo->AppendLine("second");
    _recorder->Hear(combo, combo->GetComboModifyNotification(), "modify");
    _recorder->Hear(combo, combo->GetComboSelectNotification(), "select");
  }
  EXPECT_EQ(QAXDlgDriver::TypeAndValidate("Dialog/Frame/Editable", "typed"), S_OK);
  EXPECT_EQ(QAXDlgDriver::TypeText("Dialog/Frame/List", "typed"), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::Validate("Dialog/Frame/List"), E_FAIL);
  // The refused typing left no trace; no line has been picked yet, so the text is still empty.
  EXPECT_EQ(list->GetText().ToUTF8(), "");
  // Lines count from 0, so 1 is "second".
  EXPECT_EQ(QAXDlgDriver::SelectComboLine("Dialog/Frame/List", 1), S_OK);
  EXPECT_EQ(list->GetText().ToUTF8(), "second");
  EXPECT_EQ(QAXDlgDriver::SelectComboLine("Dialog/Frame/List", 2), E_FAIL);
  EXPECT_EQ(list->GetSelectedLine(), 1);
  EXPECT_EQ(_recorder->heard, (Heard{"modify", "select"}));
}

TEST_F(QAXDlgDriverActionsTest, ButtonsTogglesAndTabsSendTheirNotification) {
  auto* button = new QAXDlgPushButton(_frame, "Button", 0);
  auto* check = new QAXDlgCheckButton(_frame, "Check", 0);
  auto* tabs = new QAXDlgTabContainer(_frame, "Tabs", 0);
  // Pages are numbered from 0 in creation order, so "Two" below is page 1. The driver picks a page
  // by its dialog name; no title is set here.
  new QAXDlgTabPage(tabs, "One", 0);
  new QAXDlgTabPage(tabs, "Two", 0);
  auto* spinner = new QAXDlgSpinner(_frame, "Spinner", 0);
  _recorder->Hear(button, button->GetPushBActivateNotification(), "press");
  _recorder->Hear(check, check->GetCheckModifyNotification(), "check");
  _recorder->Hear(tabs, tabs->GetTabSelectNotification(), "tab");
  _recorder->Hear(spinner, spinner->GetSpinnerModifyNotification(), "spin");
  EXPECT_EQ(QAXDlgDriver::Press("Dialog/Frame/Button"), S_OK);
  EXPECT_EQ(QAXDlgDriver::Toggle("Dialog/Frame/Check"), S_OK);
  EXPECT_EQ(check->GetState(), QAXDlgCheck);
  EXPECT_EQ(QAXDlgDriver::ChooseTab("Dialog/Frame/Tabs", "Two"), S_OK);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 1);
  EXPECT_EQ(QAXDlgDriver::ChooseTab("Dialog/Frame/Tabs", "Three"), E_FAIL);
  // The typed text is converted to the spinner's value; 4.5 is exact in binary, so the equality
  // check below needs no tolerance.
  EXPECT_EQ(QAXDlgDriver::TypeAndValidate("Dialog/Frame/Spinner", "4.5"), S_OK);
  EXPECT_EQ(spinner->GetValue(), 4.5);
  EXPECT_EQ(QAXDlgDriver::Toggle("Dialog/Frame/Check"), S_OK);
  EXPECT_EQ(check->GetState(), QAXDlgUncheck);
  // There is a single "tab" although ChooseTab was called twice: the refused choice of "Three"
  // sent nothing.
  EXPECT_EQ(_recorder->heard, (Heard{"press", "check", "tab", "spin", "check"}));
  // An action of one kind on a widget of another is refused.
  EXPECT_EQ(QAXDlgDriver::Press("Dialog/Frame/Check"), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::Toggle("Dialog/Frame/Button"), E_FAIL);
}

// Each action updates the list before notifying, and the state left by one step is the starting
// point of the next.
TEST_F(QAXDlgDriverActionsTest, ListActionsChangeTheListThenNotify) {
  QAXDlgMultiList* list = MakeList();
  // The lines are given as 2, 0 but read back in ascending order.
  EXPECT_EQ(QAXDlgDriver::SelectLines("Dialog/Frame/List", {2, 0}), S_OK);
  EXPECT_EQ(list->SelectedLines(), (std::vector<int>{0, 2}));
  EXPECT_EQ(QAXDlgDriver::DoubleClick("Dialog/Frame/List", 1), S_OK);
  EXPECT_EQ(list->SelectedLines(), std::vector<int>{1});
  // The click sorts b, a, c into a, b, c. The selected line held "a" at index 1, and the selection
  // moves with it to index 0.
  EXPECT_EQ(QAXDlgDriver::ClickColumnTitle("Dialog/Frame/List", 0), S_OK);
  EXPECT_EQ(list->GetCell(0, 0).ToUTF8(), "a");
  EXPECT_EQ(list->GetSelectedColumn(), 0);
  EXPECT_EQ(list->SelectedLines(), std::vector<int>{0}); // "a" moved to the top
  EXPECT_EQ(QAXDlgDriver::ResizeList("Dialog/Frame/List", 5), S_OK);
  EXPECT_EQ(list->GetVisibleLineCount(), 5);
  // The first select is from SelectLines and the second from DoubleClick; the selection moved by
  // the sort sends none.
  EXPECT_EQ(_recorder->heard, (Heard{"select", "select", "activate", "column", "resize"}));
}

// The click still marks the column as selected and notifies, but the lines keep their order, so
// "b" stays first.
TEST_F(QAXDlgDriverActionsTest, AColumnThatIsNotSortableIsOnlyClicked) {
  QAXDlgMultiList* list = MakeList();
  list->SetColumnSortMethod(0, QAXDlgListNoSort);
  EXPECT_EQ(QAXDlgDriver::ClickColumnTitle("Dialog/Frame/List", 0), S_OK);
  EXPECT_EQ(list->GetCell(0, 0).ToUTF8(), "b");
  EXPECT_EQ(list->GetSelectedColumn(), 0);
  EXPECT_EQ(_recorder->heard, Heard{"column"});
}

TEST_F(QAXDlgDriverActionsTest, RefusedActionsChangeNothingAndSendNothing) {
  QAXDlgMultiList* list = MakeList();
  // Selecting by program sends no select notification: the recorder is already connected and must
  // still be empty at the end.
  list->SetSelectedLines({1});
  auto* hiddenFrame = new QAXDlgFrame(_frame, "Hidden", 0);
  auto* hiddenButton = new QAXDlgPushButton(hiddenFrame, "Button", 0);
  // Only the frame is hidden, not the button, so the refusal has to come from the ancestor.
  hiddenFrame->SetVisibility(QAXDlgHide);
  _recorder->Hear(hiddenButton, hiddenButton->GetPushBActivateNotification(), "press");
  struct Row {
    const char* what;
    HRESULT hr;
  };
  const Row rows[] = {
      {"no such widget", QAXDlgDriver::Press("Dialog/Frame/Nothing")},
      {"a hidden ancestor", QAXDlgDriver::Press("Dialog/Frame/Hidden/Button")},
      {"a line out of range", QAXDlgDriver::SelectLines("Dialog/Frame/List", {0, 3})},
      {"a double click below the lines", QAXDlgDriver::DoubleClick("Dialog/Frame/List", 3)},
      {"a column out of range", QAXDlgDriver::ClickColumnTitle("Dialog/Frame/List", 1)},
      {"a null path", QAXDlgDriver::Press(nullptr)},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.hr, E_FAIL) << row.what;
  // Done after the table, because an insensitive list would refuse the out of range rows for this
  // reason instead of their own.
  list->SetSensitivity(QAXDlgInsensitive);
  EXPECT_EQ(QAXDlgDriver::SelectLines("Dialog/Frame/List", {0}), E_FAIL);
  EXPECT_EQ(list->SelectedLines(), std::vector<int>{1});
  EXPECT_TRUE(_recorder->heard.empty());
}

// Sensitivity is kept per button: turning off OK and Apply leaves Cancel and closing the window
// available.
TEST_F(QAXDlgDriverActionsTest, OKAndApplyAreRefusedWhileInsensitiveCancelAndCloseNever) {
  _recorder->Hear(_dialog, _dialog->GetDiaOKNotification(), "ok");
  _recorder->Hear(_dialog, _dialog->GetDiaAPPLYNotification(), "apply");
  _recorder->Hear(_dialog, _dialog->GetDiaCANCELNotification(), "cancel");
  _recorder->Hear(_dialog, _dialog->GetWindCloseNotification(), "close");
  _dialog->SetOKSensitivity(QAXDlgInsensitive);
  _dialog->SetApplySensitivity(QAXDlgInsensitive);
  EXPECT_EQ(QAXDlgDriver::PressOK("Dialog"), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::PressApply("Dialog"), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::PressCancel("Dialog"), S_OK);
  EXPECT_EQ(QAXDlgDriver::CloseWindow("Dialog"), S_OK);
  _dialog->SetOKSensitivity(QAXDlgSensitive);
  _dialog->SetApplySensitivity(QAXDlgSensitive);
  EXPECT_EQ(QAXDlgDriver::PressApply("Dialog"), S_OK);
  EXPECT_EQ(QAXDlgDriver::PressOK("Dialog"), S_OK);
  // The two refused presses are missing from the start, and each accepted action appears once, in
  // the order it was made.
  EXPECT_EQ(_recorder->heard, (Heard{"cancel", "close", "apply", "ok"}));
  // A dialog is made hidden: nothing reaches it until it is shown.
  auto* hidden = new QAXDlgDialog(nullptr, "Hidden", 0x2C00);
  EXPECT_EQ(QAXDlgDriver::PressCancel("Hidden"), E_FAIL);
  // This dialog has no father and is unknown to the fixture, so the test releases it.
  hidden->Release();
}

// A list whose menu its owner fills at each opening, as the catalog's tables do.
class MenuOwner : public QAXCommand {
public:
  // The callback is tied to the menu's visibility notification, so filling happens as part of
  // opening. The cast converts the method pointer to the type taken by the base class.
  MenuOwner(QAXDlgContextualMenu* iMenu, DialogRecorder* iRecorder)
      : _menu(iMenu), _recorder(iRecorder) {
    AddAnalyseNotificationCB(iMenu, iMenu->GetMenuVisibilityNotification(),
                             static_cast<QAXCommandMethod>(&MenuOwner::OnVisibility));
  }
  // Counts the times the menu was shown, not the visibility notifications, which come on closing
  // too.
  int openings = 0;

protected:
  // Not public, so an owner cannot live on the stack or be deleted directly; it ends through
  // Release.
  ~MenuOwner() override = default;

private:
  void OnVisibility(QAXCommand*, QAXNotification*, void*) {
    // The same notification is sent when the menu closes; filling it then would add entries to a
    // menu that is being emptied.
    if (_menu->GetVisibility() != QAXDlgShow)
      return;
    ++openings;
    auto* copy = new QAXDlgPushItem(_menu, "Copy", 0);
    copy->SetTitle("Copy");
    new QAXDlgSeparatorItem(_menu, "Separator");
    auto* remove = new QAXDlgPushItem(_menu, "Remove", 0);
    // Present in the menu but not choosable, for the refusal checked by the test.
    remove->SetSensitivity(QAXDlgInsensitive);
    // Closing destroys the items, so each opening makes a new Copy, which has to be connected
    // anew.
    _recorder->Hear(copy, copy->GetMenuIActivateNotification(), "copy");
  }

  // Neither pointer is owned: the menu belongs to its list and the recorder to the fixture.
  QAXDlgContextualMenu* _menu;
  DialogRecorder* _recorder;
};

TEST_F(QAXDlgDriverActionsTest, AMenuOpensOnARightClickAndLosesItsItemsWhenItCloses) {
  QAXDlgMultiList* list = MakeList();
  list->SetSelectedLines({0});
  auto* menu = new QAXDlgContextualMenu(list, "CtxMenu", 0x20000);
  auto* owner = new MenuOwner(menu, _recorder);
  _recorder->Hear(menu, menu->GetMenuVisibilityNotification(), "visibility");
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("Dialog/Frame/List/CtxMenu", "Copy"), E_FAIL);
  for (int opening = 1; opening <= 2; ++opening) {
    ASSERT_EQ(QAXDlgDriver::RightClick("Dialog/Frame/List", 2), S_OK);
    EXPECT_EQ(list->GetContextualLine(), 2);
    EXPECT_EQ(list->SelectedLines(), std::vector<int>{0});
    // Copy, Separator and Remove make 3; filling again on the second right-click would give 6.
    EXPECT_EQ(menu->GetChildren().size(), 3u) << "each entry once, opening " << opening;
  }
  EXPECT_EQ(owner->openings, 1); // a second right-click on a shown menu opens nothing
  // Neither an insensitive item nor a separator can be chosen, and the refusals leave the menu
  // open, since Copy can still be chosen below.
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("Dialog/Frame/List", "Remove"), E_FAIL);
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("Dialog/Frame/List", "Separator"), E_FAIL);
  // Forgets the notification of the opening, so that the next comparison covers only the choice.
  _recorder->Clear();
  EXPECT_EQ(QAXDlgDriver::ChooseMenuItem("Dialog/Frame/List", "Copy"), S_OK);
  // The item is notified before the menu hides, because hiding takes the items away.
  EXPECT_EQ(_recorder->heard, (Heard{"copy", "visibility"}));
  EXPECT_EQ(menu->GetVisibility(), QAXDlgHide);
  EXPECT_TRUE(menu->GetChildren().empty());
  // A right-click on no line still opens the menu, and the owner fills it again from empty.
  ASSERT_EQ(QAXDlgDriver::RightClick("Dialog/Frame/List", -1), S_OK);
  EXPECT_EQ(menu->GetChildren().size(), 3u);
  EXPECT_EQ(QAXDlgDriver::DismissMenu("Dialog/Frame/List"), S_OK);
  EXPECT_TRUE(menu->GetChildren().empty());
  EXPECT_EQ(QAXDlgDriver::DismissMenu("Dialog/Frame/List"), E_FAIL);
  EXPECT_EQ(owner->openings, 2);
  owner->Release();
}

} // namespace
