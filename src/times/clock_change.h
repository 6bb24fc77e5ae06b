#pragma once
// The days the clocks change in Israel, for the midnight mend and the
// clock-change column of the yearly tables.
#include "platform/date.h"

namespace tov {

// The date of the last `weekday` (1 Sunday .. 7 Saturday) of the month.
// ConvertError for a month outside 1..12.
TDateTime LastWeekdayOfMonth(int year, int month, int weekday);
// By the same rule as the engine's summer time: the Friday before the last
// Sunday of March, and the last Sunday of October.
TDateTime SummerTimeStart(int year);
TDateTime SummerTimeEnd(int year);

}  // namespace tov
