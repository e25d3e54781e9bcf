// The keyword side of a catalog literal: flags, display name, valuator and unit, all read from
// and written to the parameter, and kept by the saved document.
#include <gtest/gtest.h>

#include <string>

#include "KeywordsFixture.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXParmDictionary.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::keywords;

// Exercises catalog keywords from two sides: a test changes a flag, name, formula or unit through
// the keyword, its alias or its parameter, then reads the result back through the keyword and
// often the parameter too. The two helpers set the alias and the display unit, and are shared by
// the single-feature tests and the final table test. That last test goes through its table twice,
// once to create the keywords and once, after the document is saved and reopened, to compare them
// with the same rows.
void SetOwnName(QAXICatalogKeyword& iKeyword, const char* iName) {
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(&iKeyword));
  ASSERT_TRUE(!!alias);
  alias->SetAlias(QAXUnicodeString(iName));
}

void SetDisplayUnit(QAXICatalogKeyword& iKeyword, const char* iSymbol) {
  Ref<QAXIFepUnit> unit(
      QAXGlobalFunctions::GetTypeDictionary()->FindUnit(QAXUnicodeString(iSymbol)));
  // A fatal failure here leaves only this helper, not the test that called it, so the caller goes
  // on with the unit unchanged.
  ASSERT_TRUE(unit);
  EXPECT_EQ(ParameterOf(iKeyword)->SetDisplayUnit(unit.get()), S_OK);
}

class QAXCatalogKeywordExtTest : public KeywordsTest {};

TEST_F(QAXCatalogKeywordExtTest, FlagsTakeAnyNonZeroAsTrueAndStayApart) {
  Ref<QAXICatalogKeyword> keyword = Create("Size", "Integer");
  ASSERT_TRUE(keyword);
  Ref<QAXIFepParm> parameter = ParameterOf(*keyword);

  keyword->SetHidden(2);
  // The value 2 must come back as exactly 1: the flag is reduced to true or false, not kept as the
  // number given.
  EXPECT_EQ(keyword->IsHidden(), 1);
  EXPECT_EQ(parameter->IsHidden(), QAXFep::True);
  // The parameter flag has not been set yet, so a 1 here would mean that hiding the keyword had
  // spilled into it.
  EXPECT_EQ(keyword->GetParameterFlag(), 0);

  keyword->SetParameterFlag(255);
  EXPECT_EQ(keyword->GetParameterFlag(), 1);
  EXPECT_EQ(parameter->GetUserFlag(), QAXFep::True);

  keyword->SetHidden(0);
  EXPECT_EQ(keyword->IsHidden(), 0);
  EXPECT_EQ(parameter->IsHidden(), QAXFep::False);
  // Clearing the hidden flag must leave the other one, set to 255 above, still reading 1.
  EXPECT_EQ(keyword->GetParameterFlag(), 1);
  keyword->SetParameterFlag(0);
  EXPECT_EQ(keyword->GetParameterFlag(), 0);
}

TEST_F(QAXCatalogKeywordExtTest, OwnNameIsTheDisplayNameWhileItIsSet) {
  Ref<QAXICatalogKeyword> keyword = Create("Kw1", "String");
  ASSERT_TRUE(keyword);
  SetOwnName(*keyword, "Material");
  EXPECT_EQ(keyword->GetDisplayName().ToUTF8(), "Material");
  EXPECT_EQ(keyword->GetName().ToUTF8(), "Kw1");
  // An empty alias counts as no name of its own, so the display name falls back to "Kw1".
  SetOwnName(*keyword, "");
  EXPECT_EQ(keyword->GetDisplayName().ToUTF8(), "Kw1");
}

TEST_F(QAXCatalogKeywordExtTest, AKeywordComputedByAFormulaHasItsValuator) {
  Ref<QAXICatalogKeyword> input = Create("Width", "Integer");
  Ref<QAXICatalogKeyword> output = Create("Span", "Integer");
  ASSERT_TRUE(input && output);
  QAXIFepRelationFactory_var relations(_container.get());
  ASSERT_TRUE(!!relations);
  QAXListValQAXBaseUnknown_var inputs;
  inputs.Append(QAXBaseUnknown_var(ParameterOf(*input).get()));
  // Span is the parameter computed and Width the only input, so just the output may report a
  // valuator; being read by a formula does not give the input one.
  Ref<QAXIFepRelation> formula(relations->CreateFormula(
      QAXUnicodeString("SpanFormula"), QAXUnicodeString(""), QAXUnicodeString(""),
      ParameterOf(*output).get(), &inputs, QAXUnicodeString("Width*2"), nullptr, QAXFep::True));
  ASSERT_TRUE(formula);
  EXPECT_TRUE(output->GetValuator() != NULL_var);
  EXPECT_TRUE(input->GetValuator() == NULL_var);
}

TEST_F(QAXCatalogKeywordExtTest, AMagnitudeKeywordKeptInAUnitAnswersThatUnit) {
  Ref<QAXICatalogKeyword> keyword = Create("Bore", "Length");
  ASSERT_TRUE(keyword);
  EXPECT_EQ(UnitName(*keyword), "m");
  SetDisplayUnit(*keyword, "mm");
  EXPECT_EQ(UnitName(*keyword), "mm");
  // A null unit drops the chosen one, and the length answers "m" again as it did before "mm" was
  // set.
  EXPECT_EQ(ParameterOf(*keyword)->SetDisplayUnit(nullptr), S_OK);
  EXPECT_EQ(UnitName(*keyword), "m");
}

struct Kept {
  const char* name;
  const char* typeName;
  bool hidden;
  bool flag;
  const char* ownName;     // empty: none
  const char* displayUnit; // empty: none
  const char* unit;        // what GetUnit answers
};

TEST_F(QAXCatalogKeywordExtTest, ASavedCatalogKeepsEveryKindOfKeyword) {
  const Kept kept[] = {
      {"N", "Integer", true, false, "", "", "<none>"},
      {"R", "Real", false, true, "Ratio", "", "<none>"},
      {"B", "Boolean", true, true, "", "", "<none>"},
      {"S", "String", false, false, "Label", "", "<none>"},
      {"L", "Length", false, true, "Overall length", "mm", "mm"},
      {"A", "Angle", true, false, "", "", "rad"},
  };
  for (const Kept& k : kept) {
    SCOPED_TRACE(k.name);
    Ref<QAXICatalogKeyword> keyword = Create(k.name, k.typeName);
    ASSERT_TRUE(keyword);
    keyword->SetHidden(k.hidden);
    keyword->SetParameterFlag(k.flag);
    if (*k.ownName)
      SetOwnName(*keyword, k.ownName);
    if (*k.displayUnit)
      SetDisplayUnit(*keyword, k.displayUnit);
  }
  // The references taken in the loop above ended with each pass, so none reaches across the
  // reopening. A failed save or reopen stops the test here, before the second loop looks for
  // keywords.
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("kept.catalog"));
  for (const Kept& k : kept) {
    SCOPED_TRACE(k.name);
    Ref<QAXICatalogKeyword> keyword = Find(k.name);
    ASSERT_TRUE(keyword);
    QAXIFepType* expected = nullptr;
    ASSERT_EQ(_keywordFactory->FindType(QAXUnicodeString(k.typeName), expected), S_OK);
    Ref<QAXIFepType> expectedType(expected);
    Ref<QAXIFepType> type(keyword->GetType());
    ASSERT_TRUE(type && expectedType);
    // Types are compared by name, so the test does not rely on the reopened keyword sharing a type
    // object with the factory.
    EXPECT_EQ(type->GetName().ToUTF8(), expectedType->GetName().ToUTF8());
    EXPECT_EQ(UnitName(*keyword), k.unit);
    EXPECT_EQ(keyword->IsHidden(), k.hidden ? 1 : 0);
    EXPECT_EQ(keyword->GetParameterFlag(), k.flag ? 1 : 0);
    EXPECT_EQ(keyword->GetName().ToUTF8(), k.name);
    EXPECT_EQ(keyword->GetDisplayName().ToUTF8(), *k.ownName ? k.ownName : k.name);
    // The first loop never gave a keyword a value, so setting flags, names and units and saving
    // them must not make the parameter count as set.
    EXPECT_EQ(ParameterOf(*keyword)->IsSet(), 0);
  }
}

} // namespace
