// Instances read their reference until they valuate their own; components are instantiated into
// instances and later additions propagate; instances are listed and re-referenced.
#include "../FeatureTestFixture.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecObjServices.h"
#include "QAXSpecServices.h"

namespace {

using InstanceTest = FeatureTest;

// Takes ownership of the iterator and deletes it on return. Next hands out a reference for each
// feature, released once the name is copied, and null ends the loop.
std::vector<std::string> Names(QAXSpecIterator* iIterator) {
  std::vector<std::string> names;
  std::unique_ptr<QAXSpecIterator> it(iIterator);
  while (QAXISpecObject* f = it->Next()) {
    names.push_back(f->GetName().ToUTF8());
    f->Release();
  }
  return names;
}

// A null list gives an empty vector, so callers cannot tell an attribute without a list from one
// with an empty list.
std::vector<std::string> ListNames(QAXISpecObject* iOwner, const char* iAttr) {
  QAXISpecAttrAccess_var a(iOwner);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> list(a->ListSpecObjects(Key(iOwner, iAttr)));
  std::vector<std::string> names;
  if (list)
    for (const QAXBaseUnknown_var& f : *list)
      names.push_back(NameOf(f));
  return names;
}

TEST_F(InstanceTest, AnInstanceReadsItsReferenceUntilItValuatesItsOwn) {
  QAXISpecObject_var bolts = Make("Bolt", "Bolts");
  QAXISpecAttrAccess_var ref(bolts);
  ref->SetReal(Key(bolts, "Size"), 8.0);
  ref->SetString(Key(bolts, "Label"), QAXUnicodeString("M8"));
  ref->SetInteger(Key(bolts, "Numbers"), 1, 0);

  QAXISpecObject_var one = Adopt(bolts->Instanciate(QAXUnicodeString()));
  ASSERT_NE(one, NULL_var);
  // Without a given name, the instance is named after its reference, a dot and its number.
  EXPECT_EQ(one->GetName().ToUTF8(), "Bolts.1");
  QAXISpecObject_var reference = Adopt(QAXSpecDUAServices::GetReference(one));
  EXPECT_EQ(reference->GetImpl(), bolts->GetImpl());
  EXPECT_TRUE(one->IsAKindOf("Bolt"));
  QAXISpecAttrAccess_var inst(one);
  QAXISpecAttrKey_var size = Key(one, "Size");
  EXPECT_EQ(inst->GetReal(size), 8.0);
  // An inherited value counts as valuated. Only QAXSpecIsLocalValue tells whether the instance
  // holds the value itself, and here it answers S_FALSE.
  EXPECT_EQ(inst->IsValuated(size), 1);
  EXPECT_EQ(QAXSpecIsLocalValue(inst, size), S_FALSE);

  ref->SetReal(Key(bolts, "Size"), 10.0);
  EXPECT_EQ(inst->GetReal(size), 10.0) << "reads the reference's current value";
  inst->SetReal(size, 12.0);
  EXPECT_EQ(QAXSpecIsLocalValue(inst, "Size"), S_OK);
  // The instance followed the reference from 8 to 10, then took 12 of its own. The reference's 14
  // stays hidden until Unset removes that 12.
  ref->SetReal(Key(bolts, "Size"), 14.0);
  EXPECT_EQ(inst->GetReal(size), 12.0);
  EXPECT_EQ(inst->Unset(size), S_OK);
  EXPECT_EQ(inst->GetReal(size), 14.0) << "unset reads the reference again";

  // An inherited list is copied on its first change.
  inst->SetInteger(Key(one, "Numbers"), 2, 0);
  // Position 0 appends. The instance starts from the inherited list of one number and adds its own
  // to a copy, giving 2, while the reference's list stays at 1.
  EXPECT_EQ(inst->GetListSize(Key(one, "Numbers")), 2);
  EXPECT_EQ(ref->GetListSize(Key(bolts, "Numbers")), 1);

  // Definitions added to the reference later are seen; an instance of an instance too.
  QAXISpecAttrKey* extra = bolts->AddAttribute("Extra", 18);
  extra->Release();
  ref->SetString(Key(bolts, "Extra"), QAXUnicodeString("x"));
  QAXISpecObject_var two = Adopt(one->Instanciate(QAXUnicodeString()));
  EXPECT_EQ(two->GetName().ToUTF8(), "Bolts.1.1");
  QAXISpecAttrAccess_var deep(two);
  // The value is found two steps up: Bolts.1.1 has none, nor has Bolts.1, so that of Bolts is
  // read.
  EXPECT_EQ(deep->GetString(Key(two, "Extra")).ToUTF8(), "x");
  EXPECT_EQ(deep->GetReal(Key(two, "Size")), 14.0);
  QAXISpecObject_var named = Adopt(bolts->Instanciate(QAXUnicodeString("Mine")));
  EXPECT_EQ(named->GetName().ToUTF8(), "Mine");
  QAXISpecObject_var third = Adopt(bolts->Instanciate(QAXUnicodeString()));
  // Bolts.1 and Mine took numbers 1 and 2. Bolts.1.1 does not count here, since it was made from
  // Bolts.1.
  EXPECT_EQ(third->GetName().ToUTF8(), "Bolts.3") << "the counter counts every instance";
}

TEST_F(InstanceTest, AnUnnamedInstanceIsNamedAfterItsReferenceWhateverItsLength) {
  const std::u16string wide = u"\u0412\u0438\u043d\u0442";
  const std::u16string names[] = {
      u"B",                     // the shortest
      u"Bolts.10",              // a number of its own stays
      std::u16string(13, u'n'), // with ".1", the most a name holds inline
      std::u16string(14, u'n'), // one more
      std::u16string(46, u'l'), // with ".1" .. ".13", up to and past the room made for a name
      std::u16string(47, u'l'),
      std::u16string(200, u'x'),      // far beyond it
      u"\u00e9crou",                  // a unit below 256 above 127
      wide,                           // wide units
      wide + std::u16string(60, u'w') // wide and long
  };
  for (const std::u16string& units : names) {
    const QAXUnicodeString name(units);
    SCOPED_TRACE(name.ToUTF8());
    QAXISpecObject_var reference = Make("Bolt", name.ToUTF8().c_str());
    // The name must survive the trip through UTF-8 unchanged, as the expected instance names are
    // built from these units.
    ASSERT_EQ(reference->GetName().Units(), units);
    for (const char16_t* number : {u".1", u".2"}) {
      QAXISpecObject_var instance = Adopt(reference->Instanciate(QAXUnicodeString()));
      ASSERT_NE(instance, NULL_var);
      EXPECT_EQ(instance->GetName().Units(), units + number);
    }
    // Eight more instances bring the count to 10, so the next name is the first with two digits
    // and one unit longer. For the name of 13 units, ".1" gives 15 units and ".11" gives 16.
    for (int k = 3; k <= 10; ++k)
      Adopt(reference->Instanciate(QAXUnicodeString()));
    QAXISpecObject_var eleventh = Adopt(reference->Instanciate(QAXUnicodeString()));
    EXPECT_EQ(eleventh->GetName().Units(), units + u".11");
    QAXISpecObject_var named = Adopt(reference->Instanciate(QAXUnicodeString("Given")));
    EXPECT_EQ(named->GetName().ToUTF8(), "Given") << "a given name is kept";
    // Given took number 12 without showing it, so this one is number 13.
    QAXISpecObject_var after = Adopt(reference->Instanciate(QAXUnicodeString()));
    EXPECT_EQ(after->GetName().Units(), units + u".13") << "a named one takes its number too";
  }
}

TEST_F(InstanceTest, ComponentsAreInstantiatedAndLaterOnesPropagate) {
  QAXISpecObject_var dv = Make("Part", "Bolts");
  QAXISpecAttrAccess_var a(dv);
  QAXISpecAttrKey_var children = Key(dv, "Children");
  a->SetSpecObject(children, Make("Part", "Size"));
  QAXISpecObject_var one = Adopt(dv->Instanciate(QAXUnicodeString()));
  QAXISpecObject_var two = Adopt(dv->Instanciate(QAXUnicodeString()));
  // Made from the first instance rather than from dv, so that propagation has two levels to cross
  // below.
  QAXISpecObject_var oneOne = Adopt(one->Instanciate(QAXUnicodeString()));
  EXPECT_EQ(ListNames(one, "Children"), std::vector<std::string>({"Size.1"}));
  // The number comes from the component's own reference: Size was instantiated once for Bolts.1
  // and then for Bolts.2, hence Size.2.
  EXPECT_EQ(ListNames(two, "Children"), std::vector<std::string>({"Size.2"}));
  EXPECT_EQ(ListNames(oneOne, "Children"), std::vector<std::string>({"Size.1.1"}));

  // A component appended to the reference appears in every existing instance, at the end.
  a->SetSpecObject(children, Make("Part", "Pitch"));
  EXPECT_EQ(ListNames(one, "Children"), std::vector<std::string>({"Size.1", "Pitch.1"}));
  EXPECT_EQ(ListNames(two, "Children"), std::vector<std::string>({"Size.2", "Pitch.2"}));
  // The addition passes from level to level: Pitch.1.1 is an instance of Pitch.1, not a third
  // instance of Pitch, which would be named Pitch.3.
  EXPECT_EQ(ListNames(oneOne, "Children"), std::vector<std::string>({"Size.1.1", "Pitch.1.1"}));
  QAXISpecAttrAccess_var ia(one);
  QAXISpecObject_var pitch1 = Adopt(ia->GetSpecObject(Key(one, "Children"), 2));
  // A propagated component belongs to the instance it was added to, under the same attribute as in
  // the reference, and not to the reference's owner.
  QAXISpecObject_var father = Adopt(pitch1->GetFather());
  EXPECT_EQ(father->GetImpl(), one->GetImpl());
  EXPECT_STREQ(pitch1->GetFatherAttribute(), "Children");

  // A single component set later goes to the instances that have none of their own.
  a->SetSpecObject(Key(dv, "Child"), Make("Part", "Head"));
  QAXISpecObject_var head2 = Adopt(QAXISpecAttrAccess_var(two)->GetSpecObject(Key(two, "Child")));
  ASSERT_NE(head2, NULL_var);
  EXPECT_EQ(head2->GetName().ToUTF8(), "Head.2");

  EXPECT_EQ(Names(QAXSpecObjServices::ListInstances(dv)),
            std::vector<std::string>({"Bolts.1", "Bolts.2"}));
  // ListInstances gives direct instances only. ListAllInstances goes down first, so Bolts.1.1
  // comes before Bolts.2.
  EXPECT_EQ(Names(QAXSpecObjServices::ListAllInstances(dv)),
            std::vector<std::string>({"Bolts.1", "Bolts.1.1", "Bolts.2"}));
  std::unique_ptr<QAXSpecIterator> it(QAXSpecObjServices::ListInstances(one));
  QAXISpecObject* next = nullptr;
  EXPECT_EQ(it->Next(next), S_OK);
  next->Release();
  // At the end this form of Next fails and also sets the pointer to null, so the feature released
  // just above is not left in it.
  EXPECT_EQ(it->Next(next), E_FAIL);
  EXPECT_EQ(next, nullptr);
}

TEST_F(InstanceTest, ResetToReferenceDropsValuesButKeepsComponents) {
  QAXISpecObject_var dv = Make("Part", "DV");
  QAXISpecAttrAccess_var a(dv);
  a->SetSpecObject(Key(dv, "Children"), Make("Part", "KV"));
  a->SetString(Key(dv, "Label"), QAXUnicodeString("ref"));
  QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
  QAXISpecAttrAccess_var ia(d);
  ia->SetString(Key(d, "Label"), QAXUnicodeString("own"));
  ia->SetInteger(Key(d, "Numbers"), 4, 0);
  // Label reads "ref" again and Numbers is no longer local, but KV.1 stays because components are
  // not treated as values to drop.
  EXPECT_EQ(d->ResetToReference(), S_OK);
  EXPECT_EQ(ia->GetString(Key(d, "Label")).ToUTF8(), "ref");
  EXPECT_EQ(QAXSpecIsLocalValue(ia, "Numbers"), S_FALSE);
  EXPECT_EQ(ListNames(d, "Children"), std::vector<std::string>({"KV.1"}));
}

TEST_F(InstanceTest, RemovedDefinitionStaysWithInstancesThatValuatedIt) {
  QAXISpecObject_var ref = Make("Part", "R");
  QAXISpecAttrKey* k = ref->AddAttribute("Old", 28);
  k->Release();
  QAXISpecObject_var keeps = Adopt(ref->Instanciate(QAXUnicodeString()));
  QAXISpecObject_var reads = Adopt(ref->Instanciate(QAXUnicodeString()));
  // This value has to be set before the definition is removed: it is what makes the two instances
  // differ afterwards.
  QAXISpecAttrAccess_var(keeps)->SetInteger(Key(keeps, "Old"), 5);
  EXPECT_EQ(ref->RemoveAttribute("Old"), S_OK);
  // This instance only read the definition through its reference, so its key disappears with it.
  EXPECT_EQ(Key(reads, "Old"), NULL_var);
  ASSERT_NE(Key(keeps, "Old"), NULL_var);
  EXPECT_EQ(QAXISpecAttrAccess_var(keeps)->GetInteger(Key(keeps, "Old")), 5);
}

TEST_F(InstanceTest, ChangeReferenceRereferencesComponentsByCutName) {
  QAXISpecObject_var oldRef = Make("Part", "Old");
  QAXISpecObject_var newRef = Make("Part", "New");
  QAXISpecAttrAccess_var oa(oldRef), na(newRef);
  // Both references own a component named Size, which is what lets the instance's Size.1 find its
  // counterpart; Pitch exists only in the new one.
  oa->SetSpecObject(Key(oldRef, "Children"), Make("Part", "Size"));
  na->SetSpecObject(Key(newRef, "Children"), Make("Part", "Size"));
  na->SetSpecObject(Key(newRef, "Children"), Make("Part", "Pitch"));
  na->SetString(Key(newRef, "Label"), QAXUnicodeString("new"));
  QAXISpecObject_var inst = Adopt(oldRef->Instanciate(QAXUnicodeString()));
  QAXISpecAttrAccess_var ia(inst);
  ia->SetInteger(Key(inst, "Count"), 9);

  // Neither the instance itself nor one of its own instances can become its reference, as the
  // chain of references would then run in a circle.
  EXPECT_EQ(QAXSpecObjServices::ChangeReference(inst, inst), E_FAIL);
  QAXISpecObject_var sub = Adopt(inst->Instanciate(QAXUnicodeString()));
  EXPECT_EQ(QAXSpecObjServices::ChangeReference(inst, sub), E_FAIL) << "one of its instances";

  ASSERT_EQ(QAXSpecObjServices::ChangeReference(inst, newRef), S_OK);
  EXPECT_EQ(Adopt(QAXSpecDUAServices::GetReference(inst))->GetImpl(), newRef->GetImpl());
  EXPECT_EQ(ia->GetString(Key(inst, "Label")).ToUTF8(), "new");
  EXPECT_EQ(ia->GetInteger(Key(inst, "Count")), 9) << "local values stay";
  QAXISpecObject_var size = Adopt(ia->GetSpecObject(Key(inst, "Children"), 1));
  QAXISpecObject_var newSize = Adopt(na->GetSpecObject(Key(newRef, "Children"), 1));
  // Size.1 without its number is Size, which New also has, so the component now refers to New's
  // Size.
  EXPECT_EQ(Adopt(QAXSpecDUAServices::GetReference(size))->GetImpl(), newSize->GetImpl());
  // ChangeReference redirects the components that are there but does not add the missing Pitch.
  EXPECT_EQ(ListNames(inst, "Children").size(), 1u);

  // Plugging into the same reference again is accepted and fills the gap: Pitch.1 is added after
  // the existing Size.1.
  ASSERT_EQ(QAXSpecObjServices::PlugInstanceToReference(inst, newRef), S_OK);
  EXPECT_EQ(ListNames(inst, "Children"), std::vector<std::string>({"Size.1", "Pitch.1"}));
}

TEST_F(InstanceTest, RootReferenceIsTheStartUpOfTheChain) {
  QAXISpecObject_var ref = Make("Screw", "R");
  QAXISpecObject_var inst = Adopt(ref->Instanciate(QAXUnicodeString()));
  // The chain runs from the instance to R and on to the start-up Screw. GetReference stops
  // earlier: for R it gives null instead of the start-up.
  QAXISpecObject_var root = Adopt(QAXSpecDUAServices::GetRootReference(inst));
  EXPECT_EQ(root->GetName().ToUTF8(), "Screw");
  EXPECT_EQ(QAXSpecIsAStartUp(root), S_OK);
  EXPECT_EQ(QAXSpecDUAServices::GetReference(ref), nullptr);
}

} // namespace
