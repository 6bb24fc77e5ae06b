#include "learning/nach_yomi.h"

#include <gtest/gtest.h>

#include "cycle_check.h"

namespace tov {
namespace {

TEST(NachYomi, WholeRangeFollowsTheCycleWithoutRest) {
  const auto days = NachDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  for (TStudyCell cell : days) ASSERT_NE(cell, 0);
  testing::ExpectContinuous(days, {testing::TableOrder(34), {}, 742});
}

TEST(NachYomi, SecondSamuelFollowsTheFirst) {
  int found = 0;
  for (int i = 0; i + 1 < kStudyDays; ++i) {
    std::string text = GetNachYomi(kStudyFirstSerial + i);
    if (text != "שמואל א׳ לא") continue;
    text = GetNachYomi(kStudyFirstSerial + i + 1);
    EXPECT_EQ(text, "שמואל ב׳ א");
    ++found;
  }
  EXPECT_GE(found, 49);  // 36530 days over a cycle of 742
}

}  // namespace
}  // namespace tov
