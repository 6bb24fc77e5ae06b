#pragma once
// The sun's position (the NOAA low-precision series after Meeus) and the
// times at which the sun's centre reaches a given altitude.
//
// Signs: latitude north positive, longitude east positive, time zone in hours
// east of UTC (the day's zone, summer time included), altitude in degrees
// above the horizon (negative below). The position is always that of 0 h UT of
// the civil date: every sun time of a date shares it, with no iteration.
#include <stdexcept>

#include "platform/date.h"

namespace tov {

// Raised where a computation meets a value that is not a finite number or
// overflows (a corrupt place record, a date outside the calendar).
class InvalidFloatError : public std::runtime_error {
public:
  InvalidFloatError() : std::runtime_error("Invalid floating point operation") {}
};

double DegToRad(double degrees);
double RadToDeg(double radians);
double Normalize360(double degrees);  // into [0, 360)
double ClampValue(double value, double lo, double hi);

// Julian day at 0 h UT of the civil date of `date` (ends in .5).
double JulianDay(TDateTime date);

struct TSunPos {
  double Declination = 0;     // radians
  double EquationOfTime = 0;  // minutes of time
};

// Position at 0 h UT of the civil date.
void SunPosition(double& declination, double& equationOfTime, TDateTime date);
TSunPos SunPositionOf(TDateTime date);

// Dip of the horizon, in degrees, for an observer `elevation` metres up (or down).
double HorizonDip(double elevation);

// Morning (rising) or evening time at which the sun's centre stands at
// `altitude`, as a fraction of a day of local clock time without date. Not
// wrapped: it falls below 0 or above 1 when the place lies far from its zone's
// meridian. An altitude the sun never reaches that day gives solar noon; one it
// never leaves gives the solar midnights that open and close the day.
double SunTimeAtAltitude(bool rising, TDateTime date, double latitude, double longitude,
                         double timeZone, double altitude);
// The same for a position already computed for the date.
double SunTimeAtAltitude(const TSunPos& pos, bool rising, double latitude, double longitude,
                         double timeZone, double altitude);

// Local solar noon as a time of day in [0, 1), truncated to the whole minute.
TDateTime SolarNoon(TDateTime date, double longitude, double timeZone);
TDateTime SolarNoon(const TSunPos& pos, double longitude, double timeZone);
// The same moment not truncated: SolarNoon is its whole minute.
TDateTime ExactSolarNoon(const TSunPos& pos, double longitude, double timeZone);

}  // namespace tov
