#include "learning/bavli_weekly.h"

#include <gtest/gtest.h>

#include <vector>

#include "cycle_check.h"
#include "platform/date.h"

namespace tov {
namespace {

TEST(BavliWeekly, OneDafFromSundayToSaturday) {
  const auto days = BavliWeeklyDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  std::vector<TStudyCell> weeks;
  for (int i = 0; i < kStudyDays; ++i) {
    ASSERT_NE(days[i], 0);
    if (DayOfWeek(kStudyFirstSerial + i) == 1 || i == 0)
      weeks.push_back(days[i]);
    else
      ASSERT_EQ(days[i], days[i - 1]) << i;
  }
  testing::ExpectContinuous(weeks, testing::BavliShape(BavliWeeklyTractates, "מידות"));
  EXPECT_EQ(BavliWeeklyTractates[21], "");
}

TEST(BavliWeekly, ThreeWeeksOfKinnimAfterMeilah) {
  int found = 0;
  for (int i = 0; i + 21 < kStudyDays; ++i) {
    std::string text = GetBavliWeekly(kStudyFirstSerial + i);
    if (text != "מעילה כב" || DayOfWeek(kStudyFirstSerial + i) != 7) continue;
    ++found;
    const char* expected[] = {"קינים כג", "קינים כד", "קינים כה"};
    for (int week = 0; week < 3; ++week)
      for (int day = 1; day <= 7; ++day) {
        text = GetBavliWeekly(kStudyFirstSerial + i + 7 * week + day);
        EXPECT_EQ(text, expected[week]);
      }
  }
  EXPECT_GE(found, 1);
}

}  // namespace
}  // namespace tov
