// The tree's reorder command: started by its class name on the UI-active object, it lists the
// children's labels, moves the selected one when the object allows it, sorts by a criterion, and
// ends when its dialog is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXDlgMultiList.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXExternalObject.h"
#include "QAXFrmObjectEditor.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXObject.h"
#include "QAXPathElement.h"
#include "QAXSession.h"

namespace {

// The children of the reordered object, kept by the test.
struct Children {
  // Holds the references from new, released in TearDown. Moving and sorting only change the order,
  // so each is still released once.
  std::vector<QAXBaseUnknown*> items;
  // Makes a new list on each call and leaves it to the caller.
  QAXListValQAXBaseUnknown_var* List() const {
    auto* list = new QAXListValQAXBaseUnknown_var;
    for (QAXBaseUnknown* item : items)
      list->Append(QAXBaseUnknown_var(item));
    return list;
  }
  void CopyTo(QAXListValQAXBaseUnknown_var& ioList) const {
    // Emptied first, so the list ends up with exactly the current children in their current order.
    ioList.RemoveAll();
    for (QAXBaseUnknown* item : items)
      ioList.Append(QAXBaseUnknown_var(item));
  }
};

class Navigate : public QAXINavigateObject {
public:
  // Keeps a reference to the fixture's children, as Mover does. Both therefore see one order, and
  // the children must outlive them.
  explicit Navigate(Children& iChildren) : _children(iChildren) {}
  QAXListValQAXUnicodeString* GetIdentificators() override {
    auto* ids = new QAXListValQAXUnicodeString;
    ids->Append(QAXUnicodeString("Folder"));
    return ids;
  }
  QAXListValQAXBaseUnknown_var* GetChildren() override { return _children.List(); }

private:
  Children& _children;
};

// Refuses to move anything into the last place; sorts by the reverse of the late types.
class Mover : public QAXINavigateObjectMove {
public:
  explicit Mover(Children& iChildren) : _children(iChildren) {}
  // Places count from 1, so the last place equals the size: with three children a move to 3 is
  // refused, while 1 and 2 are allowed.
  HRESULT CanMove(int, int iTo, int, int) override {
    return iTo == (int)_children.items.size() ? E_FAIL : S_OK;
  }
  // Swaps the two places, which for neighbours is the same as moving one past the other. Places
  // count from 1, hence the minus one: Move(2, 1) swaps items[1] and items[0]. Both must lie
  // within the list, as nothing here checks them.
  HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren) override {
    std::swap(_children.items[iFrom - 1], _children.items[iTo - 1]);
    _children.CopyTo(ioChildren);
    return S_OK;
  }
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) override {
    oCriteria.Append(QAXUnicodeString("Reverse"));
    return S_OK;
  }
  HRESULT Sort(const QAXUnicodeString& iCriterion,
               QAXListValQAXBaseUnknown_var& ioChildren) override {
    // An unknown criterion fails before anything is changed, in the kept children or in the
    // caller's list.
    if (iCriterion != QAXUnicodeString("Reverse"))
      return E_FAIL;
    std::sort(_children.items.begin(), _children.items.end(),
              [](QAXBaseUnknown* a, QAXBaseUnknown* b) {
                // Greater first: Alpha, Beta, Gamma becomes Gamma, Beta, Alpha.
                return std::string(a->IsA()) > std::string(b->IsA());
              });
    _children.CopyTo(ioChildren);
    return S_OK;
  }

private:
  Children& _children;
};

// Answers both interfaces through the two stand-ins.
class Folder : public QAXBaseUnknown {
public:
  // Takes over the references it is given, and the destructor releases them; the caller must not.
  Folder(Navigate* iNavigate, Mover* iMove) : _navigate(iNavigate), _move(iMove) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    QAXBaseUnknown* found = iIID == IID_QAXINavigateObject       ? (QAXBaseUnknown*)_navigate
                            : iIID == IID_QAXINavigateObjectMove ? (QAXBaseUnknown*)_move
                                                                 : nullptr;
    // Other interfaces are left to the base class.
    if (!found)
      return QAXBaseUnknown::QueryInterface(iIID, oPtr);
    // The caller gets a reference of its own, as is usual for QueryInterface.
    found->AddRef();
    *oPtr = found;
    return S_OK;
  }

protected:
  ~Folder() override {
    _navigate->Release();
    _move->Release();
  }

private:
  Navigate* _navigate;
  Mover* _move;
};

const char* const kList = "ReorderDialog/Children";

class ReorderCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("Part", document), S_OK);
    _editor = new QAXFrmObjectEditor(document); // the frame owns it
    // The command finds its object through the current editor, so the editor must be active before
    // one is started.
    _editor->Activate();
    // The late types serve as the labels that the list shows.
    for (const char* type : {"Alpha", "Beta", "Gamma"})
      _children.items.push_back(new QAXObject(type));
    _folder = new Folder(new Navigate(_children), new Mover(_children));
  }
  void TearDown() override {
    // A command still running works on the folder and its children. It is ended, and the delayed
    // destructions are carried out, before either is released.
    QAXEndAllExternalObjects();
    QAXDlgDriver::Flush();
    _folder->Release();
    for (QAXBaseUnknown* item : _children.items)
      item->Release();
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }
  QAXBaseUnknown* StartOnFolder() {
    // The path may end with this method because the editor keeps a copy. The result is null when
    // no command could be made.
    QAXPathElement path(_folder);
    _editor->SetUIActiveObject(&path);
    return QAXCreateExternalObject("QAXReorderChildrenGraphCmd", nullptr, "QAXIAApplicationFrame",
                                   nullptr);
  }
  static std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    auto* list = dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(kList));
    // Without a dialog the list is null and the loop does not run, so the labels come back empty.
    for (int i = 0; list && i < list->GetLineCount(); ++i)
      labels.push_back(list->GetCell(i, 0).ToUTF8());
    return labels;
  }

  Children _children;
  Folder* _folder = nullptr;
  QAXFrmEditor* _editor = nullptr;
};

TEST_F(ReorderCommandTest, MovesWhatTheObjectAllowsAndSortsByItsCriterion) {
  ASSERT_TRUE(StartOnFolder());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

  ASSERT_EQ(QAXDlgDriver::SelectLines(kList, {1}), S_OK);
  ASSERT_EQ(QAXDlgDriver::Press("ReorderDialog/Up"), S_OK);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
  // The first line goes no higher; the object refuses the last place.
  ASSERT_EQ(QAXDlgDriver::SelectLines(kList, {0}), S_OK);
  // The press itself succeeds, but the first line has nowhere to go and the order stays.
  ASSERT_EQ(QAXDlgDriver::Press("ReorderDialog/Up"), S_OK);
  ASSERT_EQ(QAXDlgDriver::SelectLines(kList, {1}), S_OK);
  // "Alpha" at place 2 would go to place 3, the last, which CanMove refuses. The button press
  // still answers S_OK.
  ASSERT_EQ(QAXDlgDriver::Press("ReorderDialog/Down"), S_OK);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));

  // No criterion is picked here, yet the only one offered, "Reverse", is used.
  ASSERT_EQ(QAXDlgDriver::Press("ReorderDialog/Sort"), S_OK);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
  // The object's own children are in the new order too, not just the lines of the list.
  EXPECT_EQ(_children.items.front()->IsA(), std::string("Gamma"));
}

TEST_F(ReorderCommandTest, ClosingTheDialogEndsTheCommand) {
  ASSERT_TRUE(StartOnFolder());
  EXPECT_EQ(QAXCountExternalObjects(), 1);
  ASSERT_EQ(QAXDlgDriver::CloseWindow("ReorderDialog"), S_OK);
  // Closing the window ends the command as well, so no external object is left running.
  EXPECT_EQ(QAXCountExternalObjects(), 0);
  EXPECT_FALSE(QAXDlgDriver::Find("ReorderDialog"));
}

TEST_F(ReorderCommandTest, NothingIsMadeWithoutAReorderableUIActiveObject) {
  // Nothing has been set as UI-active yet, so there is no object to reorder.
  EXPECT_FALSE(QAXCreateExternalObject("QAXReorderChildrenGraphCmd", nullptr,
                                       "QAXIAApplicationFrame", nullptr));
  // A plain object has neither children to list nor a way to move them, so being UI-active is not
  // enough.
  QAXObject* plain = new QAXObject("Plain");
  QAXPathElement path(plain);
  _editor->SetUIActiveObject(&path);
  EXPECT_FALSE(QAXCreateExternalObject("QAXReorderChildrenGraphCmd", nullptr,
                                       "QAXIAApplicationFrame", nullptr));
  plain->Release();
}

} // namespace
