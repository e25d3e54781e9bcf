// The dialog tree: children in creation order, names, top dialogs, detaching, destruction of a
// subtree, reachability, and the texts a dialog takes from message catalogs.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "QAXDlgDriver.h"

namespace {

using namespace kelvory::test;

using QAXDialogTreeTest = DialogTest;

// Builds Top with children A, B and a second A, plus Leaf under B. Only top is released, since a
// father takes its children with it, and the last check shows that a destroyed top dialog also
// leaves the static list.
TEST_F(QAXDialogTreeTest, ChildrenKeepCreationOrderAndTheFirstOfANameIsFound) {
  auto* top = new ProbeDialog(nullptr, "Top");
  auto* a = new ProbeDialog(top, "A");
  auto* b = new ProbeDialog(top, "B");
  auto* twin = new ProbeDialog(top, "A");
  auto* leaf = new ProbeDialog(b, "Leaf");
  EXPECT_EQ(top->GetChildren(), (std::vector<QAXDialog*>{a, b, twin}));
  // Two children are named "A"; the earlier one is returned, so adding a duplicate later does not
  // change what the name finds.
  EXPECT_EQ(top->FindChild("A"), a);
  EXPECT_EQ(top->FindChild("none"), nullptr);
  EXPECT_EQ(leaf->GetFather(), b);
  EXPECT_EQ(top->GetFather(), nullptr);
  EXPECT_EQ(leaf->GetTopDialog(), top);
  // The list is shared by the whole process, so this exact comparison also needs no other top
  // dialog to be alive when the test runs.
  EXPECT_EQ(QAXDialog::GetTopDialogs(), std::vector<QAXDialog*>{top});
  top->Release();
  EXPECT_TRUE(QAXDialog::GetTopDialogs().empty());
}

// Four probes add to one counter as they are destroyed, so the count tells how far each Release
// reaches.
TEST_F(QAXDialogTreeTest, DestroyingADialogDestroysItsSubtreeButNotADetachedChild) {
  int destroyed = 0;
  auto* top = new ProbeDialog(nullptr, "Top", &destroyed);
  auto* middle = new ProbeDialog(top, "Middle", &destroyed);
  // No pointer is kept: Middle owns the leaf, and it goes when Top does.
  new ProbeDialog(middle, "Leaf", &destroyed);
  auto* detached = new ProbeDialog(middle, "Detached", &destroyed);
  // Detaching cuts both directions, the father's child list and the child's father pointer. From
  // here the test owns the dialog and must release it itself.
  detached->Detach();
  EXPECT_EQ(detached->GetFather(), nullptr);
  EXPECT_EQ(middle->FindChild("Detached"), nullptr);
  // A detached dialog is not a top dialog either.
  EXPECT_EQ(QAXDialog::GetTopDialogs(), std::vector<QAXDialog*>{top});
  top->Release();
  // Top, Middle and Leaf make 3; Detached was under Middle but no longer belongs to it.
  EXPECT_EQ(destroyed, 3);
  detached->Release();
  EXPECT_EQ(destroyed, 4);
}

// A delayed request leaves the dialog usable and findable until the flush, which then destroys it
// with its subtree and removes it from its father.
TEST_F(QAXDialogTreeTest, DelayedDestructionWaitsForTheFlush) {
  int destroyed = 0;
  auto* top = new ProbeDialog(nullptr, "Top", &destroyed);
  auto* child = new ProbeDialog(top, "Child", &destroyed);
  new ProbeDialog(child, "Grandchild", &destroyed);
  child->RequestDelayedDestruction();
  // Asking twice must not destroy twice: the flush below counts 2, Child and Grandchild, once
  // each.
  child->RequestDelayedDestruction();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(top->FindChild("Child"), child);
  QAXDlgDriver::Flush();
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(top->GetChildren().empty());
  top->Release();
  EXPECT_EQ(destroyed, 3);
}

// Visibility counts along the whole chain up to the top, while sensitivity counts only on the
// dialog itself, as the row with only an insensitive father shows.
TEST_F(QAXDialogTreeTest, ADialogIsReachableOnlyWhenShownUpToTheTopAndSensitive) {
  struct Row {
    const char* what;
    // Applied in the tree Top, Father, Dialog: the first to Top, the middle two to Dialog and the
    // last to Father.
    int topVisibility, visibility, sensitivity, fatherSensitivity;
    int reachable;
  };
  const Row rows[] = {
      {"all defaults", QAXDlgShow, QAXDlgShow, QAXDlgSensitive, QAXDlgSensitive, 1},
      {"hidden itself", QAXDlgShow, QAXDlgHide, QAXDlgSensitive, QAXDlgSensitive, 0},
      {"hidden ancestor", QAXDlgHide, QAXDlgShow, QAXDlgSensitive, QAXDlgSensitive, 0},
      {"insensitive itself", QAXDlgShow, QAXDlgShow, QAXDlgInsensitive, QAXDlgSensitive, 0},
      {"insensitive father only", QAXDlgShow, QAXDlgShow, QAXDlgSensitive, QAXDlgInsensitive, 1},
  };
  for (const Row& row : rows) {
    // A new tree for each row keeps the states of one row from reaching the next.
    auto* top = new ProbeDialog(nullptr, "Top");
    auto* father = new ProbeDialog(top, "Father");
    auto* dialog = new ProbeDialog(father, "Dialog");
    top->SetVisibility(row.topVisibility);
    dialog->SetVisibility(row.visibility);
    dialog->SetSensitivity(row.sensitivity);
    father->SetSensitivity(row.fatherSensitivity);
    EXPECT_EQ(dialog->IsReachable(), row.reachable) << row.what;
    top->Release();
  }
}

// A text is looked up under a key made of the dialog's name and the kind of text. A resource path
// on an ancestor supplies a prefix and a catalog; without one, the catalog named by the top
// dialog's IsA is used.
TEST_F(QAXDialogTreeTest, TextsComeFromTheNearestResourcePathElseFromTheTopCatalog) {
  WriteCatalog("PanelMsg", "Panel.OK.Title = \"Fine\";\nPanel.OK.Help = \"Closes\";\n");
  WriteCatalog("ProbeTop", "Plain.Title = \"From the top\";\nPlain.ShortHelp = \"Short\";\n");
  // The top dialog's catalog is its class name: ProbeDialog answers QAXDialog's, so name it.
  struct NamedTop : ProbeDialog {
    using ProbeDialog::ProbeDialog;
    // This answer selects the ProbeTop catalog written above; it must match that name for Plain to
    // find its texts.
    const char* IsA() const override { return "ProbeTop"; }
  };
  auto* top = new NamedTop(nullptr, "Top");
  auto* frame = new ProbeDialog(top, "Frame");
  // For dialogs below Frame this puts "Panel" before the key, so OK's title is read as
  // Panel.OK.Title in PanelMsg.
  frame->AddResourcePath("Panel", "PanelMsg");
  auto* ok = new ProbeDialog(frame, "OK");
  auto* plain = new ProbeDialog(top, "Plain");
  EXPECT_EQ(ok->GetTitle().ToUTF8(), "Fine");
  EXPECT_EQ(ok->GetHelp().ToUTF8(), "Closes");
  // PanelMsg has no Panel.OK.LongHelp, and a missing key gives an empty text, not the key.
  EXPECT_EQ(ok->GetLongHelp().ToUTF8(), "");
  EXPECT_EQ(plain->GetTitle().ToUTF8(), "From the top");
  EXPECT_EQ(plain->GetShortHelp().ToUTF8(), "Short");
  EXPECT_EQ(plain->GetAcceleratorString().ToUTF8(), "");
  // A text set by program wins, even an empty one.
  ok->SetTitle("Set");
  // An empty title that was set differs from one never set; otherwise "From the top" would come
  // back here.
  plain->SetTitle("");
  EXPECT_EQ(ok->GetTitle().ToUTF8(), "Set");
  EXPECT_EQ(plain->GetTitle().ToUTF8(), "");
  top->Release();
}

// Find wants every level from a top dialog down. A skipped level, a leading or trailing slash, an
// empty path and a null path all give null.
TEST_F(QAXDialogTreeTest, PathsNameDialogsFromATopDialog) {
  auto* top = new ProbeDialog(nullptr, "Top");
  auto* frame = new ProbeDialog(top, "Frame");
  auto* leaf = new ProbeDialog(frame, "Leaf");
  auto* other = new ProbeDialog(nullptr, "Other");
  auto* otherLeaf = new ProbeDialog(other, "Leaf");
  struct Row {
    const char* path;
    QAXDialog* found;
  };
  const Row rows[] = {{"Top", top},       {"Top/Frame/Leaf", leaf}, {"Other/Leaf", otherLeaf},
                      {"Frame", nullptr}, {"Top/Leaf", nullptr},    {"Top/Frame/", nullptr},
                      {"", nullptr},      {"/Top", nullptr},        {nullptr, nullptr}};
  // A null path cannot be streamed as text, so the failure message prints a word in its place.
  for (const Row& row : rows)
    EXPECT_EQ(QAXDlgDriver::Find(row.path), row.found) << (row.path ? row.path : "null");
  // Both top dialogs have a Leaf; the search by name alone returns the one under Top, which was
  // created first.
  EXPECT_EQ(QAXDlgDriver::FindAny("Leaf"), leaf);
  EXPECT_EQ(QAXDlgDriver::FindAny("none"), nullptr);
  top->Release();
  other->Release();
}

// Each dialog takes one line, indented two spaces per level, and layout properties appear only
// where they were set.
TEST_F(QAXDialogTreeTest, TheSnapshotShowsTheLayoutAsked) {
  auto* top = new ProbeDialog(nullptr, "Top");
  auto* page = new ProbeDialog(top, "Page");
  top->Attach4Sides(page);
  page->SetGridConstraints(0, 0, 1, 1, 30);
  page->SetGridColumnResizable(1, 1);
  // Column 0 is made resizable and then fixed again, so the snapshot must list column 1 alone.
  page->SetGridColumnResizable(0, 1);
  page->SetGridColumnResizable(0, 0);
  page->SetGridRowResizable(2, 1);
  // The -1 is kept and printed as given, not replaced by a computed size.
  page->SetRectangle(0, 0, -1, 270);
  EXPECT_EQ(QAXDlgDriver::Snapshot("Top"),
            "QAXDialog \"Top\" style=0x0 attach4=[\"Page\"]\n"
            "  QAXDialog \"Page\" style=0x0 grid=(0,0,1,1,30) resizableRows=[2] "
            "resizableColumns=[1] rect=(0,0,-1,270)\n");
  top->ResetAttachments();
  // Page's line still follows Top's, so only the text up to the first newline is compared to see
  // that attach4 is gone.
  const std::string snapshot = QAXDlgDriver::Snapshot("Top");
  EXPECT_EQ(snapshot.substr(0, snapshot.find('\n')), "QAXDialog \"Top\" style=0x0");
  top->Release();
}

} // namespace
