#include "zmanim/timeops.h"

#include <cmath>

namespace tov {
namespace {

constexpr long long kMsPerDay = 86400000LL;
constexpr long long kMsPerMinute = 60000LL;

// Whole days and milliseconds of the day of a value >= 0, rounded to the
// millisecond as the time decoding does; 24:00 carries into the day count.
void SplitDayMs(double t, int& days, long long& ms) {
  days = SerialDay(t);  // raises on a non-finite or huge value
  ms = std::llround((t - days) * static_cast<double>(kMsPerDay));
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    ++days;
  }
}

}  // namespace

TDateTime AddMinutes(TDateTime t, double minutes) { return t + minutes / 1440.0; }

double TimeFraction(TDateTime t) {
  double whole;
  return std::modf(t, &whole);
}

TDateTime RoundToMinute(TDateTime t) {
  // Rounded on the magnitude, so a serial before 1900 (whose fraction counts
  // away from zero) and an unwrapped time before midnight both keep their sign.
  int days;
  long long ms;
  // The day count comes from the same split as the time, so a time that
  // decodes as 24:00:00.000 lands on the next midnight, not this one.
  SplitDayMs(std::fabs(t), days, ms);
  long long minute = ms / kMsPerMinute;              // [0, 1439]
  const long long rest = ms - minute * kMsPerMinute;  // seconds and milliseconds
  if (rest >= 30000) ++minute;                        // 30 s or more; ms alone never
  if (minute == 1440) {
    minute = 0;
    ++days;
  }
  const double r =
      days + (static_cast<double>(minute) * kMsPerMinute) / static_cast<double>(kMsPerDay);
  return t < 0 ? -r : r;
}

TDateTime AddMinutesToTime(int minutes, TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  const long long total = 60LL * h + m + minutes;
  if (total < 0 || total >= 1440) throw ConvertError("Invalid argument to time encode");
  return EncodeTime(static_cast<int>(total / 60), static_cast<int>(total % 60), s, ms);
}

TDateTime LastWeekdayOfMonth(int year, int month, Weekday weekday) {
  const int last = SerialDay(EncodeDate(year, month, DaysInMonth(year, month)));
  return SerialFromFixed(WeekdayOnOrBefore(FixedFromSerial(last), weekday));
}

TDateTime SummerTimeStart(int year) {
  return LastWeekdayOfMonth(year, 3, kSunday) - 2;  // the Friday before it
}

TDateTime SummerTimeEnd(int year) { return LastWeekdayOfMonth(year, 10, kSunday); }

bool IsIsraelSummerTime(TDateTime t) {
  int y, m, d;
  DecodeDate(t, y, m, d);
  const double day = DateOf(t);
  return SummerTimeStart(y) <= day && day < SummerTimeEnd(y);
}

}  // namespace tov
