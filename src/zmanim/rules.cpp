#include "zmanim/rules.h"

#include "zmanim/sun_altitudes.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// D + the moment `hours` seasonal hours into the day between the sun's
// morning and evening passages of `altitude`.
TDateTime SeasonalTimeAt(const TDaySun& sun, double altitude, double hours) {
  return sun.Day + SeasonalTime(sun.Rise(altitude), sun.Set(altitude), hours);
}

// As above, but first refuses a day on which the sun never rises above the
// altitude (both passages then collapse onto solar noon).
TDateTime CheckedSeasonalTimeAt(const TDaySun& sun, double altitude, double hours,
                                const char* error) {
  const double r = sun.Rise(altitude);
  const double s = sun.Set(altitude);
  if (!(s > r)) throw DayLengthError(error);
  return sun.Day + SeasonalTime(r, s, hours);
}

}  // namespace

double DayZone(double timeZone, TDateTime date) {
  return IsIsraelSummerTime(date) ? timeZone + 1 : timeZone;
}

double TDaySun::Rise(double altitude) const {
  return SunTimeAtAltitude(Pos, true, Latitude, Longitude, Zone, altitude);
}

double TDaySun::Set(double altitude) const {
  return SunTimeAtAltitude(Pos, false, Latitude, Longitude, Zone, altitude);
}

TDaySun DaySunAt(TDateTime date, double latitude, double longitude, double zone) {
  TDaySun sun;
  sun.Day = DateOf(date);
  sun.Pos = SunPositionOf(date);
  sun.Latitude = latitude;
  sun.Longitude = longitude;
  sun.Zone = zone;
  return sun;
}

TDaySun DaySunOf(const TPlaceRec& place, TDateTime date) {
  return DaySunAt(date, place.Latitude, place.Longitude, DayZone(place.TimeZone, date));
}

TDateTime ExactMidday(const TDaySun& sun) {
  return sun.Day + ExactSolarNoon(sun.Pos, sun.Longitude, sun.Zone);
}

TDateTime MusafGra(const TDaySun& sun) { return SeasonalTimeAt(sun, kSunriseAltitude, 7); }
TDateTime MusafMga(const TDaySun& sun) { return SeasonalTimeAt(sun, kAlot1975Altitude, 7); }

TDateTime MinchaKetanaGra(const TDaySun& sun) {
  return CheckedSeasonalTimeAt(sun, kSunriseAltitude, 9.5, "Sunset must be after Netz (GRA).");
}

TDateTime MinchaKetanaMga(const TDaySun& sun) {
  return CheckedSeasonalTimeAt(sun, kAlot1975Altitude, 9.5, "Tzeit must be after Amud Hashachar (MGA).");
}

TDateTime PlagOn645Day(const TDaySun& sun) {
  return SeasonalTime(sun.Rise(kTzeit645Altitude), sun.Set(kTzeit645Altitude), 10.75);
}

TDateTime MusafGra(const TPlaceRec& place, TDateTime date) {
  return MusafGra(DaySunOf(place, date));
}

TDateTime MusafMga(const TPlaceRec& place, TDateTime date) {
  return MusafMga(DaySunOf(place, date));
}

TDateTime MinchaKetanaGra(const TPlaceRec& place, TDateTime date) {
  return MinchaKetanaGra(DaySunOf(place, date));
}

TDateTime MinchaKetanaMga(const TPlaceRec& place, TDateTime date) {
  return MinchaKetanaMga(DaySunOf(place, date));
}

TDateTime ShemaMgaStrict(const TPlaceRec& place, TDateTime date) {
  const TDaySun sun = DaySunOf(place, date);
  return sun.Day + SeasonalTime(sun.Rise(kAlot1975Altitude), sun.Set(kTzeit645Altitude), 3);
}

TDateTime FastEndTime(const TPlaceRec& place, FastEndDepression depression, TDateTime date) {
  const TDaySun sun = DaySunOf(place, date);
  return sun.Day + sun.Set(depression == FastEndDepression::Stringent ? kTzeit645Altitude : kTzeit49Altitude);
}

TDateTime LateSunset(const TPlaceRec& place, TDateTime date) {
  const TDaySun sun = DaySunOf(place, date);
  return sun.Day + sun.Set(kLateSunsetAltitude);
}

TDateTime TzeitChazonIsh(const TPlaceRec& place, TDateTime date) {
  const TDaySun sun = DaySunOf(place, date);
  return sun.Day + sun.Set(kTzeitChazonIshAltitude);
}

TDateTime RabbenuTamDegrees(const TPlaceRec& place, TDateTime date) {
  const TDaySun sun = DaySunOf(place, date);
  return sun.Day + sun.Set(kRabbenuTamAltitude);
}

TDateTime PlagOn645Day(TDateTime date, double latitude, double longitude, double timeZone) {
  return PlagOn645Day(DaySunAt(date, latitude, longitude, timeZone));
}

}  // namespace tov
