#include "times/year_model.h"

#include <gtest/gtest.h>

#include "calendar/hdater.h"
#include "platform/date.h"

namespace tov {
namespace {

TDateTime gToday = 0;
TDateTime FixedClock() { return gToday; }

class ClockFixture : public ::testing::Test {
protected:
  void SetToday(int y, int m, int d) {
    gToday = EncodeDate(y, m, d) + 0.5;
    SetClockForTesting(FixedClock);
  }
  void TearDown() override { SetClockForTesting(nullptr); }
};

std::string Ymd(const THDateRec& r) {
  return std::to_string(r.GYear) + "-" + std::to_string(r.GMonth) + "-" + std::to_string(r.GDay);
}

// The worked example of the weeks of 5786.
TEST(YearModel, WeeksOf5786WorkedExample) {
  TYearModel m;
  BuildYearModel(5786, m);
  ASSERT_TRUE(m.IsBuilt());
  EXPECT_EQ(m.YearDays.size(), 354u);
  const THweekArray& first = m.YearWeeks.front();
  EXPECT_EQ(Ymd(first[0]), "2025-9-21");
  EXPECT_EQ(first[0].HYear, 5785);
  EXPECT_EQ(Ymd(first[1]), "2025-9-22");
  EXPECT_EQ(first[1].Holiday, "ערב דר\"ה");
  EXPECT_EQ(first[2].HYear, 5786);
  EXPECT_EQ(first[2].HDay, 1);
  EXPECT_EQ(first[3].HDay, 2);
  const THweekArray& last = m.YearWeeks.back();
  EXPECT_EQ(Ymd(last[5]), "2026-9-11");  // 29 Elul 5786
  EXPECT_EQ(last[6].HYear, 5787);
  EXPECT_EQ(last[6].HDay, 1);
  EXPECT_EQ(Ymd(last[6]), "2026-9-12");

  // Every slot holds the day of its weekday, and the days run on without a gap.
  double previous = first[0].Date - 1;
  for (const THweekArray& w : m.YearWeeks)
    for (int k = 0; k < 7; ++k) {
      ASSERT_EQ(w[k].DayOfWeek, k + 1);
      ASSERT_EQ(w[k].Date, previous + 1);
      previous = w[k].Date;
    }
}

TEST(YearModel, WeekCountFollowsTheYear) {
  // (weekday of 1 Tishrei - 1 + days) rounded up to whole weeks.
  for (int y = 5770; y <= 5890; ++y) {
    SCOPED_TRACE(y);
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    const int start = m.YearDays.front().DayOfWeek;
    const int days = HebrewYearLength(y);
    ASSERT_EQ(static_cast<int>(m.YearDays.size()), days);
    ASSERT_EQ(m.LastWeek() + 1, (start - 1 + days + 6) / 7);
    ASSERT_GE(m.LastWeek() + 1, 51);
    ASSERT_LE(m.LastWeek() + 1, 56);
  }
  // A Saturday new year: six days of the year before in week 0.
  TYearModel m;
  for (int y = 5786;; ++y) {
    BuildYearModel(static_cast<uint16_t>(y), m);
    if (m.YearDays.front().DayOfWeek == 7) break;
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(m.YearWeeks[0][k].HYear, m.Year - 1);
  EXPECT_EQ(m.YearWeeks[0][6].HYear, m.Year);
}

TEST_F(ClockFixture, TodayYearAndWeek) {
  SetToday(2025, 9, 22);  // 29 Elul 5785
  EXPECT_EQ(HebrewYearOfToday(), 5785);
  SetToday(2025, 9, 23);
  EXPECT_EQ(HebrewYearOfToday(), 5786);
  TYearModel m;
  BuildYearModel(5786, m);
  EXPECT_EQ(WeekOfToday(m), 0);
  SetToday(2025, 10, 5);
  EXPECT_EQ(WeekOfToday(m), 2);
  SetToday(2026, 9, 12);  // 1 Tishrei 5787, in the last week's last slot
  EXPECT_EQ(WeekOfToday(m), m.LastWeek());
  SetToday(2030, 1, 1);  // no week of 5786 holds it
  EXPECT_EQ(WeekOfToday(m), 0);
}

// Captions by hand from a calendar of 5786.
TEST(YearModel, MonthCaptionsByHand) {
  TYearModel m;
  BuildYearModel(5786, m);
  struct Row {
    int week;
    const char* hebrew;
    const char* gregorian;
  };
  const Row rows[] = {
      {0, "אלול-תשרי תשפ\"ו", "ספטמבר 2025"},           // 21..27 Sep 2025: the new year's letters
      {1, "תשרי תשפ\"ו", "ספטמבר-אוקטובר 2025"},        // 28 Sep .. 4 Oct
      {4, "תשרי-חשון תשפ\"ו", "אוקטובר 2025"},          // 19..25 Oct, 1 Cheshvan on Thursday
      {14, "טבת תשפ\"ו", "דצמבר-ינואר 2026"},           // 28 Dec 2025 .. 3 Jan 2026
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.week);
    EXPECT_EQ(WeekHebrewMonthCaption(m.YearWeeks[row.week]), row.hebrew);
    EXPECT_EQ(WeekGregorianMonthCaption(m.YearWeeks[row.week]), row.gregorian);
  }
}

}  // namespace
}  // namespace tov
