/*
 * Checks a calendar time made of separate fields, its arithmetic in seconds, its validity status
 * and its conversion to and from time_t. A time whose fields are all 0 is a special case: it is
 * valid, stands for time_t 0, and counts up to days without ever reaching a month.
 */
#include <gtest/gtest.h>

#include "QAXTime.h"

namespace {
// SetDateTime's answer is not looked at, since the status test needs impossible dates kept as
// given.
QAXTime At(int y, int mo, int d, int h, int mi, int s) {
  QAXTime t;
  t.SetDateTime(y, mo, d, h, mi, s);
  return t;
}
void ExpectFields(const QAXTime& t, int y, int mo, int d, int h, int mi, int s) {
  EXPECT_EQ(t.GetYear(), y);
  EXPECT_EQ(t.GetMonth(), mo);
  EXPECT_EQ(t.GetDay(), d);
  EXPECT_EQ(t.GetHour(), h);
  EXPECT_EQ(t.GetMinute(), mi);
  EXPECT_EQ(t.GetSecond(), s);
}
} // namespace

TEST(QAXTime, ZeroTime) {
  QAXTime zero;
  ExpectFields(zero, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(zero.GetStatus(), 1);
  EXPECT_EQ(zero.ConvertToTimeT(), 0);
  EXPECT_EQ(QAXTime(time_t(0)), zero);
  QAXTime set = At(2020, 1, 1, 0, 0, 0);
  set.SetDateTime(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(set, zero);
  ExpectFields(set, 0, 0, 0, 0, 0, 0);
}

TEST(QAXTime, SecondsCarryIntoTheCalendar) {
  // Each row adds seconds to a start and lists the fields expected. For the zero time, 90061 =
  // 86400 + 3600 + 60 + 1 gives day 1, 01:01:01, and 40 days stay day 40.
  struct Row {
    QAXTime from;
    int seconds;
    int y, mo, d, h, mi, s;
  } rows[] = {
      {At(2023, 12, 31, 23, 59, 59), 1, 2024, 1, 1, 0, 0, 0},
      {At(2024, 2, 28, 23, 0, 0), 3600, 2024, 2, 29, 0, 0, 0}, // leap year
      {At(2023, 2, 28, 23, 0, 0), 3600, 2023, 3, 1, 0, 0, 0},
      {At(2100, 2, 28, 12, 0, 0), 86400, 2100, 3, 1, 12, 0, 0}, // not a leap year
      {At(2024, 3, 1, 0, 0, 0), -1, 2024, 2, 29, 23, 59, 59},
      {At(2024, 1, 1, 10, 30, 0), 0, 2024, 1, 1, 10, 30, 0},
      // The zero time counts seconds, minutes, hours and days; month and year stay 0.
      {QAXTime(), 1, 0, 0, 0, 0, 0, 1},
      {QAXTime(), 90061, 0, 0, 1, 1, 1, 1},
      {QAXTime(), 86400 * 40, 0, 0, 40, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.seconds);
    ExpectFields(r.from + r.seconds, r.y, r.mo, r.d, r.h, r.mi, r.s);
  }
  EXPECT_NE(QAXTime() + 1, QAXTime());
}

TEST(QAXTime, GetStatus) {
  // The zero time is valid, but one second later it is not, because month and day are still 0.
  // Year 1 is accepted while year 0 with a real month and day is refused.
  struct Row {
    QAXTime t;
    int status;
  } rows[] = {
      {At(2024, 2, 29, 23, 59, 59), 1},
      {At(2023, 2, 29, 0, 0, 0), 0},
      {At(2024, 13, 1, 0, 0, 0), 0},
      {At(2024, 4, 31, 0, 0, 0), 0},
      {At(2024, 1, 1, 24, 0, 0), 0},
      {At(2024, 1, 1, 0, 60, 0), 0},
      {At(2024, 1, 1, 0, 0, -1), 0},
      {At(0, 1, 1, 0, 0, 0), 0},
      {QAXTime() + 1, 0},
      {At(1, 1, 1, 0, 0, 0), 1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(r.t.GetStatus(), r.status)
        << r.t.GetYear() << "-" << r.t.GetMonth() << "-" << r.t.GetDay() << " " << r.t.GetHour()
        << ":" << r.t.GetMinute() << ":" << r.t.GetSecond();
}

TEST(QAXTime, TestClockAndTimeTRoundTrip) {
  QAXTime::SetTestClock(1700000000);
  QAXTime now = QAXTime::GetCurrentLocalTime();
  EXPECT_EQ(now.ConvertToTimeT(), 1700000000);
  EXPECT_EQ(now.GetStatus(), 1);
  EXPECT_EQ(QAXTime(now.ConvertToTimeT() + 61), now + 61);
  // The fixed clock is static, so it is reset before the test ends. The last check then expects
  // the machine's clock to be past the fixed time.
  QAXTime::ResetTestClock();
  EXPECT_GE(QAXTime::GetCurrentLocalTime().ConvertToTimeT(), now.ConvertToTimeT());
}
