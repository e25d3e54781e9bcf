/*
 * Checks the one type dictionary of the process: its built-in types, magnitudes and units, the
 * types that tests create and remove, and the adding of a loaded library's types. The dictionary
 * outlives the single test, so the fixture removes created types by name afterwards. Lookups that
 * return types, magnitudes or units hand over a reference, which the tests release or move into a
 * handle. The library test works in a child process because it changes the environment and loads a
 * library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "QAXAttributeInfos.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepUnit.h"
#include "QAXLibraryLoader.h"
#include "QAXParmDictionary.h"
#include "QAXTyvServices.h"

namespace {

QAXParmDictionary* Dictionary() {
  return QAXGlobalFunctions::GetTypeDictionary();
}

// Types made by a test, removed again whatever the test's outcome.
class QAXParmDictionaryTest : public ::testing::Test {
protected:
  // The list must name each type a test leaves registered. One that stayed behind would make a
  // later CreateType of the same name fail, since names are unique in the dictionary.
  void TearDown() override {
    for (const char* name : {"QAXCatalogChapter", "Base", "Derived"}) {
      QAXIType* type = nullptr;
      if (SUCCEEDED(Dictionary()->FindType(name, type))) {
        Dictionary()->RemoveType(type);
        type->Release();
      }
    }
  }

  // A failed creation is reported without ending the test, and the result is then a null handle,
  // so callers that go on to use it check it first. The name also serves as the shown name.
  QAXIType_var Create(const char* iName, QAXListVal<QAXAttributeInfos*>* iAttributes = nullptr,
                      QAXIType* iSuper = nullptr) {
    QAXIType* type = nullptr;
    EXPECT_EQ(Dictionary()->CreateType(iName, iName, iSuper, iAttributes, type), S_OK) << iName;
    QAXIType_var handle(type);
    if (type)
      type->Release();
    return handle;
  }
};

// Accepts null so that it can be used in failure messages; it does not release the type.
std::string Name(QAXIType* iType) {
  return iType ? iType->GetName().ToUTF8() : "(null)";
}

} // namespace

TEST_F(QAXParmDictionaryTest, BothGettersAnswerTheOneDictionary) {
  ASSERT_NE(Dictionary(), nullptr);
  EXPECT_EQ(QAXFepGlobalFunctions::GetParmDictionary(), Dictionary());
  // While the flag is set both getters answer null. It has to be cleared again before the test
  // ends, as TearDown calls methods on the dictionary.
  QAXParmDictionary::SetMissingForTests(true);
  EXPECT_EQ(QAXGlobalFunctions::GetTypeDictionary(), nullptr);
  EXPECT_EQ(QAXFepGlobalFunctions::GetParmDictionary(), nullptr);
  QAXParmDictionary::SetMissingForTests(false);
  EXPECT_NE(QAXGlobalFunctions::GetTypeDictionary(), nullptr);
}

TEST_F(QAXParmDictionaryTest, BasicTypesAreNamedSingletons) {
  const struct {
    QAXIFepType* type;
    const char* name;
  } rows[] = {{QAXParmDictionary::IntegerType, "IntegerType"},
              {QAXParmDictionary::RealType, "RealType"},
              {QAXParmDictionary::BooleanType, "BooleanType"},
              {QAXParmDictionary::StringType, "StringType"},
              {QAXParmDictionary::VoidType, "VoidType"},
              {QAXParmDictionary::FeatureType, "FeatureType"},
              {QAXParmDictionary::LawType, "LawType"},
              {QAXParmDictionary::EnumType, "EnumType"}};
  for (const auto& r : rows) {
    ASSERT_NE(r.type, nullptr) << r.name;
    EXPECT_EQ(Name(r.type), r.name);
    QAXIType* found = nullptr;
    ASSERT_EQ(Dictionary()->FindType(r.name, found), S_OK) << r.name;
    // Identity is compared through GetImpl, because two interface pointers to one component need
    // not be equal.
    EXPECT_EQ(found->GetImpl(), r.type->GetImpl()) << r.name;
    found->Release();
    EXPECT_EQ(r.type->GetRelatedObject(), nullptr) << r.name;
    QAXIType_var asType(static_cast<QAXBaseUnknown*>(r.type));
    EXPECT_EQ(static_cast<QAXIType*>(asType), static_cast<QAXIType*>(r.type)) << r.name;
    // A basic type answers QAXIType but not QAXIFepMagnitude, so this handle comes out null.
    QAXIFepMagnitude_var notMagnitude(static_cast<QAXBaseUnknown*>(r.type));
    EXPECT_EQ(notMagnitude, NULL_var) << r.name;
    QAXListVal<QAXAttributeInfos*> attributes;
    r.type->List(attributes);
    EXPECT_EQ(attributes.Size(), 0) << r.name;
  }
  // Starts out non-null to show that a failed FindType clears its output.
  QAXIType* none = QAXParmDictionary::RealType;
  EXPECT_EQ(Dictionary()->FindType("Integer", none), E_FAIL) << "type names end with Type";
  EXPECT_EQ(none, nullptr);
  // Built-in types cannot be removed, while registering one that is already there succeeds.
  EXPECT_EQ(Dictionary()->RemoveType(QAXParmDictionary::IntegerType), E_FAIL);
  EXPECT_EQ(Dictionary()->RegisterType(QAXParmDictionary::IntegerType, "", 1), S_OK);
}

TEST_F(QAXParmDictionaryTest, MagnitudesAreTypes) {
  QAXIFepMagnitude_var length;
  {
    QAXIFepMagnitude* m = Dictionary()->FindMagnitude("Length");
    ASSERT_NE(m, nullptr);
    // The handle takes its own reference here, before the one from FindMagnitude is released.
    length = m;
    m->Release();
  }
  EXPECT_EQ(length->GetName().ToUTF8(), "Length");
  QAXIFepType_var type(static_cast<QAXBaseUnknown*>(length));
  ASSERT_NE(type, NULL_var);
  EXPECT_EQ(Name(type), "Length");
  EXPECT_EQ(type->GetRelatedObject(), nullptr);
  // Going from magnitude to type and back must end at the same component.
  QAXIFepMagnitude_var back(static_cast<QAXBaseUnknown*>(type));
  EXPECT_EQ(back->GetImpl(), length->GetImpl());

  QAXIType* found = nullptr;
  ASSERT_EQ(Dictionary()->FindType("Length", found), S_OK);
  EXPECT_EQ(found->GetImpl(), length->GetImpl());
  found->Release();

  QAXIFepUnit* unit = length->GetUnit();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetName().ToUTF8(), "m");
  unit->Release();
  unit = length->GetMKSUnit();
  EXPECT_EQ(unit->GetName().ToUTF8(), "m");
  unit->Release();
  unit = length->FindUnit("mm");
  ASSERT_NE(unit, nullptr);
  // Storage is in metres: 10 mm times 0.001 gives 0.01.
  EXPECT_DOUBLE_EQ(unit->ToStorage(10), 0.01);
  unit->Release();
  // The unit exists, but belongs to Angle; a magnitude finds just its own units.
  EXPECT_EQ(length->FindUnit("deg"), nullptr);

  EXPECT_EQ(Dictionary()->FindMagnitude("length"), nullptr) << "names are exact";
  EXPECT_EQ(Dictionary()->FindMagnitude(""), nullptr);
  QAXIFepMagnitude* angle = Dictionary()->FindMagnitude("Angle");
  ASSERT_NE(angle, nullptr);
  EXPECT_NE(angle->GetImpl(), length->GetImpl());
  angle->Release();
}

TEST_F(QAXParmDictionaryTest, MagnitudeTexts) {
  QAXIFepMagnitude* length = Dictionary()->FindMagnitude("Length");
  ASSERT_NE(length, nullptr);
  // A bare number is read in the storage unit, so "2" is 2 m. Otherwise the factor of the unit
  // applies: "1e-3km" is 0.001 * 1000 = 1 and "3in" is 3 * 0.0254 = 0.0762. A foreign unit,
  // trailing text, a missing number and a decimal comma are refused.
  const struct {
    const char* text;
    QAXFep::Boolean accepted;
    double value;
  } rows[] = {
      {"12.5mm", QAXFep::True, 0.0125}, {"12.5 mm", QAXFep::True, 0.0125},
      {"2", QAXFep::True, 2.0},         {"1e-3km", QAXFep::True, 1.0},
      {"3in", QAXFep::True, 0.0762},    {"-4 cm", QAXFep::True, -0.04},
      {"10deg", QAXFep::False, 0},      {"10mm x", QAXFep::False, 0},
      {"mm", QAXFep::False, 0},         {"", QAXFep::False, 0},
      {"12,5mm", QAXFep::False, 0},
  };
  for (const auto& r : rows) {
    // A marker that no row yields, so that a refused text can be seen to leave the output alone.
    double value = -99;
    EXPECT_EQ(length->ConvertText(r.text, value), r.accepted) << r.text;
    if (r.accepted)
      EXPECT_NEAR(value, r.value, 1e-12) << r.text;
    else
      EXPECT_EQ(value, -99) << r.text << ": unchanged";
  }
  length->Release();
}

TEST_F(QAXParmDictionaryTest, UnitsByNameOrSymbol) {
  QAXIFepUnit* mm = Dictionary()->FindUnit("mm");
  ASSERT_NE(mm, nullptr);
  EXPECT_EQ(mm->GetName().ToUTF8(), "mm");
  QAXIFepMagnitude* m = mm->GetMagnitude();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetName().ToUTF8(), "Length");
  m->Release();
  QAXUnicodeString text;
  // 0.01 m divided by 0.001 gives 10, and the symbol follows without a blank.
  mm->Format(0.01, text);
  EXPECT_EQ(text.ToUTF8(), "10mm");
  EXPECT_DOUBLE_EQ(mm->FromStorage(0.0125), 12.5);
  mm->Release();

  QAXIFepUnit* degC = Dictionary()->FindUnit("degC");
  ASSERT_NE(degC, nullptr);
  // degC has an offset besides its factor: 0 * 1 + 273.15. Format takes the offset off again,
  // which turns 293.15 into 20.
  EXPECT_DOUBLE_EQ(degC->ToStorage(0), 273.15);
  degC->Format(273.15 + 20, text);
  EXPECT_EQ(text.ToUTF8(), "20degC");
  degC->Release();

  EXPECT_EQ(Dictionary()->FindUnit("MM"), nullptr);
  // The name of a magnitude is not a unit name.
  EXPECT_EQ(Dictionary()->FindUnit("Length"), nullptr);
}

TEST_F(QAXParmDictionaryTest, TypeCompliantTexts) {
  QAXIFepMagnitude* length = Dictionary()->FindMagnitude("Length");
  QAXIFepType_var lengthType(static_cast<QAXBaseUnknown*>(length));
  length->Release();
  // A length takes a number with a length unit or with none. RealType takes the bare number but no
  // unit, and without a type nothing complies, not even "10".
  const struct {
    const char* text;
    QAXIFepType* type;
    int compliant;
  } rows[] = {
      {"10mm", lengthType, 1},
      {"10", lengthType, 1},
      {"10 deg", lengthType, 0},
      {"10 furlong", lengthType, 0},
      {"abc", lengthType, 0},
      {"10", QAXParmDictionary::RealType, 1},
      {"10mm", QAXParmDictionary::RealType, 0},
      {"10", nullptr, 0},
  };
  for (const auto& r : rows)
    EXPECT_EQ(QAXTyvServices::TypeIsCompliant(r.text, r.type), r.compliant)
        << r.text << " as " << Name(r.type);
}

TEST_F(QAXParmDictionaryTest, CreatedTypesKeepTheFirstOfEqualNames) {
  QAXListVal<QAXAttributeInfos*> attributes;
  // Size is given twice with different types and a null entry ends the list. Of these four entries
  // two remain: the first Size, of IntegerType, and Material.
  QAXAttributeInfos size(QAXParmDictionary::IntegerType, "Size", "Size", false, false, true, "");
  QAXAttributeInfos material(QAXParmDictionary::StringType, "Material", "Material", false, false,
                             false, "what it is made of");
  QAXAttributeInfos sizeAgain(QAXParmDictionary::RealType, "Size", "Size again", false, false, true,
                              "");
  attributes.Append(&size);
  attributes.Append(&material);
  attributes.Append(&sizeAgain);
  attributes.Append(nullptr);
  QAXIType_var type = Create("QAXCatalogChapter", &attributes);
  ASSERT_NE(type, NULL_var);
  EXPECT_EQ(Name(type), "QAXCatalogChapter");
  EXPECT_EQ(type->GetShownName().ToUTF8(), "QAXCatalogChapter");

  QAXListVal<QAXAttributeInfos*> listed;
  type->List(listed);
  ASSERT_EQ(listed.Size(), 2);
  // These lists are indexed from 1.
  EXPECT_EQ(listed[1]->GetName().ToUTF8(), "Size");
  EXPECT_EQ(listed[2]->GetName().ToUTF8(), "Material");
  EXPECT_NE(listed[1], &size) << "the descriptions are copied";

  QAXAttributeInfos* found = nullptr;
  ASSERT_EQ(type->FindByName("Size", found), S_OK);
  // GetType hands over a reference, unlike FindByName, whose description is not released here.
  QAXIType* sizeType = found->GetType();
  EXPECT_EQ(sizeType, static_cast<QAXIType*>(QAXParmDictionary::IntegerType)) << "the first kept";
  sizeType->Release();
  ASSERT_EQ(type->FindByName("Material", found), S_OK);
  EXPECT_FALSE(found->IsVisible());
  EXPECT_EQ(found->GetComment().ToUTF8(), "what it is made of");
  // A failed FindByName leaves its output as it was, whereas a failed FindType sets it to null.
  // The lower-case name also shows that attribute names are exact.
  QAXAttributeInfos* untouched = &size;
  EXPECT_EQ(type->FindByName("size", untouched), E_FAIL);
  EXPECT_EQ(untouched, &size);

  QAXIFepType_var asFep(static_cast<QAXBaseUnknown*>(type));
  ASSERT_NE(asFep, NULL_var);
  EXPECT_EQ(asFep->GetRelatedObject(), nullptr);
  EXPECT_EQ(asFep->GetSuperType(), nullptr);
}

TEST_F(QAXParmDictionaryTest, CreateFindRemoveAndCreateAgain) {
  // Later rounds prove that removal frees the name completely; if anything of it remained, Create
  // would fail in the second round.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QAXIType_var made = Create("QAXCatalogChapter");
    ASSERT_NE(made, NULL_var);
    EXPECT_EQ(Dictionary()->RegisterType(made, "", 1), S_OK);
    QAXIType* found = nullptr;
    ASSERT_EQ(Dictionary()->FindType("QAXCatalogChapter", found), S_OK);
    EXPECT_EQ(found->GetImpl(), made->GetImpl());
    found->Release();

    // The name is still taken by the type made above, so the creation is refused and its output
    // stays null.
    QAXIType* second = nullptr;
    EXPECT_EQ(Dictionary()->CreateType("QAXCatalogChapter", "", nullptr, nullptr, second), E_FAIL);
    EXPECT_EQ(second, nullptr);

    // Removal takes the type out of the lookup, but the handle keeps the object alive and able to
    // answer.
    EXPECT_EQ(Dictionary()->RemoveType(made), S_OK);
    EXPECT_EQ(Dictionary()->FindType("QAXCatalogChapter", found), E_FAIL);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Name(made), "QAXCatalogChapter") << "a removed type still answers its holders";
    EXPECT_EQ(Dictionary()->RemoveType(made), S_OK) << "removing it again changes nothing";
  }
}

TEST_F(QAXParmDictionaryTest, RefusedCreations) {
  // An empty name is refused, and so are names already held by a basic type or a magnitude.
  for (const char* name : {"", "IntegerType", "Length", "VoidType"}) {
    // An arbitrary non-null pointer that is compared but not followed; it shows that a refused
    // creation clears the output.
    QAXIType* type = reinterpret_cast<QAXIType*>(this);
    EXPECT_EQ(Dictionary()->CreateType(name, name, nullptr, nullptr, type), E_FAIL) << name;
    EXPECT_EQ(type, nullptr) << name;
  }
  EXPECT_EQ(Dictionary()->RegisterType(nullptr, "", 1), E_FAIL);
  EXPECT_EQ(Dictionary()->RemoveType(nullptr), E_FAIL);
}

// Removal goes by the object and not by its name. The old and the new type share a name, and
// removing the old one a second time must not take the new one out.
TEST_F(QAXParmDictionaryTest, RemovingAnOldTypeLeavesTheNewOne) {
  QAXIType_var old = Create("QAXCatalogChapter");
  ASSERT_EQ(Dictionary()->RemoveType(old), S_OK);
  QAXIType_var current = Create("QAXCatalogChapter");
  EXPECT_EQ(Dictionary()->RemoveType(old), S_OK);
  QAXIType* found = nullptr;
  ASSERT_EQ(Dictionary()->FindType("QAXCatalogChapter", found), S_OK);
  EXPECT_EQ(found->GetImpl(), current->GetImpl());
  found->Release();
  EXPECT_EQ(Dictionary()->RegisterType(old, "", 1), E_FAIL) << "its name is taken";
}

// A derived type lists its own attributes first, then the inherited ones it does not redefine.
// Base has A and B, Derived has its own B, so the list is own B, then A: two entries, not three.
TEST_F(QAXParmDictionaryTest, SuperTypeAttributes) {
  QAXAttributeInfos a(QAXParmDictionary::IntegerType, "A", "A", false, false, true, "");
  QAXAttributeInfos b(QAXParmDictionary::StringType, "B", "B", false, false, true, "base B");
  QAXAttributeInfos b2(QAXParmDictionary::RealType, "B", "B", false, false, true, "own B");
  QAXListVal<QAXAttributeInfos*> baseAttributes, ownAttributes;
  baseAttributes.Append(&a);
  baseAttributes.Append(&b);
  ownAttributes.Append(&b2);
  QAXIType_var base = Create("Base", &baseAttributes);
  QAXIType_var derived = Create("Derived", &ownAttributes, base);
  QAXListVal<QAXAttributeInfos*> listed;
  derived->List(listed);
  ASSERT_EQ(listed.Size(), 2);
  EXPECT_EQ(listed[1]->GetComment().ToUTF8(), "own B");
  EXPECT_EQ(listed[2]->GetName().ToUTF8(), "A");
  QAXAttributeInfos* found = nullptr;
  // A is found through the super type; B must be the derived type's own, told apart by its
  // comment.
  ASSERT_EQ(derived->FindByName("A", found), S_OK);
  ASSERT_EQ(derived->FindByName("B", found), S_OK);
  EXPECT_EQ(found->GetComment().ToUTF8(), "own B");
  QAXIFepType_var fep(static_cast<QAXBaseUnknown*>(derived));
  // GetSuperType hands over a reference, released below when there is one.
  QAXIType* super = fep->GetSuperType();
  EXPECT_EQ(Name(super), "Base");
  if (super)
    super->Release();
}

// The knowledge library of the test library adds its type on the dictionary's first use after the
// load, once. Run in a fresh process: the by-name index is read once per process.
TEST(QAXParmDictionaryLibraries, AddedOnceAfterTheLoad) {
  // In this style the child runs the test binary anew up to the EXPECT_EXIT statement, so it
  // starts with a process in which the library has not been loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto body = [] {
    const char* resources = std::getenv("QAXResourcePath");
    // The test data directory is appended to the existing path, so the resources already found
    // there remain reachable. The change is made inside the child and does not touch the other
    // tests.
    std::string path =
        std::string(resources ? resources : "") + ":" + KELVORY_TEST_DATA_DIR + "/knowledge";
    setenv("QAXResourcePath", path.c_str(), 1);
    QAXIType* type = nullptr;
    // The exit codes name the failed step: 2, type known before the load; 3, load failed; 4,
    // counter missing or already raised; 5, type not added; 6, added more than once or found again
    // after removal.
    if (SUCCEEDED(Dictionary()->FindType("QAXKnowledgeTestLibType", type)))
      std::exit(2);
    if (FAILED(QAXLoadLibrary("QAXKnowledgeTestLib")))
      std::exit(3);
    int* calls = static_cast<int*>(
        QAXGetLibrarySymbol("QAXKnowledgeTestLib", "QAXKnowledgeTestLibraryCalls"));
    // Loading alone must not run AddLibrary; the counter is still 0 until the dictionary is next
    // used.
    if (!calls || *calls != 0)
      std::exit(4);
    if (FAILED(
            QAXFepGlobalFunctions::GetParmDictionary()->FindType("QAXKnowledgeTestLibType", type)))
      std::exit(5);
    // With the type gone, a second run of AddLibrary would register it again, so the lookup below
    // would succeed and give the code 6.
    Dictionary()->RemoveType(type);
    type->Release();
    if (*calls != 1 || SUCCEEDED(Dictionary()->FindType("QAXKnowledgeTestLibType", type)))
      std::exit(6);
    std::exit(0);
  };
  // The body is called inside the macro and so runs in the child; it leaves by std::exit on each
  // path, and 0 is the one code that passes.
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(0), "");
}
