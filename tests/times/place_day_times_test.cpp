#include "times/place_day_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "zmanim/compute_day_info.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {
namespace {

constexpr double kMs = 1.0 / 86400000.0;
// Jerusalem and Haifa as a new places file holds them.
const TPlaceRec kJerusalem = DefaultPlaces()[0];
const TPlaceRec kHaifa = DefaultPlaces()[2];

// +1: the margin is added, -1: subtracted.
const std::vector<std::pair<std::string, int>>& MarginFields() {
  static const std::vector<std::pair<std::string, int>> fields = {
      {"Alot1975", 1},          {"Alot16013", 1},       {"Misheyakir", 1},
      {"MisheyakirStrict", 1},  {"Netz", 1},            {"NetzVisible", 1},
      {"Tzeit85", 1},           {"ShemaGra", -1},       {"TefilaGra", -1},
      {"ShemaMga", -1},         {"TefilaMga", -1},      {"MusafGra", -1},
      {"MusafMga", -1},         {"MinchaGedola", 1},    {"MinchaKetanaGra", 1},
      {"MinchaKetanaMga", 1},   {"CandleLighting", -1}, {"ShabbatEnd", 1},
      {"RabbenuTam90", 1},      {"RabbenuTam72", 1},    {"RabbenuTam72Zmani", 1},
  };
  return fields;
}

double TimeOfDay(double t) { return t - std::floor(t); }

TEST(DayInfoForPlaceTest, MarginMidnightAndGraMiddleOfTheNight) {
  struct Case {
    const char* name;
    int y, m, d;
    uint8_t margin;
    bool midnight_mended;
  } cases[] = {
      {"winter day, margin 0", 2025, 1, 1, 0, false},
      {"winter day, margin 5", 2025, 1, 1, 5, false},
      {"summer day, margin 9", 2025, 6, 21, 9, false},
      {"eve of the end of summer time", 2025, 10, 25, 5, true},
      {"day the clocks go back", 2025, 10, 26, 0, false},
      {"eve of the start of summer time", 2026, 3, 26, 5, true},
      {"eve of the start, 31 March a Friday", 2023, 3, 23, 0, true},
      {"a week later, an ordinary Thursday", 2023, 3, 30, 0, false},
  };
  ASSERT_EQ(MarginFields().size(), 21u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TDateTime date = EncodeDate(c.y, c.m, c.d);
    const TDayInfo engine = ComputeDayInfo(kJerusalem, date);
    const TDayInfo prev = ComputeDayInfo(kJerusalem, date - 1);
    // A time of day on the request changes nothing.
    const TDayInfo got = DayInfoForPlace(c.margin, date + 0.4, kJerusalem);

    std::set<std::string> shifted;
    for (const auto& [name, sign] : MarginFields()) {
      SCOPED_TRACE(name);
      const TDayField* f = FindDayInfoField(name);
      ASSERT_NE(f, nullptr);
      shifted.insert(name);
      const double value = got.*(f->Member);
      EXPECT_LT(value, 1.0);  // time of day only, whatever the margin
      EXPECT_NEAR(value, TimeOfDay(engine.*(f->Member)) + sign * c.margin / 1440.0, kMs);
    }
    for (const TDayField& f : DayInfoFields) {
      if (shifted.count(f.Name)) continue;
      SCOPED_TRACE(f.Name);
      const std::string name = f.Name;
      if (name == "Watch2MidGra") {
        EXPECT_NEAR(got.Watch2MidGra, engine.Chatzot + 0.5, kMs);
      } else if (name == "ChatzotLayla") {
        const double expected = c.midnight_mended ? prev.ChatzotLayla : engine.ChatzotLayla;
        EXPECT_EQ(got.ChatzotLayla, expected);
      } else {
        EXPECT_EQ(got.*(f.Member), engine.*(f.Member));  // Shkia, Plag and the rest
      }
    }
    EXPECT_EQ(got.DateText, engine.DateText);
    if (c.midnight_mended) {
      // The engine's midnight on these eves mixes two zones: half an hour off.
      EXPECT_GT(std::fabs(TimeOfDay(engine.ChatzotLayla) - TimeOfDay(prev.ChatzotLayla)),
                20 / 1440.0);
    }
  }
}

// Haifa with a margin of 5, around both clock changes, as an independent
// computation of the same rules gives it (times of day, to the second).
TEST(DayInfoForPlaceTest, HaifaAroundTheClockChanges) {
  struct Row {
    const char* name;
    int y, m, d;
    int netz, shema_gra, chatzot, shkia, candles, tzeit85, midnight;  // seconds of the day
  };
  auto hms = [](int h, int mi, int s) { return h * 3600 + mi * 60 + s; };
  const Row rows[] = {
      {"winter", 2025, 1, 1, hms(6, 48, 16), hms(9, 8, 34), hms(11, 43, 0), hms(16, 47, 6),
       hms(16, 12, 6), hms(17, 29, 34), hms(23, 44, 54)},
      {"summer", 2025, 7, 15, hms(5, 48, 30), hms(9, 9, 57), hms(12, 46, 0), hms(19, 51, 55),
       hms(19, 16, 55), hms(20, 36, 13), hms(0, 47, 38)},
      // The eve of the end of summer time takes Friday night's midnight.
      {"Saturday before the end", 2025, 10, 25, hms(6, 57, 29), hms(9, 33, 28), hms(12, 24, 0),
       hms(17, 58, 49), hms(17, 23, 49), hms(18, 38, 38), hms(0, 25, 50)},
      {"the end", 2025, 10, 26, hms(5, 58, 18), hms(8, 33, 49), hms(11, 23, 0), hms(16, 57, 47),
       hms(16, 22, 47), hms(17, 37, 39), hms(23, 25, 36)},
      // The eve of the start takes Wednesday night's midnight.
      {"Thursday before the start", 2026, 3, 26, hms(5, 42, 3), hms(8, 36, 36), hms(11, 45, 0),
       hms(17, 57, 37), hms(17, 22, 37), hms(18, 36, 57), hms(23, 46, 38)},
      {"the start", 2026, 3, 27, hms(6, 40, 44), hms(9, 35, 48), hms(12, 45, 0), hms(18, 58, 20),
       hms(18, 23, 20), hms(19, 37, 41), hms(0, 46, 2)},
  };
  // Seconds apart on the clock face, across midnight.
  auto apart = [](double t, int seconds) {
    const long long got = std::llround(TimeOfDay(t) * 86400.0) % 86400;
    const long long diff = std::llabs(got - seconds);
    return std::min(diff, 86400 - diff);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TDayInfo info = DayInfoForPlace(5, EncodeDate(r.y, r.m, r.d), kHaifa);
    EXPECT_LE(apart(info.Netz, r.netz), 1);
    EXPECT_LE(apart(info.ShemaGra, r.shema_gra), 1);
    EXPECT_LE(apart(info.Chatzot, r.chatzot), 0);
    EXPECT_LE(apart(info.Shkia, r.shkia), 1);
    EXPECT_LE(apart(info.CandleLighting, r.candles), 1);
    EXPECT_LE(apart(info.Tzeit85, r.tzeit85), 1);
    EXPECT_LE(apart(info.ChatzotLayla, r.midnight), 1);
  }
}

TEST(DayInfoForPlaceTest, Errors) {
  // Rabbenu Tam of 90 minutes in June is near 21:20: 200 minutes later is past midnight.
  try {
    DayInfoForPlace(200, EncodeDate(2025, 6, 21), kJerusalem);
    ADD_FAILURE() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to time encode");
  }
}

}  // namespace
}  // namespace tov
