#pragma once
// Names of months in the tables and captions: the civil months in English and
// in Hebrew, and the Hebrew months in Latin letters.
#include <string_view>

namespace tov {

// 1..12; "Invalid Month" for any other number.
std::string_view GregorianMonthNameEn(int month);
// 1..12; "חודש לא תקין" for any other number.
std::string_view GregorianMonthNameHe(int month);
// Hebrew month 1 Tishrei .. 13 Elul; month 6 is "Adar I" and 7 "Adar II" in a
// leap year, 6 "Adar" and 7 an empty text in a common year. "Invalid Month"
// outside 1..13.
std::string_view HebrewMonthNameEn(int month, bool leap);

}  // namespace tov
