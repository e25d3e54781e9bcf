// The text snapshot of a dialog after a short scripted run, against its golden file.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "KelvoryGolden.h"
#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgContainer.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgEditor.h"
#include "QAXDlgFrame.h"
#include "QAXDlgLabel.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushButton.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparator.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXDlgSpinner.h"
#include "QAXDlgSplitter.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"
#include "QAXSuppDocFrame.h"

namespace {

using namespace kelvory::test;

using QAXDlgSnapshotTest = DialogTest;

// The names given to the constructors here are the segments of the slash paths used in the driver
// steps further down, so a widget renamed or moved under another parent needs its path changed as
// well as the golden file.
TEST_F(QAXDlgSnapshotTest, ADialogOfEveryWidgetAfterAShortRun) {
  // The doubled escapes put a backslash and a quote into the catalog text itself, so its reading
  // of quotes within a title is covered too.
  WriteCatalog("Shop", "Shop.Order.Title = \"Order \\\"today\\\"\";\n"
                       "Shop.Order.Help = \"What to buy\";\n"
                       "Shop.Note.Title = \"Note\";\n");
  auto* dialog = new QAXDlgDialog(nullptr, "Order", 0x2C00);
  dialog->AddResourcePath("Shop", "Shop");
  dialog->SetVisibility(QAXDlgShow);
  dialog->SetDefaultButton(0x2000);
  dialog->SetApplySensitivity(QAXDlgInsensitive);
  auto* splitter = new QAXDlgSplitter(dialog, "Splitter", 0);
  auto* left = new QAXDlgFrame(splitter, "Left", 0x80001);
  auto* right = new QAXDlgFrame(splitter, "Right", 0x80000);
  auto* note = new QAXDlgLabel(left, "Note", 0);
  note->SetGridConstraints(0, 0, 1, 1, 94);
  auto* editor = new QAXDlgEditor(left, "Editor", 0);
  editor->SetGridConstraints(0, 1, 1, 1, 30);
  left->SetGridColumnResizable(1, 1);
  new QAXDlgSeparator(left, "Line", 0);
  auto* combo = new QAXDlgCombo(left, "Combo", QAXDlgComboEditable);
  combo->AppendLine("M6");
  combo->AppendLine("M8");
  auto* spinner = new QAXDlgSpinner(left, "Spinner", 0);
  spinner->SetRange(0, 100);
  new QAXDlgCheckButton(left, "Check", 0);
  auto* button = new QAXDlgPushButton(left, "Go", 0);
  button->SetIconName("I_Find");
  button->SetSensitivity(QAXDlgInsensitive);
  auto* tabs = new QAXDlgTabContainer(right, "Tabs", 0);
  right->Attach4Sides(tabs);
  new QAXDlgTabPage(tabs, "Table", 0);
  auto* second = new QAXDlgTabPage(tabs, "Other", 0);
  auto* container = new QAXDlgContainer(second, "Area", 0);
  container->SetRectangle(1, 1, -1, 270);
  container->SetVisibility(QAXDlgHide);
  new QAXSuppDocFrame(second, "SuppDoc", 0x80000);
  // Pages count from zero, so the list goes under "Table", as its driver path says, although
  // "Other" was made last.
  auto* list = new QAXDlgMultiList(tabs->GetPages()[0], "List", 0x80000);
  const QAXUnicodeString titles[] = {"", "Name", "Length"};
  list->SetColumnTitles(3, titles);
  const QAXUnicodeString index[] = {"1", "2", "3"};
  // The quotes and the backslash are here so that the golden file also fixes how the snapshot
  // writes such characters.
  const QAXUnicodeString names[] = {"Bolt \"A\"", "Nut", "Back\\slash"};
  const QAXUnicodeString lengths[] = {"12.5 mm", "8 mm", "n/a"};
  list->SetColumnItems(0, 3, index);
  list->SetColumnItems(1, 3, names);
  list->SetColumnItems(2, 3, lengths);
  list->SetColumnVisibility(0, QAXDlgHide);
  list->SetColumnSortMethod(0, QAXDlgListNoSort);
  // The lengths tell the two orders apart: as text "12.5 mm" comes before "8 mm", as numbers after
  // it, and "n/a" has no number at all.
  list->SetColumnSortMethod(2, QAXDlgListSortNumeric);
  list->SetVisibleLineCount(15);
  auto* menu = new QAXDlgContextualMenu(list, "CtxMenu", 0x20000);
  auto* copy = new QAXDlgPushItem(menu, "Copy", 0);
  copy->SetTitle("Copy");
  new QAXDlgSeparatorItem(menu, "Sep");
  auto* remove = new QAXDlgPushItem(menu, "Remove", 0);
  remove->SetTitle("Remove");
  remove->SetSensitivity(QAXDlgInsensitive);

  // Each step is an ASSERT because a failed one would make the golden comparison at the end differ
  // for a reason that its text does not show.
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate("Order/Splitter/Left/Editor", "two\nlines"), S_OK);
  ASSERT_EQ(QAXDlgDriver::SelectComboLine("Order/Splitter/Left/Combo", 1), S_OK);
  // 250 lies above the range 0 to 100 set on the spinner; the step must still answer S_OK, and the
  // golden file holds what the spinner then shows.
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate("Order/Splitter/Left/Spinner", "250"), S_OK);
  ASSERT_EQ(QAXDlgDriver::Toggle("Order/Splitter/Left/Check"), S_OK);
  // The same title is clicked twice, so the snapshot records the state after the second click and
  // not the first sort.
  ASSERT_EQ(QAXDlgDriver::ClickColumnTitle("Order/Splitter/Right/Tabs/Table/List", 2), S_OK);
  ASSERT_EQ(QAXDlgDriver::ClickColumnTitle("Order/Splitter/Right/Tabs/Table/List", 2), S_OK);
  ASSERT_EQ(QAXDlgDriver::SelectLines("Order/Splitter/Right/Tabs/Table/List", {0, 2}), S_OK);
  ASSERT_EQ(QAXDlgDriver::RightClick("Order/Splitter/Right/Tabs/Table/List", 1), S_OK);

  // The snapshot finds the dialog by name, so it has to be taken before the Release.
  ExpectGolden(QAXDlgDriver::Snapshot("Order"), "dialog/toolkit.txt");
  dialog->Release();
}

} // namespace
