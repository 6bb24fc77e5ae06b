#include "zmanim/timeops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace tov {
namespace {

TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return EncodeDate(y, mo, d) + EncodeTime(h, mi, s, ms);
}

// The years in which 30 or 31 March is a Friday: the engine's start is then a
// week before the last Friday of March. The list as given, checked against a
// calendar by hand.
constexpr int kEarlyStartYears[] = {2012, 2017, 2018, 2023, 2028, 2029, 2034, 2035, 2040,
                                    2045, 2046, 2051, 2056, 2057, 2062, 2063, 2068, 2073,
                                    2074, 2079, 2084, 2085, 2090, 2091, 2096, 2102, 2103,
                                    2108, 2113, 2114, 2119, 2124, 2125};

// The last given weekday of a month, found by walking back from its last day.
TDateTime LastWeekday(int y, int m, int weekday) {
  TDateTime d = EncodeDate(y, m, DaysInMonth(y, m));
  while (DayOfWeek(d) != weekday) d -= 1;
  return d;
}

TEST(SummerTime, EveryYear2012To2125) {
  for (int y = 2012; y <= 2125; ++y) {
    SCOPED_TRACE(y);
    const bool early = std::find(std::begin(kEarlyStartYears), std::end(kEarlyStartYears), y) !=
                       std::end(kEarlyStartYears);
    const TDateTime start = LastWeekday(y, 3, 6) - (early ? 7 : 0);
    const TDateTime end = LastWeekday(y, 10, 1);
    ASSERT_EQ(start, SummerTimeStart(y));
    ASSERT_EQ(end, SummerTimeEnd(y));
    EXPECT_FALSE(IsIsraelSummerTime(start - 1 + EncodeTime(23, 59, 59, 999)));
    EXPECT_TRUE(IsIsraelSummerTime(start));
    EXPECT_TRUE(IsIsraelSummerTime(end - 1 + EncodeTime(23, 59, 0, 0)));
    EXPECT_FALSE(IsIsraelSummerTime(end));
    EXPECT_FALSE(IsIsraelSummerTime(EncodeDate(y, 1, 1)));
    EXPECT_TRUE(IsIsraelSummerTime(EncodeDate(y, 7, 1)));
    EXPECT_FALSE(IsIsraelSummerTime(EncodeDate(y, 12, 31) + 0.5));
  }
}

// The worked examples of the summer-time rule.
TEST(SummerTime, KnownYearsWorkedExamples) {
  struct Row {
    const char* name;
    TDateTime t;
    bool summer;
  };
  const Row rows[] = {
      {"2023 first day", At(2023, 3, 24), true},
      {"2023 first day, late", At(2023, 3, 24, 23, 59), true},
      {"2023 day before, late", At(2023, 3, 23, 23, 59), false},
      {"2023 last day", At(2023, 10, 28, 12), true},
      {"2023 end day", At(2023, 10, 29), false},
      {"2026 first day", At(2026, 3, 27), true},
      {"2026 day before", At(2026, 3, 26, 12), false},
      {"2026 last day", At(2026, 10, 24, 23, 59), true},
      {"2026 end day", At(2026, 10, 25), false},
      {"2029 first day", At(2029, 3, 23), true},
      {"2029 day before", At(2029, 3, 22), false},
      {"2029 last day", At(2029, 10, 27), true},
      {"2029 end day", At(2029, 10, 28), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(IsIsraelSummerTime(r.t), r.summer);
  }
}

TEST(MonthOps, LengthsAndSundays) {
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2025, 4), 30);
  EXPECT_EQ(DaysInMonth(2025, 12), 31);
  EXPECT_THROW(DaysInMonth(2025, 13), ConvertError);
  EXPECT_THROW(DaysInMonth(2025, 0), ConvertError);
  EXPECT_EQ(LastWeekdayOfMonth(2025, 3, kSunday), EncodeDate(2025, 3, 30));
  EXPECT_EQ(LastWeekdayOfMonth(2025, 8, kSunday), EncodeDate(2025, 8, 31));  // the last day itself
  EXPECT_EQ(LastWeekdayOfMonth(2025, 10, kSunday), EncodeDate(2025, 10, 26));
  EXPECT_EQ(DayOfWeek(At(2025, 9, 27, 18)), 7);
}

// By hand from a calendar; the first two rows are worked examples.
TEST(MonthOps, LastWeekdayOfMonthByHand) {
  struct Case {
    const char* name;
    int year, month;
    Weekday weekday;
    int y, m, d;
  } cases[] = {
      {"December, the month before a new year", 2025, 12, kWednesday, 2025, 12, 31},
      {"February, last day itself", 2025, 2, kFriday, 2025, 2, 28},
      {"leap February", 2024, 2, kThursday, 2024, 2, 29},
      {"six days back", 2025, 12, kThursday, 2025, 12, 25},
      {"last Sunday of March", 2026, 3, kSunday, 2026, 3, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TDateTime got = LastWeekdayOfMonth(c.year, c.month, c.weekday);
    EXPECT_EQ(got, EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(DayOfWeek(got), c.weekday);
  }
  EXPECT_THROW(LastWeekdayOfMonth(2025, 13, kSunday), ConvertError);
  EXPECT_THROW(LastWeekdayOfMonth(2025, 0, kSunday), ConvertError);
}

// The clock-change days by hand from a calendar.
TEST(SummerTime, ClockChangeDaysByHand) {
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
    EXPECT_EQ(start + 2, LastWeekdayOfMonth(y, 3, kSunday));
    EXPECT_EQ(DayOfWeek(SummerTimeEnd(y)), 1);
    EXPECT_GT(SummerTimeEnd(y) + 7, EncodeDate(y, 10, 31));
    // The days on which the engine changes its zone.
    EXPECT_TRUE(IsIsraelSummerTime(start));
    EXPECT_FALSE(IsIsraelSummerTime(start - 1));
    EXPECT_FALSE(IsIsraelSummerTime(SummerTimeEnd(y)));
    EXPECT_TRUE(IsIsraelSummerTime(SummerTimeEnd(y) - 1));
  }
}

TEST(RoundToMinuteTest, Boundaries) {
  struct Row {
    const char* name;
    TDateTime in, out;
  };
  const Row rows[] = {
      {"29.999 s down", At(2025, 5, 5, 10, 15, 29, 999), At(2025, 5, 5, 10, 15)},
      {"30.000 s up", At(2025, 5, 5, 10, 15, 30), At(2025, 5, 5, 10, 16)},
      {"whole minute kept", At(2025, 5, 5, 10, 15), At(2025, 5, 5, 10, 15)},
      {"ms alone never up", At(2025, 5, 5, 10, 15, 0, 999), At(2025, 5, 5, 10, 15)},
      {"up into the hour", At(2025, 5, 5, 10, 59, 45), At(2025, 5, 5, 11, 0)},
      {"up into the next day", At(2025, 5, 5, 23, 59, 30), At(2025, 5, 6)},
      {"23:59:29 stays", At(2025, 5, 5, 23, 59, 29), At(2025, 5, 5, 23, 59)},
      {"time of day only", EncodeTime(20, 1, 5, 0), EncodeTime(20, 1, 0, 0)},
      {"past midnight of a time", 1 + EncodeTime(0, 0, 40, 0), 1 + EncodeTime(0, 1, 0, 0)},
      // Half a millisecond before midnight decodes as 24:00:00.000.
      {"a hair before midnight", EncodeDate(2025, 5, 6) - 0.4 / 86400000.0, At(2025, 5, 6)},
      {"before 1900 keeps its sign", -(2 + EncodeTime(6, 0, 40, 0)),
       -(2 + EncodeTime(6, 1, 0, 0))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(RoundToMinute(r.in), r.out);
  }
  EXPECT_THROW(RoundToMinute(std::numeric_limits<double>::quiet_NaN()), ConvertError);
}

TEST(AddMinutesToTimeTest, StaysWithinTheDay) {
  struct Row {
    const char* name;
    int minutes;
    TDateTime in, out;
  };
  const Row rows[] = {
      {"to the last second", 9, At(2025, 1, 1, 23, 50, 59), EncodeTime(23, 59, 59, 0)},
      {"0 strips the date", 0, At(2025, 1, 1, 16, 10, 19, 250), EncodeTime(16, 10, 19, 250)},
      {"back to midnight", -3, At(2025, 1, 1, 0, 3, 7), EncodeTime(0, 0, 7, 0)},
      {"seconds kept", -5, At(2025, 6, 21, 9, 8, 27, 5), EncodeTime(9, 3, 27, 5)},
      {"a time past midnight", 5, 1 + EncodeTime(0, 43, 11, 0), EncodeTime(0, 48, 11, 0)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(AddMinutesToTime(r.minutes, r.in), r.out);
  }
  const struct {
    const char* name;
    int minutes;
    TDateTime in;
  } failing[] = {
      {"to the next midnight", 9, At(2025, 1, 1, 23, 51)},
      {"before this midnight", -5, At(2025, 1, 1, 0, 3)},
      {"huge shift", std::numeric_limits<int>::max(), At(2025, 1, 1, 12)},
      {"huge negative shift", std::numeric_limits<int>::min(), At(2025, 1, 1, 12)},
  };
  for (const auto& f : failing) {
    SCOPED_TRACE(f.name);
    try {
      AddMinutesToTime(f.minutes, f.in);
      ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to time encode");
    }
  }
}

TEST(MinuteArithmetic, NothingWraps) {
  const TDateTime t = At(2025, 1, 1, 0, 30);
  EXPECT_NEAR(AddMinutes(t, 13.5), At(2025, 1, 1, 0, 43, 30), 1e-9);
  EXPECT_NEAR(AddMinutes(t, -72), At(2024, 12, 31, 23, 18), 1e-9);
  EXPECT_NEAR(AddMinutes(EncodeTime(23, 0, 0, 0), 90), 1 + EncodeTime(0, 30, 0, 0), 1e-12);
  EXPECT_NEAR(TimeFraction(t), EncodeTime(0, 30, 0, 0), 1e-9);
  EXPECT_DOUBLE_EQ(TimeFraction(-1.25), -0.25);
}

}  // namespace
}  // namespace tov
