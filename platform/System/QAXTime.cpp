/*
 * Holds a date and clock time as six plain fields that are stored unchecked; GetStatus judges them
 * afterwards. Construction from time_t and ConvertToTimeT use the local time zone, while operator+
 * works on the fields alone, turning the date into a day count and back. Fields that are all zero
 * correspond to time_t 0 in both directions. The current time comes from a process-wide clock that
 * SetTestClock fixes until ResetTestClock.
 */
#include "QAXTime.h"

#include <optional>

namespace {

std::optional<time_t>& TestClock() {
  static std::optional<time_t> clock;
  return clock;
}

bool IsLeap(long y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(long y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Rounds down where "/" rounds towards zero: FloorDiv(-1, 86400) is -1, not 0.
long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long long DaysFromCivil(long long y, int m, long long d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  long long era = FloorDiv(y, 400);
  long long yoe = y - era * 400;
  // Days since 1 March: 0 for 1 March itself, (153 + 2) / 5 = 31 for 1 April.
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days; subtracting 719468 makes 1970-01-01 day 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, long long& y, int& m, int& d) {
  z += 719468;
  long long era = FloorDiv(z, 146097);
  long long doe = z - era * 146097;
  // Takes the leap days out before dividing, so even the last day of an era, doe 146096, gives
  // year 399 and not 400.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  d = (int)(doy - (153 * mp + 2) / 5 + 1);
  m = (int)(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

int Clamp(long long v) {
  return v > 2147483647LL ? 2147483647 : (v < -2147483647LL ? -2147483647 : (int)v);
}

} // namespace

QAXTime::QAXTime(time_t iTime) {
  if (iTime == 0)
    return;
  struct tm t {};
  if (!localtime_r(&iTime, &t))
    return;
  SetDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

void QAXTime::SetDateTime(int y, int mo, int d, int h, int mi, int s, int) {
  _year = y;
  _month = mo;
  _day = d;
  _hour = h;
  _minute = mi;
  _second = s;
}

int QAXTime::GetYear(int) const {
  return _year;
}
int QAXTime::GetMonth(int) const {
  return _month;
}
int QAXTime::GetDay(int) const {
  return _day;
}
int QAXTime::GetHour(int) const {
  return _hour;
}
int QAXTime::GetMinute(int) const {
  return _minute;
}
int QAXTime::GetSecond(int) const {
  return _second;
}

bool QAXTime::IsZero() const {
  return !_year && !_month && !_day && !_hour && !_minute && !_second;
}

int QAXTime::GetStatus() const {
  if (IsZero())
    return 1;
  if (_year < 1 || _year > 9999 || _month < 1 || _month > 12)
    return 0;
  if (_day < 1 || _day > DaysInMonth(_year, _month))
    return 0;
  if (_hour < 0 || _hour > 23 || _minute < 0 || _minute > 59 || _second < 0 || _second > 59)
    return 0;
  return 1;
}

QAXTime QAXTime::GetCurrentLocalTime() {
  return QAXTime(GetCurrentTimeT());
}

time_t QAXTime::GetCurrentTimeT() {
  return TestClock() ? *TestClock() : std::time(nullptr);
}

void QAXTime::SetTestClock(time_t iTime) {
  TestClock() = iTime;
}
void QAXTime::ResetTestClock() {
  TestClock().reset();
}

bool QAXTime::operator==(const QAXTime& o) const {
  return _year == o._year && _month == o._month && _day == o._day && _hour == o._hour &&
         _minute == o._minute && _second == o._second;
}

QAXTime QAXTime::operator+(int iSeconds) const {
  long long secs = (long long)_hour * 3600 + (long long)_minute * 60 + _second + iSeconds;
  // One second before 00:00:00 gives secs -1 and days -1, which leaves 86399, or 23:59:59 of the
  // day before.
  long long days = FloorDiv(secs, 86400);
  secs -= days * 86400;
  QAXTime r;
  r._hour = (int)(secs / 3600);
  r._minute = (int)(secs / 60 % 60);
  r._second = (int)(secs % 60);
  // With no year and month there is no calendar to carry into, so _day is a plain count: 23:00:00
  // plus 7200 seconds gives day 1, 01:00:00.
  if (_year == 0 && _month == 0) {
    r._day = Clamp(_day + days);
    return r;
  }
  // Months outside 1..12 are carried into the year first.
  long long month0 = (long long)_month - 1;
  // Month 14 of 2023 becomes February 2024; month 0 becomes December of the year before.
  long long year = _year + FloorDiv(month0, 12);
  int month = (int)(month0 - FloorDiv(month0, 12) * 12) + 1;
  long long y;
  int m, d;
  CivilFromDays(DaysFromCivil(year, month, _day) + days, y, m, d);
  r._year = Clamp(y);
  r._month = m;
  r._day = d;
  return r;
}

time_t QAXTime::ConvertToTimeT() const {
  if (IsZero())
    return 0;
  struct tm t {};
  t.tm_year = _year - 1900;
  t.tm_mon = _month - 1;
  t.tm_mday = _day;
  t.tm_hour = _hour;
  t.tm_min = _minute;
  t.tm_sec = _second;
  // Lets mktime work out whether daylight saving time applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}
