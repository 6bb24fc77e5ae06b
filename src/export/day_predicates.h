#pragma once
// Which days the yearly tables write a cell on: candle lighting, the end of a
// Sabbath or festival, a fast, Tachanun and Tzidkatcha (the day of the Omer:
// calendar/omer.h).
// The day predicates read the evening the year builder records (THDateRec::Evening).
#include <cstdint>

#include "calendar/hebrew_year.h"

namespace tov {

// Candles are lit before sunset in the evening of the day: a Friday (a
// festival too), or a weekday festival eve.
bool IsCandleLightingDay(const THDateRec& day);
// A Sabbath or festival ends in the evening of the day, and no day of rest
// follows it.
bool IsHolidayEndDay(const THDateRec& day);
// A fast with its own end (also when moved); Yom Kippur ends as a festival.
bool IsFastDay(const THDateRec& day);

bool IsTachanunSaid(HebrewMonth month, uint8_t day_of_month);
bool IsTzidkatchaSaid(HebrewMonth month, uint8_t day_of_month);

}  // namespace tov
