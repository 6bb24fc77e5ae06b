#include "learning/yerushalmi_oz.h"

#include <gtest/gtest.h>

#include "cycle_check.h"

namespace tov {
namespace {

TEST(YerushalmiOz, WholeRangeFollowsTheCycleWithoutRest) {
  const auto days = YeruOzDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  for (TStudyCell cell : days) ASSERT_NE(cell, 0);
  testing::ExpectContinuous(days, {testing::TableOrder(39), {}, 2094});
}

}  // namespace
}  // namespace tov
