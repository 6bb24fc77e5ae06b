#pragma once
// The molad (mean conjunction) of a Hebrew month, as announced in the
// synagogue: clock hour, minute and the remaining parts (18 to a minute).
#include <cstdint>
#include <string>

#include "platform/date.h"

namespace tov {

struct TMoladTime {
  int16_t Hour = 0;    // civil clock hour, 0..23
  int16_t Minute = 0;  // 0..59
  int16_t Parts = 0;   // 0..17
  Weekday Day = kSunday;  // the civil day of that clock time
};

TMoladTime CalcMolad(int year, int month);
// The molad of the month after `month` of `year`.
TMoladTime NextMonthMolad(int year, int month);
// " שעה HH:MM ו־P חלקים" (leading space; ־ is the maqaf) of the mean molad.
std::string MoladTimeText(int year, int month);
// On the last day of a month: "מולד <next month>: " + the time text of the
// next month's molad; on any other day "".
std::string NextMoladText(int year, int month, int day);

}  // namespace tov
