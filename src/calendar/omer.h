#pragma once
// The days of the Omer: which day a date is, and the full counting sentence
// of each day as the yearly tables and the Omer diary print it.
#include <cstdint>
#include <string_view>

#include "calendar/hdater.h"

namespace tov {

// 1..49 from 16 Nisan to 5 Sivan, else -1.
int8_t OmerDayOf(uint8_t day_of_month, HebrewMonth month);

// The sentence of day n; empty outside 1..49.
std::string_view OmerSentence(int n);

}  // namespace tov
