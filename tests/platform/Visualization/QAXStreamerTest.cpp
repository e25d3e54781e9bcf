/*
 * Checks a byte buffer where writes append at the end while reads advance a position of their own,
 * and where setting new bytes drops the old ones and sends that position back to the start.
 */
#include <gtest/gtest.h>

#include <string>

#include "QAXStreamer.h"

namespace {

TEST(Streamer, WritesAppendAndReadsGoForward) {
  QAXStreamer s;
  EXPECT_EQ(nullptr, s.GetBytes());
  s.WriteBytes("abc", 3);
  s.WriteBytes("de", 2);
  // A null source or a zero size adds nothing, so the length stays 3 + 2 = 5.
  s.WriteBytes(nullptr, 4);
  s.WriteBytes("x", 0);
  ASSERT_EQ(5, s.GetLength());
  EXPECT_EQ("abcde", std::string((const char*)s.GetBytes(), 5));

  char out[8] = {};
  EXPECT_EQ(2, s.ReadBytes(out, 2));
  EXPECT_EQ(3, s.GetRemaining());
  EXPECT_EQ(3, s.ReadBytes(out + 2, 6)); // only what is left
  EXPECT_EQ(0, s.ReadBytes(out, 1));
  EXPECT_EQ(0, s.ReadBytes(nullptr, 1));
  EXPECT_EQ("abcde", std::string(out));
}

TEST(Streamer, SetBytesReplacesAndRewinds) {
  QAXStreamer s;
  s.WriteBytes("old", 3);
  char c = 0;
  s.ReadBytes(&c, 1);
  s.SetBytes("new!", 4);
  EXPECT_EQ(4, s.GetLength());
  EXPECT_EQ(1, s.ReadBytes(&c, 1));
  EXPECT_EQ('n', c);
  s.SetBytes(nullptr, 3);
  EXPECT_EQ(0, s.GetLength());
  EXPECT_EQ(0, s.ReadBytes(&c, 1));
}

} // namespace
