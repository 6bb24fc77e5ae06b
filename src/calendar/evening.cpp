#include "calendar/evening.h"

namespace tov {

bool IsShabbatOrYomTov(const TDayFacts& day) {
  return day.DayOfWeek == kSaturday || day.Kinds.Has(DayKind::Festival);
}

TEvening EveningOf(const TDayFacts& day, const TDayFacts& next) {
  TEvening e;
  const bool restToday = IsShabbatOrYomTov(day);
  const bool restTomorrow = IsShabbatOrYomTov(next);
  if (restTomorrow) {
    // A festival Friday lights the Sabbath's candles before sunset, as any
    // Friday; any other day of rest waits for nightfall to light.
    if (next.DayOfWeek == kSaturday)
      e.Lighting = EveningLighting::Sabbath;
    else
      e.Lighting = restToday ? EveningLighting::AfterNightfall : EveningLighting::Festival;
  } else if (restToday) {
    e.End = day.DayOfWeek == kSaturday ? EveningEnd::Sabbath : EveningEnd::Festival;
  }
  // A fast never falls on a day of rest (Yom Kippur ends as a festival); on a
  // Friday it ends beside the Sabbath's candles.
  if (day.Kinds.Has(DayKind::Fast)) e.End = EveningEnd::Fast;
  return e;
}

}  // namespace tov
