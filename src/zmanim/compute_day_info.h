#pragma once
// Every day time of one place and one civil date.
#include "platform/date.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

// The record for the civil date of `date` (its time of day is ignored) at
// `place`, in the date's zone. Raises
// DayLengthError on a day the sun does not rise (or does not climb above
// -19.75), then ConvertError for candle-lighting minutes outside 0..59.
TDayInfo ComputeDayInfo(const TPlaceRec& place, TDateTime date);

}  // namespace tov
