#include "learning/mishna_perek.h"

#include <gtest/gtest.h>

#include "cycle_check.h"

namespace tov {
namespace {

TEST(MishnaPerek, WholeRangeFollowsTheCycleWithoutRest) {
  const auto days = MishnaPerekDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  for (TStudyCell cell : days) ASSERT_NE(cell, 0);
  testing::ExpectContinuous(days, {testing::TableOrder(63), {}, 525});
}

TEST(MishnaPerek, ChaptersOfLongAndShortTractates) {
  const auto days = MishnaPerekDays();
  int kelim = 0, avot = 0, kinnim = 0;
  for (TStudyCell cell : days) {
    const int number = StudyCellNumber(cell);
    const std::string_view name = MishnaPerekTractates[StudyCellName(cell) - 1];
    if (name == "כלים") kelim = std::max(kelim, number);
    if (name == "אבות") avot = std::max(avot, number);
    if (name == "קינים") kinnim = std::max(kinnim, number);
  }
  EXPECT_EQ(kelim, 30);
  EXPECT_EQ(avot, 6);
  EXPECT_EQ(kinnim, 3);
}

}  // namespace
}  // namespace tov
