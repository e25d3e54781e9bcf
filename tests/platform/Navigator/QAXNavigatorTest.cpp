/*
 * Checks navigation and reordering of an object's children through two interfaces served by one
 * extension. A test folder holds the labelled children, the extension reads and reorders them, and
 * the tests reach it by querying the folder for an interface. Lists returned by the extension
 * belong to the caller, and interface pointers must be released. The last test, apart from the
 * folders, covers which interface pair a reorder argument carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXDictionaryMacros.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXOmRegistry.h"
#include "QAXReorderGraphArg.h"
#include "TIE_QAXINavigateObject.h"
#include "TIE_QAXINavigateObjectMove.h"

namespace {

// A component of late type "NavTestFolder" holding labelled children in order.
class NavTestFolder : public QAXBaseUnknown {
public:
  explicit NavTestFolder(std::string iLabel) : label(std::move(iLabel)) {}
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    oChain.push_back("NavTestFolder");
  }
  std::string label;
  // These are counting pointers, so the folder keeps its children alive until it goes itself.
  std::vector<QAXBaseUnknown_var> children;

protected:
  ~NavTestFolder() override = default;
};

} // namespace

// One extension object behind both TIEs: the folder's children, reordered by label.
class NavTestFolderNav : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXListValQAXUnicodeString* GetIdentificators() {
    auto* ids = new QAXListValQAXUnicodeString;
    ids->Append(QAXUnicodeString(Folder()->label.c_str()));
    return ids;
  }
  QAXListValQAXBaseUnknown_var* GetChildren() {
    // A folder without children gives null, so callers must test the result before using it as a
    // list.
    if (Folder()->children.empty())
      return nullptr;
    auto* children = new QAXListValQAXBaseUnknown_var;
    for (const QAXBaseUnknown_var& child : Folder()->children)
      children->Append(child);
    return children;
  }
  // Accepts every move, whatever the positions; the range check is in Move.
  HRESULT CanMove(int, int, int, int) { return S_OK; }
  // Positions count from 1, and iTo is the place after the child has been taken out. Moving 1 to 3
  // in A, B, C, D leaves B, C, D and then puts A at index 2: B, C, A, D. The stored children and
  // the caller's list are changed alike, so ioChildren must hold the same children in the same
  // order. A position out of range fails before either is touched.
  HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren) {
    std::vector<QAXBaseUnknown_var>& stored = Folder()->children;
    const int n = (int)stored.size();
    if (iFrom < 1 || iFrom > n || iTo < 1 || iTo > n)
      return E_FAIL;
    // This copy holds a reference, which keeps the child alive between the erase and the insert.
    QAXBaseUnknown_var moved = stored[iFrom - 1];
    stored.erase(stored.begin() + (iFrom - 1));
    stored.insert(stored.begin() + (iTo - 1), moved);
    ioChildren.RemovePosition(iFrom);
    ioChildren.InsertAt(iTo, moved);
    return S_OK;
  }
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) {
    // Emptied first, so the result does not depend on what the caller had in the list.
    oCriteria.RemoveAll();
    oCriteria.Append(QAXUnicodeString("label"));
    return S_OK;
  }
  HRESULT Sort(const QAXUnicodeString&, QAXListValQAXBaseUnknown_var&) { return E_NOTIMPL; }

protected:
  ~NavTestFolderNav() override = default;

private:
  // The extension is attached to "NavTestFolder", the late type that the folder class reports,
  // which is what makes this cast valid.
  NavTestFolder* Folder() { return static_cast<NavTestFolder*>(GetImpl()); }
};

QAXImplementClass(NavTestFolderNav, QAXMetaClass::CodeExtension, QAXBaseUnknown, "NavTestFolder",
                  "NavigatorTests");
QAXImplementTIE(QAXINavigateObject, NavTestFolderNav, 7);
QAXImplementTIE(QAXINavigateObjectMove, NavTestFolderNav, 7);
QAXDictionaryRow(NavTestFolderNav, QAXINavigateObject, TIE, nullptr);
QAXDictionaryRow(NavTestFolderNav, QAXINavigateObjectMove, TIE, nullptr);

namespace {

// Gives null if the query leaves the pointer unset. The cast from void is unchecked, so iIID must
// be the identifier of T. The caller releases the result.
template <class T> T* Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* p = nullptr;
  iObject->QueryInterface(iIID, &p);
  return static_cast<T*>(p);
}

// The object model's lists count from 1. The cast requires that the list hold nothing but test
// folders.
std::vector<std::string> Labels(QAXListValQAXBaseUnknown_var& iChildren) {
  std::vector<std::string> labels;
  for (int i = 1; i <= iChildren.Size(); ++i)
    labels.push_back(static_cast<NavTestFolder*>(iChildren[i]->GetImpl())->label);
  return labels;
}

class Navigator : public ::testing::Test {
protected:
  void SetUp() override {
    _root = new NavTestFolder("root");
    for (const char* label : {"A", "B", "C", "D"}) {
      QAXBaseUnknown* child = new NavTestFolder(label);
      _root->children.emplace_back(child);
      // The list entry holds its own reference, so the creation reference is dropped here and the
      // root's list is left as the owner.
      child->Release();
    }
  }
  void TearDown() override { _root->Release(); }
  NavTestFolder* _root = nullptr;
};

TEST_F(Navigator, InterfacesAreDeclaredByName) {
  for (const char* name : {"QAXINavigateObject", "QAXINavigateObjectMove"}) {
    const qax::om::InterfaceRecord* record = qax::om::Registry::Get().FindInterface(name);
    ASSERT_NE(record, nullptr) << name;
    // Looking the interface up by name and then by its identifier must lead to the same meta
    // object.
    EXPECT_EQ(record->meta, qax::om::Registry::Get().FindInterfaceMeta(record->iid)) << name;
  }
  EXPECT_FALSE(IID_QAXINavigateObject == IID_QAXINavigateObjectMove);
}

TEST_F(Navigator, ChildrenAndLabelThroughTheInterface) {
  QAXINavigateObject* nav = Ask<QAXINavigateObject>(_root, IID_QAXINavigateObject);
  ASSERT_NE(nav, nullptr);
  std::unique_ptr<QAXListValQAXUnicodeString> ids(nav->GetIdentificators());
  ASSERT_TRUE(ids && ids->Size() == 1);
  EXPECT_EQ((*ids)[1].ToUTF8(), "root");
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(nav->GetChildren());
  ASSERT_TRUE(children);
  EXPECT_EQ(Labels(*children), (std::vector<std::string>{"A", "B", "C", "D"}));
  nav->Release();

  // A leaf has no children: null, not an empty list.
  QAXINavigateObject* leaf = Ask<QAXINavigateObject>(_root->children[0], IID_QAXINavigateObject);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->GetChildren(), nullptr);
  leaf->Release();
}

TEST_F(Navigator, BothTiesReachOneExtensionAndMoveForwards) {
  QAXINavigateObject* nav = Ask<QAXINavigateObject>(_root, IID_QAXINavigateObject);
  QAXINavigateObjectMove* move = Ask<QAXINavigateObjectMove>(_root, IID_QAXINavigateObjectMove);
  ASSERT_TRUE(nav && move);
  // Two separate interface pointers must share one extension object, while GetImpl leads past it
  // to the folder itself.
  EXPECT_EQ(nav->GetTiedObject(), move->GetTiedObject());
  EXPECT_EQ(move->GetImpl(), _root);

  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(nav->GetChildren());
  ASSERT_TRUE(children);
  EXPECT_EQ(move->CanMove(1, 3, 0, 0), S_OK);
  EXPECT_EQ(move->Move(1, 3, *children), S_OK);
  EXPECT_EQ(Labels(*children), (std::vector<std::string>{"B", "C", "A", "D"}));
  // There are four children, so position 5 is refused.
  EXPECT_EQ(move->Move(5, 1, *children), E_FAIL);

  QAXListValQAXUnicodeString criteria;
  // Starts with an old entry so that a final size of 1 proves the list was cleared and not added
  // to.
  criteria.Append(QAXUnicodeString("old"));
  EXPECT_EQ(move->GetSortCriteria(criteria), S_OK);
  ASSERT_EQ(criteria.Size(), 1);
  EXPECT_EQ(criteria[1].ToUTF8(), "label");
  nav->Release();
  move->Release();
}

TEST(ReorderGraphArg, DefaultsToTheNavigationPairAndKeepsGivenOnes) {
  QAXReorderGraphArg plain;
  EXPECT_TRUE(plain.GetNavigateIID() == IID_QAXINavigateObject);
  EXPECT_TRUE(plain.GetReorderIID() == IID_QAXINavigateObjectMove);
  const IID other = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
  // Passes the navigation identifier in the reorder place, where it differs from the default, so a
  // constructor that ignored either argument would be noticed.
  QAXReorderGraphArg given(other, IID_QAXINavigateObject);
  EXPECT_TRUE(given.GetNavigateIID() == other);
  EXPECT_TRUE(given.GetReorderIID() == IID_QAXINavigateObject);
}

} // namespace
