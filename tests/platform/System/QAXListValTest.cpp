/*
 * Checks the value lists over ints, texts, counted handles and raw pointers. Positions count from
 * 1, and Locate answers 0 when nothing is found. For the handle lists, small counted classes stand
 * in for real components: an int counts the living ones, and an adapter gives a second pointer to
 * the same component. Tests of lifetime first give up their own references or end the list, then
 * read that int.
 */
#include <gtest/gtest.h>

#include "QAXBaseUnknown.h"
#include "QAXListPtr.h"
#include "QAXListValInt.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXSysAssert.h"

namespace {

// A counted component that reports its death.
class Probe : public QAXBaseUnknown {
public:
  // The caller's int must outlive the component, since the destructor writes to it. That
  // destructor is protected, so a Probe ends through Release and not through a plain delete.
  explicit Probe(int* ioAlive) : _alive(ioAlive) { ++*_alive; }

protected:
  ~Probe() override { --*_alive; }

private:
  int* _alive;
};

// A side object whose GetImpl answers its component, as an adapter does.
class Adapter : public QAXBaseUnknown {
public:
  // Takes no reference on the component, so whoever makes an Adapter keeps the component alive for
  // as long as GetImpl may be asked.
  explicit Adapter(QAXBaseUnknown* iImpl) : _impl(iImpl) {}
  QAXBaseUnknown* GetImpl(int) override { return _impl; }

private:
  QAXBaseUnknown* _impl;
};

// The least a typed handle offers: counting, operator-> and conversion to the raw pointer.
class Handle {
public:
  Handle(QAXBaseUnknown* iPtr = nullptr) : _ptr(iPtr) {
    if (_ptr)
      _ptr->AddRef();
  }
  Handle(const Handle& o) : Handle(o._ptr) {}
  Handle& operator=(const Handle& o) {
    // The copy adds its reference before the old pointer is released, when copy leaves scope.
    // Assigning a handle to itself therefore cannot drop the count to zero on the way.
    Handle copy(o);
    std::swap(_ptr, copy._ptr);
    return *this;
  }
  ~Handle() {
    if (_ptr)
      _ptr->Release();
  }
  QAXBaseUnknown* operator->() const { return _ptr; }
  operator QAXBaseUnknown*() const { return _ptr; }

private:
  QAXBaseUnknown* _ptr;
};

QAXDeclareListVal(Handle);

// A handle on a type that is only declared is a handle all the same.
class OnlyDeclared;
struct DeclaredHandle {
  OnlyDeclared* operator->() const { return nullptr; }
  operator OnlyDeclared*() const { return nullptr; }
};
// The concept must hold without the pointed-to type being complete; needing its definition would
// break lists of handles on forward-declared types. A text and a raw pointer must not match, as
// they compare in other ways.
static_assert(qax::list::HandleLike<DeclaredHandle>);
static_assert(!qax::list::HandleLike<QAXUnicodeString>);
static_assert(!qax::list::HandleLike<int*>);

} // namespace

TEST(QAXListVal, PositionsAreOneBasedAndOutOfRangeIsFatal) {
  QAXListValInt l(10);
  EXPECT_EQ(l.Size(), 0); // room is not size
  l.Append(10);
  l.Append(20);
  l.InsertAt(1, 5);  // before the first
  l.InsertAt(4, 30); // Size()+1 appends
  ASSERT_EQ(l.Size(), 4);
  EXPECT_EQ(l[1], 5);
  EXPECT_EQ(l[4], 30);
  for (int bad : {0, 5, -1})
    EXPECT_THROW(l[bad], QAXFatalErrorException) << bad;
  EXPECT_THROW(l.InsertAt(6, 1), QAXFatalErrorException);
  // Two elements from position 4 would reach position 5 of a list of 4, so the whole range is
  // checked, not just its start.
  EXPECT_THROW(l.RemovePosition(4, 2), QAXFatalErrorException);
  EXPECT_THROW(l.Swap(1, 5), QAXFatalErrorException);
  // Takes out positions 2 and 3: 5, 10, 20, 30 becomes 5, 30.
  l.RemovePosition(2, 2);
  ASSERT_EQ(l.Size(), 2);
  EXPECT_EQ(l[1], 5);
  EXPECT_EQ(l[2], 30);
}

TEST(QAXListVal, LocateRemoveValueSwapAndSelfAppend) {
  QAXListValQAXUnicodeString l;
  for (const char* s : {"a", "B", "a", "c"})
    l.Append(QAXUnicodeString(s));
  EXPECT_EQ(l.Locate("a"), 1);
  EXPECT_EQ(l.Locate("a", 2), 3);
  EXPECT_EQ(l.Locate("b"), 0); // texts compare exactly
  EXPECT_EQ(l.Locate("c", 99), 0);
  EXPECT_EQ(l.RemoveValue("a"), 1);
  EXPECT_EQ(l[1], QAXUnicodeString("B"));
  EXPECT_EQ(l.RemoveValue("zz"), 0);
  l.Swap(1, 3);
  EXPECT_EQ(l[1], QAXUnicodeString("c"));
  // The source grows while it is being read, so the append must stop at the old size: c, a, B
  // becomes c, a, B, c, a, B and not an endless run.
  l.Append(l);
  EXPECT_EQ(l.Size(), 6);
  EXPECT_EQ(l.RemoveDuplicates(), 3);
  ASSERT_EQ(l.Size(), 3);
  EXPECT_EQ(l[1], QAXUnicodeString("c"));
  EXPECT_EQ(l[3], QAXUnicodeString("B"));
}

TEST(QAXListVal, HandlesCompareByComponentIdentity) {
  int alive = 0;
  Probe* a = new Probe(&alive);
  Probe* b = new Probe(&alive);
  Adapter* sideOfA = new Adapter(a);
  {
    // The inner block ends both lists, and with them their references, before the last Release
    // calls and the check that nothing is alive.
    QAXListValHandle l;
    l.Append(a);
    l.Append(b);
    l.Append(sideOfA); // another pointer, same component as a
    l.Append(Handle());
    EXPECT_EQ(l.Locate(sideOfA), 1);
    EXPECT_EQ(l.Locate(a, 2), 3);
    EXPECT_EQ(l.Locate(Handle()), 4);

    QAXListValHandle same;
    // Has sideOfA and a in each other's places compared with l. The lists are still equal, because
    // elements are compared by component at each position; swapping the first two then puts b
    // against a.
    same.Append(sideOfA);
    same.Append(b);
    same.Append(a);
    same.Append(Handle());
    EXPECT_TRUE(l == same);
    same.Swap(1, 2);
    EXPECT_FALSE(l == same);

    EXPECT_EQ(l.RemoveDuplicates(), 1);
    ASSERT_EQ(l.Size(), 3);
    EXPECT_EQ((QAXBaseUnknown*)l[1], a); // the first of each is kept
    EXPECT_EQ(l.RemoveValue(sideOfA), 1);
    EXPECT_EQ((QAXBaseUnknown*)l[1], b);
  }
  sideOfA->Release();
  a->Release();
  b->Release();
  EXPECT_EQ(alive, 0);
}

TEST(QAXListVal, HandleListsHoldOneReferencePerElement) {
  int alive = 0;
  Probe* p = new Probe(&alive);
  auto* l = new QAXListValHandle;
  l->Append(p);
  l->Append(p);
  p->Release(); // the list's two references keep it
  EXPECT_EQ(alive, 1);
  // The copy takes its own two references, so deleting the first list leaves the component alive.
  // It dies when the second of the copy's references goes.
  QAXListValHandle copy(*l);
  delete l;
  EXPECT_EQ(alive, 1);
  copy.RemovePosition(1);
  EXPECT_EQ(alive, 1);
  copy.RemoveAll();
  EXPECT_EQ(alive, 0);
}

TEST(QAXListPtr, PointersCompareByValueAndAreNotOwned) {
  int x = 1, y = 2;
  QAXListPtr<int> l;
  l.Append(&x);
  l.Append(&y);
  l.Append(&x);
  EXPECT_EQ(l.Locate(&x, 2), 3);
  EXPECT_EQ(l.RemoveDuplicates(), 1);
  EXPECT_EQ(l.Size(), 2);
  // Writing through the index replaces the pointer in the list; y itself is not touched.
  l[2] = &x;
  EXPECT_EQ(l[2], &x);
  l.RemoveAll();
  EXPECT_EQ(x, 1);
}
