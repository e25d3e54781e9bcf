// Removal of features with their components, refused while instances outside remain; the
// reverse index behind ListPointingObjects.
#include "../FeatureTestFixture.h"
#include "LifeCycleObject.h"
#include "QAXSpecObjServices.h"

namespace {

using RemovalTest = FeatureTest;

// Removes features and containers from small models and checks what goes with them, what is
// refused and what is left. Each test builds features with the fixture's Make and Key, links them
// through QAXISpecAttrAccess, and then reads back return codes, IsNull, list sizes and fathers.
// Components go with their owner, pointers from elsewhere are dropped, and an instance outside the
// removed set makes the call fail with E_FAIL. Replacing a component and removing it directly
// follow that same rule. The helper here answers E_NOINTERFACE when the object gives no
// LifeCycleObject, which is also how a feature that is already dead answers.
HRESULT Remove(QAXBaseUnknown* iObject) {
  LifeCycleObject_var life(iObject);
  return life ? life->remove(0) : E_NOINTERFACE;
}

// Counts the members that answer QAXISpecObject. The list from ListMembers belongs to the caller,
// so the unique_ptr frees it; the container must be alive, as its handle is used unchecked.
int MemberCount(QAXBaseUnknown* iContainer) {
  QAXIContainer_var c(iContainer);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(c->ListMembers("QAXISpecObject"));
  return all->Size();
}

TEST_F(RemovalTest, RemovingAFeatureTakesItsComponentsAndKillsThem) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecAttrAccess_var a(chapter);
  QAXISpecObject_var desc = Make("Part", "Desc");
  QAXISpecObject_var kv = Make("Part", "KV");
  // Two levels of components, Chapter over Desc over KV, so that removing Desc has to reach KV
  // below it.
  a->SetSpecObject(Key(chapter, "Children"), desc);
  QAXISpecAttrAccess_var(desc)->SetSpecObject(Key(desc, "Children"), kv);
  QAXISpecObject_var other = Make("Part", "Other");
  QAXISpecAttrAccess_var oa(other);
  // Other refers to both features without owning them: once through a list and once through a
  // single attribute, as the two are emptied differently.
  oa->SetSpecObject(Key(other, "Pointers"), kv);
  oa->SetSpecObject(Key(other, "Pointer"), desc);
  // Chapter, Desc, KV and Other: a component still counts as a member of the container.
  EXPECT_EQ(MemberCount(_container), 4);

  EXPECT_EQ(chapter->RemoveComponent(other), E_FAIL) << "not its component";
  EXPECT_EQ(chapter->RemoveComponent(desc), S_OK);
  // The handles keep the objects reachable after the removal, so IsNull can still be asked of them
  // and answers 1.
  EXPECT_EQ(desc->IsNull(), 1);
  EXPECT_EQ(kv->IsNull(), 1);
  EXPECT_TRUE(desc->GetName().IsEmpty());
  EXPECT_EQ(Remove(desc), E_NOINTERFACE) << "a dead feature answers no interface";
  EXPECT_EQ(a->GetListSize(Key(chapter, "Children")), 0);
  EXPECT_EQ(oa->GetListSize(Key(other, "Pointers")), 0) << "pointers to it are dropped";
  EXPECT_EQ(oa->GetSpecObject(Key(other, "Pointer")), nullptr);
  // Four members less Desc and KV leaves Chapter and Other.
  EXPECT_EQ(MemberCount(_container), 2);
}

TEST_F(RemovalTest, RefusedWhileAnInstanceOutsideRemains) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecAttrAccess_var a(chapter);
  QAXISpecObject_var dv = Make("Part", "DV");
  a->SetSpecObject(Key(chapter, "Child"), dv);
  // The instance is given no father, so it stays outside whatever is removed with Chapter.
  QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
  // Removing Chapter would take DV along while its instance d remains, so the whole removal is
  // refused, just as for DV itself.
  EXPECT_EQ(Remove(chapter), E_FAIL);
  EXPECT_EQ(Remove(dv), E_FAIL);
  EXPECT_EQ(a->SetSpecObject(Key(chapter, "Child"), Make("Part", "Other")), E_FAIL)
      << "replacing it removes it";
  EXPECT_EQ(dv->IsNull(), 0);
  // The refused replacement must leave the old component in place. GetImpl is compared because it
  // identifies the object behind the handles.
  EXPECT_EQ(Adopt(a->GetSpecObject(Key(chapter, "Child")))->GetImpl(), dv->GetImpl());
  // With d gone nothing outside depends on DV, and the removal refused above now succeeds.
  EXPECT_EQ(Remove(d), S_OK);
  EXPECT_EQ(Remove(chapter), S_OK);
  EXPECT_EQ(dv->IsNull(), 1);
}

TEST_F(RemovalTest, InstancesInsideTheRemovedSetGoWithIt) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecAttrAccess_var a(chapter);
  QAXISpecObject_var dv = Make("Part", "DV");
  a->SetSpecObject(Key(chapter, "Child"), dv);
  QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
  // Here the instance becomes a component of Chapter as well, so reference and instance lie in the
  // same removed set and neither blocks the other.
  a->SetSpecObject(Key(chapter, "Children"), d);
  EXPECT_EQ(Remove(chapter), S_OK);
  EXPECT_EQ(d->IsNull(), 1);
  EXPECT_EQ(MemberCount(_container), 0);
}

TEST_F(RemovalTest, ReplacingASingleComponentRemovesTheOldOne) {
  QAXISpecObject_var q = Make("Part", "Query");
  QAXISpecAttrAccess_var a(q);
  QAXISpecObject_var first = Make("Part", "Fep1");
  a->SetSpecObject(Key(q, "Child"), first);
  EXPECT_EQ(a->SetSpecObject(Key(q, "Child"), Make("Part", "Fep2")), S_OK);
  EXPECT_EQ(first->IsNull(), 1);
  EXPECT_EQ(NameOf(Adopt(a->GetSpecObject(Key(q, "Child")))), "Fep2");
  EXPECT_EQ(a->SetSpecObject(Key(q, "Child"), q), E_FAIL) << "itself";
  QAXISpecObject_var fep2 = Adopt(a->GetSpecObject(Key(q, "Child")));
  // Fep2 is already a component of q, so taking q as its own component would close a loop of
  // fathers.
  EXPECT_EQ(QAXISpecAttrAccess_var(fep2)->SetSpecObject(Key(fep2, "Child"), q), E_FAIL)
      << "its own father";
}

TEST_F(RemovalTest, MovingAComponentToAnotherFatherDetachesItFirst) {
  QAXISpecObject_var a = Make("Part", "A");
  QAXISpecObject_var b = Make("Part", "B");
  QAXISpecObject_var c = Make("Part", "C");
  QAXISpecAttrAccess_var(a)->SetSpecObject(Key(a, "Children"), c);
  EXPECT_EQ(QAXISpecAttrAccess_var(b)->SetSpecObject(Key(b, "Children"), c), S_OK);
  EXPECT_EQ(QAXISpecAttrAccess_var(a)->GetListSize(Key(a, "Children")), 0);
  EXPECT_EQ(Adopt(c->GetFather())->GetImpl(), b->GetImpl());
  // A component list holds a feature once, so adding it again fails, unlike a list of pointers,
  // which accepts repeats.
  EXPECT_EQ(QAXISpecAttrAccess_var(b)->SetSpecObject(Key(b, "Children"), c), E_FAIL)
      << "already there";
}

TEST_F(RemovalTest, MoveReferenceTakesTheReferenceToAnotherList) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecObject_var query = Make("Part", "Query");
  QAXISpecObject_var qdv = Make("Part", "QDV");
  QAXISpecAttrAccess_var(query)->SetSpecObject(Key(query, "Child"), qdv);
  QAXISpecObject_var result = Adopt(qdv->Instanciate(QAXUnicodeString()));
  // Moves what result's reference hangs on: QDV leaves Query's Child and joins Chapter's Children,
  // while result itself is not put anywhere.
  EXPECT_EQ(result->MoveReference("Child", chapter, "Children"), S_OK);
  EXPECT_EQ(Adopt(qdv->GetFather())->GetImpl(), chapter->GetImpl());
  EXPECT_EQ(QAXISpecAttrAccess_var(query)->IsValuated(Key(query, "Child")), 0);
  EXPECT_EQ(result->MoveReference("Child", chapter, "Children"), S_OK) << "moved already";
  // The second move succeeded without adding a second entry.
  EXPECT_EQ(QAXISpecAttrAccess_var(chapter)->GetListSize(Key(chapter, "Children")), 1);
}

TEST_F(RemovalTest, PointingObjectsComeFromTheReverseIndex) {
  QAXISpecObject_var keyword = Make("Part", "Keyword");
  QAXISpecObject_var kv1 = Make("Part", "KV1");
  QAXISpecObject_var kv2 = Make("Bolt", "KV2");
  QAXISpecObject_var holder = Make("Part", "Holder");
  // KV2 is set before KV1 although it was made after it; the expected list follows the order in
  // which the pointers were set.
  QAXISpecAttrAccess_var(kv2)->SetSpecObject(Key(kv2, "Pointer"), keyword);
  QAXISpecAttrAccess_var(kv1)->SetSpecObject(Key(kv1, "Pointer"), keyword);
  QAXISpecAttrAccess_var(holder)->SetSpecObject(Key(holder, "Pointers"), keyword);
  // The same pointer twice gives two list entries but must give one pointing feature.
  QAXISpecAttrAccess_var(holder)->SetSpecObject(Key(holder, "Pointers"), keyword);
  QAXISpecAttrAccess_var(holder)->SetSpecObject(Key(holder, "Children"), Make("Part", "Comp"));
  QAXISpecAttrAccess_var k(keyword);

  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(k->ListPointingObjects(IID_QAXISpecObject));
  ASSERT_EQ(all->Size(), 3) << "each pointing feature once";
  EXPECT_EQ(NameOf((*all)[1]), "KV2");
  EXPECT_EQ(NameOf((*all)[2]), "KV1");
  EXPECT_EQ(NameOf((*all)[3]), "Holder");
  // The attribute name narrows the answer: Holder alone points through Pointers, the other two
  // through Pointer.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> only(
      k->ListPointingObjects(IID_QAXISpecObject, "Pointers"));
  ASSERT_EQ(only->Size(), 1);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> none(
      k->ListPointingObjects(IID_QAXISpecObject, "NoSuchAttr"));
  EXPECT_EQ(none->Size(), 0);

  // Two ways for a pointer to end, removing its owner and unsetting the attribute; both must take
  // the entry out of the index.
  EXPECT_EQ(Remove(kv2), S_OK);
  QAXISpecAttrAccess_var(kv1)->Unset(Key(kv1, "Pointer"));
  all.reset(k->ListPointingObjects(IID_QAXISpecObject));
  ASSERT_EQ(all->Size(), 1);
  EXPECT_EQ(NameOf((*all)[1]), "Holder");

  // A link naming a feature of the same document counts too.
  QAXISpecObject_var linker = Make("Part", "Linker");
  ASSERT_EQ(QAXISpecAttrAccess_var(linker)->SetExternalObject(Key(linker, "Link"), keyword), S_OK);
  all.reset(k->ListPointingObjects(IID_QAXISpecObject, "Link"));
  ASSERT_EQ(all->Size(), 1);
  EXPECT_EQ(NameOf((*all)[1]), "Linker");
}

TEST_F(RemovalTest, RemovingAContainerKillsItsMembers) {
  QAXISpecObject_var f = Make("Part", "F");
  QAXBaseUnknown_var container = _container;
  // The fixture lets go of its container before the removal, and the local handle stays to ask
  // IsNull afterwards.
  _container = NULL_var;
  EXPECT_EQ(Remove(container), S_OK);
  EXPECT_EQ(f->IsNull(), 1);
  EXPECT_EQ(container->IsNull(), 1);
  // GetCompoundContainer hands over a reference, which is released once the list has been taken.
  QAXIContainer* c = _doc->GetCompoundContainer();
  std::unique_ptr<QAXListValQAXBaseUnknown_var> left(c->ListMembers("QAXIContainer"));
  c->Release();
  EXPECT_EQ(left->Size(), 1) << "the root container stays";
}

} // namespace
