#include "times/place_day_times.h"

#include "zmanim/compute_day_info.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// The clocks change at 02:00 of the date after the eve, by the zone of the eve.
constexpr double kChangeTime = 2.0 / 24;

// On the eve of a clock change, every time at or after the change is written
// in the zone then in force: one hour later when summer time starts
// (`hours` 1), one hour earlier when it ends (-1). Times of day past midnight
// exceed 1.0; the seasonal hours are lengths and stay.
void ExpressAfterTheChange(TDayInfo& info, TDateTime day, int hours) {
  for (const TDayField& f : DayInfoFields) {
    if (f.Kind == TDayFieldKind::Duration) continue;
    double& t = info.*f.Member;
    const double change = (f.Kind == TDayFieldKind::DateTime ? day + 1 : 1) + kChangeTime;
    if (t >= change) t = AddMinutes(t, 60 * hours);
  }
}

}  // namespace

TDayInfo DayInfoForPlace(uint8_t margin, TDateTime date, const TPlaceRec& place) {
  TDayInfo info = ComputeDayInfo(place, date);
  // Midday + 12 h from the sun's transit itself, not from the whole minute
  // of Chatzot: the engine's Malbim midnight, before any clock-change mend.
  const TDateTime graMidnight = info.WatchMidMalbim;

  // On the eve of a clock change the engine's night is all in the eve's zone.
  // Its midnight spans two zones: the night before, computed in one zone,
  // stands in for it. The times after the change move into the new zone.
  int y, m, d;
  DecodeDate(date, y, m, d);
  const int next_day = SerialDay(date) + 1;
  const bool summerTimeEnds = next_day == SerialDay(SummerTimeEnd(y));
  const bool summerTimeStarts = next_day == SerialDay(SummerTimeStart(y));
  if (summerTimeEnds || summerTimeStarts) {
    info.ChatzotLayla = ComputeDayInfo(place, date - 1).ChatzotLayla;
    ExpressAfterTheChange(info, DateOf(date), summerTimeStarts ? 1 : -1);
  }
  info.Watch2MidGra = graMidnight;

  const int later = margin;
  const int earlier = -later;
  for (TDateTime* f : {&info.Alot1975, &info.Alot16013, &info.Misheyakir, &info.MisheyakirStrict,
                       &info.Netz, &info.NetzVisible, &info.Tzeit85})
    *f = AddMinutesToTime(later, *f);
  for (TDateTime* f : {&info.ShemaGra, &info.TefilaGra, &info.ShemaMga, &info.TefilaMga,
                       &info.MusafGra, &info.MusafMga})
    *f = AddMinutesToTime(earlier, *f);
  for (TDateTime* f : {&info.MinchaGedola, &info.MinchaKetanaGra, &info.MinchaKetanaMga})
    *f = AddMinutesToTime(later, *f);
  info.CandleLighting = AddMinutesToTime(earlier, info.CandleLighting);
  for (TDateTime* f :
       {&info.ShabbatEnd, &info.RabbenuTam90, &info.RabbenuTam72, &info.RabbenuTam72Zmani})
    *f = AddMinutesToTime(later, *f);
  return info;
}

NoPlaceSelectedError::NoPlaceSelectedError()
    : std::runtime_error("לא נבחר מקום. יש לבחור מקום ברשימה \"אופק\".") {}

const TPlaceRec& SelectedPlaceOrError(const TPlaceRec* selected) {
  if (selected == nullptr) throw NoPlaceSelectedError();
  return *selected;
}

}  // namespace tov
