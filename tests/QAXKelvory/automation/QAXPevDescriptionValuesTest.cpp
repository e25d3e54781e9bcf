// Value texts read by keyword type.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "../../../QAXKelvory/automation/src/QAXPevDescriptionValues.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"

namespace {

// Checks the functions that turn a field's text into an integer, boolean, string, real number or
// magnitude. Each one reports how the reading went and hands the value back through an output
// parameter. Integer, boolean and real outputs start from a marker value, which shows whether a
// refused text left them alone. Numbers are also compared with the string class's own conversion,
// bit for bit where they are floating point. Magnitudes need a type and a unit, which a fixture
// takes from the parameter dictionary.
TEST(DescriptionValuesTest, Integers) {
  // Leading blanks are accepted and reading stops at the first character that cannot continue an
  // integer, so "12abc" is 12 and "1.9" is 1. 2147483648 is one more than a 32-bit int can hold
  // and is refused, not wrapped.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12},
      {" -5", -5},
      {"12abc", 12},
      {"1.9", 1},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    int value = 77;
    EXPECT_EQ(ReadIntegerValue(QAXUnicodeString(text), value), expected.has_value());
    // The marker 77 must survive a refusal, so callers can rely on a default they set beforehand.
    EXPECT_EQ(value, expected.value_or(77));
  }
}

TEST(DescriptionValuesTest, BooleansAreFourExactWords) {
  // Here -1 stands for a refused text. Letter case and a trailing blank both matter.
  const std::pair<const char*, int> cases[] = {{"TRUE", 1}, {"T", 1},     {"FALSE", 0},
                                               {"F", 0},    {"true", -1}, {"t", -1},
                                               {"1", -1},   {"", -1},     {"TRUE ", -1}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    unsigned char value = 9;
    EXPECT_EQ(ReadBooleanValue(QAXUnicodeString(text), value), expected >= 0);
    EXPECT_EQ(value, expected >= 0 ? expected : 9);
  }
}

TEST(DescriptionValuesTest, Strings) {
  using R = QAXPevStringReading;
  struct Case {
    const char* text;
    R reading;
    const char* value;
  };
  // Quotes have a meaning only when the text opens with one, so a"b is taken as it stands. Between
  // the outer quotes they must come in pairs: after the a, three quotes are one pair plus the
  // closing quote and give a", while four leave one unpaired. A lone quote cannot both open and
  // close.
  const Case cases[] = {
      {"plain", R::Read, "plain"},
      {"a\"b", R::Read, "a\"b"},
      {"\"a;b\"", R::Read, "a;b"},
      {"\"say \"\"hi\"\"\"", R::Read, "say \"hi\""},
      {"\"\"", R::Read, ""},
      {"\"open", R::MissingClosingQuote, ""},
      {"\"", R::MissingClosingQuote, ""},
      {"\"a\"b\"", R::SingleQuoteInside, ""},
      {"\"a\"\"\"", R::Read, "a\""},
      {"\"a\"\"\"\"", R::SingleQuoteInside, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QAXUnicodeString value;
    EXPECT_EQ(ReadStringValue(QAXUnicodeString(c.text), value), c.reading);
    // The value is compared only after a successful reading; the empty texts in the other rows are
    // placeholders.
    if (c.reading == R::Read) {
      EXPECT_EQ(value.ToUTF8(), c.value);
    }
  }
}

TEST(DescriptionValuesTest, RealsTakePointOrCommaAsDecimalSeparator) {
  // 1e999 is beyond the range of a double, and like nan and inf it is refused, so an accepted
  // value is finite.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2.50", 2.5},      {"2,50", 2.5},         {"-3.5", -3.5},          {"3,5", 3.5},
      {"1e3", 1000.0},    {"1,5e2", 150.0},      {"1e999", std::nullopt}, {"abc", std::nullopt},
      {"", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    double value = -1.0;
    EXPECT_EQ(ReadRealValue(QAXUnicodeString(text), value), expected.has_value());
    if (expected) {
      EXPECT_DOUBLE_EQ(value, *expected);
    }
  }
}

// Rows' numbers are read without going through strtod where that gives the same answer: every
// text reads as the platform's own conversion reads it, to the last bit.
TEST(DescriptionValuesTest, NumbersReadAsTheConversionOfTheirTextReadsThem) {
  // The rows carry no answers, because the conversion supplies them below. Among them are signed
  // zeros, both decimal separators, broken signs and 9007199254740993, which is 2^53 + 1 and lies
  // halfway between two doubles, so its rounding shows in the last bit.
  const char* const texts[] = {
      "0",
      "-0",
      "+0",
      "0.0",
      "-0.0",
      "2",
      "12.5",
      "12,5",
      "-3,25",
      "+7.75",
      " 42",
      "\t-1.5",
      " \n 3",
      "5.",
      ".5",
      ",5",
      "-.5",
      "+,25",
      "0.1",
      "0.3",
      "0.7",
      "1.005",
      "2.675",
      "123456789012345.6",
      "9007199254740991",
      "9007199254740992",
      "9007199254740993",
      "12345678901234567890",
      "0.0000000000000000000001",
      "0.00000000000000000000001",
      "1.2345678901234567890123",
      "00000000000000000000000001.5",
      "1e3",
      "1E-2",
      "1e999",
      "1e-400",
      "0x1p3",
      "0x10",
      "inf",
      "-inf",
      "nan",
      "12abc",
      "1,5.2",
      "1.5,2",
      "1..2",
      "1 ",
      " ",
      "",
      "-",
      "+",
      ".",
      ",",
      "- 1",
      "--1",
      "1-",
      "\xc2\xa0"
      "1",
      "1\xc2\xa0",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const QAXUnicodeString given(text);
    double expected = -1.0;
    // The finite check turns 1e999, inf and nan into expected refusals, whatever the conversion
    // itself reports for them.
    const bool read =
        WithDecimalPoint(given).ConvertToNum(&expected, "%le") == 1 && std::isfinite(expected);
    double value = -1.0;
    EXPECT_EQ(ReadRealValue(given, value), read);
    // Comparing bits tells -0.0 from 0.0, which == would not. For a refused text it also shows
    // that the -1.0 is untouched.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value),
              std::bit_cast<std::uint64_t>(read ? expected : -1.0));

    int expectedInteger = 77;
    // The integer conversion gets the text as given, without the change of comma to point made for
    // reals.
    const bool readInteger = given.ConvertToNum(&expectedInteger) == 1;
    int integer = 77;
    EXPECT_EQ(ReadIntegerValue(given, integer), readInteger);
    EXPECT_EQ(integer, readInteger ? expectedInteger : 77);
  }
  // Any nine digits fit an int, while ten may not: 2147483647 and -2147483648 are the limits, and
  // -2147483649 is just outside. Leading zeros make a text longer without making its value larger.
  for (const char* text : {"999999999", "-999999999", "1000000000", "2147483647", "-2147483648",
                           "-2147483649", "99999999999999999999", "007", "-007"}) {
    SCOPED_TRACE(text);
    int expected = 77;
    const bool read = QAXUnicodeString(text).ConvertToNum(&expected) == 1;
    int value = 77;
    EXPECT_EQ(ReadIntegerValue(QAXUnicodeString(text), value), read);
    EXPECT_EQ(value, read ? expected : 77);
  }
}

// Holds the Length magnitude, its type interface and the millimetre unit, with one reference to
// each for the length of a test.
class MagnitudeValuesTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
    ASSERT_NE(dictionary, nullptr);
    _length = dictionary->FindMagnitude("Length");
    ASSERT_NE(_length, nullptr);
    void* type = nullptr;
    ASSERT_EQ(_length->QueryInterface(IID_QAXIFepType, &type), S_OK);
    // The void pointer came from a query for this same interface, which is what makes the cast
    // valid.
    _type = static_cast<QAXIFepType*>(type);
    _mm = _length->FindUnit("mm");
    ASSERT_NE(_mm, nullptr);
  }
  void TearDown() override {
    // A failed assertion ends SetUp early but TearDown still runs, so the later pointers may be
    // null.
    if (_mm)
      _mm->Release();
    if (_type)
      _type->Release();
    if (_length)
      _length->Release();
  }
  QAXIFepMagnitude* _length = nullptr;
  QAXIFepType* _type = nullptr;
  QAXIFepUnit* _mm = nullptr;
};

TEST_F(MagnitudeValuesTest, BareNumbersAreInTheKeywordsUnitAndNumbersWithUnitsMustFit) {
  struct Case {
    const char* text;
    std::optional<double> stored;
    const char* numberText;
  };
  // Lengths are stored in metres: the bare "12.5" takes the keyword's millimetres and becomes
  // 0.0125, while "2 m" brings its own unit and stays 2.0. The number text keeps unit, blank and
  // exponent, and only a decimal comma becomes a point. Known units of another magnitude, such as
  // kg or deg, are refused like unknown words.
  const Case cases[] = {
      {"12.5", 0.0125, "12.5"},
      {"12,5", 0.0125, "12.5"},
      {"3mm", 0.003, "3mm"},
      {"2 m", 2.0, "2 m"},
      // A number with an exponent is a number, in the keyword's unit when it has no unit.
      {"1e3", 1.0, "1e3"},
      {"2.5E-1", 0.00025, "2.5E-1"},
      {"2,5e-1", 0.00025, "2.5e-1"},
      {"1e3mm", 1.0, "1e3mm"},
      {"1E3 mm", 1.0, "1E3 mm"},
      {"1e-3 m", 0.001, "1e-3 m"},
      {"1e3xyz", std::nullopt, ""},
      {"1e3kg", std::nullopt, ""},
      {"1e", std::nullopt, ""},
      {"e3", std::nullopt, ""},
      {"0x10", std::nullopt, ""},
      {"1e3e3", std::nullopt, ""},
      {"3deg", std::nullopt, ""},
      {"3 apples", std::nullopt, ""},
      {"x", std::nullopt, ""},
      {"1e999", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -1.0;
    QAXUnicodeString number;
    EXPECT_EQ(ReadMagnitudeValue(QAXUnicodeString(c.text), _type, _mm, value, number),
              c.stored.has_value());
    // For a refused text neither output is checked, so nothing here fixes what they hold then.
    if (c.stored) {
      EXPECT_DOUBLE_EQ(value, *c.stored);
      EXPECT_EQ(number.ToUTF8(), c.numberText);
    }
  }
}

TEST_F(MagnitudeValuesTest, BareNumbersReadAsTheConversionOfTheirTextReadsThem) {
  for (const char* text :
       {"0", "-0", "12,5", "0.1", "0.3", "-2.675", ".5", " 7", "1,5.2", "9007199254740993",
        "12345678901234567890", "1.2345678901234567890123"}) {
    SCOPED_TRACE(text);
    const QAXUnicodeString decimal = WithDecimalPoint(QAXUnicodeString(text));
    double read = 0.0;
    ASSERT_EQ(decimal.ConvertToNum(&read, "%le"), 1);
    double value = -1.0;
    QAXUnicodeString number;
    ASSERT_TRUE(ReadMagnitudeValue(QAXUnicodeString(text), _type, _mm, value, number));
    // The expected value goes through the same unit's conversion, because scaling by hand could
    // differ in the last bit.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value),
              std::bit_cast<std::uint64_t>(_mm->ToStorage(read)));
    EXPECT_EQ(number, decimal);
  }
}

} // namespace
