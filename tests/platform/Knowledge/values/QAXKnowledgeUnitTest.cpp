/*
 * Checks units and magnitudes below the component layer, mostly by tables of input and expected
 * result. One test compares the complete unit table with the rows written here; the others cover
 * lookup, dimensions, reading text into storage values and writing it back. The last two go
 * through the service functions built for texts. Texts expected to be refused are also checked to
 * leave the output value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QAXFepValueServices.h"
#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeUnit.h"
#include "QAXTyvServices.h"

using namespace qax::knowledge;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The number of rows must equal the number of units over the 12 magnitudes, so a unit added to the
// product's table makes this test fail until it has a row here.
TEST(QAXKnowledgeUnit, TableRowByRow) {
  struct Row {
    const char* magnitude;
    const char* symbol;
    double factor;
    double offset;
  } rows[] = {
      {"Length", "m", 1, 0},
      {"Length", "mm", 0.001, 0},
      {"Length", "cm", 0.01, 0},
      {"Length", "dm", 0.1, 0},
      {"Length", "km", 1000, 0},
      {"Length", "in", 0.0254, 0},
      {"Length", "ft", 0.3048, 0},
      {"Angle", "rad", 1, 0},
      {"Angle", "deg", kPi / 180, 0},
      {"Angle", "grad", kPi / 200, 0},
      {"Mass", "kg", 1, 0},
      {"Mass", "g", 0.001, 0},
      {"Mass", "t", 1000, 0},
      {"Mass", "lb", 0.45359237, 0},
      {"Time", "s", 1, 0},
      {"Time", "ms", 0.001, 0},
      {"Time", "min", 60, 0},
      {"Time", "h", 3600, 0},
      {"Area", "m2", 1, 0},
      {"Area", "mm2", 1e-6, 0},
      {"Area", "cm2", 1e-4, 0},
      {"Volume", "m3", 1, 0},
      {"Volume", "mm3", 1e-9, 0},
      {"Volume", "cm3", 1e-6, 0},
      {"Volume", "l", 0.001, 0},
      {"Density", "kg_m3", 1, 0},
      {"Density", "g_cm3", 1000, 0},
      {"Force", "N", 1, 0},
      {"Force", "kN", 1000, 0},
      {"Pressure", "Pa", 1, 0},
      {"Pressure", "kPa", 1000, 0},
      {"Pressure", "MPa", 1e6, 0},
      {"Pressure", "bar", 1e5, 0},
      {"Temperature", "K", 1, 0},
      {"Temperature", "degC", 1, 273.15},
      {"Frequency", "Hz", 1, 0},
      {"Frequency", "kHz", 1000, 0},
      {"Energy", "J", 1, 0},
      {"Energy", "kJ", 1000, 0},
  };
  std::size_t unitCount = 0;
  for (const Magnitude& m : Magnitude::All())
    unitCount += m.GetUnits().size();
  EXPECT_EQ(unitCount, std::size(rows));
  EXPECT_EQ(Magnitude::All().size(), 12u);
  for (const Row& r : rows) {
    const Unit* u = Unit::Find(QAXUnicodeString(r.symbol));
    ASSERT_NE(u, nullptr) << r.symbol;
    EXPECT_STREQ(u->GetMagnitude().GetName(), r.magnitude) << r.symbol;
    // A storage value is the number times the factor plus the offset: 20 degC is 20 * 1 + 273.15 =
    // 293.15 K.
    EXPECT_DOUBLE_EQ(u->GetFactor(), r.factor) << r.symbol;
    EXPECT_DOUBLE_EQ(u->GetOffset(), r.offset) << r.symbol;
    EXPECT_EQ(u->GetName(), QAXUnicodeString(r.symbol));
    const Magnitude* m = Magnitude::Find(QAXUnicodeString(r.magnitude));
    // Compares addresses: the lookup by name and the unit itself must lead to the same Magnitude
    // object.
    ASSERT_EQ(m, &u->GetMagnitude()) << r.symbol;
    EXPECT_EQ(m->FindUnit(QAXUnicodeString(r.symbol)), u);
    // The factor alone does not decide: degC has factor 1, yet its offset of 273.15 keeps it from
    // being the storage unit.
    EXPECT_EQ(u->IsStorageUnit(), r.factor == 1 && r.offset == 0) << r.symbol;
    // For degC the way is 7.5 to 280.65 and back, so the offset is tested in both directions.
    EXPECT_DOUBLE_EQ(u->FromStorage(u->ToStorage(7.5)), 7.5) << r.symbol;
  }
}

TEST(QAXKnowledgeUnit, LookupsAreExactAndPerMagnitude) {
  EXPECT_EQ(Unit::Find(QAXUnicodeString("MM")), nullptr);
  EXPECT_EQ(Unit::Find(QAXUnicodeString("")), nullptr);
  EXPECT_EQ(Magnitude::Find(QAXUnicodeString("length")), nullptr);
  EXPECT_EQ(Magnitude::Find(QAXUnicodeString("Length"))->FindUnit(QAXUnicodeString("kg")), nullptr);
  EXPECT_STREQ(Magnitude::Find(QAXUnicodeString("Pressure"))->GetStorageUnit().GetSymbol(), "Pa");
}

TEST(QAXKnowledgeUnit, DimensionsFollowTheirDefinitions) {
  // The result of Find is used unchecked, so the name must be that of an existing magnitude.
  auto dim = [](const char* m) { return Magnitude::Find(QAXUnicodeString(m))->GetDimension(); };
  EXPECT_EQ(dim("Area"), (Dimension{2, 0, 0, 0, 0}));
  EXPECT_EQ(dim("Volume"), (Dimension{3, 0, 0, 0, 0}));
  // The first three exponents are length, mass and time. Force is mass times length over time
  // squared; pressure divides that by an area, 1 - 2 = -1 in length, and energy multiplies it by a
  // length, 1 + 1 = 2.
  EXPECT_EQ(dim("Force"), (Dimension{1, 1, -2, 0, 0}));
  EXPECT_EQ(dim("Energy"), (Dimension{2, 1, -2, 0, 0}));
  EXPECT_EQ(dim("Pressure"), (Dimension{-1, 1, -2, 0, 0}));
  EXPECT_EQ(dim("Density"), (Dimension{-3, 1, 0, 0, 0}));
  EXPECT_EQ(dim("Frequency"), (Dimension{0, 0, -1, 0, 0}));
  // Angles have a dimension of their own here, so they do not compare equal to a plain number.
  EXPECT_NE(dim("Angle"), Dimension{});
  EXPECT_EQ(Unit::Find(QAXUnicodeString("kN"))->GetDimension(), dim("Force"));
}

TEST(QAXKnowledgeUnit, ConvertText) {
  // Blanks and tabs may stand around the number and the unit. "1e999" is refused because the
  // number overflows, "1e308km" because it does so once multiplied by 1000. In "2em" no digits
  // follow the e, so it is no exponent, and em is no unit. "inf", "nan" and "0x10" are refused
  // although the C library's strtod would read them.
  struct Row {
    const char* magnitude;
    const char* text;
    bool ok;
    double value;
  } rows[] = {
      {"Length", "10mm", true, 0.01},
      {"Length", "10 mm", true, 0.01},
      {"Length", "1cm", true, 0.01},
      {"Length", "12.5mm", true, 0.0125},
      {"Length", "12.5 mm", true, 0.0125},
      {"Length", "2", true, 2},
      {"Length", "-3.5e2mm", true, -0.35},
      {"Length", " 4 in ", true, 0.1016},
      {"Length", "1e3mm", true, 1},
      {"Length", ".5m", true, 0.5},
      {"Length", "5.", true, 5},
      {"Length", "+2km", true, 2000},
      {"Length", "\t3\tft\t", true, 0.9144},
      {"Length", "10kg", false, 0},
      {"Length", "10mmx", false, 0},
      {"Length", "mm", false, 0},
      {"Length", "", false, 0},
      {"Length", "10 mm 5", false, 0},
      {"Length", "1e999", false, 0},
      {"Length", "1,5mm", false, 0},
      {"Length", "10MM", false, 0},
      {"Length", "2em", false, 0},
      {"Length", "inf", false, 0},
      {"Length", "nan", false, 0},
      {"Length", "0x10", false, 0},
      {"Length", "1e308km", false, 0},
      {"Temperature", "20degC", true, 293.15},
      {"Temperature", "-273.15degC", true, 0},
      {"Angle", "180deg", true, kPi},
      {"Volume", "1l", true, 0.001},
      {"Area", "3m2", true, 3},
      {"Time", "2min", true, 120},
      {"Pressure", "2 bar", true, 2e5},
  };
  for (const Row& r : rows) {
    const Magnitude* m = Magnitude::Find(QAXUnicodeString(r.magnitude));
    ASSERT_NE(m, nullptr);
    double v = -42;
    const QAXFep::Boolean ok = m->ConvertText(QAXUnicodeString(r.text), v);
    EXPECT_EQ(ok, r.ok ? QAXFep::True : QAXFep::False) << r.magnitude << " '" << r.text << "'";
    // The tolerance is absolute up to 1 and relative above it: for 2 bar, or 2e5 Pa, it is 2e-7.
    if (r.ok)
      EXPECT_NEAR(v, r.value, 1e-12 * std::max(1.0, std::fabs(r.value))) << r.text;
    else
      EXPECT_EQ(v, -42) << "value changed on refusal: " << r.text;
  }
}

TEST(QAXKnowledgeUnit, Format) {
  // Numbers are written with up to six significant digits, so 1/3 becomes 0.333333. 1.5e9 N is
  // 1500000 kN, seven digits, and therefore appears with an exponent.
  struct Row {
    const char* symbol;
    double storage;
    const char* text;
  } rows[] = {
      {"mm", 0.01, "10mm"},       {"m", 0.0125, "0.0125m"},      {"cm", 1e-5, "0.001cm"},
      {"degC", 293.15, "20degC"}, {"deg", kPi, "180deg"},        {"kN", 1.5e9, "1.5e+06kN"},
      {"mm", -0.0025, "-2.5mm"},  {"m", 1.0 / 3.0, "0.333333m"},
  };
  for (const Row& r : rows)
    EXPECT_STREQ(Unit::Find(QAXUnicodeString(r.symbol))->Format(r.storage).ConvertToChar(), r.text)
        << r.symbol;
}

// IsNumerical is given no magnitude, so the symbol alone fixes the factor: "3 kN" gives 3000.
// TypeIsCompliant also weighs the type: "10" suits Mass without a unit, "10mm" does not, and
// IntegerType refuses a unit.
TEST(QAXKnowledgeUnit, TyvServices) {
  struct Row {
    const char* text;
    int numerical;
    double value;
  } numbers[] = {{"10mm", 1, 0.01}, {"5", 1, 5},      {"3 kN", 1, 3000}, {" 2.5e1 ", 1, 25},
                 {"abc", 0, 0},     {"10 foo", 0, 0}, {"", 0, 0},        {"1e999", 0, 0}};
  for (const Row& r : numbers) {
    double v = -1;
    EXPECT_EQ(QAXTyvServices::IsNumerical(QAXUnicodeString(r.text), v), r.numerical) << r.text;
    if (r.numerical)
      EXPECT_DOUBLE_EQ(v, r.value) << r.text;
    else
      EXPECT_EQ(v, -1) << r.text;
  }
  struct Compliance {
    const char* text;
    const char* type;
    int compliant;
  } compliance[] = {{"10mm", "Length", 1},       {"10mm", "Mass", 0},  {"10", "Mass", 1},
                    {"10mm", "IntegerType", 0},  {"abc", "Length", 0}, {"10 foo", "Length", 0},
                    {"20degC", "Temperature", 1}};
  for (const Compliance& c : compliance)
    EXPECT_EQ(QAXTyvServices::TypeIsCompliant(QAXUnicodeString(c.text), QAXUnicodeString(c.type)),
              c.compliant)
        << c.text << " / " << c.type;
}

// A comma becomes a point where it stands between two digits, so ",5", "5," and "a,b" stay as they
// are. Each comma is judged by itself, which is why "1,2,3" turns into "1.2.3" although that is no
// number.
TEST(QAXKnowledgeUnit, ConvertFrenchDoubleToEnglish) {
  struct Row {
    const char* in;
    const char* out;
  } rows[] = {{"12,5", "12.5"}, {"1,5mm", "1.5mm"}, {"a,b", "a,b"},   {",5", ",5"},
              {"5,", "5,"},     {"1,2,3", "1.2.3"}, {"12.5", "12.5"}, {"", ""}};
  for (const Row& r : rows) {
    QAXUnicodeString s(r.in);
    QAXFepValueServices::ConvertFrenchDoubleToEnglish(s);
    EXPECT_STREQ(s.ConvertToChar(), r.out) << r.in;
  }
}
