/*
 * Checks a string that stores UTF-16 units and exchanges UTF-8, numbers and BSTRs with its
 * callers. Lengths and positions count units from 0, not octets or whole characters. Bad input is
 * handled in different ways: invalid octets are replaced, unusable formats give an empty string
 * and a log entry, and conversions that fail say so in their result.
 */
#include <gtest/gtest.h>

#include "QAXUnicodeString.h"
#include "QAXSysAssert.h"

TEST(QAXUnicodeString, CompareAnswersTwoOneOrZero) {
  // 2 means identical, 1 equal apart from case, 0 different.
  struct Row {
    const char* a;
    const char* b;
    int expected;
  } rows[] = {
      {"Steel", "Steel", 2}, {"Steel", "steel", 1}, {"STEEL", "steel", 1}, {"Steel", "Steels", 0},
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", 1}, // Latin-1 letters fold
      {"\xC3\x97", "\xC3\xB7", 0},                   // U+00D7 and U+00F7 are not a case pair
      {"", "", 2},
  };
  for (const auto& r : rows)
    EXPECT_EQ(QAXUnicodeString(r.a).Compare(QAXUnicodeString(r.b)), r.expected) << r.a << " / " << r.b;
}

TEST(QAXUnicodeString, Utf8RoundTripAndInvalidBytes) {
  QAXUnicodeString s("a\xE2\x82\xAC\xF0\x9F\x94\xA9");
  EXPECT_EQ(s.GetLengthInChar(), 4); // a, euro sign, surrogate pair
  EXPECT_STREQ(s.ConvertToChar(), "a\xE2\x82\xAC\xF0\x9F\x94\xA9");
  // 0xFF can't occur in UTF-8 and the final 0xC3 lacks its second octet. Each becomes one
  // replacement character, so the length is 4 and index 4 is past the end.
  QAXUnicodeString bad("x\xFFy\xC3");
  EXPECT_EQ(bad.GetLengthInChar(), 4);
  EXPECT_EQ(bad[1], 0xFFFD);
  EXPECT_EQ(bad[3], 0xFFFD);
  EXPECT_THROW(bad[4], QAXFatalErrorException);
}

TEST(QAXUnicodeString, BuildFromNumAndConvertToNum) {
  EXPECT_STREQ(QAXUnicodeString::BuildFromNum(7L, "Keyword%.5d").ConvertToChar(), "Keyword00007");
  EXPECT_STREQ(QAXUnicodeString::BuildFromNum(2.5, "%.5f").ConvertToChar(), "2.50000");
  // 1e308 has 309 digits before the point, so the text is 315 characters long and a small fixed
  // buffer would not hold it.
  EXPECT_GT(QAXUnicodeString::BuildFromNum(1e308, "%.5f").GetLengthInChar(), 300);
  // Cleared first so that the count of 2 covers just the two refused formats.
  QAXSysCheckLog::Clear();
  EXPECT_TRUE(QAXUnicodeString::BuildFromNum(1L, "%d %d").IsEmpty());
  EXPECT_TRUE(QAXUnicodeString::BuildFromNum(1L, "%s").IsEmpty());
  EXPECT_EQ(QAXSysCheckLog::Count(), 2);

  int i = 0;
  EXPECT_EQ(QAXUnicodeString("  12abc").ConvertToNum(&i), 1);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(QAXUnicodeString("1.9").ConvertToNum(&i), 1);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(QAXUnicodeString("abc").ConvertToNum(&i), 0);
  // Digits alone are not enough: a value too large for an int converts to nothing.
  EXPECT_EQ(QAXUnicodeString("99999999999").ConvertToNum(&i), 0);
  double d = 0;
  EXPECT_EQ(QAXUnicodeString("2.5x").ConvertToNum(&d), 1);
  EXPECT_DOUBLE_EQ(d, 2.5);
  EXPECT_EQ(QAXUnicodeString("1e999").ConvertToNum(&d), 0);
}

TEST(QAXUnicodeString, SearchReplaceStrip) {
  QAXUnicodeString p("a\\b\\c.QAXPart");
  EXPECT_EQ(p.SearchSubString("\\"), 1);
  EXPECT_EQ(p.SearchSubString("\\", 0, QAXUnicodeString::Backward), 3);
  EXPECT_EQ(p.SearchSubString(".QAXPart"), 5);
  EXPECT_EQ(p.SearchSubString("zz"), -1);
  EXPECT_EQ(p.ReplaceAll("\\", "_"), 2);
  EXPECT_STREQ(p.ConvertToChar(), "a_b_c.QAXPart");
  // A length beyond the end is cut to what remains.
  EXPECT_STREQ(p.SubString(2, 100).ConvertToChar(), "b_c.QAXPart");
  QAXUnicodeString s("  a b  ");
  s.Strip(QAXUnicodeString::Both);
  EXPECT_STREQ(s.ConvertToChar(), "a b");
  s.Strip(QAXUnicodeString::All);
  EXPECT_STREQ(s.ConvertToChar(), "ab");
}

TEST(QAXUnicodeString, BstrRefusesNullAndUnpairedSurrogate) {
  QAXUnicodeString s;
  EXPECT_EQ(s.BuildFromBSTR(nullptr), E_FAIL);
  // The first half of a surrogate pair with no second half.
  QAXUnicodeChar lone[] = {0xD800, 0};
  BSTR b = QAXSysAllocString(lone);
  EXPECT_EQ(s.BuildFromBSTR(b), E_FAIL);
  QAXSysFreeString(b);
  BSTR ok = nullptr;
  // The BSTR given back belongs to the caller, who frees it below.
  ASSERT_EQ(QAXUnicodeString("caf\xC3\xA9").ConvertToBSTR(&ok), S_OK);
  QAXUnicodeString back;
  EXPECT_EQ(back.BuildFromBSTR(ok), S_OK);
  EXPECT_STREQ(back.ConvertToChar(), "caf\xC3\xA9");
  QAXSysFreeString(ok);
}
