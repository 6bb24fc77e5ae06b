#pragma once
// The date serial used everywhere: a double holding whole days since
// 30 December 1899, with the time of day as the fraction.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tov {

using TDateTime = double;

// Raised for a date or time that cannot be encoded or converted.
class ConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

constexpr double kMSecsPerDay = 86400000.0;
constexpr int kSerialToFixed = 693594;  // fixed day of 30 Dec 1899

// Integer division and remainder rounding towards minus infinity.
constexpr int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }
constexpr long long FloorDiv64(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr long long FloorMod64(long long a, long long b) { return a - FloorDiv64(a, b) * b; }

static_assert(FloorDiv(-1, 7) == -1 && FloorMod(-1, 7) == 6);

// Days of the week as every calendar text and table numbers them.
enum Weekday : uint8_t {
  kSunday = 1, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday
};

// Gregorian leap year (proleptic).
bool IsLeapYear(int year);
// Days of a civil month; ConvertError("Invalid argument to date encode") for a
// month outside 1..12.
int DaysInMonth(int year, int month);

// Fixed day numbers: day 1 is Monday 1 January of year 1 (proleptic
// Gregorian). Both directions agree for every day, years before 1 included.
int FixedFromGregorian(int year, int month, int day);
void GregorianFromFixed(int fixed, int& year, int& month, int& day);
constexpr int FixedFromSerial(int serial) { return serial + kSerialToFixed; }
constexpr int SerialFromFixed(int fixed) { return fixed - kSerialToFixed; }
// The weekday of a fixed day number.
Weekday FixedWeekday(int fixed);
// The fixed day number of the last `weekday` on or before the day `fixed`.
int WeekdayOnOrBefore(int fixed, Weekday weekday);

bool IsValidDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
// Throws ConvertError("Invalid argument to date encode") on a bad date.
TDateTime EncodeDate(int year, int month, int day);
// Throws ConvertError("Invalid argument to time encode") on a bad time.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
// Whole-day part; the time fraction of a negative serial counts away from zero
// (-1.25 is 29 Dec 1899 06:00), as the serial has always been read.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// Time of day to the millisecond (rounded to the nearest millisecond).
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
Weekday DayOfWeek(TDateTime value);
TDateTime DateOf(TDateTime value);   // whole days only
TDateTime TimeOf(TDateTime value);   // time of day only, in [0, 1)
// Throws ConvertError when the value is not finite or too large for a day count.
int SerialDay(TDateTime value);

// The texts of a date and a time every view, table and document writes:
// "dd/mm/yyyy"; the time of day on the 24-hour clock as "HH:MM" (the seconds
// cut off, not rounded; the date part does not matter) and as "HH:MM:SS".
std::string FormatDDMMYYYY(TDateTime t);
std::string FormatHHMM(TDateTime t);
std::string FormatHHMMSS(TDateTime t);

// Today's date and time on this machine's clock; tests may replace the clock.
TDateTime Now();
using ClockFn = TDateTime (*)();
void SetClockForTesting(ClockFn clock);  // nullptr restores the real clock

}  // namespace tov
