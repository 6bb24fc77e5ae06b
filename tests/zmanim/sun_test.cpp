#include "zmanim/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tov {
namespace {

constexpr double kLat = 31.778, kLon = 35.235;  // Jerusalem

// Seconds since the day's midnight of a fraction of a day, to the nearest second.
long long Seconds(double fraction) { return std::llround(fraction * 86400.0); }
long long Hms(int h, int m, int s) { return h * 3600LL + m * 60 + s; }

// The worked examples the sun rules were given with, for Jerusalem.
TEST(SunTimes, JerusalemWorkedExamples) {
  struct Row {
    const char* name;
    int y, m, d;
    double zone;
    long long rise0583, set0833, setDip, rise1975, set85;
    int noonH, noonM;
  };
  const Row rows[] = {
      {"1 Jan 2025", 2025, 1, 1, 2, Hms(6, 40, 24), Hms(16, 45, 56), Hms(16, 50, 19),
       Hms(5, 3, 37), Hms(17, 25, 31), 11, 42},
      {"21 Jun 2025", 2025, 6, 21, 3, Hms(5, 35, 24), Hms(19, 47, 35), Hms(19, 52, 4),
       Hms(3, 42, 32), Hms(20, 29, 53), 12, 40},
      {"21 Dec 2025", 2025, 12, 21, 2, Hms(6, 36, 14), Hms(16, 39, 7), Hms(16, 43, 32),
       Hms(4, 59, 6), Hms(17, 18, 53), 11, 37},
  };
  const double dip = HorizonDip(810);
  EXPECT_NEAR(dip, 0.83484, 0.000005);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TDateTime date = EncodeDate(r.y, r.m, r.d);
    auto rise = [&](double alt) { return SunTimeAtAltitude(true, date, kLat, kLon, r.zone, alt); };
    auto set = [&](double alt) { return SunTimeAtAltitude(false, date, kLat, kLon, r.zone, alt); };
    EXPECT_NEAR(Seconds(rise(-0.583)), r.rise0583, 1);
    EXPECT_NEAR(Seconds(set(-0.833)), r.set0833, 1);
    EXPECT_NEAR(Seconds(set(-0.833 - dip)), r.setDip, 1);
    EXPECT_NEAR(Seconds(rise(-19.75)), r.rise1975, 1);
    EXPECT_NEAR(Seconds(set(-8.5)), r.set85, 1);
    EXPECT_EQ(SolarNoon(date, kLon, r.zone), EncodeTime(r.noonH, r.noonM, 0, 0));
  }
}

// The worked example of 1 January 2025; the Julian days of 2000 and 1987 are
// published ones.
TEST(SunTimes, PositionOnFirstJanuary2025WorkedExample) {
  const TDateTime date = EncodeDate(2025, 1, 1);
  EXPECT_EQ(JulianDay(date), 2460676.5);
  EXPECT_EQ(JulianDay(date + 0.999), 2460676.5);
  EXPECT_EQ(JulianDay(EncodeDate(2000, 1, 1)), 2451544.5);
  EXPECT_EQ(JulianDay(EncodeDate(1987, 1, 27)), 2446822.5);  // Meeus, example 7.a
  double decl, eqt;
  SunPosition(decl, eqt, date);
  EXPECT_NEAR(RadToDeg(decl), -22.9981, 0.00005);
  EXPECT_NEAR(eqt, -3.4487, 0.00005);
}

TEST(SunTimes, TimeOfDayOfTheDateIsIgnored) {
  const TDateTime midnight = EncodeDate(2025, 1, 1);
  const TDateTime late = midnight + EncodeTime(23, 59, 0, 0);
  for (double alt : {-0.833, -19.75, -8.5}) {
    SCOPED_TRACE(alt);
    EXPECT_EQ(SunTimeAtAltitude(true, midnight, kLat, kLon, 2, alt),
              SunTimeAtAltitude(true, late, kLat, kLon, 2, alt));
    EXPECT_EQ(SunTimeAtAltitude(false, midnight, kLat, kLon, 2, alt),
              SunTimeAtAltitude(false, late, kLat, kLon, 2, alt));
  }
  EXPECT_EQ(SolarNoon(midnight, kLon, 2), SolarNoon(late, kLon, 2));
}

// Rising and setting lie symmetric about the transit, and an altitude out of
// the sun's reach is clamped to the transit or to the solar midnights.
TEST(SunTimes, UnreachableAltitudesClampWithoutError) {
  struct Row {
    const char* name;
    TDateTime date;
    double lat, alt;
    double expectedSpan;  // set minus rise, in days
  };
  const Row rows[] = {
      {"60N June, never below -19.75", EncodeDate(2025, 6, 21), 60, -19.75, 1.0},
      {"75N December, never above the horizon", EncodeDate(2025, 12, 21), 75, -0.833, 0.0},
      {"75S June, never above the horizon", EncodeDate(2025, 6, 21), -75, -0.833, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TSunPos pos = SunPositionOf(r.date);
    const double transit = (720.0 - 4.0 * 10.0 - pos.EquationOfTime + 60.0) / 1440.0;
    const double rise = SunTimeAtAltitude(true, r.date, r.lat, 10.0, 1.0, r.alt);
    const double set = SunTimeAtAltitude(false, r.date, r.lat, 10.0, 1.0, r.alt);
    EXPECT_NEAR(set - rise, r.expectedSpan, 1e-12);
    EXPECT_NEAR((rise + set) / 2, transit, 1e-12);
  }
  // An ordinary day is symmetric too.
  const TDateTime jan = EncodeDate(2025, 1, 1);
  const TSunPos pos = SunPositionOf(jan);
  EXPECT_NEAR((SunTimeAtAltitude(true, jan, kLat, kLon, 0, -0.833) +
               SunTimeAtAltitude(false, jan, kLat, kLon, 0, -0.833)) * 720.0,
              720.0 - 4.0 * kLon - pos.EquationOfTime, 1e-9);
}

TEST(SunTimes, UnwrappedFarFromTheZoneMeridian) {
  // 170 E on zone 2: sunrise falls on the evening before the local date.
  const TDateTime date = EncodeDate(2025, 3, 20);
  const double rise = SunTimeAtAltitude(true, date, 0, 170, 2, -0.833);
  EXPECT_LT(rise, 0.0);
  EXPECT_GT(rise, -0.25);
}

// By hand from the minutes t of each row.
TEST(SolarNoonTest, WholeMinutesAndHourWrapByHand) {
  struct Row {
    const char* name;
    double longitude, zone;
    int h, m;
  };
  // With no equation of time, t = 720 - 4 * longitude + 60 * zone minutes.
  const Row rows[] = {
      {"seconds cut, not rounded", 11.2, 0, 11, 15},  // t = 675.2
      {"t = 1439.9", -179.975, 0, 23, 59},
      {"t = 1440 wraps to 0", -180.0, 0, 0, 0},
      {"t = 1500 wraps to 1:00", -180.0, 1, 1, 0},
      {"t = -2 wraps back to 23:58", 180.5, 0, 23, 58},
      {"t = -1441 wraps back over two midnights", 360.25, -12, 23, 59},
  };
  TSunPos noEqt;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SolarNoon(noEqt, r.longitude, r.zone), EncodeTime(r.h, r.m, 0, 0));
  }
  // 11:41:59.9 stays 11:41.
  TSunPos pos;
  pos.EquationOfTime = 720.0 - 701.0 - 59.9 / 60.0;
  EXPECT_EQ(SolarNoon(pos, 0, 0), EncodeTime(11, 41, 0, 0));
}

// The exact noon is the same moment, wrapped the same way, not cut: SolarNoon
// is its whole minute. By hand, as above.
TEST(SolarNoonTest, ExactNoonIsNotCutByHand) {
  struct Row {
    const char* name;
    double longitude, zone, minutes;  // minutes of the day expected
  };
  const Row rows[] = {
      {"t = 675.2", 11.2, 0, 675.2},
      {"t = -2 wraps back to 23:58", 180.5, 0, 1438},
      {"t = 1500 wraps to 1:00", -180.0, 1, 60},
  };
  TSunPos noEqt;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const double exact = ExactSolarNoon(noEqt, r.longitude, r.zone);
    EXPECT_NEAR(exact * 1440, r.minutes, 1e-9);
    const double cut = SolarNoon(noEqt, r.longitude, r.zone);
    EXPECT_GE(exact, cut - 1e-12);
    EXPECT_LT(exact, cut + 1.0 / 1440);
  }
  const TDateTime date = EncodeDate(2025, 1, 1);
  EXPECT_THROW(ExactSolarNoon(SunPositionOf(date), std::numeric_limits<double>::quiet_NaN(), 2),
               InvalidFloatError);
}

TEST(SunTimes, HorizonDip) {
  EXPECT_EQ(HorizonDip(-200), HorizonDip(200));
  EXPECT_EQ(HorizonDip(0), 0.0);
  EXPECT_NEAR(HorizonDip(100), 1.76 * 10 / 60, 1e-15);
}

TEST(SunTimes, AngleHelpers) {
  EXPECT_EQ(Normalize360(-30), 330.0);
  EXPECT_EQ(Normalize360(720 + 45), 45.0);
  EXPECT_EQ(Normalize360(360), 0.0);
  const double tiny = -1e-14;
  EXPECT_GE(Normalize360(tiny), 0.0);
  EXPECT_EQ(ClampValue(-2, -1, 1), -1.0);
  EXPECT_EQ(ClampValue(2, -1, 1), 1.0);
  EXPECT_EQ(ClampValue(0.5, -1, 1), 0.5);
  EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(123.456)), 123.456);
}

TEST(SunTimes, NonFiniteInputRaises) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const TDateTime date = EncodeDate(2025, 1, 1);
  EXPECT_THROW(SunTimeAtAltitude(true, date, nan, kLon, 2, -0.833), InvalidFloatError);
  EXPECT_THROW(SunTimeAtAltitude(true, date, kLat, inf, 2, -0.833), InvalidFloatError);
  EXPECT_THROW(SunTimeAtAltitude(false, date, kLat, kLon, nan, -0.833), InvalidFloatError);
  EXPECT_THROW(SunTimeAtAltitude(false, date, kLat, kLon, 2, -inf), InvalidFloatError);
  EXPECT_THROW(SunTimeAtAltitude(false, date, kLat, 1e308, 2, -0.833), InvalidFloatError);
  EXPECT_THROW(SolarNoon(date, nan, 2), InvalidFloatError);
  EXPECT_THROW(SolarNoon(date, 1e300, 2), InvalidFloatError);
  EXPECT_THROW(SunTimeAtAltitude(true, nan, kLat, kLon, 2, -0.833), ConvertError);
  EXPECT_THROW(JulianDay(1e20), ConvertError);
  try {
    SolarNoon(date, inf, 2);
    FAIL();
  } catch (const InvalidFloatError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

}  // namespace
}  // namespace tov
