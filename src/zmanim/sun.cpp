#include "zmanim/sun.h"

#include <cmath>
#include <numbers>

namespace tov {
namespace {

double SinDeg(double degrees) { return std::sin(DegToRad(degrees)); }
double CosDeg(double degrees) { return std::cos(DegToRad(degrees)); }

// Minutes of local clock time of the sun's transit, not wrapped.
double SolarNoonMinutes(const TSunPos& pos, double longitude, double timeZone) {
  const double t = 720.0 - 4.0 * longitude - pos.EquationOfTime + 60.0 * timeZone;
  if (!std::isfinite(t) || std::fabs(t) > 1.0e12) throw InvalidFloatError();
  return t;
}

}  // namespace

double DegToRad(double degrees) { return degrees * std::numbers::pi / 180.0; }
double RadToDeg(double radians) { return radians * 180.0 / std::numbers::pi; }

double Normalize360(double degrees) {
  double r = degrees - std::floor(degrees / 360.0) * 360.0;
  if (r < 0) r += 360.0;  // rounding can leave a tiny negative remainder
  return r;
}

double ClampValue(double value, double lo, double hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

double JulianDay(TDateTime date) {
  int y, m, d;
  DecodeDate(date, y, m, d);  // raises on a value that is no date
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100;
  const int b = 2 - a + a / 4;
  return std::trunc(365.25 * (y + 4716)) + std::trunc(30.6001 * (m + 1)) + d + b - 1524.5;
}

TSunPos SunPositionOf(TDateTime date) {
  const double t = (JulianDay(date) - 2451545.0) / 36525.0;  // centuries from J2000.0
  const double l0 = Normalize360(280.46646 + t * (36000.76983 + 0.0003032 * t));
  const double m = Normalize360(357.52911 + t * (35999.05029 - 0.0001537 * t));
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = SinDeg(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   SinDeg(2 * m) * (0.019993 - 0.000101 * t) + 0.000289 * SinDeg(3 * m);
  const double trueLong = Normalize360(l0 + c);
  const double omega = 125.04 - 1934.136 * t;
  const double lambda = Normalize360(trueLong - 0.00569 - 0.00478 * SinDeg(omega));
  const double eps0 =
      23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - 0.001813 * t))) / 60.0) / 60.0;
  const double eps = eps0 + 0.00256 * CosDeg(omega);

  TSunPos pos;
  pos.Declination = std::asin(ClampValue(SinDeg(eps) * SinDeg(lambda), -1.0, 1.0));
  const double ty = std::tan(DegToRad(eps) / 2.0);
  const double y = ty * ty;
  pos.EquationOfTime =
      4.0 * RadToDeg(y * SinDeg(2 * l0) - 2.0 * e * SinDeg(m) +
                     4.0 * e * y * SinDeg(m) * CosDeg(2 * l0) - 0.5 * y * y * SinDeg(4 * l0) -
                     1.25 * e * e * SinDeg(2 * m));
  return pos;
}

void SunPosition(double& declination, double& equationOfTime, TDateTime date) {
  const TSunPos pos = SunPositionOf(date);
  declination = pos.Declination;
  equationOfTime = pos.EquationOfTime;
}

double HorizonDip(double elevation) { return 1.76 * std::sqrt(std::fabs(elevation)) / 60.0; }

double SunTimeAtAltitude(const TSunPos& pos, bool rising, double latitude, double longitude,
                         double timeZone, double altitude) {
  const double phi = DegToRad(latitude);
  const double delta = pos.Declination;
  double cosH = (SinDeg(altitude) - std::sin(phi) * std::sin(delta)) /
                (std::cos(phi) * std::cos(delta));
  // Beyond the range the sun never reaches (or never leaves) the altitude:
  // the clamp turns that into solar noon (or the solar midnights).
  if (cosH < -1)
    cosH = -1;
  else if (cosH > 1)
    cosH = 1;
  const double h = RadToDeg(std::acos(cosH));
  const double minutesUT = rising ? 720.0 - 4.0 * (longitude + h) - pos.EquationOfTime
                                  : 720.0 - 4.0 * (longitude - h) - pos.EquationOfTime;
  const double result = (minutesUT + 60.0 * timeZone) / 1440.0;
  // A non-finite input (or an overflow) shows up here as a non-finite result.
  if (!std::isfinite(result)) throw InvalidFloatError();
  return result;
}

double SunTimeAtAltitude(bool rising, TDateTime date, double latitude, double longitude,
                         double timeZone, double altitude) {
  return SunTimeAtAltitude(SunPositionOf(date), rising, latitude, longitude, timeZone, altitude);
}

TDateTime SolarNoon(const TSunPos& pos, double longitude, double timeZone) {
  const double t = SolarNoonMinutes(pos, longitude, timeZone);
  // Whole minutes first, so that h and m come from one integer and a value a
  // hair below a full hour cannot give minute -1.
  const long long minutes = static_cast<long long>(std::floor(t));
  const int h = static_cast<int>(FloorMod64(FloorDiv64(minutes, 60), 24));  // [0, 23]
  const int m = static_cast<int>(FloorMod64(minutes, 60));                   // [0, 59]
  return EncodeTime(h, m, 0, 0);
}

TDateTime ExactSolarNoon(const TSunPos& pos, double longitude, double timeZone) {
  const double t = SolarNoonMinutes(pos, longitude, timeZone);
  return (t - 1440.0 * std::floor(t / 1440.0)) / 1440.0;  // wrapped as SolarNoon wraps
}

TDateTime SolarNoon(TDateTime date, double longitude, double timeZone) {
  return SolarNoon(SunPositionOf(date), longitude, timeZone);
}

}  // namespace tov
