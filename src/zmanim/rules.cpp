#include "zmanim/rules.h"

#include "zmanim/timeops.h"

namespace tov {
namespace {

constexpr double kSunriseGra = -0.833;  // upper limb on the horizon, with refraction
constexpr double kAlotMga = -19.75;     // dawn and nightfall of the MGA day
constexpr double kTzeit645 = -6.45;
constexpr double kTzeit49 = -4.9;
constexpr double kLateSunset = -2.5;
constexpr double kTzeitChazonIsh = -9.28;
constexpr double kRabbenuTam16 = -16.0;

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

TDaySun DaySunOf(std::string_view placeName, TDateTime date) {
  TPlaceRec rec;
  if (!FindPlace(placeName, rec)) throw PlaceNotFoundError(placeName);
  return DaySunAt(date, rec.Latitude, rec.Longitude, DayZone(rec.TimeZone, date));
}

TDateTime MusafGra(const TDaySun& sun) { return SeasonalTimeAt(sun, kSunriseGra, 7); }
TDateTime MusafMga(const TDaySun& sun) { return SeasonalTimeAt(sun, kAlotMga, 7); }

TDateTime MinchaKetanaGra(const TDaySun& sun) {
  return CheckedSeasonalTimeAt(sun, kSunriseGra, 9.5, "Sunset must be after Netz (GRA).");
}

TDateTime MinchaKetanaMga(const TDaySun& sun) {
  return CheckedSeasonalTimeAt(sun, kAlotMga, 9.5, "Tzeit must be after Amud Hashachar (MGA).");
}

TDateTime PlagOn645Day(const TDaySun& sun) {
  return SeasonalTime(sun.Rise(kTzeit645), sun.Set(kTzeit645), 10.75);
}

TDateTime MusafGra(std::string_view placeName, TDateTime date) {
  return MusafGra(DaySunOf(placeName, date));
}

TDateTime MusafMga(std::string_view placeName, TDateTime date) {
  return MusafMga(DaySunOf(placeName, date));
}

TDateTime MinchaKetanaGra(std::string_view placeName, TDateTime date) {
  return MinchaKetanaGra(DaySunOf(placeName, date));
}

TDateTime MinchaKetanaMga(std::string_view placeName, TDateTime date) {
  return MinchaKetanaMga(DaySunOf(placeName, date));
}

TDateTime ShemaMgaStrict(std::string_view placeName, TDateTime date) {
  const TDaySun sun = DaySunOf(placeName, date);
  return sun.Day + SeasonalTime(sun.Rise(kAlotMga), sun.Set(kTzeit645), 3);
}

TDateTime FastEndTime(std::string_view placeName, int option, TDateTime date) {
  const TDaySun sun = DaySunOf(placeName, date);
  return sun.Day + sun.Set(option == 2 ? kTzeit645 : kTzeit49);
}

TDateTime LateSunset(std::string_view placeName, TDateTime date) {
  const TDaySun sun = DaySunOf(placeName, date);
  return sun.Day + sun.Set(kLateSunset);
}

TDateTime TzeitChazonIsh(std::string_view placeName, TDateTime date) {
  const TDaySun sun = DaySunOf(placeName, date);
  return sun.Day + sun.Set(kTzeitChazonIsh);
}

TDateTime RabbenuTamDegrees(std::string_view placeName, TDateTime date) {
  const TDaySun sun = DaySunOf(placeName, date);
  return sun.Day + sun.Set(kRabbenuTam16);
}

TDateTime PlagOn645Day(TDateTime date, double latitude, double longitude, double timeZone) {
  return PlagOn645Day(DaySunAt(date, latitude, longitude, timeZone));
}

}  // namespace tov
