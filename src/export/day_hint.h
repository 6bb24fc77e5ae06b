#pragma once
// The lines of a day's times by a column set: the weekly view's day hint and
// the sample of the custom column window.
#include <cstdint>
#include <string>

#include "calendar/hebrew_year.h"
#include "export/column_catalogue.h"
#include "platform/date.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

// The day hint writes the end of the Sabbath on the evening it ends only; the
// sample of the column window writes it every day.
enum class DayTimesVariant { Hint, Sample };

// The value of a time entry (13..105) of the catalogue for the day's record
// as DayInfoForPlace returns it, rounded where the entry says so. Rules are
// computed for `place` and `date`; derived times take the safety margin.
// The two fast-end entries 90 and 92 have no value here (std::logic_error).
TDateTime CatalogueTimeValue(const CatalogueEntry& entry, const TDayInfo& info,
                             const TPlaceRec& place, TDateTime date, uint8_t margin);

// The day a hint is of: its weekday, and whether the Sabbath ends in its
// evening (a Saturday that does not run into a festival).
struct THintDay {
  Weekday DayOfWeek = kSunday;
  bool SabbathEnds = false;
};
THintDay HintDayOf(const THDateRec& day);
// For a date alone (the sample of today), from the record of its day.
THintDay HintDayOf(TDateTime date);

// One line "caption + HH:MM" per chosen time entry whose condition holds,
// joined by CR LF, with no trailing line break.
std::string BuildDayTimesText(const TDayInfo& info, const THintDay& day, bool showWatches,
                              TDateTime date, const TColumnSet& set, const TPlaceRec& place,
                              uint8_t margin, DayTimesVariant variant);

}  // namespace tov
