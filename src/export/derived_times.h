#pragma once
// Times the yearly tables, the day hint and the column sample show that the
// engine does not keep: computed from a day's record as DayInfoForPlace
// returns it (margin already applied to its 21 margin fields), and the
// single-time rules they show.
#include <cstdint>

#include "platform/date.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

// (a - b) in minutes, fractional.
double MinutesBetween(TDateTime a, TDateTime b);
// T with 12 hours taken off its time of day when that is noon or later; the
// date part stays.
TDateTime FoldPastNoon(TDateTime t);

// Each result is a time of day without date. `margin` is the safety margin in
// minutes; three of the times take it off once more on top of the margin
// their base field already carries, as the printed tables always have.
TDateTime KSMgaB(const TDayInfo& info);
TDateTime MisheyakirSefaradim(const TDayInfo& info, uint8_t margin);
TDateTime KSMgaSefaradi(const TDayInfo& info, uint8_t margin);
TDateTime KSGraSefaradi(const TDayInfo& info, uint8_t margin);
TDateTime STMgaB(const TDayInfo& info, uint8_t margin);

// The single-time rules the tables and the day hint show, each computed for a
// place and the day.
enum class TimeRule : uint8_t { ShemaMgaStrict, LateSunset, TzeitChazonIsh, RabbenuTamDegrees };
TDateTime RuleTime(TimeRule rule, const TPlaceRec& place, TDateTime date);

}  // namespace tov
