#include "platform/date.h"

#include <chrono>
#include <cstdio>
#include <cmath>
#include <ctime>
#include <algorithm>

namespace tov {
namespace {

ClockFn g_clock = nullptr;

}  // namespace

bool IsLeapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) throw ConvertError("Invalid argument to date encode");
  return (m == 2 && IsLeapYear(y)) ? 29 : kDays[m - 1];
}

int FixedFromGregorian(int y, int m, int d) {
  int n = d;
  for (int k = 1; k < m; ++k) n += DaysInMonth(y, k);
  const int p = y - 1;
  return n + 365 * p + FloorDiv(p, 4) - FloorDiv(p, 100) + FloorDiv(p, 400);
}

void GregorianFromFixed(int n, int& y, int& m, int& d) {
  // 400-year cycles hold 146097 days.
  const int n0 = n - 1;                                               // days since 1 Jan 1
  const int era = FloorDiv(n0, 146097);
  const int doe = n0 - era * 146097;                                  // [0, 146096]
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  y = yoe + era * 400 + 1;
  int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                  // [0, 365]
  m = 1;
  while (doy >= DaysInMonth(y, m)) {
    doy -= DaysInMonth(y, m);
    ++m;
  }
  d = doy + 1;
}

Weekday FixedWeekday(int n) { return static_cast<Weekday>(FloorMod(n, 7) + 1); }

int WeekdayOnOrBefore(int fixed, Weekday weekday) {
  return fixed - FloorMod(FixedWeekday(fixed) - weekday, 7);  // [0, 6] days back
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (!IsValidDate(year, month, day)) return false;
  out = SerialFromFixed(FixedFromGregorian(year, month, day));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime v;
  if (!TryEncodeDate(year, month, day, v)) throw ConvertError("Invalid argument to date encode");
  return v;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 ||
      msec >= 1000)
    return false;
  out = (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime v;
  if (!TryEncodeTime(hour, min, sec, msec, v)) throw ConvertError("Invalid argument to time encode");
  return v;
}

int SerialDay(TDateTime value) {
  if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
    throw ConvertError("Invalid floating point value for a date");
  return static_cast<int>(std::trunc(value));
}

namespace {
// Splits a serial into whole days and milliseconds of the day, carrying a
// rounded-up last millisecond into the next day.
void Split(TDateTime value, int& days, long long& ms) {
  days = SerialDay(value);
  double frac = std::fabs(value - days);
  ms = std::llround(frac * kMSecsPerDay);
  if (ms >= 86400000LL) {
    ms -= 86400000LL;
    days += value < 0 ? -1 : 1;
  }
}
}  // namespace

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int days;
  long long ms;
  Split(value, days, ms);
  GregorianFromFixed(FixedFromSerial(days), year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  int days;
  long long ms;
  Split(value, days, ms);
  msec = static_cast<int>(ms % 1000);
  long long s = ms / 1000;
  sec = static_cast<int>(s % 60);
  min = static_cast<int>((s / 60) % 60);
  hour = static_cast<int>(s / 3600);
}

Weekday DayOfWeek(TDateTime value) {
  int days;
  long long ms;
  Split(value, days, ms);
  return FixedWeekday(FixedFromSerial(days));
}

TDateTime DateOf(TDateTime value) { return static_cast<double>(SerialDay(value)); }

TDateTime TimeOf(TDateTime value) {
  int days;
  long long ms;
  Split(value, days, ms);
  return static_cast<double>(ms) / kMSecsPerDay;
}

std::string FormatDDMMYYYY(TDateTime t) {
  int y, m, d;
  DecodeDate(t, y, m, d);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d, m, y);
  return text;
}

std::string FormatHHMM(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", h % 100, m);
  return text;
}

std::string FormatHHMMSS(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  char text[12];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h % 100, m, s);
  return text;
}

TDateTime Now() {
  if (g_clock) return g_clock();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  auto now = std::chrono::system_clock::now();
  int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
         EncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), ms);
}

void SetClockForTesting(ClockFn clock) { g_clock = clock; }

}  // namespace tov
