#pragma once
// Hebrew calendar arithmetic: fixed day numbers, civil and Hebrew dates,
// the new-year postponements, year and month lengths.
//
// Fixed day numbers and the civil conversions are the date layer's
// (platform/date.h).
#include <array>
#include <cstdint>

#include "platform/date.h"

namespace tov {

// Months as the day records number them, from Tishrei, in every year: month 7
// has no days in a common year, so Nisan is always 8.
enum HebrewMonth : uint8_t {
  kTishrei = 1, kCheshvan, kKislev, kTevet, kShevat,
  kAdar,  // Adar I in a leap year
  kAdarII, kNisan, kIyar, kSivan, kTammuz, kAv, kElul
};

bool IsHebrewLeapYear(int hyear);
int HebrewMonthsElapsed(int hyear);
int HebrewNewYearFixed(int hyear);
int HebrewYearLength(int hyear);
bool IsLongCheshvan(int hyear);
bool IsShortKislev(int hyear);
int HebrewMonthLength(int hyear, int month);

// Month lengths of the last year filled, entries 1..13 (0 unused).
extern std::array<int16_t, 14> HebrewMonthLengths;
void FillHebrewMonthLengths(uint16_t hyear);

int FixedFromHebrew(int hyear, int month, int day);
void HebrewFromFixed(int fixed, int& hyear, int& month, int& day);
void GregorianToHebrew(int year, int month, int day, int& hyear, int& hmonth, int& hday);
void HebrewToGregorian(int hyear, int hmonth, int hday, int& year, int& month, int& day);
// Throws ConvertError on an invalid date.
Weekday GregorianWeekday(int year, int month, int day);
// Throws ConvertError on an invalid date.
void NextGregorianDay(int16_t& year, int16_t& month, int16_t& day);

}  // namespace tov
