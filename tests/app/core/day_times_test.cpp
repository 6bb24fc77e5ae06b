#include "app/core/day_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "zmanim/dayinfo.h"
#include "zmanim/daytimes.h"
#include "zmanim/places.h"

namespace tov {
namespace {

constexpr double kMs = 1.0 / 86400000.0;
const char* const kJerusalem = "ירושלים";

class DayInfoForPlaceTest : public testing::Test {
protected:
  void SetUp() override {
    saved_ = Places;
    Places = DefaultPlaces();
  }
  void TearDown() override { Places = saved_; }

private:
  std::vector<TPlaceRec> saved_;
};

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

TEST_F(DayInfoForPlaceTest, MarginMidnightAndGraMiddleOfTheNight) {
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
    TDayInfo engine, prev;
    ComputeDayInfo(kJerusalem, engine, date);
    ComputeDayInfo(kJerusalem, prev, date - 1);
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

TEST_F(DayInfoForPlaceTest, Errors) {
  // Rabbenu Tam of 90 minutes in June is near 21:20: 200 minutes later is past midnight.
  try {
    DayInfoForPlace(200, EncodeDate(2025, 6, 21), kJerusalem);
    ADD_FAILURE() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to time encode");
  }
  try {
    DayInfoForPlace(0, EncodeDate(2025, 6, 21), "");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "עיר לא נמצאה: ");
  }
}

}  // namespace
}  // namespace tov
