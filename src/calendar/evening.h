#pragma once
// What a day's evening brings: candles lit before sunset for the Sabbath or a
// festival, candles lit only after nightfall (a day of rest that runs into
// another), the end of the Sabbath, of a festival or of a fast. The year
// builder records it for every day (THDateRec::Evening); every output that
// writes a day's evening lines reads it and keeps only its wording and layout.
#include <cstdint>

#include "calendar/day_kinds.h"
#include "platform/date.h"

namespace tov {

enum class EveningLighting : uint8_t {
  None,
  Sabbath,         // before sunset, for the Sabbath (every Friday, a festival Friday too)
  Festival,        // before sunset, for a festival that starts after a weekday
  AfterNightfall,  // a day of rest runs into a festival: lit from an existing flame after nightfall
};

enum class EveningEnd : uint8_t {
  None,
  Sabbath,   // the Sabbath ends (a Sabbath that is a festival too)
  Festival,  // a festival ends on a weekday evening
  Fast,      // a fast ends (on a Friday beside the Sabbath's candles)
};

struct TEvening {
  EveningLighting Lighting = EveningLighting::None;
  EveningEnd End = EveningEnd::None;
  friend constexpr bool operator==(TEvening, TEvening) = default;
};

// What the evening rule reads of a day.
struct TDayFacts {
  DayKinds Kinds;
  Weekday DayOfWeek = kSunday;
};

// The Sabbath, or a festival day of rest: both days of Rosh Hashana, Yom
// Kippur, the first day of Sukkot, Shemini Atzeret, the first and seventh
// days of Pesach, Shavuot.
bool IsShabbatOrYomTov(const TDayFacts& day);

// The evening of `day`, from its facts and those of `next`, the civil day
// after it.
TEvening EveningOf(const TDayFacts& day, const TDayFacts& next);

}  // namespace tov
