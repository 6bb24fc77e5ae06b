#include "zmanim/rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "zmanim/places.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// Jerusalem as a new places file holds it.
const TPlaceRec kJerusalem = DefaultPlaces()[0];

long long SecondsOfDay(TDateTime t, TDateTime day) { return std::llround((t - day) * 86400.0); }
long long Hms(int h, int m, int s) { return h * 3600LL + m * 60 + s; }

TPlaceRec PlaceAt(std::string name, double lat, double lon) {
  TPlaceRec r;
  r.Name = std::move(name);
  r.Latitude = lat;
  r.Longitude = lon;
  r.TimeZone = 2;
  r.CandleMinutes = 20;
  r.MisheyakirAngle = -11.5;
  r.StrictMisheyakirAngle = -10.5;
  r.UseElevation = true;
  return r;
}

// The worked examples of these rules.
TEST(RulesTest, JerusalemMusafAndMinchaKetanaWorkedExamples) {
  struct Row {
    const char* name;
    TDateTime day;
    long long musaf, minchaKetana;
  };
  const Row rows[] = {
      {"1 Jan 2025", EncodeDate(2025, 1, 1), Hms(12, 33, 5), Hms(14, 39, 30)},
      {"21 Jun 2025", EncodeDate(2025, 6, 21), Hms(13, 51, 57), Hms(16, 49, 46)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(SecondsOfDay(MusafGra(kJerusalem, r.day), r.day), r.musaf, 1);
    EXPECT_NEAR(SecondsOfDay(MinchaKetanaGra(kJerusalem, r.day + 0.8), r.day), r.minchaKetana,
                1);
  }
}

// The stand-alone rules sit in their expected order on every day of a year,
// each in the zone of its own date.
TEST(RulesTest, OrderOverAYear) {
  const TDateTime first = EncodeDate(2026, 1, 1);
  for (TDateTime day = first; day < first + 365; day += 1) {
    SCOPED_TRACE(day);
    const TDaySun sun = DaySunOf(kJerusalem, day);
    const double sunset = day + sun.Set(-0.833);
    const double alot = day + sun.Rise(-19.75);
    const double fast1 = FastEndTime(kJerusalem, FastEndDepression::Usual, day);
    const double fast2 = FastEndTime(kJerusalem, FastEndDepression::Stringent, day);
    ASSERT_GT(fast2, fast1);
    ASSERT_LT(sunset, LateSunset(kJerusalem, day));
    ASSERT_LT(LateSunset(kJerusalem, day), fast1);
    ASSERT_LT(day + sun.Set(-8.5), TzeitChazonIsh(kJerusalem, day));
    ASSERT_LT(TzeitChazonIsh(kJerusalem, day), RabbenuTamDegrees(kJerusalem, day));
    ASSERT_LT(RabbenuTamDegrees(kJerusalem, day), day + sun.Set(-19.75));
    // The strict Shema counts a shorter day from the same dawn.
    const double shemaMga = alot + 3 * SeasonalHour(alot, day + sun.Set(-19.75));
    ASSERT_GT(ShemaMgaStrict(kJerusalem, day), alot);
    ASSERT_LT(ShemaMgaStrict(kJerusalem, day), shemaMga);
    ASSERT_LT(MusafMga(kJerusalem, day), MinchaKetanaMga(kJerusalem, day));
    ASSERT_LT(MusafGra(kJerusalem, day), MinchaKetanaGra(kJerusalem, day));
  }
}

TEST(RulesTest, SummerTimeMovesTheRulesByAnHour) {
  // Summer time starts on Friday 27 March 2026.
  const TDateTime thu = EncodeDate(2026, 3, 26), fri = thu + 1;
  const double shift = (LateSunset(kJerusalem, fri) - fri) - (LateSunset(kJerusalem, thu) - thu);
  EXPECT_NEAR(shift * 1440, 60, 1);
}

TEST(RulesTest, OffsetsAndElevationAreIgnored) {
  TPlaceRec plain = PlaceAt("plain", 31.778, 35.235);
  plain.UseElevation = false;
  TPlaceRec high = PlaceAt("high", 31.778, 35.235);
  high.Elevation = 2000;
  high.HorizonOffset = 1.5;
  high.RidgeOffset = 3;
  const TDateTime day = EncodeDate(2025, 11, 3);
  using Place = const TPlaceRec&;
  const std::function<TDateTime(Place)> rules[] = {
      [&](Place p) { return MusafGra(p, day); },
      [&](Place p) { return MusafMga(p, day); },
      [&](Place p) { return MinchaKetanaGra(p, day); },
      [&](Place p) { return MinchaKetanaMga(p, day); },
      [&](Place p) { return ShemaMgaStrict(p, day); },
      [&](Place p) { return FastEndTime(p, FastEndDepression::Stringent, day); },
      [&](Place p) { return LateSunset(p, day); },
      [&](Place p) { return TzeitChazonIsh(p, day); },
      [&](Place p) { return RabbenuTamDegrees(p, day); },
  };
  for (const auto& rule : rules) EXPECT_EQ(rule(plain), rule(high));
}

TEST(RulesTest, DayLengthErrorsInPolarNight) {
  const TPlaceRec north75 = PlaceAt("north75", 75, 20), north88 = PlaceAt("north88", 88, 20);
  const TDateTime day = EncodeDate(2025, 12, 21);
  const struct {
    const char* name;
    std::function<TDateTime()> rule;
    const char* message;
  } failing[] = {
      {"GRA at 75N", [&] { return MinchaKetanaGra(north75, day); },
       "Sunset must be after Netz (GRA)."},
      {"MGA at 88N", [&] { return MinchaKetanaMga(north88, day); },
       "Tzeit must be after Amud Hashachar (MGA)."},
  };
  for (const auto& f : failing) {
    SCOPED_TRACE(f.name);
    try {
      f.rule();
      ADD_FAILURE() << "no error";
    } catch (const DayLengthError& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
  }
  // At 75N the sun still climbs above -19.75, so the MGA day exists.
  EXPECT_NO_THROW(MinchaKetanaMga(north75, day));
  // Musaf does not check: both sun times collapse onto the (unfloored) transit.
  const TSunPos pos = SunPositionOf(day);
  const double transit = (720 - 4 * 20.0 - pos.EquationOfTime + 120) / 1440;
  EXPECT_NEAR(MusafGra(north75, day), day + transit, 1e-9);
  EXPECT_NEAR(MusafMga(north88, day), day + transit, 1e-9);
}

TEST(PlagOn645DayTest, TimeOfDayWithoutDate) {
  const TDateTime day = EncodeDate(2025, 6, 21);
  const double plag = PlagOn645Day(day + 0.7, 31.778, 35.235, 3);
  // The worked example's PlagStrict, 18:36:00, before the day record takes
  // seven minutes off.
  EXPECT_NEAR(std::llround(plag * 86400), Hms(18, 43, 0), 1);
  EXPECT_EQ(plag, PlagOn645Day(day, 31.778, 35.235, 3));
  EXPECT_NEAR(PlagOn645Day(day, 31.778, 35.235, 2), plag - 1.0 / 24, 1e-12);
}

}  // namespace
}  // namespace tov
