// A local date and time to the second, kept as six fields as given (no normalisation). The zero
// time (six zeros) stands for "no time": it is valid, converts to time_t 0 and comes from
// time_t 0. Time-zone arguments are accepted for the callers' sake; 0 (local) is the only one.
#pragma once

#include <ctime>

class QAXTime {
public:
  QAXTime() = default; // the zero time
  // The local time of iTime; 0 gives the zero time.
  explicit QAXTime(time_t iTime);

  void SetDateTime(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond,
                   int iTimeZone = 0);

  int GetYear(int iTimeZone = 0) const;
  int GetMonth(int iTimeZone = 0) const;
  int GetDay(int iTimeZone = 0) const;
  int GetHour(int iTimeZone = 0) const;
  int GetMinute(int iTimeZone = 0) const;
  int GetSecond(int iTimeZone = 0) const;

  // 1 for the zero time or a real calendar date-time (years 1 to 9999); 0 otherwise.
  int GetStatus() const;
  bool IsZero() const;

  // The local clock, to the second, or the test clock when one is set.
  static QAXTime GetCurrentLocalTime();
  // The same instant as a time_t, without the conversion to local time.
  static time_t GetCurrentTimeT();
  static void SetTestClock(time_t iTime);
  static void ResetTestClock();

  bool operator==(const QAXTime& iOther) const;
  bool operator!=(const QAXTime& iOther) const { return !(*this == iOther); }

  // Calendar arithmetic with carry. A time with year and month 0 (the zero time, or one made
  // from it) counts days, hours, minutes and seconds from 0000-00-00 00:00:00 and keeps its
  // month and year at 0, so the zero time plus one second is not the zero time.
  QAXTime operator+(int iSeconds) const;

  // time_t of the local time; the zero time gives 0.
  time_t ConvertToTimeT() const;

private:
  int _year = 0, _month = 0, _day = 0, _hour = 0, _minute = 0, _second = 0;
};
