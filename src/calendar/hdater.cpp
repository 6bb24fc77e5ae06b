#include "calendar/hdater.h"

#include <algorithm>

#include "platform/date.h"

namespace tov {

std::array<int16_t, 14> HebrewMonthLengths{};

bool IsHebrewLeapYear(int y) { return FloorMod(7 * y + 1, 19) < 7; }

int HebrewMonthsElapsed(int y) {
  const int c = (y - 1) / 19;  // whole 19-year cycles
  const int r = (y - 1) % 19;  // [0, 18]
  return 235 * c + 12 * r + (7 * r + 1) / 19;
}

int HebrewNewYearFixed(int y) {
  const int m = HebrewMonthsElapsed(y);
  const int h = (793 * m + 204) / 1080 + 12 * m + 5;
  const int day = h / 24 + 29 * m - 1373427;
  // Parts since 18:00 of the evening before the molad's day; 19440 is noon.
  const int parts = (793 * m + 204) % 1080 + 1080 * (h % 24);
  int result = parts >= 19440 ? day + 1 : day;
  if (!IsHebrewLeapYear(y) && FixedWeekday(day) == kTuesday && parts >= 9924) result = day + 2;
  if (IsHebrewLeapYear(y - 1) && FixedWeekday(day) == kMonday && parts >= 16789) result = day + 1;
  const Weekday wd = FixedWeekday(result);
  if (wd == kSunday || wd == kWednesday || wd == kFriday) ++result;
  return result;
}

int HebrewYearLength(int y) { return HebrewNewYearFixed(y + 1) - HebrewNewYearFixed(y); }
bool IsLongCheshvan(int y) { return HebrewYearLength(y) % 10 == 5; }
bool IsShortKislev(int y) { return HebrewYearLength(y) % 10 == 3; }

int HebrewMonthLength(int y, int m) {
  switch (m) {
    case kTishrei: case kShevat: case kNisan: case kSivan: case kAv: return 30;
    case kTevet: case kIyar: case kTammuz: case kElul: return 29;
    case kCheshvan: return IsLongCheshvan(y) ? 30 : 29;
    case kKislev: return IsShortKislev(y) ? 29 : 30;
    case kAdar: return IsHebrewLeapYear(y) ? 30 : 29;
    case kAdarII: return IsHebrewLeapYear(y) ? 29 : 0;
    default: return 0;
  }
}

void FillHebrewMonthLengths(uint16_t y) {
  HebrewMonthLengths[0] = 0;
  for (int k = 1; k <= 13; ++k) HebrewMonthLengths[k] = static_cast<int16_t>(HebrewMonthLength(y, k));
}

int FixedFromHebrew(int y, int m, int d) {
  int n = HebrewNewYearFixed(y);
  for (int k = 1; k < m; ++k) n += HebrewMonthLength(y, k);
  return n + d - 1;
}

void HebrewFromFixed(int n, int& hyear, int& month, int& day) {
  // The mean year, 35975351 / 98496 days, puts the estimate within a year of
  // the one that holds the day; the years before the first count as the first.
  constexpr int kMinYear = 1, kMaxYear = 100000;
  const int first = HebrewNewYearFixed(kMinYear);
  int y = kMinYear + static_cast<int>(static_cast<long long>(n - first) * 98496 / 35975351);
  y = std::clamp(y, kMinYear, kMaxYear);
  while (y < kMaxYear && HebrewNewYearFixed(y + 1) <= n) ++y;
  while (y > kMinYear && HebrewNewYearFixed(y) > n) --y;
  hyear = y;
  int start = HebrewNewYearFixed(hyear);
  // The month lengths of the year, from its length once.
  const int yearLength = HebrewNewYearFixed(hyear + 1) - start;
  const bool leap = IsHebrewLeapYear(hyear);
  const auto monthLength = [&](int m) {
    switch (m) {
      case kCheshvan: return yearLength % 10 == 5 ? 30 : 29;
      case kKislev: return yearLength % 10 == 3 ? 29 : 30;
      case kAdar: return leap ? 30 : 29;
      case kAdarII: return leap ? 29 : 0;
      default: return HebrewMonthLength(hyear, m);
    }
  };
  const int last = leap ? 13 : 12;
  month = 1;
  for (;;) {
    const int len = monthLength(month);
    if (start + len > n) break;
    start += len;
    ++month;
    if (month > last) break;
  }
  // A common year walks past month 7 (0 days) and leaves Av at 12 for 13,
  // so a day of Elul comes out as 13 there too.
  day = n - start + 1;
}

void GregorianToHebrew(int year, int month, int day, int& hyear, int& hmonth, int& hday) {
  HebrewFromFixed(FixedFromGregorian(year, month, day), hyear, hmonth, hday);
}

void HebrewToGregorian(int hyear, int hmonth, int hday, int& year, int& month, int& day) {
  GregorianFromFixed(FixedFromHebrew(hyear, hmonth, hday), year, month, day);
}

Weekday GregorianWeekday(int year, int month, int day) {
  return DayOfWeek(EncodeDate(year, month, day));
}

void NextGregorianDay(int16_t& year, int16_t& month, int16_t& day) {
  int y, m, d;
  DecodeDate(EncodeDate(year, month, day) + 1, y, m, d);
  year = static_cast<int16_t>(y);
  month = static_cast<int16_t>(m);
  day = static_cast<int16_t>(d);
}

}  // namespace tov
