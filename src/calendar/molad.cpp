#include "calendar/molad.h"

#include <cstdio>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"

namespace tov {
namespace {

constexpr int64_t kPartsPerHour = 1080;
constexpr int64_t kPartsPerDay = 24 * kPartsPerHour;   // 25920
constexpr int64_t kPartsPerWeek = 7 * kPartsPerDay;    // 181440
constexpr int64_t kMonthParts = 765433;                // 29 d 12 h 793 p
constexpr int64_t kEpochParts = 31524;                 // molad of the first month in its week

}  // namespace

TMoladTime CalcMolad(int year, int month) {
  // Months since the epoch; a common year has no month 7, so months after it
  // count one less.
  const int k = (!IsHebrewLeapYear(year) && month >= kNisan) ? month - 1 : month;
  const int64_t n = static_cast<int64_t>(HebrewMonthsElapsed(year)) + k - 1;
  // Parts since the start of the Hebrew Sunday (18:00 on Saturday); 765433·n
  // needs 64 bits.
  int64_t p = (kMonthParts * n + kEpochParts) % kPartsPerWeek;
  if (p < 0) p += kPartsPerWeek;
  const int h = static_cast<int>((p % kPartsPerDay) / kPartsPerHour);  // [0, 23] from 18:00
  const int hebrewDay = static_cast<int>(p / kPartsPerDay);  // 0 Sunday, from 18:00 on Saturday
  TMoladTime t;
  // The six hours from 18:00 belong to the civil day before.
  t.Day = static_cast<Weekday>((h >= 6 ? hebrewDay : hebrewDay + 6) % 7 + 1);
  t.Hour = static_cast<int16_t>(h >= 6 ? h - 6 : h + 18);
  t.Minute = static_cast<int16_t>((p % kPartsPerHour) / 18);
  t.Parts = static_cast<int16_t>(p % 18);
  return t;
}

std::string MoladTimeText(int year, int month) {
  const TMoladTime t = CalcMolad(year, month);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", t.Hour, t.Minute);
  std::string text = " שעה ";
  text += clock;
  text += " ו־";
  text += std::to_string(t.Parts);
  text += " חלקים";
  return text;
}

namespace {

void MonthAfter(int year, int month, int& nextYear, int& next) {
  next = month + 1;
  nextYear = year;
  if (next > 13) {
    next = 1;
    ++nextYear;
  }
  if (!IsHebrewLeapYear(year) && next == kAdarII) next = kNisan;
}

}  // namespace

TMoladTime NextMonthMolad(int year, int month) {
  int nextYear, next;
  MonthAfter(year, month, nextYear, next);
  return CalcMolad(nextYear, next);
}

std::string NextMoladText(int year, int month, int day) {
  if (day != HebrewMonthLength(year, month)) return {};
  int nextYear, next;
  MonthAfter(year, month, nextYear, next);
  return "מולד " + HebrewMonthName(nextYear, next) + ": " + MoladTimeText(nextYear, next);
}

}  // namespace tov
