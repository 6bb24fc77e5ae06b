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
#include "zmanim/rules.h"

namespace tov {

// When a fast ends: the sun `Depression` below the horizon, moved by `Minutes`.
struct TFastEndRule {
  FastEndDepression Depression = FastEndDepression::Usual;
  int8_t Minutes = 0;
  bool Round = false;  // to the whole minute
};

// Every fast but the Ninth of Av, in every output: a minute before the sun is
// 4.9 degrees down.
inline constexpr TFastEndRule kUsualFastEnd{FastEndDepression::Usual, -1};

struct TEveningStyle {
  uint8_t FestivalExtraMinutes = 0;  // a festival's lighting earlier, and its end later, by this much more
  bool ChazonIsh = false;            // the Sabbath and festivals end at the Chazon Ish's nightfall
  bool RoundSabbathEnd = true;       // to the whole minute (the Chazon Ish's time never is)
  bool RoundFestivalEnd = true;
  // The end of a fast comes from the sun, not from the day's times, so it
  // carries the safety margin only when it is given here.
  uint8_t FastEndMargin = 0;
  TFastEndRule NinthOfAvEnd{FastEndDepression::Stringent, 0};
};

struct TEveningTimes {
  TEvening Lines;
  // Before sunset: the candle lighting. After nightfall: the nightfall the
  // candles wait for, as the output gives the Sabbath's end, also after a
  // festival. Else 0.
  TDateTime Lighting = 0;
  TDateTime End = 0;  // when Lines.End is not None, else 0
};

// `info` is DayInfoForPlace of the day at `place` with the output's safety
// margin, which the lighting and the ends of the Sabbath and festivals carry.
TEveningTimes EveningTimesOf(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                             const TEveningStyle& style);

// The end of the fast of `day` as a time of day: by the style's rule on the
// Ninth of Av, else by kUsualFastEnd; then the style's margin.
TDateTime FastEnd(const THDateRec& day, const TPlaceRec& place, const TEveningStyle& style);
// The stringent end beside it: on the Ninth of Av nightfall at 8.5 degrees
// (`info.Tzeit85`, with the margin `info` was given), else ten minutes after
// FastEnd.
TDateTime StringentFastEnd(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                           const TEveningStyle& style);

}  // namespace tov
