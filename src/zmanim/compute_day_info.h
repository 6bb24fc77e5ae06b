#pragma once
// Every day time of one place (by name, from Places) and one civil date.
#include <string_view>

#include "platform/date.h"
#include "zmanim/day_info_record.h"

namespace tov {

// Fills `info` for the civil date of `date` (its time of day is ignored) in
// the date's zone. Raises PlaceNotFoundError for a name not in Places (the
// record then stays cleared), DayLengthError on a day the sun does not rise
// (or does not climb above -19.75), and ConvertError for candle-lighting
// minutes outside 0..59; after the first, `info` is partly filled.
void ComputeDayInfo(std::string_view placeName, TDayInfo& info, TDateTime date);

}  // namespace tov
