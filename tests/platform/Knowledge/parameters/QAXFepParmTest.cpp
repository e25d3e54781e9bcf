/*
 * Checks how single parameters take, refuse, convert and show values, without a document. The
 * tests make their parameters through the volatile factory helpers, push values in through the
 * Valuate overloads and read them back through the typed readings, the value object or Shown. A
 * recurring rule is that a refused call returns E_FAIL and leaves the earlier state alone, which
 * is why many checks read the parameter again after a failure. Later tests cover what sits beside
 * the value: display unit, alias, flags and authorised values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "KnowledgeTestComponents.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXIFepUnit.h"
#include "QAXIValue.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

// Gives back a borrowed pointer, since the reference from GetType is released before returning.
// Use it for comparisons only; a caller must not release it again.
QAXIFepType* TypeOf(QAXIFepParm* iParm) {
  QAXIFepType* type = iParm->GetType();
  if (type)
    type->Release(); // the types compared here live for the process
  return type;
}

// An unknown symbol gives a null handle. The raw reference is released only after the handle has
// taken its own.
QAXIFepUnit_var Unit(const char* iSymbol) {
  QAXIFepUnit* unit = QAXGlobalFunctions::GetTypeDictionary()->FindUnit(iSymbol);
  QAXIFepUnit_var handle(unit);
  if (unit)
    unit->Release();
  return handle;
}

} // namespace

TEST(QAXFepParm, MadeByTheVolatileFactory) {
  QAXIFepParm_var i = Integer(42, "Size");
  ASSERT_NE(i, NULL_var);
  EXPECT_STREQ(i->IsA(), "VolatileLiteral");
  EXPECT_TRUE(i->IsAKindOf("VolatileLiteral"));
  // The volatile kind is separate: a test for "Literal" does not find these parameters.
  EXPECT_FALSE(i->IsAKindOf("Literal"));
  EXPECT_EQ(i->GetName().ToUTF8(), "Size");
  EXPECT_EQ(TypeOf(i), QAXParmDictionary::IntegerType);
  EXPECT_EQ(i->IsSet(), 1);
  EXPECT_EQ(i->ValueAsInteger(), 42);
  EXPECT_EQ(i->SetName("Diameter"), S_OK);
  EXPECT_EQ(i->GetName().ToUTF8(), "Diameter");

  EXPECT_EQ(TypeOf(Real(0.0, "r")), QAXParmDictionary::RealType);
  EXPECT_EQ(Shown(Real(0.0, "r")), "0");
  EXPECT_EQ(Shown(Boolean(QAXFep::True)), "true");
  EXPECT_EQ(Shown(String("Steel")), "Steel");
  EXPECT_EQ(Shown(Integer(-3)), "-3");
  QAXIFepParm_var unnamed = Boolean(QAXFep::False, "");
  EXPECT_EQ(unnamed->GetName().ToUTF8(), "");
  EXPECT_EQ(unnamed->ValueAsBoolean(), QAXFep::False);

  QAXIFepParm_var length = OfMagnitude("Length");
  ASSERT_NE(length, NULL_var);
  // A literal made from a type alone starts unset; the Integer, Real, Boolean and String helpers
  // also give a value.
  EXPECT_EQ(length->IsSet(), 0);
  EXPECT_EQ(TypeOf(length), MagnitudeType("Length"));

  EXPECT_EQ(VolatileParms()->CreateLiteral(nullptr, "x"), nullptr);
  // Called twice on purpose: a repeated start-up must succeed too.
  EXPECT_EQ(VolatileParms()->InitStartUps(), S_OK);
  EXPECT_EQ(VolatileParms()->InitStartUps(), S_OK);
}

// Each row feeds one text to a new, unset literal of the given type. A refused text must therefore
// leave it showing "<Unset>". Integers allow blanks around the digits but no trailing letters,
// fraction or overflow: 2147483648 is one above the largest 32-bit int. Strings keep their blanks,
// and an empty text is a value for a string but not for an integer.
TEST(QAXFepParm, TextsReadByTheType) {
  const struct {
    // Borrowed, not released by the test. For magnitudes the type also decides which units are
    // accepted: "10 deg" is refused as a Length, while "90deg" as an Angle is stored in radians,
    // pi / 2 or about 1.5708.
    QAXIFepType* type;
    const char* text;
    // Serves twice: as the expected result of Valuate, and to derive whether the parameter must be
    // set afterwards.
    HRESULT hr;
    const char* shown;
  } rows[] = {
      {QAXParmDictionary::IntegerType, "12", S_OK, "12"},
      {QAXParmDictionary::IntegerType, " -7 ", S_OK, "-7"},
      {QAXParmDictionary::IntegerType, "12.5", E_FAIL, "<Unset>"},
      {QAXParmDictionary::IntegerType, "12abc", E_FAIL, "<Unset>"},
      {QAXParmDictionary::IntegerType, "2147483648", E_FAIL, "<Unset>"},
      {QAXParmDictionary::IntegerType, "", E_FAIL, "<Unset>"},
      {QAXParmDictionary::RealType, "2.5", S_OK, "2.5"},
      {QAXParmDictionary::RealType, "1e3", S_OK, "1000"},
      {QAXParmDictionary::RealType, "1e999", E_FAIL, "<Unset>"},
      {QAXParmDictionary::RealType, "2,5", E_FAIL, "<Unset>"},
      {QAXParmDictionary::BooleanType, "TRUE", S_OK, "true"},
      {QAXParmDictionary::BooleanType, "false", S_OK, "false"},
      {QAXParmDictionary::BooleanType, "yes", E_FAIL, "<Unset>"},
      {QAXParmDictionary::BooleanType, "1", E_FAIL, "<Unset>"},
      {QAXParmDictionary::StringType, "", S_OK, ""},
      {QAXParmDictionary::StringType, " as it stands ", S_OK, " as it stands "},
      {MagnitudeType("Length"), "10mm", S_OK, "0.01m"},
      {MagnitudeType("Length"), "2", S_OK, "2m"},
      {MagnitudeType("Length"), "10 deg", E_FAIL, "<Unset>"},
      {MagnitudeType("Angle"), "90deg", S_OK, "1.5708rad"},
      {QAXParmDictionary::VoidType, "1", E_FAIL, "<Unset>"},
  };
  for (const auto& r : rows) {
    // A new literal per row keeps an earlier accepted text from hiding a later refusal.
    QAXIFepParm_var p = Literal(r.type);
    ASSERT_NE(p, NULL_var) << r.text;
    EXPECT_EQ(p->Valuate(QAXUnicodeString(r.text)), r.hr) << r.text;
    EXPECT_EQ(p->IsSet(), r.hr == S_OK ? 1 : 0) << r.text;
    EXPECT_EQ(Shown(p), r.shown) << r.text;
  }
}

TEST(QAXFepParm, ARefusedValueLeavesTheParameterAsItWas) {
  QAXIFepParm_var p = Integer(5);
  // The integer 5 is offered a text, a fractional real and a boolean in turn; the value is read
  // once at the end, so any of the three changing it would show.
  EXPECT_EQ(p->Valuate(QAXUnicodeString("five")), E_FAIL);
  EXPECT_EQ(p->Valuate(2.5), E_FAIL);
  EXPECT_EQ(p->Valuate(QAXFep::True), E_FAIL);
  EXPECT_EQ(p->ValueAsInteger(), 5);
  QAXIFepParm_var s = String("Steel");
  // Numbers are not turned into text: a string parameter refuses both the int and the double
  // overload.
  EXPECT_EQ(s->Valuate(3), E_FAIL);
  EXPECT_EQ(s->Valuate(3.0), E_FAIL);
  EXPECT_EQ(Shown(s), "Steel");
  QAXIFepParm_var r = Real(1.5);
  // Only finite reals are accepted; both special values are refused and 1.5 stays.
  EXPECT_EQ(r->Valuate(std::numeric_limits<double>::quiet_NaN()), E_FAIL);
  EXPECT_EQ(r->Valuate(std::numeric_limits<double>::infinity()), E_FAIL);
  EXPECT_EQ(r->ValueAsReal(), 1.5);
}

TEST(QAXFepParm, NumbersAcrossTypes) {
  QAXIFepParm_var i = Integer(0);
  // Conversion to an integer depends on the value, not on the C++ type: 7.0 is accepted, whereas
  // 2.5 is refused in the test above.
  EXPECT_EQ(i->Valuate(7.0), S_OK) << "an integral real fits an integer";
  EXPECT_EQ(Shown(i), "7");
  QAXIFepParm_var r = Real(0);
  EXPECT_EQ(r->Valuate(3), S_OK);
  EXPECT_EQ(Shown(r), "3");
  QAXIFepParm_var length = OfMagnitude("Length");
  // A bare number carries no unit, so 2 on a Length means 2 m whatever the caller had in mind.
  EXPECT_EQ(length->Valuate(2), S_OK) << "in storage units";
  EXPECT_EQ(Shown(length), "2m");
  EXPECT_EQ(length->Valuate(0.0125), S_OK);
  EXPECT_DOUBLE_EQ(length->ValueAsReal(), 0.0125);
  QAXIFepParm_var b = Boolean(QAXFep::False);
  // The stored value is normalised: 2 goes in and True comes out, so later comparisons with True
  // hold.
  EXPECT_EQ(b->Valuate(QAXFep::Boolean(2)), S_OK) << "any value but False is True";
  EXPECT_EQ(b->ValueAsBoolean(), QAXFep::True);
  EXPECT_EQ(b->Valuate(1), E_FAIL) << "an integer is no boolean";
}

TEST(QAXFepParm, ReadingsOfTheValue) {
  // Expected readings, which never fail but fall back to zero, False or an empty text. Real(-2.75)
  // reads as -2 because the fraction is cut toward zero, and 1e12 reads as 0 because it does not
  // fit an int. The string "12" is not parsed, so its integer and real readings are 0.
  const struct {
    QAXIFepParm_var parm;
    int asInteger;
    double asReal;
    QAXFep::Boolean asBoolean;
    const char* asString;
  } rows[] = {
      {Integer(42), 42, 42.0, QAXFep::True, "42"},
      {Integer(0), 0, 0.0, QAXFep::False, "0"},
      {Real(-2.75), -2, -2.75, QAXFep::True, "-2.75"},
      {Real(1e12), 0, 1e12, QAXFep::True, "1e+12"},
      {Boolean(QAXFep::True), 1, 1.0, QAXFep::True, "true"},
      {String("12"), 0, 0.0, QAXFep::False, "12"},
      {OfMagnitude("Length"), 0, 0.0, QAXFep::False, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(Shown(r.parm));
    EXPECT_EQ(r.parm->ValueAsInteger(), r.asInteger);
    EXPECT_EQ(r.parm->ValueAsReal(), r.asReal);
    EXPECT_EQ(r.parm->ValueAsBoolean(), r.asBoolean);
    EXPECT_EQ(r.parm->ValueAsString().ToUTF8(), r.asString);
    QAXIValue* value = r.parm->GetValue();
    // An unset parameter has no value object by either way, GetValue or asking the parameter for
    // the interface, so the row ends here before the pointer is used.
    if (!r.parm->IsSet()) {
      EXPECT_EQ(value, nullptr) << "an unset parameter has no value object";
      QAXIValue_var none(static_cast<QAXBaseUnknown*>(r.parm));
      EXPECT_EQ(none, NULL_var);
      continue;
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->AsInteger(), r.asInteger);
    EXPECT_EQ(value->AsReal(), r.asReal);
    EXPECT_EQ(value->AsBoolean(), r.asBoolean);
    EXPECT_EQ(value->AsString().ToUTF8(), r.asString);
    // Both GetType calls hand over a reference, so each is released even though the pointers are
    // equal.
    QAXIFepType* type = value->GetType();
    QAXIFepType* parmType = r.parm->GetType();
    EXPECT_EQ(type, parmType);
    type->Release();
    parmType->Release();
    // Same implementation behind both interfaces: the value object is another view of the
    // parameter rather than a separate copy.
    EXPECT_EQ(value->GetImpl(), r.parm->GetImpl());
    value->Release();
  }
}

// A held value object is a live view. It shows the new value after Valuate and reads 0 after
// Unset, even though GetValue then returns null to new callers.
TEST(QAXFepParm, TheValueObjectFollowsTheParameter) {
  QAXIFepParm_var p = Integer(1);
  QAXIValue* first = p->GetValue();
  QAXIValue* second = p->GetValue();
  EXPECT_EQ(first, second) << "one value object per parameter";
  EXPECT_EQ(p->Valuate(2), S_OK);
  EXPECT_EQ(first->AsInteger(), 2);
  // Equal pointers still mean two references; first keeps its own and stays usable below.
  second->Release();
  EXPECT_EQ(p->Unset(), S_OK);
  EXPECT_EQ(p->GetValue(), nullptr);
  EXPECT_EQ(first->AsInteger(), 0) << "a value object kept past the unset reads no value";
  first->Release();
  EXPECT_EQ(p->IsSet(), 0);
  EXPECT_EQ(p->ValueAsInteger(), 0);
  EXPECT_EQ(p->ValueAsString().ToUTF8(), "");
  EXPECT_EQ(Shown(p), "<Unset>");
  // Unsetting an unset parameter succeeds and changes nothing.
  EXPECT_EQ(p->Unset(), S_OK);
}

TEST(QAXFepParm, ValuatedFromAnotherParameter) {
  QAXIFepParm_var i = Integer(1);
  // The temporary source lives until the end of the full expression, long enough for the call. The
  // cast picks the overload that takes a parameter.
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(Real(4.0))), S_OK);
  EXPECT_EQ(i->ValueAsInteger(), 4);
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(Real(4.5))), E_FAIL);
  EXPECT_EQ(i->ValueAsInteger(), 4);
  // The source's type counts, not how its text reads: a string parameter holding "4" is refused,
  // though an integer accepts digits passed as a text.
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(String("4"))), E_FAIL);
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(Literal(QAXParmDictionary::IntegerType))), S_OK);
  EXPECT_EQ(i->IsSet(), 0) << "an unset parameter unsets";
  // Without the cast a bare nullptr would not say which overload is meant.
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(nullptr)), E_FAIL);
  // The parameter may be its own source; by now it is unset, so this also covers an unset source
  // on an unset target.
  EXPECT_EQ(i->Valuate(static_cast<QAXIFepParm*>(i)), S_OK);
  QAXIFepParm_var length = OfMagnitude("Length");
  EXPECT_EQ(length->Valuate(static_cast<QAXIFepParm*>(Integer(3))), S_OK);
  EXPECT_EQ(Shown(length), "3m");
}

TEST(QAXFepParm, DisplayUnit) {
  QAXIFepParm_var length = OfMagnitude("Length");
  EXPECT_EQ(length->GetDisplayUnit(), nullptr);
  // The unit may be chosen before there is a value; it only affects how later values are shown.
  EXPECT_EQ(length->SetDisplayUnit(Unit("mm")), S_OK);
  EXPECT_EQ(Shown(length), "<Unset>");
  // 1cm is stored as 0.01 in metres and shown as 10mm, so the unit typed in does not replace the
  // display unit.
  EXPECT_EQ(length->Valuate(QAXUnicodeString("1cm")), S_OK);
  EXPECT_EQ(Shown(length), "10mm");
  EXPECT_EQ(length->ValueAsString().ToUTF8(), "10mm");
  QAXIFepUnit* unit = length->GetDisplayUnit();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetName().ToUTF8(), "mm");
  unit->Release();
  // A unit of another magnitude is refused and mm stays in force.
  EXPECT_EQ(length->SetDisplayUnit(Unit("deg")), E_FAIL);
  EXPECT_EQ(Shown(length), "10mm");
  // Choosing the storage unit clears the display unit, so GetDisplayUnit answers null just as
  // after passing null.
  EXPECT_EQ(length->SetDisplayUnit(Unit("m")), S_OK);
  EXPECT_EQ(length->GetDisplayUnit(), nullptr) << "the storage unit is no display unit";
  EXPECT_EQ(length->SetDisplayUnit(nullptr), S_OK);
  EXPECT_EQ(Shown(length), "0.01m");
  QAXIFepParm_var real = Real(1);
  EXPECT_EQ(real->SetDisplayUnit(Unit("mm")), E_FAIL);
  // Clearing succeeds even on a type without units; only a real unit is refused there.
  EXPECT_EQ(real->SetDisplayUnit(nullptr), S_OK);
}

// The alias writes the own name and leaves GetName alone. While no own name is set, GetAlias falls
// back to the name, "Real.1".
TEST(QAXFepParm, OwnNameThroughTheAlias) {
  QAXIFepParm_var p = Real(1, "Real.1");
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(p));
  ASSERT_NE(alias, NULL_var);
  EXPECT_EQ(alias->GetImpl(), p->GetImpl());
  EXPECT_EQ(p->UseOwnName(), QAXFep::False);
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Real.1");
  alias->SetAlias("Diameter");
  EXPECT_EQ(p->UseOwnName(), QAXFep::True);
  EXPECT_EQ(p->GetOwnName().ToUTF8(), "Diameter");
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Diameter");
  EXPECT_EQ(p->GetName().ToUTF8(), "Real.1");
  // An empty alias removes the own name instead of storing an empty one, so the fallback comes
  // back.
  alias->SetAlias("");
  EXPECT_EQ(p->UseOwnName(), QAXFep::False);
  EXPECT_EQ(p->GetOwnName().ToUTF8(), "");
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Real.1");
}

TEST(QAXFepParm, FlagsAndAuthorisedValues) {
  QAXIFepParm_var p = String("Steel");
  EXPECT_EQ(p->IsHidden(), QAXFep::False);
  // As with boolean values, anything but False is kept as True.
  p->SetHidden(QAXFep::Boolean(2));
  EXPECT_EQ(p->IsHidden(), QAXFep::True);
  p->SetHidden(QAXFep::False);
  EXPECT_EQ(p->IsHidden(), QAXFep::False);
  EXPECT_EQ(p->GetUserFlag(), QAXFep::False);
  p->SetUserFlag(QAXFep::True);
  EXPECT_EQ(p->GetUserFlag(), QAXFep::True);

  EXPECT_EQ(p->GetAuthorisedTexts().Size(), 0);
  EXPECT_EQ(p->GetAuthorisedReals().Size(), 0);
  QAXListValQAXUnicodeString texts;
  texts.Append("Steel");
  texts.Append("Brass");
  EXPECT_EQ(p->SetAuthorisedValues(texts), S_OK);
  QAXListVal<double> reals;
  reals.Append(1.5);
  // Texts and reals are separate lists: setting the reals after the texts must leave the texts in
  // place, as the next two checks show.
  EXPECT_EQ(p->SetAuthorisedValues(reals), S_OK);
  EXPECT_EQ(p->GetAuthorisedTexts(), texts);
  EXPECT_EQ(p->GetAuthorisedReals(), reals);
  EXPECT_EQ(p->Valuate(QAXUnicodeString("Titanium")), S_OK) << "authorised values are offered only";
}
