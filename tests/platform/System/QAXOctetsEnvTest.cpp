/*
 * Checks an octet sequence, its conversion to and from text, and reading environment variables.
 * Sequences carry their length, so a zero octet is data like any other and survives the round trip
 * through text. The environment test sets its own variables and removes them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "QAXEnvironment.h"
#include "QAXSysAssert.h"
#include "_SEQUENCE_octet.h"

TEST(_SEQUENCE_octet, OctetsPrefixAndUtf8) {
  const char raw[] = "ORVNLR4\0tail";
  // Leaves out the literal's closing NUL but keeps the inner one: 7 + 1 + 4 makes 12 octets.
  _SEQUENCE_octet s(raw, sizeof raw - 1);
  EXPECT_EQ(s.length(), 12u);
  EXPECT_TRUE(s.StartsWith("ORVNLR4", 7));
  EXPECT_FALSE(s.StartsWith("<DBMS><rdb>", 11));
  EXPECT_FALSE(s.StartsWith("ORVNLR4\0tail+", 13)); // longer than the sequence
  EXPECT_EQ(s[7], 0);
  EXPECT_THROW(s[12], QAXFatalErrorException);
  EXPECT_EQ(SequenceToUnicode(s).GetLengthInChar(), 12); // the NUL is a character
  EXPECT_EQ(UnicodeToSequence(SequenceToUnicode(s)), s);

  _SEQUENCE_octet empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(SequenceToUnicode(empty).IsEmpty());
  QAXUnicodeString euro("\xE2\x82\xAC");
  EXPECT_EQ(UnicodeToSequence(euro).length(), 3u);
  const unsigned char bad[] = {'a', 0xFF, 'b'};
  QAXUnicodeString decoded = SequenceToUnicode(_SEQUENCE_octet(bad, 3));
  EXPECT_EQ(decoded.GetLengthInChar(), 3);
  // 0xFF cannot occur in UTF-8, so it alone becomes the replacement character and its neighbours
  // survive. Character positions here count from 0.
  EXPECT_EQ(decoded[1], 0xFFFD);
}

TEST(QAXEnvironment, PresenceEmptinessAndCopies) {
  setenv("QAX_TEST_SET", "value", 1);
  setenv("QAX_TEST_EMPTY", "", 1);
  unsetenv("QAX_TEST_UNSET");
  EXPECT_STREQ(QAXGetEnv("QAX_TEST_SET"), "value");
  EXPECT_STREQ(QAXGetEnv("QAX_TEST_EMPTY"), "");
  EXPECT_EQ(QAXGetEnv("QAX_TEST_UNSET"), nullptr);
  EXPECT_EQ(QAXGetEnv(nullptr), nullptr);

  // Starts as a non-null address, so a call that leaves the output unset would be noticed.
  char* v = (char*)1;
  EXPECT_EQ(QAXGetEnvValue("QAX_TEST_SET", &v), S_OK);
  EXPECT_STREQ(v, "value");
  EXPECT_NE(v, QAXGetEnv("QAX_TEST_SET")); // a copy
  // The copy belongs to the caller and is released with free.
  std::free(v);
  EXPECT_EQ(QAXGetEnvValue("QAX_TEST_UNSET", &v), E_FAIL);
  EXPECT_EQ(v, nullptr);
  unsetenv("QAX_TEST_SET");
  unsetenv("QAX_TEST_EMPTY");
}
