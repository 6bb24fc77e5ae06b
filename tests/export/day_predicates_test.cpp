#include "export/day_predicates.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "calendar/hebrew_year.h"

namespace tov {
namespace {

TEST(DayPredicates, TachanunAndTzidkatcha) {
  struct Case {
    const char* name;
    HebrewMonth month;
    uint8_t day;
    bool tachanun, tzidkatcha;
  } cases[] = {
      {"Nisan 1", kNisan, 1, false, false},
      {"Nisan 13", kNisan, 13, false, true},
      {"Erev Pesach", kNisan, 14, false, false},
      {"Pesach", kNisan, 15, false, true},
      {"Chol HaMoed Pesach", kNisan, 16, false, false},
      {"last day of Pesach", kNisan, 21, false, false},
      {"Isru Chag Pesach", kNisan, 22, false, true},
      {"Nisan 30", kNisan, 30, false, false},
      {"Rosh Hashana", kTishrei, 1, false, false},
      {"Tishrei 12", kTishrei, 12, false, true},
      {"Tishrei 13", kTishrei, 13, true, true},
      {"Erev Sukkot", kTishrei, 14, true, false},
      {"Sukkot", kTishrei, 15, false, true},
      {"Chol HaMoed Sukkot", kTishrei, 16, false, false},
      {"Hoshana Rabba", kTishrei, 21, false, false},
      {"Shemini Atzeret", kTishrei, 22, true, true},
      {"Kislev 24", kKislev, 24, true, true},
      {"Chanukah", kKislev, 25, false, false},
      {"Kislev 30", kKislev, 30, false, false},
      {"Tevet 3", kTevet, 3, false, false},
      {"Tevet 4", kTevet, 4, true, true},
      {"Tu BiShvat", kShevat, 15, false, true},
      {"Shevat 16", kShevat, 16, true, true},
      {"Adar 13", kAdar, 13, true, true},
      {"Purim (Adar, Adar I)", kAdar, 14, false, false},
      {"Shushan Purim (Adar, Adar I)", kAdar, 15, false, false},
      {"Adar 16", kAdar, 16, true, true},
      {"Purim (Adar II)", kAdarII, 14, false, false},
      {"Shushan Purim (Adar II)", kAdarII, 15, false, false},
      {"Iyar 5", kIyar, 5, true, true},
      {"Iyar 6", kIyar, 6, true, true},
      {"Iyar 7", kIyar, 7, true, true},
      {"Iyar 29", kIyar, 29, false, true},
      {"Erev Shavuot", kSivan, 5, true, false},
      {"Shavuot", kSivan, 6, false, true},
      {"Isru Chag Shavuot", kSivan, 7, false, true},
      {"Sivan 8", kSivan, 8, true, true},
      {"Av 14", kAv, 14, true, true},
      {"Tu BeAv", kAv, 15, false, false},
      {"Av 16", kAv, 16, true, true},
      {"Elul 14", kElul, 14, true, true},
      {"Elul 15", kElul, 15, true, true},
      {"Erev Rosh Hashana", kElul, 29, false, false},
      {"Cheshvan 1", kCheshvan, 1, false, false},
      {"Cheshvan 28", kCheshvan, 28, true, true},
      {"Cheshvan 29", kCheshvan, 29, false, true},
      {"Cheshvan 30", kCheshvan, 30, false, false},
      {"Tammuz 2", kTammuz, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsTachanunSaid(c.month, c.day), c.tachanun);
    EXPECT_EQ(IsTzidkatchaSaid(c.month, c.day), c.tzidkatcha);
  }
}

TEST(DayPredicates, OmerDay) {
  struct Case {
    uint8_t day;
    HebrewMonth month;
    int expected;
  } cases[] = {
      {15, kNisan, -1}, {16, kNisan, 1}, {30, kNisan, 15}, {1, kIyar, 16}, {29, kIyar, 44},
      {1, kSivan, 45}, {5, kSivan, 49}, {6, kSivan, -1}, {1, kNisan, -1}, {16, kTishrei, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.day) << '/' << int(c.month));
    EXPECT_EQ(OmerDayOf(c.day, c.month), c.expected);
  }
}

// Every day of 5786 against its holiday: candles on Fridays and on the eves
// (never on a Sabbath), an end on Sabbaths and on the last festival days.
TEST(DayPredicates, CandlesAndEndsOver5786) {
  const std::set<std::pair<int, int>> eves = {
      {1, 9}, {1, 14}, {1, 21}, {8, 14}, {8, 20}, {10, 5}, {13, 29}};
  const std::set<std::pair<int, int>> ends = {
      {1, 2}, {1, 10}, {1, 15}, {1, 22}, {8, 15}, {8, 21}, {10, 6}};
  THDateArray year;
  BuildHebrewYear(5786, year);
  ASSERT_EQ(year.size(), 354u);
  int candles = 0, endings = 0;
  for (const THDateRec& d : year) {
    SCOPED_TRACE(testing::Message() << d.HDay << '/' << d.HMonth << ' ' << d.Holiday);
    const std::pair<int, int> md{d.HMonth, d.HDay};
    const bool candle = d.DayOfWeek != kSaturday && (d.DayOfWeek == kFriday || eves.count(md));
    const bool end = d.DayOfWeek == kSaturday || ends.count(md);
    EXPECT_EQ(IsCandleLightingDay(d), candle);
    EXPECT_EQ(IsHolidayEndDay(d), end);
    candles += candle;
    endings += end;
  }
  EXPECT_GT(candles, 50);
  EXPECT_GT(endings, 50);
}

TEST(DayPredicates, CandlesAndEndsByText) {
  auto day = [](Weekday weekday, const char* holiday, const char* hday = "ה",
                const char* hmonth = "תשרי") {
    THDateRec d;
    d.DayOfWeek = weekday;
    d.Holiday = holiday;
    d.HDayStr = hday;
    d.HMonthStr = hmonth;
    return d;
  };
  struct Case {
    const char* name;
    THDateRec d;
    bool candle, end;
  } cases[] = {
      {"Friday, festival eve", day(kFriday, "ערב סוכות"), true, false},
      {"Saturday eve of a festival", day(kSaturday, "ערב יו\"כ"), false, true},
      {"20 Nisan on a Wednesday", day(kWednesday, "", "כ", "ניסן"), true, false},
      {"21 Nisan on a Thursday", day(kThursday, "שביעי של פסח", "כא", "ניסן"), false, true},
      {"eve of Rosh Hashana on a Thursday", day(kThursday, "ערב דר\"ה"), true, false},
      {"second day of Rosh Hashana", day(kTuesday, "ב דר\"ה"), false, true},
      {"Simchat Torah", day(kTuesday, "שמיני עצרת\\שמחת תורה"), false, true},
      {"Yom Kippur", day(kMonday, "יום הכיפורים"), false, true},
      {"Hoshana Rabba", day(kSunday, "הושענה רבא"), true, false},
      {"Chanukah on a Tuesday", day(kTuesday, "נר שני של חנוכה"), false, false},
      {"Shavuot", day(kMonday, "חג השבועות"), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsCandleLightingDay(c.d), c.candle);
    EXPECT_EQ(IsHolidayEndDay(c.d), c.end);
  }
}

}  // namespace
}  // namespace tov
