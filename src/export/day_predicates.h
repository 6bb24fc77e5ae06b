#pragma once
// Which days the yearly tables write a cell on: candle lighting, the end of a
// Sabbath or festival, Tachanun, Tzidkatcha and the day of the Omer.
//
// Months are numbered as in the day records: 1 Tishrei .. 6 Adar (Adar I),
// 7 Adar II, 8 Nisan, 9 Iyar, 10 Sivan, 11 Tammuz, 12 Av, 13 Elul.
#include <cstdint>

#include "calendar/hebrew_year.h"

namespace tov {

// Candles are lit in the evening of the day: a Friday, a festival eve,
// Hoshana Rabba or 20 Nisan; never on a Saturday.
bool IsCandleLightingDay(const THDateRec& day);
// A Sabbath or festival ends in the evening of the day.
bool IsHolidayEndDay(const THDateRec& day);

// Note the argument orders: month first here, day first in OmerDayOf.
bool IsTachanunSaid(uint8_t month, uint8_t day_of_month);
bool IsTzidkatchaSaid(uint8_t month, uint8_t day_of_month);
// 1..49 from 16 Nisan to 5 Sivan, else -1.
int8_t OmerDayOf(uint8_t day_of_month, uint8_t month);

}  // namespace tov
