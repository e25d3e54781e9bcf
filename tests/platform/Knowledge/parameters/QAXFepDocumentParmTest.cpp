/*
 * Follows document parameters through their life: the factories appear once the literals catalog
 * is open, a parameter made by them is a feature of the container, its value is written to that
 * feature's attributes, and it comes back after saving and reopening. The fixture supplies the
 * document, the container and the factories, while the helpers here turn returned pointers into
 * handles. Handles into a document belong to one opening of it, so the tests let go of them before
 * SaveAndReopen and then find the parameters again by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "KnowledgeTestComponents.h"
#include "KnowledgeTestDocument.h"
#include "LifeCycleObject.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXICatalogManager.h"
#include "QAXIContainer.h"
#include "QAXIFepUnit.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

using QAXFepDocumentParm = KnowledgeDocumentTest;

// For pointers returned with a reference the caller owns. The handle takes its own reference
// first, then the caller's is released; in the other order the object could be gone before the
// handle held it. Null gives a null handle.
QAXIFepParm_var Take(QAXIFepParm* iParm) {
  QAXIFepParm_var handle(iParm);
  if (iParm)
    iParm->Release();
  return handle;
}

// Asks the feature for its parameter interface and releases nothing, so the pointer passed in
// stays the caller's.
QAXIFepParm_var ParmOf(QAXBaseUnknown* iFeature) {
  return QAXIFepParm_var(iFeature);
}

// Same ownership step as in Take, for a unit found by its symbol.
QAXIFepUnit_var Unit(const char* iSymbol) {
  QAXIFepUnit* unit = QAXGlobalFunctions::GetTypeDictionary()->FindUnit(iSymbol);
  QAXIFepUnit_var handle(unit);
  if (unit)
    unit->Release();
  return handle;
}

} // namespace

TEST_F(QAXFepDocumentParm, TheFactoriesComeWithLiteralsFeat) {
  // With false the document comes without the literals catalog, so the fixture's factory handles
  // are null.
  NewDocument(false);
  EXPECT_EQ(parms, NULL_var) << "refused before Literals.feat is open";
  EXPECT_EQ(relations, NULL_var);
  QAXICatalogManager_var catalogs(static_cast<QAXBaseUnknown*>(container));
  void* catalog = nullptr;
  ASSERT_EQ(catalogs->OpenCatalog("Literals.feat", "QAXIContainer", &catalog), S_OK);
  QAXIFepParmFactory_var fromCatalog(static_cast<QAXBaseUnknown*>(catalog));
  // The handle above has its own reference by now, so the one that came with OpenCatalog can be
  // dropped.
  static_cast<QAXBaseUnknown*>(catalog)->Release();
  ASSERT_NE(fromCatalog, NULL_var) << "the opened catalog answers the parameter factory";
  // The interface is asked for again, because the fixture's handles were filled before the catalog
  // was open and remain null.
  QAXIFepParmFactory_var now(static_cast<QAXBaseUnknown*>(container));
  QAXIFepRelationFactory_var relationsNow(static_cast<QAXBaseUnknown*>(container));
  ASSERT_NE(now, NULL_var);
  ASSERT_NE(relationsNow, NULL_var);
  EXPECT_EQ(now->InitStartUps(), S_OK);
  // Repeated on purpose: initialising a second time has to succeed as well.
  EXPECT_EQ(now->InitStartUps(), S_OK);
  EXPECT_EQ(fromCatalog->InitStartUps(), S_OK);

  QAXIFepParm_var made = Take(fromCatalog->CreateInteger("FromCatalog", 3));
  ASSERT_NE(made, NULL_var);
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(made));
  QAXIContainer* where = feature->GetFeatContainer();
  // Interface pointers to one object may differ, so identity is checked on the implementation
  // behind them.
  EXPECT_EQ(where->GetImpl(), container->GetImpl()) << "made in the catalog's container";
  where->Release();
}

TEST_F(QAXFepDocumentParm, ParametersAreLiteralFeaturesOfTheContainer) {
  NewDocument();
  QAXIFepParm_var diameter = Take(parms->CreateLiteral(MagnitudeType("Length"), "Diameter"));
  ASSERT_NE(diameter, NULL_var);
  EXPECT_STREQ(diameter->GetImpl()->IsA(), "Literal");
  EXPECT_TRUE(diameter->GetImpl()->IsAKindOf("QAXFeature"));
  EXPECT_EQ(diameter->IsSet(), 0);
  EXPECT_EQ(diameter->GetName().ToUTF8(), "Diameter");
  EXPECT_EQ(diameter->SetName("Other"), E_FAIL) << "a feature's name is fixed";
  QAXISpecObject_var member = Member("Diameter");
  ASSERT_NE(member, NULL_var);
  EXPECT_EQ(member->GetImpl(), diameter->GetImpl());
  EXPECT_EQ(ParmOf(member), diameter) << "one parameter per feature";

  EXPECT_EQ(diameter->Valuate(QAXUnicodeString("12.5mm")), S_OK);
  EXPECT_EQ(Shown(diameter), "0.0125m");
  QAXISpecAttrAccess_var attributes(static_cast<QAXBaseUnknown*>(diameter));
  QAXISpecAttrKey* key = attributes->GetAttrKey("RealValue");
  // Reads the feature's attribute directly, bypassing the parameter: 12.5mm must have arrived
  // there as 0.0125 in metres.
  EXPECT_DOUBLE_EQ(attributes->GetReal(key), 0.0125) << "written through";
  key->Release();

  QAXIFepParm_var twin = Take(parms->CreateInteger("Diameter", 4));
  ASSERT_NE(twin, NULL_var) << "names need not be unique";
  EXPECT_NE(twin->GetImpl(), diameter->GetImpl());
  EXPECT_EQ(MemberCount(), 2);

  // Without a type nothing is created, so there is no reference to release.
  EXPECT_EQ(parms->CreateLiteral(nullptr, "x"), nullptr);
  // Instance literals don't join the container, which is why the member count stays at 2.
  QAXIFepParm_var literal = Take(parms->CreateInstanceLiteral("x", nullptr));
  ASSERT_NE(literal, NULL_var);
  EXPECT_STREQ(literal->GetImpl()->IsA(), "VolatileLiteral") << "instances are never saved";
  EXPECT_EQ(MemberCount(), 2);

  LifeCycleObject_var removal(static_cast<QAXBaseUnknown*>(twin));
  ASSERT_NE(removal, NULL_var);
  EXPECT_EQ(removal->remove(0), S_OK);
  // The handle keeps the object reachable after its feature is removed, and it then has to answer
  // as null and refuse values.
  EXPECT_EQ(twin->IsNull(), 1);
  EXPECT_EQ(twin->Valuate(5), E_FAIL) << "a removed parameter takes nothing";
  EXPECT_EQ(MemberCount(), 1);
}

TEST_F(QAXFepDocumentParm, SavedAndReopenedWithTheirDocument) {
  NewDocument();
  {
    // These handles live in an inner block so that they are released before the document is saved
    // and closed.
    QAXIFepParm_var i = Take(parms->CreateInteger("Size", 42));
    QAXIFepParm_var r = Take(parms->CreateReal("Ratio", 2.5));
    QAXIFepParm_var b = Take(parms->CreateBoolean("Active", QAXFep::True));
    QAXIFepParm_var s = Take(parms->CreateString("Material", "Steel"));
    QAXIFepParm_var l = Take(parms->CreateLiteral(MagnitudeType("Length"), "Length"));
    // Left without a value, to check that being unset survives saving too.
    QAXIFepParm_var unset = Take(parms->CreateLiteral(QAXParmDictionary::IntegerType, "Count"));
    l->Valuate(QAXUnicodeString("20mm"));
    // The value is stored as 0.02; the display unit makes it show as 20mm, and must be saved along
    // with it.
    l->SetDisplayUnit(Unit("mm"));
    s->SetHidden(QAXFep::True);
    i->SetUserFlag(QAXFep::True);
    // The alias set on the feature is read back through the parameter as its own name.
    QAXIAlias_var(static_cast<QAXBaseUnknown*>(r))->SetAlias("Proportion");
    QAXListValQAXUnicodeString texts;
    texts.Append("Steel");
    texts.Append("Brass");
    s->SetAuthorisedValues(texts);
    QAXListVal<double> reals;
    reals.Append(0.01);
    reals.Append(0.02);
    l->SetAuthorisedValues(reals);
  }
  SaveAndReopen();
  const struct {
    const char* name;
    const char* type;
    const char* shown;
    bool hidden, userFlag;
    const char* ownName;
  } rows[] = {
      {"Size", "IntegerType", "42", false, true, ""},
      {"Ratio", "RealType", "2.5", false, false, "Proportion"},
      {"Active", "BooleanType", "true", false, false, ""},
      {"Material", "StringType", "Steel", true, false, ""},
      {"Length", "Length", "20mm", false, false, ""},
      {"Count", "IntegerType", "<Unset>", false, false, ""},
  };
  for (const auto& r : rows) {
    QAXIFepParm_var p = ParmOf(Member(r.name));
    ASSERT_NE(p, NULL_var) << r.name;
    QAXIFepType* type = p->GetType();
    ASSERT_NE(type, nullptr) << r.name;
    EXPECT_EQ(type->GetName().ToUTF8(), r.type) << r.name;
    type->Release();
    EXPECT_EQ(Shown(p), r.shown) << r.name;
    EXPECT_EQ(p->IsHidden() == QAXFep::True, r.hidden) << r.name;
    EXPECT_EQ(p->GetUserFlag() == QAXFep::True, r.userFlag) << r.name;
    EXPECT_EQ(p->GetOwnName().ToUTF8(), r.ownName) << r.name;
    // Only a row with a non-empty own name expects it to be in use, here Ratio with Proportion.
    EXPECT_EQ(p->UseOwnName() == QAXFep::True, *r.ownName != 0) << r.name;
  }
  QAXIFepParm_var material = ParmOf(Member("Material"));
  ASSERT_EQ(material->GetAuthorisedTexts().Size(), 2);
  // These lists count from 1, so index 2 is the second text and index 1 below is the first real.
  EXPECT_EQ(material->GetAuthorisedTexts()[2].ToUTF8(), "Brass");
  QAXIFepParm_var length = ParmOf(Member("Length"));
  ASSERT_EQ(length->GetAuthorisedReals().Size(), 2);
  EXPECT_EQ(length->GetAuthorisedReals()[1], 0.01);
  EXPECT_EQ(length->GetValuator(), NULL_var);

  // Changed again after the reopening, and saved again.
  EXPECT_EQ(length->Valuate(0.03), S_OK);
  EXPECT_EQ(ParmOf(Member("Count"))->Valuate(7), S_OK);
  EXPECT_EQ(ParmOf(Member("Size"))->Unset(), S_OK);
  // Both handles refer to the document about to be closed and have to be dropped before it is
  // reopened.
  length = NULL_var;
  material = NULL_var;
  SaveAndReopen();
  // 0.03 shows as 30mm, so the display unit set before the first saving has survived the second as
  // well.
  EXPECT_EQ(Shown(ParmOf(Member("Length"))), "30mm");
  EXPECT_EQ(Shown(ParmOf(Member("Count"))), "7");
  EXPECT_EQ(Shown(ParmOf(Member("Size"))), "<Unset>");
}
