#include "export/day_predicates.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "calendar/hebrew_year.h"

namespace tov {
namespace {

// Months: 1 Tishrei, 3 Kislev, 4 Tevet, 5 Shevat, 6 Adar (Adar I), 7 Adar II,
// 8 Nisan, 9 Iyar, 10 Sivan, 12 Av, 13 Elul.
TEST(DayPredicates, TachanunAndTzidkatcha) {
  struct Case {
    const char* name;
    uint8_t month, day;
    bool tachanun, tzidkatcha;
  } cases[] = {
      {"Nisan 1", 8, 1, false, false},
      {"Nisan 13", 8, 13, false, true},
      {"Erev Pesach", 8, 14, false, false},
      {"Pesach", 8, 15, false, true},
      {"Chol HaMoed Pesach", 8, 16, false, false},
      {"last day of Pesach", 8, 21, false, false},
      {"Isru Chag Pesach", 8, 22, false, true},
      {"Nisan 30", 8, 30, false, false},
      {"Rosh Hashana", 1, 1, false, false},
      {"Tishrei 12", 1, 12, false, true},
      {"Tishrei 13", 1, 13, true, true},
      {"Erev Sukkot", 1, 14, true, false},
      {"Sukkot", 1, 15, false, true},
      {"Chol HaMoed Sukkot", 1, 16, false, false},
      {"Hoshana Rabba", 1, 21, false, false},
      {"Shemini Atzeret", 1, 22, true, true},
      {"Kislev 24", 3, 24, true, true},
      {"Chanukah", 3, 25, false, false},
      {"Kislev 30", 3, 30, false, false},
      {"Tevet 3", 4, 3, false, false},
      {"Tevet 4", 4, 4, true, true},
      {"Tu BiShvat", 5, 15, false, true},
      {"Shevat 16", 5, 16, true, true},
      {"Adar 13", 6, 13, true, true},
      {"Purim (Adar, Adar I)", 6, 14, false, false},
      {"Shushan Purim (Adar, Adar I)", 6, 15, false, false},
      {"Adar 16", 6, 16, true, true},
      {"Purim (Adar II)", 7, 14, false, false},
      {"Shushan Purim (Adar II)", 7, 15, false, false},
      {"Iyar 5", 9, 5, true, true},
      {"Iyar 6", 9, 6, true, true},
      {"Iyar 7", 9, 7, true, true},
      {"Iyar 29", 9, 29, false, true},
      {"Erev Shavuot", 10, 5, true, false},
      {"Shavuot", 10, 6, false, true},
      {"Isru Chag Shavuot", 10, 7, false, true},
      {"Sivan 8", 10, 8, true, true},
      {"Av 14", 12, 14, true, true},
      {"Tu BeAv", 12, 15, false, false},
      {"Av 16", 12, 16, true, true},
      {"Elul 14", 13, 14, true, true},
      {"Elul 15", 13, 15, true, true},
      {"Erev Rosh Hashana", 13, 29, false, false},
      {"Cheshvan 1", 2, 1, false, false},
      {"Cheshvan 28", 2, 28, true, true},
      {"Cheshvan 29", 2, 29, false, true},
      {"Cheshvan 30", 2, 30, false, false},
      {"Tammuz 2", 11, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsTachanunSaid(c.month, c.day), c.tachanun);
    EXPECT_EQ(IsTzidkatchaSaid(c.month, c.day), c.tzidkatcha);
  }
}

TEST(DayPredicates, OmerDay) {
  struct Case {
    uint8_t day, month;
    int expected;
  } cases[] = {
      {15, 8, -1}, {16, 8, 1}, {30, 8, 15}, {1, 9, 16}, {29, 9, 44},
      {1, 10, 45}, {5, 10, 49}, {6, 10, -1}, {1, 8, -1}, {16, 1, -1},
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
    const bool candle = d.DayOfWeek != 7 && (d.DayOfWeek == 6 || eves.count(md));
    const bool end = d.DayOfWeek == 7 || ends.count(md);
    EXPECT_EQ(IsCandleLightingDay(d), candle);
    EXPECT_EQ(IsHolidayEndDay(d), end);
    candles += candle;
    endings += end;
  }
  EXPECT_GT(candles, 50);
  EXPECT_GT(endings, 50);
}

TEST(DayPredicates, CandlesAndEndsByText) {
  auto day = [](uint8_t weekday, const char* holiday, const char* hday = "ה",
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
      {"Friday, festival eve", day(6, "ערב סוכות"), true, false},
      {"Saturday eve of a festival", day(7, "ערב יו\"כ"), false, true},
      {"20 Nisan on a Wednesday", day(4, "", "כ", "ניסן"), true, false},
      {"21 Nisan on a Thursday", day(5, "שביעי של פסח", "כא", "ניסן"), false, true},
      {"eve of Rosh Hashana on a Thursday", day(5, "ערב דר\"ה"), true, false},
      {"second day of Rosh Hashana", day(3, "ב דר\"ה"), false, true},
      {"Simchat Torah", day(3, "שמיני עצרת\\שמחת תורה"), false, true},
      {"Yom Kippur", day(2, "יום הכיפורים"), false, true},
      {"Hoshana Rabba", day(1, "הושענה רבא"), true, false},
      {"Chanukah on a Tuesday", day(3, "נר שני של חנוכה"), false, false},
      {"Shavuot", day(2, "חג השבועות"), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsCandleLightingDay(c.d), c.candle);
    EXPECT_EQ(IsHolidayEndDay(c.d), c.end);
  }
}

}  // namespace
}  // namespace tov
