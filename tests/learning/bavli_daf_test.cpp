#include "learning/bavli_daf.h"

#include <gtest/gtest.h>

#include "cycle_check.h"

namespace tov {
namespace {

TEST(BavliDaf, WholeRangeFollowsTheCycleWithoutRest) {
  const auto days = BavliDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  for (TStudyCell cell : days) ASSERT_NE(cell, 0);
  testing::CycleShape shape;
  for (int k = 11; k <= 38; ++k) shape.order.push_back(k);  // ברכות .. הוריות
  for (int k = 1; k <= 8; ++k) shape.order.push_back(k);    // זבחים .. מעילה
  for (int k : {39, 9, 40, 10}) shape.order.push_back(k);   // קינים, תמיד, מדות, נדה
  for (int k : shape.order) shape.firstNumbers[k] = 2;
  shape.firstNumbers[39] = 23;
  shape.firstNumbers[9] = 26;
  shape.firstNumbers[40] = 34;
  shape.length = 2711;
  testing::ExpectContinuous(days, shape);
}

// Outside the tables the daf comes from the same cycle.
TEST(BavliDaf, BeyondTheTablesContinuesTheCycle) {
  for (int serial = kStudyLastSerial - 3000; serial <= kStudyLastSerial + 3000; serial += 7) {
    std::string text, earlier;
    GetBavliDaf(text, serial);
    GetBavliDaf(earlier, serial - 2 * 2711);
    ASSERT_EQ(text, earlier) << serial;
  }
}

}  // namespace
}  // namespace tov
