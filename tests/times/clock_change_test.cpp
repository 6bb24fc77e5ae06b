#include "times/clock_change.h"

#include <gtest/gtest.h>

#include "zmanim/timeops.h"

namespace tov {
namespace {

// By hand from a calendar; the first two rows are worked examples.
TEST(ClockChange, LastWeekdayOfMonthByHand) {
  struct Case {
    const char* name;
    int year, month, weekday;
    int y, m, d;
  } cases[] = {
      {"December, the month before a new year", 2025, 12, 4, 2025, 12, 31},
      {"February, last day itself", 2025, 2, 6, 2025, 2, 28},
      {"leap February", 2024, 2, 5, 2024, 2, 29},
      {"six days back", 2025, 12, 5, 2025, 12, 25},
      {"last Sunday of March", 2026, 3, 1, 2026, 3, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TDateTime got = LastWeekdayOfMonth(c.year, c.month, c.weekday);
    EXPECT_EQ(got, EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(DayOfWeek(got), c.weekday);
  }
  EXPECT_THROW(LastWeekdayOfMonth(2025, 13, 1), ConvertError);
  EXPECT_THROW(LastWeekdayOfMonth(2025, 0, 1), ConvertError);
}

// The clock-change days by hand from a calendar.
TEST(ClockChange, DaysByHand) {
  struct Case {
    int year;
    int start_m, start_d, end_d;
  } cases[] = {
      {2023, 3, 24, 29},  // 31 March a Friday: the start is the Friday a week before it
      {2025, 3, 28, 26},
      {2026, 3, 27, 25},
      {2029, 3, 23, 28},
      {2034, 3, 24, 29},  // 31 March a Friday
      {2040, 3, 23, 28},  // 30 March a Friday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(SummerTimeStart(c.year), EncodeDate(c.year, c.start_m, c.start_d));
    EXPECT_EQ(SummerTimeEnd(c.year), EncodeDate(c.year, 10, c.end_d));
  }
  for (int y = 2009; y <= 2125; ++y) {
    SCOPED_TRACE(y);
    const TDateTime start = SummerTimeStart(y);
    EXPECT_EQ(DayOfWeek(start), 6);
    EXPECT_EQ(start + 2, LastWeekdayOfMonth(y, 3, 1));
    EXPECT_EQ(DayOfWeek(SummerTimeEnd(y)), 1);
    EXPECT_GT(SummerTimeEnd(y) + 7, EncodeDate(y, 10, 31));
    // The days on which the engine changes its zone.
    EXPECT_TRUE(IsIsraelSummerTime(start));
    EXPECT_FALSE(IsIsraelSummerTime(start - 1));
    EXPECT_FALSE(IsIsraelSummerTime(SummerTimeEnd(y)));
    EXPECT_TRUE(IsIsraelSummerTime(SummerTimeEnd(y) - 1));
  }
}

}  // namespace
}  // namespace tov
