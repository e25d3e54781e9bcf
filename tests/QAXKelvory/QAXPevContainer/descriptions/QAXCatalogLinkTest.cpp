// The catalog link: a transient record made by the exported constructor and used through
// QAXICatalogLink.
#include <gtest/gtest.h>

#include <string>

#include "CatalogInterfaceDoubles.h"
#include "KelvoryLibraryCalls.h"
#include "QAXICatalogLink.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXObject.h"
#include "QAXTie.h"

namespace {

using kelvory::test::DescriptionDouble;
using kelvory::test::KelvoryLoaded;
using kelvory::test::MakeDouble;
using kelvory::test::NewExported;
using kelvory::test::QueryByName;
using kelvory::test::RefCount;

// A new link as its builders make it: the class reference is dropped once the interface is held.
QAXICatalogLink* NewLink() {
  QAXBaseUnknown* made = NewExported<void(void*)>("QAXCatalogLink", "_ZN14QAXCatalogLinkC1Ev");
  if (!made)
    return nullptr;
  // The query adds a reference of its own, so releasing the first one leaves the returned
  // interface as the only owner, and its last Release ends the link. If the query gives null, that
  // same release frees the object.
  QAXICatalogLink* link = QueryByName<QAXICatalogLink>(made, "QAXICatalogLink");
  made->Release();
  return link;
}

// Releases the link at the end of a test.
struct LinkHolder {
  // Declaring a holder already makes the link. It may be null, so each test asserts it before use
  // and the destructor checks it too.
  QAXICatalogLink* link = NewLink();
  ~LinkHolder() {
    if (link)
      link->Release();
  }
};

// An address that is not null and must never be dereferenced. It is only compared, to show that a
// failing getter left its output alone.
QAXICatalogDescription* Sentinel() {
  return reinterpret_cast<QAXICatalogDescription*>(0x10);
}

class QAXCatalogLinkTest : public KelvoryLoaded {};

// An empty link answers in two ways: the getters for pointers fail and keep the output, while
// those for the query and the chapter path succeed with empty results.
TEST_F(QAXCatalogLinkTest, ANewLinkNamesNothing) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  QAXICatalogDescription* description = Sentinel();
  EXPECT_EQ(h.link->GetPointedDescription(&description), E_FAIL);
  EXPECT_EQ(description, Sentinel());
  QAXILinkableObject* catalog = reinterpret_cast<QAXILinkableObject*>(0x10);
  EXPECT_EQ(h.link->GetRootPointedCatalog(&catalog), E_FAIL);
  EXPECT_EQ(catalog, reinterpret_cast<QAXILinkableObject*>(0x10));

  QAXUnicodeString query("stale");
  EXPECT_EQ(h.link->GetCatalogQuery(query), S_OK);
  EXPECT_TRUE(query.IsEmpty());
  // Given a null list, the getter makes a new one that the caller owns, hence the delete below.
  QAXListValQAXUnicodeString* path = nullptr;
  EXPECT_EQ(h.link->GetPointedChapterString(&path), S_OK);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Size(), 0);
  delete path;

  // No identifier and no keyword values of its own, whatever was set.
  QAXIDocId* docId = reinterpret_cast<QAXIDocId*>(0x10);
  EXPECT_EQ(h.link->GetPointedCatalogDocId(&docId), E_FAIL);
  EXPECT_EQ(docId, reinterpret_cast<QAXIDocId*>(0x10));
  QAXListValQAXBaseUnknown_var* values = nullptr;
  EXPECT_EQ(h.link->GetKeywordValues(&values), E_FAIL);
  EXPECT_EQ(values, nullptr);
}

// Follows the count on one description: 1 for the handle, 2 once the link holds it, 3 with the
// pointer handed out, and back to 1 after the null setting.
TEST_F(QAXCatalogLinkTest, ThePointedDescriptionIsHeldByOneReferenceAndDroppedByANullSetting) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  QAXICatalogDescription_var bolt =
      MakeDouble<QAXICatalogDescription_var, DescriptionDouble>("Bolt");
  ASSERT_EQ(RefCount(bolt), 1u);

  EXPECT_EQ(h.link->SetPointedDescription(bolt), S_OK);
  EXPECT_EQ(RefCount(bolt), 2u);
  QAXICatalogDescription* got = nullptr;
  ASSERT_EQ(h.link->GetPointedDescription(&got), S_OK);
  EXPECT_EQ(got, static_cast<QAXICatalogDescription*>(bolt));
  EXPECT_EQ(RefCount(bolt), 3u); // the caller's reference
  got->Release();

  // The null setting returns E_FAIL but still takes effect: the link lets go of the description it
  // held.
  EXPECT_EQ(h.link->SetPointedDescription(nullptr), E_FAIL);
  EXPECT_EQ(RefCount(bolt), 1u);
  got = Sentinel();
  EXPECT_EQ(h.link->GetPointedDescription(&got), E_FAIL);
  EXPECT_EQ(got, Sentinel());
}

TEST_F(QAXCatalogLinkTest, SettingTheDescriptionItHoldsKeepsItAlive) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  auto* nut = new DescriptionDouble("Nut");
  ASSERT_EQ(h.link->SetPointedDescription(nut), S_OK);
  nut->Release(); // the link holds the only reference now
  // The link must take the new reference before it drops the old one. The other way round, the
  // count would reach 0 and the description would be destroyed while being set.
  EXPECT_EQ(h.link->SetPointedDescription(nut), S_OK);
  QAXICatalogDescription* got = nullptr;
  ASSERT_EQ(h.link->GetPointedDescription(&got), S_OK);
  QAXUnicodeString name;
  // Reading the name uses the object itself, which a comparison of pointers would not do.
  EXPECT_EQ(got->GetName(name), S_OK);
  EXPECT_EQ(name.ToUTF8(), "Nut");
  got->Release();
}

TEST_F(QAXCatalogLinkTest, TheRootCatalogIsHeldLikeTheDescription) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  // A plain component stands for the catalog document: the link only counts references on it.
  QAXBaseUnknown* document = new QAXObject("catalog");
  // The cast gives the component an interface it does not have. That works only as long as no
  // method beyond those of the base class is called through it.
  auto* catalog = reinterpret_cast<QAXILinkableObject*>(document);

  EXPECT_EQ(h.link->SetRootPointedCatalog(catalog), S_OK);
  EXPECT_EQ(RefCount(document), 2u);
  QAXILinkableObject* got = nullptr;
  ASSERT_EQ(h.link->GetRootPointedCatalog(&got), S_OK);
  EXPECT_EQ(got, catalog);
  EXPECT_EQ(RefCount(document), 3u);
  // The pointer handed out refers to this same object, so its reference can be given back through
  // the base pointer.
  document->Release(); // the reference handed out

  EXPECT_EQ(h.link->SetRootPointedCatalog(nullptr), E_FAIL);
  EXPECT_EQ(RefCount(document), 1u);
  EXPECT_EQ(h.link->GetRootPointedCatalog(&got), E_FAIL);
  document->Release();
}

TEST_F(QAXCatalogLinkTest, TheChapterPathIsCopiedInAndAppendedOut) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  QAXListValQAXUnicodeString given;
  given.Append("Screws");
  given.Append("Hex");
  EXPECT_EQ(h.link->SetPointedChapterString(&given), S_OK);
  given.Append("changed later"); // the link keeps its own copy

  QAXListValQAXUnicodeString out;
  out.Append("kept");
  // With a list passed in, the getter appends to it and neither replaces nor clears it.
  QAXListValQAXUnicodeString* outPtr = &out;
  EXPECT_EQ(h.link->GetPointedChapterString(&outPtr), S_OK);
  EXPECT_EQ(h.link->GetPointedChapterString(&outPtr), S_OK); // the names come twice
  ASSERT_EQ(outPtr, &out);
  // One name was there before and each of the two calls added two: 1 + 2 + 2 = 5.
  ASSERT_EQ(out.Size(), 5);
  const char* expected[] = {"kept", "Screws", "Hex", "Screws", "Hex"};
  // The list counts from 1 and the array from 0, hence the i - 1.
  for (int i = 1; i <= out.Size(); ++i)
    EXPECT_EQ(out[i].ToUTF8(), expected[i - 1]) << i;

  // A null path leaves an empty one.
  EXPECT_EQ(h.link->SetPointedChapterString(nullptr), S_OK);
  QAXListValQAXUnicodeString* fresh = nullptr;
  EXPECT_EQ(h.link->GetPointedChapterString(&fresh), S_OK);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Size(), 0);
  delete fresh;
}

TEST_F(QAXCatalogLinkTest, ANullQueryEmptiesTheStoredOne) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  QAXUnicodeString query(R"((x."Size"==10))");
  EXPECT_EQ(h.link->SetCatalogQuery(&query), S_OK);
  QAXUnicodeString got;
  EXPECT_EQ(h.link->GetCatalogQuery(got), S_OK);
  EXPECT_EQ(got, query);

  // As with the pointers, null gives E_FAIL and still clears what was stored. A null chapter path,
  // by contrast, is set with S_OK.
  EXPECT_EQ(h.link->SetCatalogQuery(nullptr), E_FAIL);
  // The output still holds the earlier query here, so finding it empty shows that the getter
  // overwrote it.
  EXPECT_EQ(h.link->GetCatalogQuery(got), S_OK);
  EXPECT_TRUE(got.IsEmpty());
}

TEST_F(QAXCatalogLinkTest, NullOutputsAreRefused) {
  LinkHolder h;
  ASSERT_TRUE(h.link);
  QAXICatalogDescription_var bolt =
      MakeDouble<QAXICatalogDescription_var, DescriptionDouble>("Bolt");
  ASSERT_EQ(h.link->SetPointedDescription(bolt), S_OK);
  EXPECT_EQ(h.link->GetPointedDescription(nullptr), E_INVALIDARG);
  EXPECT_EQ(h.link->GetRootPointedCatalog(nullptr), E_INVALIDARG);
  EXPECT_EQ(h.link->GetPointedChapterString(nullptr), E_INVALIDARG);
  // The two references are those of the handle and the link; the refused call must not have left
  // an extra one behind.
  EXPECT_EQ(RefCount(bolt), 2u);
}

TEST_F(QAXCatalogLinkTest, TheLastReleaseOfTheInterfaceEndsTheLinkAndWhatItHeld) {
  QAXICatalogDescription_var bolt =
      MakeDouble<QAXICatalogDescription_var, DescriptionDouble>("Bolt");
  // No LinkHolder is used, since the release itself is under test and must happen before the
  // counts are checked.
  QAXICatalogLink* link = NewLink();
  ASSERT_TRUE(link);
  ASSERT_EQ(link->SetPointedDescription(bolt), S_OK);
  ASSERT_EQ(RefCount(bolt), 2u);
  EXPECT_EQ(QAXCountLiveObjectsOf(kelvory::test::kKelvory), 2); // the link and its adapter
  link->Release();
  EXPECT_EQ(QAXCountLiveObjectsOf(kelvory::test::kKelvory), 0);
  EXPECT_EQ(RefCount(bolt), 1u);
}

TEST_F(QAXCatalogLinkTest, ALinkAnswersItsInterfaceThroughAnAdapterThatDiesWithItsLastRelease) {
  QAXBaseUnknown* made = NewExported<void(void*)>("QAXCatalogLink", "_ZN14QAXCatalogLinkC1Ev");
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "QAXCatalogLink");
  // Type names are compared with regard to case: "QAXnull" matches and "QAXNull" does not.
  EXPECT_TRUE(made->IsAKindOf("QAXnull"));
  EXPECT_FALSE(made->IsAKindOf("QAXNull"));
  const QAXMetaClass* meta = made->GetMetaObject();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetKind(), QAXMetaClass::Implementation);
  EXPECT_STREQ(meta->GetLateType(), "QAXnull");
  EXPECT_STREQ(meta->GetFWname(), "Kelvory");

  // The counters are compared as differences, so adapters made earlier do not matter.
  QAXObjectModelerStats before = QAXGetObjectModelerStats();
  QAXICatalogLink* first = QueryByName<QAXICatalogLink>(made, "QAXICatalogLink");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetImpl(), made);
  EXPECT_EQ(first->GetTiedObject(), made); // the link is its own extension object
  // This was the only reference to the adapter, so it is destroyed here and the next query has to
  // make another. That gives two made and two destroyed, while the link lives on through its own
  // reference.
  first->Release();
  QAXICatalogLink* second = QueryByName<QAXICatalogLink>(made, "QAXICatalogLink");
  ASSERT_TRUE(second);
  second->Release();
  QAXObjectModelerStats after = QAXGetObjectModelerStats();
  EXPECT_EQ(after.adaptersMade - before.adaptersMade, 2);
  EXPECT_EQ(after.adaptersDestroyed - before.adaptersDestroyed, 2);
  made->Release();
}

TEST_F(QAXCatalogLinkTest, TheObjectModelerNeverMakesALinkOfItsOwn) {
  // The component has the same late type as a link, "QAXnull", but was not made as one. The query
  // must answer E_NOINTERFACE and not build a link for it.
  QAXBaseUnknown* other = new QAXObject("QAXnull");
  HRESULT hr = S_OK;
  EXPECT_EQ(QueryByName<QAXICatalogLink>(other, "QAXICatalogLink", &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  other->Release();
}

} // namespace
