/*
 * Checks how knowledge values are read from text, shown as text, converted between types and
 * stored. The ValueText tests are mostly tables of rows run through Read, Show or Convert, with a
 * marker text in the output so that a refused call can be seen to leave it alone. The Value tests
 * go below that, to kinds, to the switch between inline and shared text storage and to copying and
 * moving. The last test covers MapInstance copies whose attributes drift apart after copying. The
 * tests share no state; two small helpers look up the length magnitude and units by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeMapInstance.h"
#include "QAXKnowledgeUnit.h"
#include "QAXKnowledgeValueText.h"
#include "QAXSysAssert.h"

using namespace qax::knowledge;

namespace {
// Dereferences the lookup result, so the magnitude "Length" must be known before a table that uses
// it is built. Lengths are held in metres: "12.5mm" reads as 0.0125.
Type Length() {
  return Type::OfMagnitude(*Magnitude::Find(QAXUnicodeString("Length")));
}
// Passes on whatever the lookup gives. In the Show table a null unit stands for no display unit,
// which is why it returns a pointer.
const Unit* U(const char* s) {
  return Unit::Find(QAXUnicodeString(s));
}
} // namespace

// Covers the edges of each type's grammar. Integers allow surrounding blanks and a sign but no
// fraction or exponent, and stop at the 32-bit limits: 2147483647 reads, 2147483648 does not.
// Reals refuse overflow (1e999), inf, nan, hex and a decimal comma. Booleans ignore case but not
// blanks. A length without a unit is taken in metres, and a unit of another magnitude is refused.
TEST(QAXKnowledgeValueText, ReadByType) {
  struct Row {
    Type type;
    const char* text;
    bool ok;
    // Compared for rows with ok set; the others leave it empty and are checked against the marker
    // text instead.
    Value value;
  } rows[] = {
      {Type::Integer(), "42", true, Value::OfInteger(42)},
      {Type::Integer(), " -7 ", true, Value::OfInteger(-7)},
      {Type::Integer(), "+3", true, Value::OfInteger(3)},
      {Type::Integer(), "2147483647", true, Value::OfInteger(2147483647)},
      {Type::Integer(), "-2147483648", true, Value::OfInteger(-2147483647 - 1)},
      {Type::Integer(), "2147483648", false, {}},
      {Type::Integer(), "12abc", false, {}},
      {Type::Integer(), "2.5", false, {}},
      {Type::Integer(), "1e3", false, {}},
      {Type::Integer(), "", false, {}},
      {Type::Integer(), "-", false, {}},
      {Type::Real(), "2.5", true, Value::OfReal(2.5)},
      {Type::Real(), "1e3", true, Value::OfReal(1000)},
      {Type::Real(), " 3 ", true, Value::OfReal(3)},
      {Type::Real(), "12.", true, Value::OfReal(12)},
      {Type::Real(), "-.5", true, Value::OfReal(-0.5)},
      {Type::Real(), "1e999", false, {}},
      {Type::Real(), "abc", false, {}},
      {Type::Real(), "inf", false, {}},
      {Type::Real(), "nan", false, {}},
      {Type::Real(), "0x10", false, {}},
      {Type::Real(), "2,5", false, {}},
      {Type::Real(), "2.5mm", false, {}},
      {Type::Boolean(), "true", true, Value::OfBoolean(true)},
      {Type::Boolean(), "TRUE", true, Value::OfBoolean(true)},
      {Type::Boolean(), "False", true, Value::OfBoolean(false)},
      {Type::Boolean(), "yes", false, {}},
      {Type::Boolean(), " true", false, {}},
      {Type::Boolean(), "1", false, {}},
      {Type::String(), "a b", true, Value::OfString("a b")},
      {Type::String(), "", true, Value::OfString("")},
      {Length(), "12.5mm", true, Value::OfReal(0.0125)},
      {Length(), "12.5 mm", true, Value::OfReal(0.0125)},
      {Length(), "3", true, Value::OfReal(3)},
      {Length(), "5kg", false, {}},
      {Type::Void(), "x", false, {}},
      {Type::OfObject("QAXCatalogChapter"), "x", false, {}},
  };
  for (const Row& r : rows) {
    // The marker shows that a failed Read does not write its output. A Read that cleared the value
    // before parsing would fail here even if it returned false.
    Value v = Value::OfString("untouched");
    const bool ok = ValueText::Read(r.type, QAXUnicodeString(r.text), v);
    EXPECT_EQ(ok, r.ok) << r.type.GetName().ConvertToChar() << " '" << r.text << "'";
    EXPECT_EQ(v, r.ok ? r.value : Value::OfString("untouched"))
        << r.type.GetName().ConvertToChar() << " '" << r.text << "'";
  }
}

// Pins the written forms. Reals keep six significant digits, so 1234567 becomes 1.23457e+06. An
// unknown value shows as "<Unset>" whatever the type or unit. A length of 0.01 shows as 10mm when
// mm is asked for, and falls back to 0.01m when there is no display unit or when it measures
// something else, such as kg.
TEST(QAXKnowledgeValueText, Show) {
  struct Row {
    Type type;
    Value value;
    const Unit* display;
    const char* text;
  } rows[] = {
      {Type::Integer(), Value::OfInteger(42), nullptr, "42"},
      {Type::Integer(), Value::OfInteger(-5), nullptr, "-5"},
      {Type::Real(), Value::OfReal(2.5), nullptr, "2.5"},
      {Type::Real(), Value::OfReal(1e20), nullptr, "1e+20"},
      {Type::Real(), Value::OfReal(0.1), nullptr, "0.1"},
      {Type::Real(), Value::OfReal(1234567), nullptr, "1.23457e+06"},
      {Type::Boolean(), Value::OfBoolean(true), nullptr, "true"},
      {Type::Boolean(), Value::OfBoolean(false), nullptr, "false"},
      {Type::String(), Value::OfString("Steel"), nullptr, "Steel"},
      {Type::String(), Value(), nullptr, "<Unset>"},
      {Length(), Value(), U("mm"), "<Unset>"},
      {Length(), Value::OfReal(0.01), nullptr, "0.01m"},
      {Length(), Value::OfReal(0.01), U("mm"), "10mm"},
      {Length(), Value::OfReal(0.01), U("kg"), "0.01m"},
  };
  for (const Row& r : rows)
    EXPECT_STREQ(ValueText::Show(r.type, r.value, r.display).ConvertToChar(), r.text) << r.text;
}

// What Show writes must be accepted by Read under the same type, whichever of the three units was
// used. 1e-7 m covers small values and -3 the sign.
TEST(QAXKnowledgeValueText, ShownTextsReadBack) {
  const Value values[] = {Value::OfReal(0.0125), Value::OfReal(-3), Value::OfReal(1e-7)};
  for (const Value& v : values)
    for (const char* unit : {"mm", "m", "in"}) {
      Value back;
      ASSERT_TRUE(ValueText::Read(Length(), ValueText::Show(Length(), v, U(unit)), back)) << unit;
      // The shown text has six significant digits, so the round trip is not exact: 0.0125 m is
      // written as about 0.492126in. Rounding there costs at most 5 parts in a million, which the
      // relative tolerance of 1e-5 admits.
      EXPECT_NEAR(back.GetReal(), v.GetReal(), 1e-5 * std::fabs(v.GetReal())) << unit;
    }
}

// Numbers convert when nothing is lost: real 3.0 becomes integer 3, while 3.5 and 1e10, which is
// beyond 32 bits, are refused. An integer given to a length is taken as metres. Booleans and
// strings do not turn into numbers or back, and an unknown value converts to no integer.
TEST(QAXKnowledgeValueText, Convert) {
  struct Row {
    Value in;
    Type type;
    bool ok;
    Value out;
  } rows[] = {
      {Value::OfInteger(3), Type::Integer(), true, Value::OfInteger(3)},
      {Value::OfReal(3.0), Type::Integer(), true, Value::OfInteger(3)},
      {Value::OfReal(3.5), Type::Integer(), false, {}},
      {Value::OfReal(1e10), Type::Integer(), false, {}},
      {Value::OfInteger(2), Type::Real(), true, Value::OfReal(2)},
      {Value::OfInteger(2), Length(), true, Value::OfReal(2)},
      {Value::OfBoolean(true), Type::Boolean(), true, Value::OfBoolean(true)},
      {Value::OfInteger(1), Type::Boolean(), false, {}},
      {Value::OfString("1"), Type::Integer(), false, {}},
      {Value::OfString("s"), Type::String(), true, Value::OfString("s")},
      {Value(), Type::Integer(), false, {}},
      {Value::OfInteger(1), Type::Void(), false, {}},
  };
  for (const Row& r : rows) {
    // As with Read, a refused conversion must leave the output as it was.
    Value out = Value::OfString("untouched");
    EXPECT_EQ(ValueText::Convert(r.in, r.type, out), r.ok) << r.type.GetName().ConvertToChar();
    if (r.ok)
      EXPECT_EQ(out, r.out);
    else
      EXPECT_EQ(out, Value::OfString("untouched"));
  }
}

// A null instance counts as unknown rather than as an instance value. Integer 2 and real 2 give
// the same number but are not equal, because equality takes the kind into account.
TEST(QAXKnowledgeValue, KindsAndWrongKindReads) {
  EXPECT_TRUE(Value().IsUnknown());
  EXPECT_TRUE(Value::OfInstance(nullptr).IsUnknown());
  EXPECT_EQ(Value::OfInteger(2).GetNumber(), 2.0);
  EXPECT_TRUE(Value::OfReal(2).IsNumber());
  EXPECT_FALSE(Value::OfBoolean(true).IsNumber());
  EXPECT_NE(Value::OfInteger(2), Value::OfReal(2));
  // Reading a value as the wrong kind throws instead of returning a default, so callers must check
  // the kind first.
  EXPECT_THROW(Value::OfInteger(2).GetString(), QAXFatalErrorException);
  EXPECT_THROW(Value().GetBoolean(), QAXFatalErrorException);
  Value v = Value::OfString("abc");
  v.SetInteger(4);
  EXPECT_EQ(v.GetKind(), ValueKind::Integer);
  v.SetUnknown();
  EXPECT_TRUE(v.IsUnknown());
}

// The lengths straddle the inline limit: five units, exactly kInlineUnits, one more, and empty.
// The same steps must give the same results whichever way the text is stored.
TEST(QAXKnowledgeValue, InlineAndSharedTexts) {
  const std::u16string shortText = u"Steel";
  const std::u16string edge(Value::kInlineUnits, u'e');
  const std::u16string longText(Value::kInlineUnits + 1, u'l');
  for (const std::u16string& t : {shortText, edge, longText, std::u16string()}) {
    Value v = Value::OfString(std::u16string_view(t));
    EXPECT_EQ(v.GetText(), t);
    Value copy = v;
    Value moved = std::move(copy);
    EXPECT_EQ(moved, v);
    // A moved-from value is unknown, not an empty string, and can be assigned again, as the next
    // line does.
    EXPECT_TRUE(copy.IsUnknown());
    copy = moved;
    const Value& self = copy;
    // Self-assignment must keep the text; releasing the old text before taking the new one would
    // lose it.
    copy = self;
    EXPECT_EQ(copy.GetText(), t);
    // A text read from the value itself.
    copy.SetString(copy.GetText().substr(t.size() / 2));
    // For "Steel" the cut is at 5 / 2 = 2, which leaves "eel".
    EXPECT_EQ(copy.GetText(), t.substr(t.size() / 2));
    moved.SetInteger(1);
    EXPECT_EQ(v.GetText(), t) << "copies do not share changes";
    EXPECT_EQ(v.GetString(), QAXUnicodeString(t));
  }
  // Pins the size of a value, so a new member or a larger inline buffer that makes it grow fails
  // here.
  EXPECT_EQ(sizeof(Value), 32u);
}

TEST(QAXKnowledgeValue, AsciiBytesAreTheirUnits) {
  // Every size about the inline edge and the words the bytes are read by; the value replaced
  // held a shared text.
  const std::u16string held(Value::kInlineUnits + 5, u'h');
  for (std::size_t size = 0; size <= Value::kInlineUnits + 3; ++size) {
    std::string bytes;
    // Alternates bytes rising from 0x20 with bytes falling from 0x7F: 0x20, 0x7F, 0x22, 0x7D and
    // so on. The largest ASCII byte is thus covered while none goes above it.
    for (std::size_t i = 0; i < size; ++i)
      bytes.push_back(char(i % 2 ? 0x80 - i : 0x20 + i));
    Value v = Value::OfString(std::u16string_view(held));
    ASSERT_TRUE(v.SetAsciiString(bytes)) << size;
    EXPECT_EQ(v.GetText(), std::u16string(bytes.begin(), bytes.end())) << size;
    EXPECT_EQ(v, Value::OfString(QAXUnicodeString(std::u16string(bytes.begin(), bytes.end()))));
    // A byte above 0x7F anywhere: no value.
    for (std::size_t at = 0; at < size; ++at)
      for (const char high : {char(0x80), char(0xC3), char(0xFF)}) {
        // Spoils one position at a time, with the lowest non-ASCII byte, one in between and the
        // highest. Unlike ValueText::Read, a refused SetAsciiString does not keep the earlier
        // text: the value ends up unknown.
        std::string other = bytes;
        other[at] = high;
        Value w = Value::OfString(std::u16string_view(held));
        EXPECT_FALSE(w.SetAsciiString(other)) << size << " " << at;
        EXPECT_TRUE(w.IsUnknown());
      }
  }
}

// A default view has a null data pointer and no length. It must still give a known value of kind
// String, and replace the long text held before.
TEST(QAXKnowledgeValue, AnEmptyViewGivesTheEmptyText) {
  Value v = Value::OfString(std::u16string_view(u"a shared text, longer than inline"));
  v.SetString(std::u16string_view());
  ASSERT_EQ(v.GetKind(), ValueKind::String);
  EXPECT_TRUE(v.GetText().empty());
  EXPECT_TRUE(v.SetAsciiString(std::string_view()));
  EXPECT_EQ(v, Value::OfString(QAXUnicodeString()));
}

// After the copies, a has Size 1 and Name, b has Size 2 and Name, and c has Name and Extra.
// Changing a copy must leave the others alone, whether it sets a value, removes a name or adds
// one.
TEST(QAXKnowledgeValue, MapInstanceCopiesShareNamesUntilTheyChange) {
  MapInstance a;
  a.Set("Size", Value::OfInteger(1));
  a.Set("Name", Value::OfString("a"));
  MapInstance b = a;
  b.Set("Size", Value::OfInteger(2));
  MapInstance c = a;
  EXPECT_TRUE(c.Remove("Size"));
  EXPECT_FALSE(c.Remove("Size"));
  c.Set("Extra", Value::OfBoolean(true));
  EXPECT_EQ(c.GetCount(), 2);

  const AttributeName size("Size"), name("Name");
  Value scratch;
  // The second round repeats the lookups with the same AttributeName objects after they have been
  // used on maps with different contents. An answer found for one map must not leak into another.
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(a.FindAttribute(size, scratch), nullptr);
    EXPECT_EQ(*a.FindAttribute(size, scratch), Value::OfInteger(1));
    EXPECT_EQ(*b.FindAttribute(size, scratch), Value::OfInteger(2));
    EXPECT_EQ(c.FindAttribute(size, scratch), nullptr);
    EXPECT_EQ(*c.FindAttribute(name, scratch), Value::OfString("a"));
    EXPECT_EQ(*a.FindAttribute(name, scratch), Value::OfString("a"));
  }
  Value out;
  EXPECT_TRUE(b.GetAttribute("Size", out));
  EXPECT_EQ(out, Value::OfInteger(2));
  // Setting an unknown value makes the attribute read as absent, through both GetAttribute and
  // FindAttribute.
  b.Set("Size", Value());
  EXPECT_FALSE(b.GetAttribute("Size", out));
  EXPECT_EQ(b.FindAttribute(size, scratch), nullptr);
  EXPECT_FALSE(b.GetAttribute("Missing", out));
  EXPECT_EQ(MapInstance().FindAttribute(size, scratch), nullptr);
}
