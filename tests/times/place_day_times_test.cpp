#include "times/place_day_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/date.h"
#include "zmanim/compute_day_info.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"
#include "zmanim/timeops.h"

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
    int clocks_move;  // hours the clocks move in the night after the day
  } cases[] = {
      {"winter day, margin 0", 2025, 1, 1, 0, false, 0},
      {"winter day, margin 5", 2025, 1, 1, 5, false, 0},
      {"summer day, margin 9", 2025, 6, 21, 9, false, 0},
      {"eve of the end of summer time", 2025, 10, 25, 5, true, -1},
      {"day the clocks go back", 2025, 10, 26, 0, false, 0},
      {"eve of the start of summer time", 2026, 3, 26, 5, true, 1},
      {"eve of the start, 31 March a Friday", 2023, 3, 23, 0, true, 1},
      {"a week later, an ordinary Thursday", 2023, 3, 30, 0, false, 0},
  };
  // The fields that can fall after 02:00, when the clocks move.
  const std::set<std::string> nightWatches = {"Watch2EndGra", "Watch3EndGra",    "Watch2EndMga",
                                              "Watch3EndMga", "Watch2EndMalbim", "Watch3EndMalbim"};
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
        // Midday + 12 h from the sun's transit: the Malbim midnight, in the
        // minute after Chatzot + 12 h.
        EXPECT_EQ(got.Watch2MidGra, engine.WatchMidMalbim);
        EXPECT_GE(got.Watch2MidGra, engine.Chatzot + 0.5 - kMs);
        EXPECT_LT(got.Watch2MidGra, engine.Chatzot + 0.5 + 1 / 1440.0);
      } else if (name == "ChatzotLayla") {
        const double expected = c.midnight_mended ? prev.ChatzotLayla : engine.ChatzotLayla;
        EXPECT_EQ(got.ChatzotLayla, expected);
      } else if (c.clocks_move != 0 && nightWatches.count(name)) {
        // From 02:00 of the next date on, in the zone then in force. Times of
        // day past midnight exceed 1.
        const double value = engine.*(f.Member);
        const double nextMidnight = f.Kind == TDayFieldKind::DateTime ? date + 1 : 1;
        const bool afterTheChange = value >= nextMidnight + 2 / 24.0;
        EXPECT_NEAR(got.*(f.Member), value + (afterTheChange ? c.clocks_move / 24.0 : 0), kMs);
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

// Haifa with a margin of 5, around both clock changes (times of day, to the
// second), as an independent computation of the same rules gives them: the
// rows are the output of tests/times/data/make_haifa_day_times.py, which
// works from the solar series and the rules without this code.
TEST(DayInfoForPlaceTest, HaifaAroundTheClockChangesByIndependentComputation) {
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

// Seconds of the time of day of t, past midnight counted from the day before.
long long SecondsOfDay(double t) { return std::llround(TimeOfDay(t) * 86400.0) % 86400; }

// What counts from midday counts from the sun's transit, not from Chatzot,
// which is the transit cut to the whole minute. On 10 November 2025 the cut
// takes 54 seconds off, so the earliest mincha rounds to 11:53, not 11:52; on
// 11 November it takes half a second. The rows are by hand: the transit is
// 720 - 4 * 35.235 - E + 120 minutes, E the equation of time of the day by the
// solar series (16.157 and 16.052 minutes).
TEST(DayInfoForPlaceTest, MiddayTimesFromTheSunsTransitByHand) {
  auto hms = [](int h, int mi, int s) { return h * 3600LL + mi * 60 + s; };
  struct Row {
    const char* name;
    int d;
    long long chatzot, minchaGedola, malbim1, midnight, malbim2, malbim3;
    const char* minchaRounded;
  } rows[] = {
      {"10 Nov 2025, 54 s cut", 10, hms(11, 22, 0), hms(11, 52, 54), hms(21, 22, 54),
       hms(23, 22, 54), hms(1, 22, 54), hms(5, 22, 54), "11:53"},
      {"11 Nov 2025, 0.5 s cut", 11, hms(11, 23, 0), hms(11, 53, 0), hms(21, 23, 0),
       hms(23, 23, 0), hms(1, 23, 0), hms(5, 23, 0), "11:53"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TDayInfo info = DayInfoForPlace(0, EncodeDate(2025, 11, r.d), kJerusalem);
    EXPECT_EQ(SecondsOfDay(info.Chatzot), r.chatzot);
    EXPECT_NEAR(SecondsOfDay(info.MinchaGedola), r.minchaGedola, 1);  // half an hour is more
    EXPECT_NEAR(SecondsOfDay(info.Watch1EndMalbim), r.malbim1, 1);
    EXPECT_NEAR(SecondsOfDay(info.WatchMidMalbim), r.midnight, 1);
    EXPECT_NEAR(SecondsOfDay(info.Watch2MidGra), r.midnight, 1);
    EXPECT_NEAR(SecondsOfDay(info.Watch2EndMalbim), r.malbim2, 1);
    EXPECT_NEAR(SecondsOfDay(info.Watch3EndMalbim), r.malbim3, 1);
    EXPECT_EQ(FormatHHMM(RoundToMinute(info.MinchaGedola)), r.minchaRounded);
  }
}

// On the eves of the clock changes the night watches after 02:00 are written
// in the zone then in force: an hour later on the Thursday before summer time
// starts, an hour earlier on the Saturday before it ends. The times are
// golden: this code's output (each the engine's value, moved by the hour when
// it falls after 02:00), kept to catch a change; no outside source stands
// behind them. The end of the third watch is checked against the next day's
// own sunrise, which the engine computes in the next day's zone.
TEST(DayInfoForPlaceTest, NightWatchesOnTheEvesOfTheClockChangesGolden) {
  struct Row {
    const char* name;
    int y, m, d;
    const char *watch2EndGra, *watch3EndGra, *watch2EndMga, *watch3EndMga, *watch2EndMalbim,
        *watch3EndMalbim;
  } rows[] = {
      // Watch2EndGra and Watch2EndMalbim fall before 02:00 and stay.
      {"Thursday 27 March 2025", 2025, 3, 27, "01:43", "06:35", "03:08", "07:08", "01:44", "06:44"},
      {"Saturday 25 October 2025", 2025, 10, 25, "01:34", "05:50", "01:10", "05:10", "01:23",
       "05:23"},
      {"Thursday 26 March 2026", 2026, 3, 26, "01:43", "06:36", "03:08", "07:08", "01:44", "06:44"},
      {"Saturday 24 October 2026", 2026, 10, 24, "01:33", "05:49", "01:11", "05:11", "01:23",
       "05:23"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TDateTime eve = EncodeDate(r.y, r.m, r.d);
    const TDayInfo info = DayInfoForPlace(0, eve, kJerusalem);
    EXPECT_EQ(FormatHHMM(info.Watch2EndGra), r.watch2EndGra);
    EXPECT_EQ(FormatHHMM(info.Watch3EndGra), r.watch3EndGra);
    EXPECT_EQ(FormatHHMM(info.Watch2EndMga), r.watch2EndMga);
    EXPECT_EQ(FormatHHMM(info.Watch3EndMga), r.watch3EndMga);
    EXPECT_EQ(FormatHHMM(info.Watch2EndMalbim), r.watch2EndMalbim);
    EXPECT_EQ(FormatHHMM(info.Watch3EndMalbim), r.watch3EndMalbim);
    // Today's sunrise a day later stands for the next one: within two minutes.
    const TDayInfo next = ComputeDayInfo(kJerusalem, eve + 1);
    EXPECT_NEAR(SecondsOfDay(info.Watch3EndGra), SecondsOfDay(next.Netz), 120);
    // The first watches end before the change and keep the eve's zone.
    const TDayInfo engine = ComputeDayInfo(kJerusalem, eve);
    EXPECT_EQ(info.Watch1EndGra, engine.Watch1EndGra);
    EXPECT_EQ(info.Watch1EndMga, engine.Watch1EndMga);
    EXPECT_EQ(info.Watch1EndMalbim, engine.Watch1EndMalbim);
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
