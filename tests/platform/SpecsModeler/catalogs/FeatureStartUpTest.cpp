// Start-ups of feature catalogs opened in containers, and the features made from them.
#include "../FeatureTestFixture.h"
#include "QAXICatalogManager.h"
#include "QAXSpecObjServices.h"
#include "QAXSpecServices.h"

namespace {

using StartUpTest = FeatureTest;

// Follows one feature up its chain of start-ups: Screw is its direct one and Part the root, and
// each type on the way answers IsAKindOf.
TEST_F(StartUpTest, FeatureTakesItsStartUpAndSupersAsLateTypes) {
  QAXISpecObject_var screw = Make("Screw", "S1");
  ASSERT_NE(screw, NULL_var);
  EXPECT_STREQ(screw->IsA(), "Screw");
  for (const char* kind : {"Screw", "Bolt", "Part", "QAXFeature"})
    EXPECT_TRUE(screw->IsAKindOf(kind)) << kind;
  EXPECT_FALSE(screw->IsAKindOf("QAXCatalogChapter"));
  EXPECT_EQ(screw->GetName().ToUTF8(), "S1");

  QAXISpecObject_var su = Adopt(screw->GetStartUp());
  QAXISpecObject_var root = Adopt(screw->GetRootStartUp());
  EXPECT_EQ(su->GetName().ToUTF8(), "Screw");
  EXPECT_EQ(root->GetName().ToUTF8(), "Part");
  EXPECT_EQ(QAXSpecIsAStartUp(su), S_OK);
  // The feature made from a start-up is not one itself, although it answers to the same type name.
  EXPECT_EQ(QAXSpecIsAStartUp(screw), E_FAIL);
  EXPECT_EQ(QAXSpecIsInCatalog(su), S_OK);
  // Made straight into the container, the feature has no father.
  EXPECT_EQ(Adopt(screw->GetFather()), NULL_var);

  // Inherited attributes are there, with their defaults.
  QAXISpecAttrAccess_var access(screw);
  // Nothing here has set these values, so 3, "none" and 1 can only come from the start-ups.
  EXPECT_EQ(access->GetInteger(Key(screw, "Count")), 3);
  EXPECT_EQ(access->GetString(Key(screw, "Label")).ToUTF8(), "none");
  EXPECT_EQ(access->GetBoolean(Key(screw, "Flag")), 1);
  EXPECT_NE(Key(screw, "Thread"), NULL_var);
  EXPECT_NE(Key(screw, "Size"), NULL_var);
  EXPECT_EQ(Key(screw, "Missing"), NULL_var);
}

TEST_F(StartUpTest, UnknownStartUpOrCatalogIsRefused) {
  // An unknown start-up in a good catalog, a good start-up in a missing catalog, and a catalog
  // name with a path. The last would lead back to the real file, yet it is refused because of its
  // form.
  for (auto [type, catalog] :
       {std::pair{"Nut", "FeatureTest.feat"}, std::pair{"Part", "NoSuchCatalog.feat"},
        std::pair{"Part", "../feat/FeatureTest.feat"}}) {
    SCOPED_TRACE(std::string(type) + " " + catalog);
    QAXOsmSUHandler handler(type, "", QAXUnicodeString(catalog), 1);
    QAXISpecObject_var f;
    EXPECT_EQ(handler.Instanciate(f, _container, QAXUnicodeString("x")), E_FAIL);
    EXPECT_EQ(f, NULL_var);
  }
  QAXOsmSUHandler handler("Part", "", QAXUnicodeString("FeatureTest.feat"), 1);
  QAXISpecObject_var f;
  // Type and catalog are both good this time, so the refusal is due to the target, which is a
  // document and not a container.
  QAXBaseUnknown_var notAContainer(static_cast<QAXBaseUnknown*>(_doc));
  EXPECT_EQ(handler.Instanciate(f, notAContainer, QAXUnicodeString("x")), E_FAIL);
}

TEST_F(StartUpTest, OpeningACatalogTwiceAnswersTheSameCatalog) {
  QAXICatalogManager_var manager(_container);
  ASSERT_NE(manager, NULL_var);
  void* a = nullptr;
  void* b = nullptr;
  // The interface is asked for once by name and once by identifier; both ways must reach the same
  // catalog.
  ASSERT_EQ(manager->OpenCatalog(QAXUnicodeString("Literals.feat"), "QAXIContainer", &a), S_OK);
  ASSERT_EQ(manager->OpenCatalog(QAXUnicodeString("Literals.feat"), IID_QAXIContainer, &b), S_OK);
  auto* ca = static_cast<QAXIContainer*>(a);
  auto* cb = static_cast<QAXIContainer*>(b);
  // Implementations are compared, because two interface pointers to one object need not be equal.
  EXPECT_EQ(ca->GetImpl(), cb->GetImpl());
  EXPECT_TRUE(ca->GetImpl()->IsAKindOf("Literals.feat"));
  // The caller owns the returned list, and its positions count from 1.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> startUps(ca->ListMembers("QAXISpecObject"));
  ASSERT_EQ(startUps->Size(), 4);
  const char* expected[] = {"Literal", "QAXFormula", "QAXFunction", "QAXDesignTable"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(NameOf((*startUps)[i]), expected[i - 1]);
  // Each successful OpenCatalog handed out a reference of its own, so both are released.
  ca->Release();
  cb->Release();
  EXPECT_EQ(QAXSpecContainerHasCatalog(_container, "Literals.feat"), 1);
  // A catalog that exists but was not opened in this container does not count.
  EXPECT_EQ(QAXSpecContainerHasCatalog(_container, "QAXCatalogModel.feat"), 0);

  // Starts from a non-null value to show that a failed call sets the output to null rather than
  // leaving it alone.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(manager->OpenCatalog(QAXUnicodeString("Missing.feat"), "QAXIContainer", &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

TEST_F(StartUpTest, EveryLiteralStartUpCanBeInstantiated) {
  for (const char* type : {"Literal", "QAXFormula", "QAXFunction", "QAXDesignTable"}) {
    QAXISpecObject_var f = Make(type, "k", "Literals.feat");
    ASSERT_NE(f, NULL_var) << type;
    EXPECT_TRUE(f->IsAKindOf(type));
    EXPECT_TRUE(f->IsAKindOf("QAXFeature"));
  }
  QAXISpecObject_var literal = Make("Literal", "Size", "Literals.feat");
  QAXISpecAttrAccess_var access(literal);
  // Shows that an attribute of an instantiated literal can be written, not merely found.
  EXPECT_EQ(access->SetString(Key(literal, "TypeName"), QAXUnicodeString("Real")), S_OK);
  EXPECT_EQ(access->GetString(Key(literal, "TypeName")).ToUTF8(), "Real");
}

TEST_F(StartUpTest, ContainerListsAndFindsItsMembersInCreationOrder) {
  Make("Part", "A");
  Make("Bolt", "B");
  // A second "A" is allowed: names need not be unique, and the list holds all three features.
  Make("Part", "A");
  QAXIContainer_var c(_container);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(c->ListMembers("QAXISpecObject"));
  ASSERT_EQ(all->Size(), 3);
  EXPECT_EQ(NameOf((*all)[1]), "A");
  EXPECT_EQ(NameOf((*all)[2]), "B");
  void* found = nullptr;
  ASSERT_EQ(c->FindMember(QAXUnicodeString("A"), IID_QAXISpecObject, &found), S_OK);
  // Of the two features named "A", the search answers the one created first.
  EXPECT_EQ(static_cast<QAXBaseUnknown*>(found)->GetImpl(), (*all)[1]->GetImpl());
  // A found member comes with a reference that the caller must release; the same holds for the
  // first object below.
  static_cast<QAXBaseUnknown*>(found)->Release();
  EXPECT_EQ(c->FindMember(QAXUnicodeString("Z"), IID_QAXISpecObject, &found), E_FAIL);

  QAXBaseUnknown* first = QAXSpecGetFirstObject(_container, "QAXISpecObject");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetImpl(), (*all)[1]->GetImpl());
  first->Release();
  QAXSeqOfBaseUnknown seq;
  EXPECT_EQ(c->ListMembersHere(IID_QAXISpecObject, seq), S_OK);
  EXPECT_EQ(seq.length(), 3u);
  // The sequence holds a reference to each member, and these are given back together.
  seq.ReleaseAll();
  EXPECT_TRUE(c->GetImpl()->IsAKindOf("catalogContainer"));
  EXPECT_TRUE(c->GetImpl()->IsAKindOf("QAXFeatCont"));
  EXPECT_TRUE(c->GetImpl()->IsAKindOf("QAXContainer"));
}

TEST_F(StartUpTest, RenamingKeepsTheNameIndex) {
  QAXISpecObject_var a = Make("Part", "A");
  QAXISpecObject_var b = Make("Part", "B");
  // The new name is already taken by a, and the renaming still succeeds.
  EXPECT_EQ(b->SetName(QAXUnicodeString("A")), S_OK);
  QAXIContainer_var c(_container);
  void* found = nullptr;
  ASSERT_EQ(c->FindMember(QAXUnicodeString("A"), IID_QAXISpecObject, &found), S_OK);
  EXPECT_EQ(static_cast<QAXBaseUnknown*>(found)->GetImpl(), a->GetImpl()) << "first created first";
  static_cast<QAXBaseUnknown*>(found)->Release();
  // The old name must leave the index, or b would still be found under it.
  EXPECT_EQ(c->FindMember(QAXUnicodeString("B"), IID_QAXISpecObject, &found), E_FAIL);
}

TEST_F(StartUpTest, FreeFeatureIsItsOwnStartUpOutsideAnyCatalog) {
  QAXISpecObject_var old =
      Adopt(QAXSpecObjServices::CreateFreeFeature(_container, "QAXCatalogDescription", "Old"));
  ASSERT_NE(old, NULL_var);
  EXPECT_TRUE(old->IsAKindOf("QAXCatalogDescription"));
  QAXISpecObject_var su = Adopt(old->GetStartUp());
  // With no catalog behind it, the feature answers itself as start-up. It is still not classed as
  // a start-up by the check below.
  EXPECT_EQ(su->GetImpl(), old->GetImpl());
  EXPECT_EQ(QAXSpecIsInCatalog(su), E_FAIL);
  EXPECT_EQ(QAXSpecIsAStartUp(old), E_FAIL);
  EXPECT_EQ(Key(old, "Version"), NULL_var);
  // The feature begins without this attribute and gets it directly. Releasing the returned key
  // gives up only the caller's reference; the attribute is still found afterwards.
  QAXISpecAttrKey* k = old->AddAttribute("Version", 28);
  ASSERT_NE(k, nullptr);
  k->Release();
  EXPECT_NE(Key(old, "Version"), NULL_var);
}

} // namespace
