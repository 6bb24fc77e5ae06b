#pragma once
// Hebrew calendar arithmetic: fixed day numbers, civil and Hebrew dates,
// the new-year postponements, year and month lengths.
//
// Fixed day 1 is Monday 1 January of year 1 (proleptic Gregorian).
// Hebrew months are numbered from Tishrei: 1 Tishrei .. 6 Adar (Adar I),
// 7 Adar II (0 days in a common year), 8 Nisan .. 13 Elul.
#include <array>
#include <cstdint>

namespace tov {

bool IsGregorianLeapYear(int year);
int GregorianMonthDays(int year, int month);
int FixedFromGregorian(int year, int month, int day);
void GregorianFromFixed(int fixed, int& year, int& month, int& day);

bool IsHebrewLeapYear(int hyear);
int HebrewMonthsElapsed(int hyear);
int FixedWeekday(int fixed);  // 0 Sunday .. 6 Saturday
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
// 1 Sunday .. 7 Saturday; throws ConvertError on an invalid date.
int GregorianWeekday(int year, int month, int day);
// Throws ConvertError on an invalid date.
void NextGregorianDay(int16_t& year, int16_t& month, int16_t& day);

// Fixed day number <-> date serial.
constexpr int FixedFromSerial(int serial) { return serial + 693594; }
constexpr int SerialFromFixed(int fixed) { return fixed - 693594; }

}  // namespace tov
