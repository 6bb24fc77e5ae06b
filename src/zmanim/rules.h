#pragma once
// Day times that stand alone: each measures its own day span at a place and
// date, with neither the place's horizon and ridge offsets nor its elevation.
// Also the sun of one place and date, and the seasonal-hour arithmetic that
// every rule measured in seasonal hours shares.
#include <cstdint>
#include <stdexcept>

#include "platform/date.h"
#include "zmanim/places.h"
#include "zmanim/sun.h"

namespace tov {

// One seasonal hour: a twelfth of the day span from start to end.
inline double SeasonalHour(double start, double end) { return (end - start) / 12.0; }
// The moment `hours` seasonal hours after start (before it when negative) in
// the day span start..end.
inline double SeasonalTime(double start, double end, double hours) {
  return start + hours * SeasonalHour(start, end);
}

// The place's standard zone, plus one hour on a summer-time date.
double DayZone(double timeZone, TDateTime date);

// The sun of one civil date at one place, in the zone of that date.
struct TDaySun {
  TDateTime Day = 0;  // the date's midnight
  TSunPos Pos;
  double Latitude = 0;
  double Longitude = 0;
  double Zone = 0;
  // Fractions of the day without date (not wrapped).
  double Rise(double altitude) const;
  double Set(double altitude) const;
};
TDaySun DaySunAt(TDateTime date, double latitude, double longitude, double zone);
// With the place's coordinates and the date's zone.
TDaySun DaySunOf(const TPlaceRec& place, TDateTime date);

// "Sunset must be after Netz (GRA)." / "Tzeit must be after Amud Hashachar (MGA)."
class DayLengthError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The results carry the date.
TDateTime MusafGra(const TPlaceRec& place, TDateTime date);         // 7 h, sunrise day
TDateTime MusafMga(const TPlaceRec& place, TDateTime date);         // 7 h, -19.75 day
TDateTime MinchaKetanaGra(const TPlaceRec& place, TDateTime date);  // 9.5 h, sunrise day
TDateTime MinchaKetanaMga(const TPlaceRec& place, TDateTime date);  // 9.5 h, -19.75 day
// 3 seasonal hours of the day from -19.75 in the morning to -6.45 at night.
TDateTime ShemaMgaStrict(const TPlaceRec& place, TDateTime date);
// The end of a fast, when the sun is that far below the horizon.
enum class FastEndDepression : uint8_t {
  Usual,      // 4.9 degrees
  Stringent,  // 6.45 degrees
};
TDateTime FastEndTime(const TPlaceRec& place, FastEndDepression depression, TDateTime date);
TDateTime LateSunset(const TPlaceRec& place, TDateTime date);         // -2.5
TDateTime TzeitChazonIsh(const TPlaceRec& place, TDateTime date);     // -9.28
TDateTime RabbenuTamDegrees(const TPlaceRec& place, TDateTime date);  // -16.0
// Plag (10.75 seasonal hours) of the day from -6.45 to -6.45, as a time of
// day without date, at the given coordinates and zone.
TDateTime PlagOn645Day(TDateTime date, double latitude, double longitude, double timeZone);

// The same rules for a sun already found.
// Midday: the sun's transit, not cut to the minute as TDayInfo::Chatzot is.
TDateTime ExactMidday(const TDaySun& sun);
TDateTime MusafGra(const TDaySun& sun);
TDateTime MusafMga(const TDaySun& sun);
TDateTime MinchaKetanaGra(const TDaySun& sun);
TDateTime MinchaKetanaMga(const TDaySun& sun);
TDateTime PlagOn645Day(const TDaySun& sun);

}  // namespace tov
