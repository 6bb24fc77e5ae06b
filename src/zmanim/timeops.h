#pragma once
// Small time operations shared by the engine and every consumer of day times:
// minute arithmetic, rounding to the minute and the engine's
// Israeli summer-time rule.
#include "platform/date.h"

namespace tov {

// T + minutes / 1440; nothing wraps, the date moves with the sum.
TDateTime AddMinutes(TDateTime t, double minutes);

// The fractional part of T, with T's sign.
double TimeFraction(TDateTime t);

// T to the whole minute, date kept: 30 seconds and more round up, the
// milliseconds are ignored (10:15:29.999 gives 10:15).
TDateTime RoundToMinute(TDateTime t);

// The time of day of T moved by `minutes`, without date; seconds and
// milliseconds stay. Raises ConvertError ("Invalid argument to time encode")
// when the result would leave the day [00:00, 24:00).
TDateTime AddMinutesToTime(int minutes, TDateTime t);

// The date of the last `weekday` of the month. ConvertError for a month
// outside 1..12.
TDateTime LastWeekdayOfMonth(int year, int month, Weekday weekday);

// Summer time runs from the Friday before the last Sunday of March up to,
// not including, the last Sunday of October, by whole civil days. The
// engine's zone, the midnight mend on the eves and the clock-change column of
// the tables all follow this one rule.
TDateTime SummerTimeStart(int year);
TDateTime SummerTimeEnd(int year);
bool IsIsraelSummerTime(TDateTime t);

}  // namespace tov
