#pragma once
// The times of a day's evening lines at a place: the candle lighting, the
// nightfall that later candles wait for, and the end of the Sabbath, a
// festival or a fast. Which lines a day has is the day's own (THDateRec::
// Evening); each output gives its own margins and roundings here.
#include <cstdint>

#include "calendar/hebrew_year.h"
#include "platform/date.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

struct TEveningStyle {
  uint8_t Margin = 0;                // the safety margin the day's times were given
  uint8_t FestivalExtraMinutes = 0;  // a festival's lighting earlier, and its end later, by this much more
  bool ChazonIsh = false;            // the Sabbath and festivals end at the Chazon Ish's nightfall
  bool RoundSabbathEnd = true;       // to the whole minute (the Chazon Ish's time never is)
  bool RoundFestivalEnd = true;
  bool RoundNinthOfAvEnd = false;
};

struct TEveningTimes {
  TEvening Lines;
  // Before sunset: the candle lighting. After nightfall: the nightfall the
  // candles wait for, the end the day of rest would have. Else 0.
  TDateTime Lighting = 0;
  TDateTime End = 0;  // when Lines.End is not None, else 0
};

// `info` is DayInfoForPlace(style.Margin, day.Date, place).
TEveningTimes EveningTimesOf(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                             const TEveningStyle& style);

// The end of a fast, as a time of day: a minute before the sun is 4.9
// degrees down, the Ninth of Av when it is 6.45 down; then the margin.
TDateTime FastEnd(const THDateRec& day, const TPlaceRec& place, uint8_t margin);

}  // namespace tov
