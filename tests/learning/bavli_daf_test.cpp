#include "learning/bavli_daf.h"

#include <gtest/gtest.h>

#include "cycle_check.h"

namespace tov {
namespace {

TEST(BavliDaf, WholeRangeFollowsTheCycleWithoutRest) {
  const auto days = BavliDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  for (TStudyCell cell : days) ASSERT_NE(cell, 0);
  testing::ExpectContinuous(days, testing::BavliShape(BavliTractates, "מדות"));
}

// Outside the tables the daf comes from the same cycle.
TEST(BavliDaf, BeyondTheTablesContinuesTheCycle) {
  for (int serial = kStudyLastSerial - 3000; serial <= kStudyLastSerial + 3000; serial += 7) {
    std::string text, earlier;
    text = GetBavliDaf(serial);
    earlier = GetBavliDaf(serial - 2 * 2711);
    ASSERT_EQ(text, earlier) << serial;
  }
}

}  // namespace
}  // namespace tov
