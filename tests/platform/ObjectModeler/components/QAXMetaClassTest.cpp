/*
 * Checks the metaclasses behind the object modeler by looking them up by name and comparing kind,
 * base, late type and extended types with what the test library registers. All tests but the last
 * run on TestLibraryFixture, whose classes supply the names in the tables. The last needs no
 * fixture, because it makes its own metaclass through fct_RetrieveMetaObject. Where adapters are
 * concerned, a component is built from a late type name, queried for interfaces, and each
 * adapter's metaclass is set against the one found by name. Metaclass pointers are compared
 * directly in several places, since one name must give one object.
 */
#include <gtest/gtest.h>

#include "ObjectModelerTestSupport.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMetaClass.h"
#include "QAXObject.h"
#include "../testlib/QAXITestBoa.h"
#include "../testlib/QAXITestGreeter.h"
#include "../testlib/QAXITestNote.h"

using kelvory::test::Query;

namespace {

class QAXMetaClassTest : public kelvory::test::TestLibraryFixture {};

TEST_F(QAXMetaClassTest, ClassMetaclassesDescribeTheRegisteredClasses) {
  struct Row {
    const char* name;
    int kind;
    const char* lateType;
    const char* base;
  } rows[] = {
      {"QAXTestGreeterExt", QAXMetaClass::CodeExtension, "QAXTestComponent", "QAXBaseUnknown"},
      {"QAXTestNoteExt", QAXMetaClass::DataExtension, "QAXTestComponent", "QAXBaseUnknown"},
      {"QAXTestBoaExt", QAXMetaClass::BOAExtension, "QAXTestComponent", "QAXITestBoa"},
      {"QAXTestOwn", QAXMetaClass::Implementation, "QAXTestNull", "QAXBaseUnknown"},
  };
  for (const Row& row : rows) {
    const QAXMetaClass* meta = fct_FindMetaObject(row.name);
    // Stops the test on a null metaclass, because the lines below dereference it.
    ASSERT_TRUE(meta) << row.name;
    EXPECT_STREQ(meta->GetClassName(), row.name);
    EXPECT_EQ(meta->GetKind(), row.kind) << row.name;
    EXPECT_STREQ(meta->GetLateType(), row.lateType) << row.name;
    EXPECT_STREQ(meta->GetFWname(), "Kelvory") << row.name;
    ASSERT_TRUE(meta->GetBase()) << row.name;
    EXPECT_STREQ(meta->GetBase()->GetClassName(), row.base) << row.name;
    // The base chain is followed to its end: QAXTestBoaExt reaches QAXBaseUnknown only by way of
    // QAXITestBoa, while the other rows have it as direct base.
    EXPECT_TRUE(meta->IsAKindOf(QAXBaseUnknown::MetaObject())) << row.name;
  }
  const QAXMetaClass* greeter = fct_FindMetaObject("QAXTestGreeterExt");
  ASSERT_EQ(greeter->GetExtensionOf().size(), 1u);
  EXPECT_EQ(greeter->GetExtensionOf()[0], "QAXTestConditional");
  // Both classes extend something and share a root, yet neither is in the other's base chain, so a
  // common ancestor must not count as kinship.
  EXPECT_FALSE(greeter->IsAKindOf(fct_FindMetaObject("QAXTestBoaExt")));
  EXPECT_FALSE(greeter->IsAKindOf(nullptr));
}

TEST_F(QAXMetaClassTest, InterfacesAndLateTypesAreFoundByName) {
  const QAXMetaClass* itf = fct_FindMetaObject("QAXITestNote");
  ASSERT_TRUE(itf);
  EXPECT_EQ(itf->GetKind(), QAXMetaClass::Interface);
  EXPECT_EQ(itf->GetIID(), IID_QAXITestNote);
  EXPECT_EQ(itf->GetBase(), QAXBaseUnknown::MetaObject());

  const QAXMetaClass* meta = nullptr;
  IID iid{};
  // The same lookup by another route: it answers the metaclass and the IID together, and both must
  // agree with what was found above.
  ASSERT_EQ(QAXMetaClass::QueryMetaObject("QAXITestNote", meta, iid), S_OK);
  EXPECT_EQ(meta, itf);
  EXPECT_EQ(iid, IID_QAXITestNote);
  // Starts with another interface's IID, so that a write on the failing path would show in the
  // check below.
  IID untouched = IID_QAXITestBoa;
  EXPECT_EQ(QAXMetaClass::QueryMetaObject("QAXITestNoSuch", meta, untouched), E_FAIL);
  EXPECT_EQ(untouched, IID_QAXITestBoa);

  // Late types named by a class or by SetExtensionOf, and those of the platform.
  for (const char* lateType : {"QAXTestComponent", "QAXTestConditional", "QAXNull", "QAXnull",
                               "catalog", "QAXCatalogPersistentQuery"}) {
    const QAXMetaClass* lt = fct_FindMetaObject(lateType);
    ASSERT_TRUE(lt) << lateType;
    EXPECT_STREQ(lt->GetClassName(), lateType);
  }
  // Names that differ only in case are separate late types with separate metaclasses.
  EXPECT_NE(fct_FindMetaObject("QAXNull"), fct_FindMetaObject("QAXnull"));
  // Looking up an unknown name answers null and does not make a late type of it.
  EXPECT_EQ(fct_FindMetaObject("QAXTestNeverNamed"), nullptr);
  EXPECT_EQ(fct_FindMetaObject(nullptr), nullptr);
}

TEST_F(QAXMetaClassTest, AdapterMetaclassesNameInterfaceClassAndKind) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  QAXITestNote* n = Query<QAXITestNote>(obj);
  struct Row {
    QAXBaseUnknown* adapter;
    const char* itf;
    const char* cls;
    // The expected kind differs by interface: TIEAdapter7 for the greeter, TIEAdapter6 for the
    // note.
    int kind;
  } rows[] = {{g, "QAXITestGreeter", "QAXTestGreeterExt", QAXMetaClass::TIEAdapter7},
              {n, "QAXITestNote", "QAXTestNoteExt", QAXMetaClass::TIEAdapter6}};
  for (const Row& row : rows) {
    const QAXMetaClass* meta = row.adapter->GetMetaObject();
    ASSERT_TRUE(meta) << row.itf;
    EXPECT_EQ(meta->GetKind(), row.kind) << row.itf;
    EXPECT_STREQ(meta->GetClassName(), row.itf);
    // The adapter's metaclass bears the interface's name, and the interface's own metaclass is
    // reached as its base; the extension class is reached through GetClass instead.
    EXPECT_EQ(meta->GetBase(), fct_FindMetaObject(row.itf));
    ASSERT_TRUE(meta->GetClass()) << row.itf;
    EXPECT_STREQ(meta->GetClass()->GetClassName(), row.cls);
    // The tied object is the extension, so IsA names the extension class and not the component's
    // late type.
    EXPECT_STREQ(row.adapter->GetTiedObject()->IsA(), row.cls);
  }
  g->Release();
  n->Release();
  obj->Release();
}

TEST_F(QAXMetaClassTest, ListOfSupportedClassKeepsRegistrationOrder) {
  std::vector<std::string> types;
  QAXMetaClass::ListOfSupportedClass("QAXITestGreeter", types);
  EXPECT_EQ(types, (std::vector<std::string>{"QAXTestConditional", "QAXTestComponent",
                                             "QAXTestDerived", "QAXTestNull"}));
  QAXListValQAXUnicodeString names;
  QAXMetaClass::ListOfSupportedClass("QAXITestBoa", names);
  // This list counts from 1, so its only name is names[1].
  ASSERT_EQ(names.Size(), 1);
  EXPECT_STREQ(names[1].ConvertToChar(), "QAXTestComponent");
  // Each name is usable as a late type.
  QAXBaseUnknown* obj = new QAXObject(names[1].ConvertToChar());
  QAXITestBoa* boa = Query<QAXITestBoa>(obj);
  EXPECT_TRUE(boa);
  boa->Release();
  obj->Release();
  // Emptied first, so that the check shows an unknown interface adds no name.
  types.clear();
  QAXMetaClass::ListOfSupportedClass("QAXITestNoSuch", types);
  EXPECT_TRUE(types.empty());
}

TEST(QAXMetaClass, RetrievalMakesOneMetaclassPerName) {
  // These stand for the static pointer of a class, still null before its first retrieval.
  QAXMetaClass* first = nullptr;
  QAXMetaClass* again = nullptr;
  QAXMetaClass* meta =
      fct_RetrieveMetaObject(first, "QAXTestRetrieved", QAXMetaClass::DataExtension,
                             QAXBaseUnknown::MetaObject(), "QAXTestSomeType", "KelvoryTest", 8);
  EXPECT_EQ(first, meta);
  // A class whose static was reset (its library loaded anew) finds the same metaclass.
  EXPECT_EQ(fct_RetrieveMetaObject(again, "QAXTestRetrieved", QAXMetaClass::DataExtension,
                                   QAXBaseUnknown::MetaObject(), "QAXTestSomeType", "KelvoryTest",
                                   8),
            meta);
  // Nothing registered this name separately: naming it as the late type of the retrieved class was
  // enough to make its metaclass.
  EXPECT_EQ(fct_FindMetaObject("QAXTestSomeType")->GetKind(), QAXMetaClass::LateType);
  meta->SetExtensionOf(fct_FindMetaObject("catalog"));
  meta->SetExtensionOf(fct_FindMetaObject("catalog"));
  // Neither the repeated late type nor the null one adds an entry, so three calls leave a single
  // name.
  meta->SetExtensionOf(nullptr);
  EXPECT_EQ(meta->GetExtensionOf(), std::vector<std::string>{"catalog"});
}

} // namespace
