#include "learning/rest_days.h"

#include "calendar/hdater.h"

namespace tov {

namespace {
constexpr int kMonday = 1, kFriday = 5, kSaturday = 6;  // FixedWeekday
}

int YomKippurFixed(int hyear) { return FixedFromHebrew(hyear, 1, 10); }

int FastOfAvFixed(int hyear) {
  const int day = FixedFromHebrew(hyear, 12, 9);
  return FixedWeekday(day) == kSaturday ? day + 1 : day;
}

int PurimFixed(int hyear) { return FixedFromHebrew(hyear, IsHebrewLeapYear(hyear) ? 7 : 6, 14); }

int IndependenceDayFixed(int hyear) {
  const int day = FixedFromHebrew(hyear, 9, 5);
  switch (FixedWeekday(day)) {
    case kFriday:
      return day - 1;
    case kSaturday:
      return day - 2;
    case kMonday:
      return day + 1;
    default:
      return day;
  }
}

}  // namespace tov
