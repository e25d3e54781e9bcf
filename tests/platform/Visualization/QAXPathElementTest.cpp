/*
 * Tests a path of objects that runs from a root down to a leaf: order, walking both ways, copying,
 * and finding interfaces along it. The fixture builds four objects of which only the middle two
 * have model events, so each lookup has a known answer. Every test must drop its paths and
 * acquired interfaces before TearDown, which checks that one reference per object is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QAXPathElement.h"
#include "VisuTestModelEvents.h"

using kelvory::test::NewEvented;
using kelvory::test::NewPlain;

namespace {

// Release returns the remaining count, so the pair reads it without changing it.
ULONG Refs(QAXBaseUnknown* iObject) {
  iObject->AddRef();
  return iObject->Release();
}

// root (plain) -> chapter (evented) -> sub-chapter (evented) -> leaf (plain).
class PathElement : public ::testing::Test {
protected:
  void SetUp() override {
    root = NewPlain();
    chapter = NewEvented();
    sub = NewEvented();
    leaf = NewPlain();
  }
  void TearDown() override {
    for (QAXBaseUnknown* o : {root, chapter, sub, leaf}) {
      EXPECT_EQ(1u, Refs(o)); // every path let go of its references
      o->Release();
    }
  }
  // The caller owns the returned path and must release it.
  QAXPathElement* Full() {
    auto* p = new QAXPathElement(root);
    for (QAXBaseUnknown* o : {chapter, sub, leaf})
      p->AddChildElement(o);
    return p;
  }
  QAXBaseUnknown *root, *chapter, *sub, *leaf;
};

// The walk hands out pointers without adding references, so nothing is released here; TearDown's
// count would show a leak otherwise.
std::vector<QAXBaseUnknown*> Down(QAXPathElement& ioPath) {
  std::vector<QAXBaseUnknown*> out;
  ioPath.InitToTopElement();
  while (QAXBaseUnknown* o = ioPath.NextChildElement())
    out.push_back(o);
  return out;
}

std::vector<QAXBaseUnknown*> Up(QAXPathElement& ioPath) {
  std::vector<QAXBaseUnknown*> out;
  ioPath.InitToLeafElement();
  while (QAXBaseUnknown* o = ioPath.NextFatherElement())
    out.push_back(o);
  return out;
}

TEST_F(PathElement, HoldsItsObjectsInOrderWithOneReferenceEach) {
  QAXPathElement* p = Full();
  EXPECT_EQ(4, p->GetSize());
  // One reference is the fixture's, the other the path's.
  EXPECT_EQ(2u, Refs(root));
  // Indexes run from 1 to GetSize(); 0 and 5 lie just outside and give null.
  EXPECT_EQ(root, (*p)[1]);
  EXPECT_EQ(leaf, (*p)[4]);
  EXPECT_EQ(nullptr, (*p)[0]);
  EXPECT_EQ(nullptr, (*p)[5]);
  p->AddChildElement(nullptr);
  EXPECT_EQ(4, p->GetSize());
  EXPECT_EQ((std::vector<QAXBaseUnknown*>{root, chapter, sub, leaf}), Down(*p));
  EXPECT_EQ((std::vector<QAXBaseUnknown*>{leaf, sub, chapter, root}), Up(*p));
  // A walk ends with null and stays there; a walk never begun answers null.
  EXPECT_EQ(nullptr, p->NextFatherElement());
  QAXPathElement fresh(root);
  EXPECT_EQ(nullptr, fresh.NextChildElement());
  EXPECT_EQ(nullptr, fresh.NextFatherElement());
  p->Release();
}

TEST_F(PathElement, TheThirdObjectReachedFromTheTop) {
  QAXPathElement* p = Full();
  // The copy has references of its own, so it can still be walked after the original is gone.
  QAXPathElement copy(*p);
  p->Release();
  copy.InitToTopElement();
  QAXBaseUnknown* third = nullptr;
  for (int i = 0; i < 3; ++i)
    third = copy.NextChildElement();
  EXPECT_EQ(sub, third);
}

TEST_F(PathElement, CopiesAreIndependent) {
  QAXPathElement a(root);
  a.AddChildElement(chapter);
  QAXPathElement b(a);
  b.AddChildElement(leaf);
  EXPECT_EQ(2, a.GetSize());
  EXPECT_EQ(3, b.GetSize());
  // The fixture, a and b hold one each.
  EXPECT_EQ(3u, Refs(root));
  a = b;
  EXPECT_EQ(3, a.GetSize());
  QAXPathElement& same = a;
  // Self-assignment must neither empty the path nor change its counts.
  a = same;
  EXPECT_EQ(3, a.GetSize());
  EXPECT_EQ(3u, Refs(leaf));
  QAXPathElement empty;
  a = empty;
  EXPECT_EQ(0, a.GetSize());
  // Emptying a gave back its reference; the fixture and b remain.
  EXPECT_EQ(2u, Refs(root));
}

TEST_F(PathElement, SearchAndSubPathTakeTheDeepestElementAnswering) {
  QAXPathElement* p = Full();
  QAXBaseUnknown* found = p->Search(IID_QAXIModelEvents);
  ASSERT_TRUE(found);
  // Chapter answers too, but sub is deeper. GetImpl leads from the interface back to the object,
  // which can then be compared.
  EXPECT_EQ(sub, found->GetImpl());
  found->Release();

  QAXPathElement* cut = p->GetSubPath("QAXIModelEvents");
  ASSERT_TRUE(cut);
  EXPECT_EQ((std::vector<QAXBaseUnknown*>{root, chapter, sub}), Down(*cut));
  cut->Release();

  QAXPathElement plain(root);
  plain.AddChildElement(leaf);
  EXPECT_EQ(nullptr, plain.Search(IID_QAXIModelEvents));
  for (const char* name : {"QAXIModelEvents", "NoSuchInterface", (const char*)nullptr})
    EXPECT_EQ(nullptr, plain.GetSubPath(name)) << (name ? name : "null");
  p->Release();
}

TEST_F(PathElement, InterfacesAreAskedOfTheLeaf) {
  QAXPathElement p(root);
  p.AddChildElement(sub);
  void* itf = nullptr;
  ASSERT_EQ(S_OK, p.QueryInterface(IID_QAXIModelEvents, &itf));
  EXPECT_EQ(sub, static_cast<QAXBaseUnknown*>(itf)->GetImpl());
  static_cast<QAXBaseUnknown*>(itf)->Release();
  ASSERT_EQ(S_OK, p.QueryInterface("QAXIModelEvents", &itf));
  static_cast<QAXBaseUnknown*>(itf)->Release();

  p.AddChildElement(leaf);
  // Sub is still in the path and would answer, but only the last element is asked.
  EXPECT_EQ(E_NOINTERFACE, p.QueryInterface(IID_QAXIModelEvents, &itf));
  QAXPathElement empty;
  EXPECT_EQ(E_NOINTERFACE, empty.QueryInterface(IID_QAXIModelEvents, &itf));
  // The pointer released above has been overwritten with null by a failing query.
  EXPECT_EQ(nullptr, itf);
  EXPECT_TRUE(empty.IsAKindOf("QAXPathElement"));
}

} // namespace
