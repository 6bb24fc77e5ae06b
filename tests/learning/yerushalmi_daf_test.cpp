#include "learning/yerushalmi_daf.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/hdater.h"
#include "cycle_check.h"
#include "platform/date.h"

namespace tov {
namespace {

int IndexOf(int y, int m, int d) { return static_cast<int>(EncodeDate(y, m, d)) - kStudyFirstSerial; }

TEST(YerushalmiDaf, WholeRangeFollowsTheCycle) {
  const auto days = YerushalmiDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  testing::ExpectContinuous(days, {testing::TableOrder(39), {}, 1554});
}

TEST(YerushalmiDaf, RestsOnlyOnYomKippurAndTheFastOfAv) {
  const auto days = YerushalmiDays();
  int rest = 0;
  for (int i = 0; i < kStudyDays; ++i) {
    if (days[i] != 0) continue;
    ++rest;
    const int fixed = FixedFromSerial(kStudyFirstSerial + i);
    int y, m, d;
    HebrewFromFixed(fixed, y, m, d);
    SCOPED_TRACE(std::to_string(y) + "/" + std::to_string(m) + "/" + std::to_string(d));
    const bool yomKippur = m == 1 && d == 10;
    const bool ninthOfAv = m == 12 && d == 9 && FixedWeekday(fixed) != kSaturday;
    const bool deferred = m == 12 && d == 10 && FixedWeekday(fixed) == kSunday;
    EXPECT_TRUE(yomKippur || ninthOfAv || deferred);
  }
  EXPECT_EQ(rest, 200);
}

// Twice in the century a rest day falls among the 13 dafs of נידה; the
// tractate then takes 14 days and the cycle goes on without losing a daf.
// The two days are golden: found by this code and kept to catch a change.
TEST(YerushalmiDaf, RestDayInsideNiddahGolden) {
  const auto days = YerushalmiDays();
  const int niddah = 39, horayot = 38;
  std::vector<int> interrupted;
  for (int i = 0; i + 14 < kStudyDays; ++i) {
    if (days[i] != MakeStudyCell(horayot, 19)) continue;
    for (int k = 1; k <= 13; ++k)
      if (days[i + k] != MakeStudyCell(niddah, k)) {
        interrupted.push_back(i + k);
        break;
      }
  }
  EXPECT_EQ(interrupted, (std::vector<int>{IndexOf(2065, 8, 11), IndexOf(2082, 10, 3)}));
  for (int index : interrupted) {
    EXPECT_EQ(days[index], 0);
    const TStudyCell before = days[index - 1];
    const int daf = StudyCellName(before) == niddah ? StudyCellNumber(before) + 1 : 1;
    EXPECT_EQ(days[index + 1], MakeStudyCell(niddah, daf));
  }
}

}  // namespace
}  // namespace tov
