// A knowledge literal valuated from a description's value text of a keyword.
#include <gtest/gtest.h>

#include <string>

#include "QAXGlobalFunctions.h"
#include "QAXIFepParmFactory.h"
#include "QAXParmDictionary.h"
#include "RunCmdFixture.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::runcmd;

// Takes over the caller's reference: the handle holds its own, so the raw one is released and the
// returned handle is left as owner. A null pointer skips the release and comes back as an empty
// handle.
QAXIFepParm_var Take(QAXIFepParm* iParm) {
  QAXIFepParm_var handle(iParm);
  if (iParm)
    iParm->Release();
  return handle;
}

// Makes a literal named "before". A negative iPrevious leaves it without a value, so -1 in the
// cases means unset and cannot serve as an earlier value.
QAXIFepParm_var Volatile(QAXIFepType* iType, int iPrevious) {
  QAXBaseUnknown* made = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepParmFactory_var factory(made);
  // The factory handle keeps its own reference, so the factory is still usable on the next line.
  made->Release();
  QAXIFepParm_var literal = Take(factory->CreateLiteral(iType, "before"));
  if (iPrevious >= 0 && !!literal) {
    EXPECT_EQ(literal->Valuate(iPrevious), S_OK);
  }
  return literal;
}

struct ValuateCase {
  const char* name;
  bool integerType; // else String
  int previous;     // < 0: unset before
  const char* text; // null: the description has no value text for the keyword
  bool set;
  const char* shown;
};

class ValuateLiteralTest : public RunCmdTest, public ::testing::WithParamInterface<ValuateCase> {};

TEST_P(ValuateLiteralTest, TheLiteralHoldsAValueExactlyWhenTheTextFitsItsType) {
  const ValuateCase& c = GetParam();
  QAXIFepType* type =
      c.integerType ? QAXParmDictionary::IntegerType : QAXParmDictionary::StringType;
  QAXIFepParm_var literal = Volatile(type, c.previous);
  ASSERT_TRUE(!!literal);
  Ref<PointingDescription> description = Description("Screw");
  // Null skips the call while "" still makes it. That separates NoTextUnsets from EmptyString,
  // where the literal counts as set and shows an empty text.
  if (c.text)
    description->SetValue("Length", c.text);
  // A second keyword with a text that no case expects: reading the wrong keyword would show 99.
  description->SetValue("Other", "99");
  QAX_var<QAXICatalogDescription> handle(static_cast<QAXICatalogDescription*>(description.get()));

  // S_OK is expected in each case, also for "twelve": a refused text shows in IsSet, not in the
  // result.
  EXPECT_EQ(_valuate(literal, QAXUnicodeString("Length"), handle), S_OK);
  EXPECT_EQ(literal->GetName().ToUTF8(), "Length");
  EXPECT_EQ(literal->IsSet() != 0, c.set);
  EXPECT_EQ(literal->Show().ToUTF8(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuateLiteralTest,
    ::testing::Values(ValuateCase{"Integer", true, -1, "12", true, "12"},
                      ValuateCase{"IntegerReplacesTheOldValue", true, 5, "12", true, "12"},
                      ValuateCase{"NoTextUnsets", true, 5, nullptr, false, "<Unset>"},
                      ValuateCase{"RefusedTextUnsets", true, 5, "twelve", false, "<Unset>"},
                      ValuateCase{"String", false, -1, "M6", true, "M6"},
                      ValuateCase{"EmptyString", false, -1, "", true, ""}),
    [](const ::testing::TestParamInfo<ValuateCase>& i) { return std::string(i.param.name); });

TEST_F(RunCmdTest, ValuatingWithANullLiteralOrDescriptionFails) {
  QAXIFepParm_var literal = Volatile(QAXParmDictionary::IntegerType, 5);
  QAXIFepParm_var none;
  Ref<PointingDescription> description = Description("Screw");
  description->SetValue("Length", "12");
  QAX_var<QAXICatalogDescription> handle(static_cast<QAXICatalogDescription*>(description.get()));
  QAX_var<QAXICatalogDescription> noDescription;

  EXPECT_EQ(_valuate(none, QAXUnicodeString("Length"), handle), E_FAIL);
  EXPECT_EQ(_valuate(literal, QAXUnicodeString("Length"), noDescription), E_FAIL);
  // The failed call must leave the literal as it was, with its old name and the value 5.
  EXPECT_EQ(literal->GetName().ToUTF8(), "before");
  EXPECT_EQ(literal->ValueAsInteger(), 5);
}

} // namespace
