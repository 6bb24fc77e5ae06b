#include "app/core/clock_change.h"

#include "calendar/hdater.h"

namespace tov {

TDateTime LastWeekdayOfMonth(int year, int month, int weekday) {
  const TDateTime last = EncodeDate(year, month, GregorianMonthDays(year, month));
  return last - FloorMod(DayOfWeek(last) - weekday, 7);
}

TDateTime SummerTimeStart(int year) { return LastWeekdayOfMonth(year, 3, 1) - 2; }

TDateTime SummerTimeEnd(int year) { return LastWeekdayOfMonth(year, 10, 1); }

}  // namespace tov
