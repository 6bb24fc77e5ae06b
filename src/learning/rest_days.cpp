#include "learning/rest_days.h"

#include "calendar/hdater.h"

namespace tov {

int YomKippurFixed(int hyear) { return FixedFromHebrew(hyear, kTishrei, 10); }

int FastOfAvFixed(int hyear) {
  const int day = FixedFromHebrew(hyear, kAv, 9);
  return FixedWeekday(day) == kSaturday ? day + 1 : day;
}

int PurimFixed(int hyear) { return FixedFromHebrew(hyear, IsHebrewLeapYear(hyear) ? kAdarII : kAdar, 14); }

int IndependenceDayFixed(int hyear) {
  const int day = FixedFromHebrew(hyear, kIyar, 5);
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
