#include "calendar/hdater.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/date.h"

namespace tov {
namespace {

int Ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

TEST(HebrewCalendar, RoundTripEveryDay1900To2200) {
  int py, pm, pd;
  GregorianToHebrew(1899, 12, 31, py, pm, pd);
  for (int n = FixedFromGregorian(1900, 1, 1); n <= FixedFromGregorian(2200, 12, 31); ++n) {
    int y, m, d;
    GregorianFromFixed(n, y, m, d);
    ASSERT_EQ(FixedFromGregorian(y, m, d), n);
    int hy, hm, hd;
    GregorianToHebrew(y, m, d, hy, hm, hd);
    ASSERT_GE(hd, 1);
    ASSERT_LE(hd, HebrewMonthLength(hy, hm)) << hy << '/' << hm;
    int y2, m2, d2;
    HebrewToGregorian(hy, hm, hd, y2, m2, d2);
    ASSERT_EQ(Ymd(y2, m2, d2), Ymd(y, m, d));
    // The next day of the Hebrew calendar.
    if (hd == pd + 1) {
      ASSERT_EQ(hm, pm);
      ASSERT_EQ(hy, py);
    } else {
      ASSERT_EQ(hd, 1) << Ymd(y, m, d);
      if (hm == 1) {
        ASSERT_EQ(hy, py + 1);
        ASSERT_EQ(pm, 13);
      } else {
        ASSERT_EQ(hy, py);
        int expected = pm + 1;
        if (expected == 7 && !IsHebrewLeapYear(hy)) expected = 8;
        ASSERT_EQ(hm, expected) << Ymd(y, m, d);
      }
    }
    ASSERT_EQ(FixedWeekday(n), GregorianWeekday(y, m, d));
    py = hy, pm = hm, pd = hd;
  }
}

// The worked examples of the new-year rules, postponements included; any
// printed calendar confirms the dates.
TEST(HebrewCalendar, NewYearsWorkedExamples) {
  struct Case { int hyear, y, m, d, weekday, length; } cases[] = {
      {5785, 2024, 10, 3, 5, 355},
      {5786, 2025, 9, 23, 3, 354},
      {5787, 2026, 9, 12, 7, 385},
      {5789, 2028, 9, 21, 5, -1},  // common year, Tuesday molad at 10088 parts
      {5766, 2005, 10, 4, 3, -1},  // after a leap year, Monday molad at 18156 parts
      {5813, 2052, 9, 24, 3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hyear);
    int y, m, d;
    GregorianFromFixed(HebrewNewYearFixed(c.hyear), y, m, d);
    EXPECT_EQ(Ymd(y, m, d), Ymd(c.y, c.m, c.d));
    EXPECT_EQ(GregorianWeekday(y, m, d), c.weekday);
    if (c.length > 0) {
      EXPECT_EQ(HebrewYearLength(c.hyear), c.length);
    }
  }
}

// The counts are the worked example of the year-length rules.
TEST(HebrewCalendar, YearLengthCounts5786To5886WorkedExample) {
  std::map<int, int> counts;
  for (int y = 5786; y <= 5886; ++y) {
    ++counts[HebrewYearLength(y)];
    int sum = 0;
    for (int m = 1; m <= 13; ++m) sum += HebrewMonthLength(y, m);
    EXPECT_EQ(sum, HebrewYearLength(y)) << y;
  }
  std::map<int, int> expected{{353, 9}, {354, 25}, {355, 30}, {383, 16}, {384, 5}, {385, 16}};
  EXPECT_EQ(counts, expected);
}

// Worked examples of the conversions and fixed day numbers, and month lengths
// of 5786 and 5787 by hand.
TEST(HebrewCalendar, MonthsAndConversionsWorkedExamples) {
  int hy, hm, hd;
  GregorianToHebrew(2025, 12, 11, hy, hm, hd);
  EXPECT_EQ(Ymd(hy, hm, hd), Ymd(5786, 3, 21));
  // Elul of a common year is month 13.
  GregorianToHebrew(2026, 9, 1, hy, hm, hd);
  EXPECT_FALSE(IsHebrewLeapYear(hy));
  EXPECT_EQ(hm, 13);
  EXPECT_EQ(HebrewMonthLength(5786, 7), 0);
  EXPECT_EQ(HebrewMonthLength(5787, 7), 29);
  EXPECT_EQ(HebrewMonthLength(5786, 0), 0);
  EXPECT_EQ(HebrewMonthLength(5786, 14), 0);
  FillHebrewMonthLengths(5787);
  EXPECT_EQ(HebrewMonthLengths[6], 30);
  EXPECT_EQ(HebrewMonthLengths[7], 29);
  EXPECT_EQ(FixedFromGregorian(1, 1, 1), 1);
  EXPECT_EQ(FixedFromGregorian(1899, 12, 30), 693594);
  EXPECT_EQ(FixedFromGregorian(2025, 9, 23), 739517);
  int y, m, d;
  GregorianFromFixed(1, y, m, d);
  EXPECT_EQ(Ymd(y, m, d), Ymd(1, 1, 1));
}

TEST(HebrewCalendar, NextGregorianDay) {
  int16_t y = 2024, m = 12, d = 31;
  NextGregorianDay(y, m, d);
  EXPECT_EQ(Ymd(y, m, d), Ymd(2025, 1, 1));
  y = 2024, m = 2, d = 28;
  NextGregorianDay(y, m, d);
  EXPECT_EQ(Ymd(y, m, d), Ymd(2024, 2, 29));
  y = 2025, m = 2, d = 30;
  EXPECT_THROW(NextGregorianDay(y, m, d), ConvertError);
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

TEST(HebrewCalendar, DaysBeforeYearOneEndInsteadOfHanging) {
  for (int n : {0, -1, -365, -1000}) {
    int y, m, d;
    GregorianFromFixed(n, y, m, d);
    EXPECT_LE(y, 0) << n;
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 12);
  }
}

}  // namespace
}  // namespace tov
