// The keyword factory of the catalog container: type names to knowledge types, and new valueless
// literals answered as keywords.
#include <gtest/gtest.h>

#include <string>

#include "KeywordsFixture.h"
#include "QAXContainerCreation.h"
#include "QAXError.h"
#include "QAXParmDictionary.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::keywords;

struct TypeRow {
  const char* typeName;
  HRESULT found;             // of FindType
  QAXIFepType* basic;        // the dictionary's basic type, or null for a magnitude
  const char* knowledgeName; // the type's name when found
  const char* unit;          // of a keyword of that type
};

std::string RowName(const TypeRow& iRow) {
  return std::string("\"") + iRow.typeName + "\"";
}

class QAXCatalogKWFactoryExtTest : public KeywordsTest {};

TEST_F(QAXCatalogKWFactoryExtTest, TypeNamesGiveTypesAndUnits) {
  const TypeRow rows[] = {
      {"Integer", S_OK, QAXParmDictionary::IntegerType, "IntegerType", "<none>"},
      {"Real", S_OK, QAXParmDictionary::RealType, "RealType", "<none>"},
      {"Boolean", S_OK, QAXParmDictionary::BooleanType, "BooleanType", "<none>"},
      {"String", S_OK, QAXParmDictionary::StringType, "StringType", "<none>"},
      {"Length", S_OK, nullptr, "Length", "m"},
      {"Angle", S_OK, nullptr, "Angle", "rad"},
      // A unit symbol names no type: the unit cannot travel through a type.
      {"mm", E_FAIL, nullptr, "", ""},
      // Names are compared with case: these are looked up as magnitudes, and there are none.
      {"integer", E_FAIL, nullptr, "", ""},
      {"string", E_FAIL, nullptr, "", ""},
      {"", E_FAIL, nullptr, "", ""},
      {"Colour", E_FAIL, nullptr, "", ""},
  };
  int literals = LiteralCount();
  ASSERT_GE(literals, 0);
  for (const TypeRow& row : rows) {
    SCOPED_TRACE(RowName(row));
    // Both outputs start as garbage: each operation writes its output first.
    QAXIFepType* found = reinterpret_cast<QAXIFepType*>(&literals);
    EXPECT_EQ(_keywordFactory->FindType(QAXUnicodeString(row.typeName), found), row.found);
    ASSERT_NE(static_cast<void*>(found), &literals);
    Ref<QAXIFepType> type(found);

    QAXICatalogKeyword* made = reinterpret_cast<QAXICatalogKeyword*>(&literals);
    const HRESULT created =
        _keywordFactory->CreateKeyword(QAXUnicodeString("K"), QAXUnicodeString(row.typeName), made);
    ASSERT_NE(static_cast<void*>(made), &literals);
    Ref<QAXICatalogKeyword> keyword(made);
    EXPECT_EQ(created, row.found);

    if (FAILED(row.found)) {
      EXPECT_EQ(type, nullptr);
      EXPECT_EQ(keyword, nullptr);
      EXPECT_EQ(LiteralCount(), literals) << "nothing is created";
      continue;
    }
    ASSERT_TRUE(type && keyword);
    EXPECT_EQ(LiteralCount(), ++literals);
    EXPECT_EQ(type->GetName().ToUTF8(), row.knowledgeName);
    if (row.basic) {
      EXPECT_EQ(type.get(), row.basic);
    }
    Ref<QAXIFepType> kept(keyword->GetType());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetName().ToUTF8(), row.knowledgeName);
    if (row.basic) {
      EXPECT_EQ(kept.get(), row.basic);
    }
    EXPECT_EQ(UnitName(*keyword), row.unit);
  }
}

TEST_F(QAXCatalogKWFactoryExtTest, NewKeywordHoldsNoValueAndNoFlag) {
  Ref<QAXICatalogKeyword> keyword = Create("Diameter", "Length");
  ASSERT_TRUE(keyword);
  Ref<QAXIFepParm> parameter = ParameterOf(*keyword);
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->IsSet(), 0);
  EXPECT_EQ(keyword->GetName().ToUTF8(), "Diameter");
  EXPECT_EQ(keyword->GetDisplayName().ToUTF8(), "Diameter");
  EXPECT_EQ(keyword->IsHidden(), 0);
  EXPECT_EQ(keyword->GetParameterFlag(), 0);
  EXPECT_TRUE(keyword->GetValuator() == NULL_var);

  // Valuing it is the parameter's business; the keyword sees the same literal.
  EXPECT_EQ(parameter->Valuate(QAXUnicodeString("12mm")), S_OK);
  EXPECT_EQ(parameter->IsSet(), 1);
  Ref<QAXICatalogKeyword> again = Find("Diameter");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetImpl(), keyword->GetImpl());
}

TEST_F(QAXCatalogKWFactoryExtTest, NoTypeMakesNothingAndLeavesTheOutputAlone) {
  const int literals = LiteralCount();
  QAXICatalogKeyword* const untouched = reinterpret_cast<QAXICatalogKeyword*>(&_doc);
  QAXICatalogKeyword* out = untouched;
  EXPECT_EQ(_keywordFactory->CreateKeyword(QAXUnicodeString("K"),
                                           static_cast<QAXIFepType*>(nullptr), out),
            E_FAIL);
  EXPECT_EQ(out, untouched);
  EXPECT_EQ(LiteralCount(), literals);
}

// Every feature container has the factory, but only one that opened "Literals.feat" can make
// keywords; the others raise the null-handle error, after the type lookup.
TEST_F(QAXCatalogKWFactoryExtTest, AContainerWithoutLiteralsRaisesTheNullHandleError) {
  void* bare = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(_doc, "bareContainer", IID_QAXBaseUnknown, "QAXFeatCont",
                                          "", &bare),
            S_OK);
  Ref<QAXBaseUnknown> container(static_cast<QAXBaseUnknown*>(bare));
  void* found = nullptr;
  ASSERT_EQ(container->QueryInterface(*_factoryIID, &found), S_OK);
  Ref<QAXICatalogKeywordFactory> factory(static_cast<QAXICatalogKeywordFactory*>(found));

  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(factory->CreateKeyword(QAXUnicodeString("K"), QAXUnicodeString("Colour"), keyword),
            E_FAIL);
  EXPECT_EQ(keyword, nullptr);
  EXPECT_THROW(factory->CreateKeyword(QAXUnicodeString("K"), QAXUnicodeString("Integer"), keyword),
               QAXNullHandleException);
  EXPECT_EQ(keyword, nullptr);
}

} // namespace
