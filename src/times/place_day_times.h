#pragma once
// Day times for a place as every view, table and document shows them: the
// engine's record with the night mended on the eves of the clock changes,
// the GRA middle of the night as midday + 12 h, and the safety margin.
#include <cstdint>
#include <stdexcept>

#include "platform/date.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

// The day's times at `place` with `margin` minutes of safety: added to the times before which one must not
// act, taken off the latest times. The 21 fields that carry the margin keep
// only their time of day, also with a margin of 0. Errors of the engine (day length, candle minutes) and a
// shifted time that would cross midnight (ConvertError) reach the caller.
TDayInfo DayInfoForPlace(uint8_t margin, TDateTime date, const TPlaceRec& place);

// The place list has no place selected where the day times of the selected
// place are asked for (a settings file may name none).
class NoPlaceSelectedError : public std::runtime_error {
public:
  NoPlaceSelectedError();
};
// The selected place; NoPlaceSelectedError when there is none.
const TPlaceRec& SelectedPlaceOrError(const TPlaceRec* selected);

}  // namespace tov
