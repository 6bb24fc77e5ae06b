#include "times/clock_change.h"

#include "calendar/hdater.h"
#include "zmanim/timeops.h"

namespace tov {

TDateTime LastWeekdayOfMonth(int year, int month, int weekday) {
  const TDateTime last = EncodeDate(year, month, DaysInMonth(year, month));
  return last - FloorMod(DayOfWeek(last) - weekday, 7);
}

// The engine's own rule, so that the mended midnight and the clock-change
// column fall on the days the engine changes its zone.
TDateTime SummerTimeStart(int year) { return FridayOnOrBefore(LastSundayOfMonth(year, 3)); }

TDateTime SummerTimeEnd(int year) { return LastSundayOfMonth(year, 10); }

}  // namespace tov
