#include "calendar/molad.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/hdater.h"

namespace tov {
namespace {

// Worked examples of the molad line.
TEST(Molad, NextMoladTextOnLastDaysWorkedExamples) {
  struct Case { int year, month, day; std::string text; } cases[] = {
      {5786, 13, 29, "מולד תשרי:  שעה 20:59 ו־1 חלקים"},
      {5785, 13, 29, "מולד תשרי:  שעה 12:10 ו־7 חלקים"},
      {5787, 6, 30, "מולד אדר ב:  שעה 01:23 ו־7 חלקים"},  // Adar I of a leap year
      {5786, 6, 28, ""},                                   // not the last day
      {5785, 2, 29, ""},                                   // Cheshvan 5785 has 30 days
      {5786, 1, 29, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day));
    const std::string text = NextMoladText(c.year, c.month, c.day);
    EXPECT_EQ(text, c.text);
  }
}

TEST(Molad, CommonYearAdarIsFollowedByNisan) {
  ASSERT_FALSE(IsHebrewLeapYear(5786));
  const std::string text = NextMoladText(5786, 6, 29);
  EXPECT_EQ(text.rfind("מולד ניסן:  שעה ", 0), 0u) << text;
  const std::string nisan = MoladTimeText(5786, 8);
  EXPECT_EQ(text, "מולד ניסן: " + nisan);
}

// The molad of Tishrei and of Adar II 5787, as in the worked examples above.
TEST(Molad, TimeTextWorkedExamples) {
  const std::string text = MoladTimeText(5787, 1);
  EXPECT_EQ(text, " שעה 20:59 ו־1 חלקים");
  const TMoladTime t = CalcMolad(5787, 7);
  EXPECT_EQ(t.Hour, 1);
  EXPECT_EQ(t.Minute, 23);
  EXPECT_EQ(t.Parts, 7);
}

// The molad of Tishrei also drives the new-year postponements: both
// computations must agree on its hour and parts for every year.
TEST(Molad, TishreiAgreesWithNewYearArithmetic) {
  for (int y = 2; y <= 99999; y += (y < 6000 ? 1 : 97)) {
    const long long m = HebrewMonthsElapsed(y);
    const long long hours = (793 * m + 204) / 1080 + 12 * m + 5;  // from 18:00
    const int partsOfHour = static_cast<int>((793 * m + 204) % 1080);
    const int clock = static_cast<int>((hours % 24 + 18) % 24);
    const TMoladTime t = CalcMolad(y, 1);
    ASSERT_EQ(t.Hour, clock) << y;
    ASSERT_EQ(t.Minute, partsOfHour / 18) << y;
    ASSERT_EQ(t.Parts, partsOfHour % 18) << y;
  }
}

// Consecutive months are 29 d 12 h 793 parts apart.
TEST(Molad, MonthsAdvanceByTheMeanMonth) {
  const auto dayParts = [](const TMoladTime& t) { return ((t.Hour + 6) % 24) * 1080 + t.Minute * 18 + t.Parts; };
  for (int y = 5780; y <= 5890; ++y) {
    for (int m = 1; m < 13; ++m) {
      int next = m + 1;
      if (next == 7 && !IsHebrewLeapYear(y)) next = 8;
      if (m == 7 && !IsHebrewLeapYear(y)) continue;
      const int diff = ((dayParts(CalcMolad(y, next)) - dayParts(CalcMolad(y, m))) % 25920 + 25920) % 25920;
      ASSERT_EQ(diff, 12 * 1080 + 793) << y << '/' << m;
    }
  }
}

// The civil day of the clock time: a molad from 18:00 on belongs to the
// evening before the Hebrew day it falls in.
TEST(Molad, WeekdayOfTheClockTime) {
  struct Case { int year, month; Weekday day; int hour; } cases[] = {
      {5787, 1, kFriday, 20},    // Friday evening 11 September 2026, the eve of 1 Tishrei
      {5787, 3, kMonday, 22},    // Kislev 5787: Monday night
      {5787, 6, kSaturday, 12},  // Adar I 5787
      {5786, 2, kWednesday, 0},  // Cheshvan 5786, just after midnight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
    const TMoladTime t = CalcMolad(c.year, c.month);
    EXPECT_EQ(t.Day, c.day);
    EXPECT_EQ(t.Hour, c.hour);
  }
  // The next month's molad is the mean month later, in minutes of the week
  // (the parts below a minute aside).
  const auto weekMinutes = [](const TMoladTime& t) { return (t.Day - 1) * 1440 + t.Hour * 60 + t.Minute; };
  for (int y = 5786; y <= 5800; ++y)
    for (int m = 1; m <= 13; ++m) {
      if (m == 7 && !IsHebrewLeapYear(y)) continue;
      const int diff = ((weekMinutes(NextMonthMolad(y, m)) - weekMinutes(CalcMolad(y, m))) % 10080 + 10080) % 10080;
      ASSERT_TRUE(diff == 1 * 1440 + 12 * 60 + 44 || diff == 1 * 1440 + 12 * 60 + 45) << y << '/' << m << ' ' << diff;
    }
}

}  // namespace
}  // namespace tov
