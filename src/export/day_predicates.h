#pragma once
// Which days the yearly tables write a cell on: candle lighting, the end of a
// Sabbath or festival, a fast, Tachanun, Tzidkatcha and the day of the Omer.
// The day predicates read the kinds the year builder records (THDateRec::Kinds).
#include <cstdint>

#include "calendar/hebrew_year.h"

namespace tov {

// Candles are lit in the evening of the day: a Friday, a festival eve,
// Hoshana Rabba or 20 Nisan; never on a Saturday.
bool IsCandleLightingDay(const THDateRec& day);
// A Sabbath or festival ends in the evening of the day.
bool IsHolidayEndDay(const THDateRec& day);
// A fast with its own end (also when moved); Yom Kippur ends as a festival.
bool IsFastDay(const THDateRec& day);

// Note the argument orders: month first here, day first in OmerDayOf.
bool IsTachanunSaid(HebrewMonth month, uint8_t day_of_month);
bool IsTzidkatchaSaid(HebrewMonth month, uint8_t day_of_month);
// 1..49 from 16 Nisan to 5 Sivan, else -1.
int8_t OmerDayOf(uint8_t day_of_month, HebrewMonth month);

}  // namespace tov
