#include "calendar/evening.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/hebrew_year.h"

namespace tov {
namespace {

using enum DayKind;
using L = EveningLighting;
using E = EveningEnd;

// A day and the civil day after it, and the lines of the first one's evening,
// by the customs of the Land of Israel (one festival day).
struct Pair {
  const char* name;
  TDayFacts day, next;
  TEvening evening;
};

const Pair kPairs[] = {
    {"a plain Tuesday", {{}, kTuesday}, {{}, kWednesday}, {L::None, E::None}},
    {"a plain Friday", {{}, kFriday}, {{}, kSaturday}, {L::Sabbath, E::None}},
    {"a plain Sabbath", {{}, kSaturday}, {{}, kSunday}, {L::None, E::Sabbath}},
    {"the eve of Sukkot on a Sunday", {{FestivalEve}, kSunday}, {{Festival, FestivalEnd}, kMonday},
     {L::Festival, E::None}},
    {"Sukkot on a Monday", {{Festival, FestivalEnd}, kMonday}, {{CholHaMoed}, kTuesday}, {L::None, E::Festival}},
    {"Hoshana Rabba before Shemini Atzeret", {{FestivalEve, CholHaMoed}, kWednesday},
     {{Festival, FestivalEnd}, kThursday}, {L::Festival, E::None}},
    {"the eve of Pesach on a Friday", {{FestivalEve}, kFriday}, {{Festival, FestivalEnd}, kSaturday},
     {L::Sabbath, E::None}},
    {"Shavuot on a Friday", {{Festival, FestivalEnd}, kFriday}, {{}, kSaturday}, {L::Sabbath, E::None}},
    {"the Sabbath before Shavuot", {{FestivalEve}, kSaturday}, {{Festival, FestivalEnd}, kSunday},
     {L::AfterNightfall, E::None}},
    {"Pesach on the Sabbath", {{Festival, FestivalEnd}, kSaturday}, {{CholHaMoed}, kSunday}, {L::None, E::Sabbath}},
    {"the first day of Rosh Hashana on a Tuesday", {{Festival}, kTuesday}, {{Festival, FestivalEnd}, kWednesday},
     {L::AfterNightfall, E::None}},
    {"the second day of Rosh Hashana on a Wednesday", {{Festival, FestivalEnd}, kWednesday}, {{Fast}, kThursday},
     {L::None, E::Festival}},
    {"the second day of Rosh Hashana on a Friday", {{Festival, FestivalEnd}, kFriday}, {{}, kSaturday},
     {L::Sabbath, E::None}},
    {"Yom Kippur on a Monday", {{Festival, FestivalEnd}, kMonday}, {{}, kTuesday}, {L::None, E::Festival}},
    {"Yom Kippur on the Sabbath", {{Festival, FestivalEnd}, kSaturday}, {{}, kSunday}, {L::None, E::Sabbath}},
    {"a fast on a Thursday", {{Fast}, kThursday}, {{}, kFriday}, {L::None, E::Fast}},
    {"the Ninth of Av postponed to a Sunday", {{Fast, NinthOfAv}, kSunday}, {{}, kMonday}, {L::None, E::Fast}},
    {"the Tenth of Tevet on a Friday", {{Fast}, kFriday}, {{}, kSaturday}, {L::Sabbath, E::Fast}},
    {"the Sabbath before the Ninth of Av postponed", {{}, kSaturday}, {{Fast, NinthOfAv}, kSunday},
     {L::None, E::Sabbath}},
};

TEST(EveningOf, DayPairs) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.name);
    const TEvening e = EveningOf(p.day, p.next);
    EXPECT_EQ(e.Lighting, p.evening.Lighting);
    EXPECT_EQ(e.End, p.evening.End);
  }
}

TEST(EveningOf, DaysOfRest) {
  EXPECT_TRUE(IsShabbatOrYomTov({{}, kSaturday}));
  EXPECT_TRUE(IsShabbatOrYomTov({{Festival}, kTuesday}));
  for (DayKind k : {FestivalEve, CholHaMoed, Fast, NinthOfAv, Chanukah, Purim}) {
    SCOPED_TRACE(static_cast<int>(k));
    EXPECT_FALSE(IsShabbatOrYomTov({{k}, kFriday}));
  }
}

// 29 Elul's evening runs into the next year's 1 Tishrei, which its own year
// does not hold: 5786 ends on a Friday before Rosh Hashana on the Sabbath,
// 5788 on a Wednesday before a Thursday.
TEST(EveningOf, TheLastDayOfTheYear) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  EXPECT_EQ(days.back().DayOfWeek, kFriday);
  EXPECT_EQ(days.back().Evening, (TEvening{L::Sabbath, E::None}));
  BuildHebrewYear(5788, days);
  EXPECT_EQ(days.back().DayOfWeek, kWednesday);
  EXPECT_EQ(days.back().Evening, (TEvening{L::Festival, E::None}));
}

}  // namespace
}  // namespace tov
