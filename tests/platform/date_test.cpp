#include "platform/date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tov {
namespace {

TEST(DateSerial, Anchors) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2025, 9, 23), 45923.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2025, 9, 23)), 3);  // Tuesday
  EXPECT_EQ(DayOfWeek(EncodeDate(2025, 9, 27)), 7);  // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 31)), 1); // Sunday
}

TEST(DateSerial, RoundTripEveryDay1600To2400) {
  double prev = EncodeDate(1600, 1, 1) - 1;
  int pw = DayOfWeek(prev);
  for (int y = 1600; y <= 2400; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) {
        double v;
        if (!TryEncodeDate(y, m, d, v)) continue;
        ASSERT_EQ(v, prev + 1) << y << '-' << m << '-' << d;
        int yy, mm, dd;
        DecodeDate(v >= 0 ? v + 0.75 : v - 0.75, yy, mm, dd);  // with a time of day
        ASSERT_EQ(yy * 10000 + mm * 100 + dd, y * 10000 + m * 100 + d);
        int w = DayOfWeek(v);
        ASSERT_EQ(w, pw % 7 + 1);
        prev = v;
        pw = w;
      }
}

TEST(DateSerial, InvalidDatesRaise) {
  struct Case { int y, m, d; } cases[] = {{2025, 2, 29}, {2025, 13, 1}, {2025, 0, 1},
                                          {2025, 4, 31}, {0, 1, 1},     {1900, 2, 29}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), ConvertError);
  }
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  try {
    EncodeTime(24, 0, 0, 0);
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to time encode");
  }
}

TEST(DateSerial, TimeOfDayToTheMillisecond) {
  double t = EncodeTime(23, 59, 59, 999);
  int h, m, s, ms;
  DecodeTime(45923 + t, h, m, s, ms);
  EXPECT_EQ(h * 10000000 + m * 100000 + s * 1000 + ms, 235959999);
  DecodeTime(45923.5, h, m, s, ms);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(TimeOf(45923.25), 0.25);
  EXPECT_EQ(DateOf(45923.99), 45923.0);
  // A negative serial keeps its time of day positive: -1.25 is 29 Dec 1899 06:00.
  int y, mo, d;
  DecodeDate(-1.25, y, mo, d);
  DecodeTime(-1.25, h, m, s, ms);
  EXPECT_EQ(y * 10000 + mo * 100 + d, 18991229);
  EXPECT_EQ(h, 6);
}

TEST(DateSerial, NonFiniteRaises) {
  EXPECT_THROW(SerialDay(std::numeric_limits<double>::quiet_NaN()), ConvertError);
  EXPECT_THROW(SerialDay(std::numeric_limits<double>::infinity()), ConvertError);
  EXPECT_THROW(DayOfWeek(1e300), ConvertError);
}

TEST(FloorArithmetic, NegativeOperands) {
  struct Case { int a, b, div, mod; } cases[] = {
      {7, 7, 1, 0}, {-1, 7, -1, 6}, {-7, 7, -1, 0}, {-8, 7, -2, 6}, {8, -7, -2, -6}, {0, 5, 0, 0}};
  for (auto c : cases) {
    EXPECT_EQ(FloorDiv(c.a, c.b), c.div) << c.a << '/' << c.b;
    EXPECT_EQ(FloorMod(c.a, c.b), c.mod) << c.a << '%' << c.b;
  }
}

// Friday 26 September 2025 is the Friday on or before itself and the six days
// after it; around day 0 every weekday is found in the seven days up to a day.
TEST(Weekdays, OnOrBeforeADay) {
  const int friday = FixedFromGregorian(2025, 9, 26);
  ASSERT_EQ(FixedWeekday(friday), kFriday);
  for (int offset = 0; offset < 7; ++offset) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(WeekdayOnOrBefore(friday + offset, kFriday), friday);
  }
  for (int day = -10; day <= 10; ++day) {
    for (int wd = kSunday; wd <= kSaturday; ++wd) {
      SCOPED_TRACE(testing::Message() << day << ' ' << wd);
      const int got = WeekdayOnOrBefore(day, static_cast<Weekday>(wd));
      EXPECT_EQ(FixedWeekday(got), wd);
      EXPECT_LE(got, day);
      EXPECT_GT(got, day - 7);
    }
  }
}

}  // namespace
}  // namespace tov
