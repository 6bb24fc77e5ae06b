#include "times/place_day_times.h"

#include "zmanim/compute_day_info.h"
#include "zmanim/timeops.h"

namespace tov {

TDayInfo DayInfoForPlace(uint8_t margin, TDateTime date, const TPlaceRec& place) {
  TDayInfo info = ComputeDayInfo(place, date);
  const TDayInfo prev = ComputeDayInfo(place, date - 1);

  // On the eve of a clock change the engine's midnight spans two zones; the
  // night before, computed in one zone, stands in for it.
  int y, m, d;
  DecodeDate(date, y, m, d);
  const int next_day = SerialDay(date) + 1;
  if (next_day == SerialDay(SummerTimeEnd(y)) || next_day == SerialDay(SummerTimeStart(y)))
    info.ChatzotLayla = prev.ChatzotLayla;

  info.Watch2MidGra = AddMinutes(info.Chatzot, 720);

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

}  // namespace tov
