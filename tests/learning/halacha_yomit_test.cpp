#include "learning/halacha_yomit.h"

#include <gtest/gtest.h>

#include <vector>

namespace tov {
namespace {

TEST(HalachaYomit, WholeRangeFollowsTheCycle) {
  const auto days = HalachaDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  std::vector<int> cycleStarts, kitzurStarts;
  int otherSteps = 0;
  for (int i = 0; i < kStudyDays; ++i) {
    SCOPED_TRACE(i);
    const THalachaCell cell = days[i];
    const int book = HalachaCellBook(cell), siman = HalachaCellSiman(cell), seif = HalachaCellSeif(cell);
    ASSERT_GE(seif, 1);
    if (book == 1) {
      ASSERT_GE(siman, 1);
      ASSERT_LE(siman, 696);
    } else {
      ASSERT_EQ(book, 2);
      ASSERT_GE(siman, 11);
      ASSERT_LE(siman, 220);
    }
    if (cell == MakeHalachaCell(1, 1, 1)) cycleStarts.push_back(i);
    if (i == 0) continue;
    const THalachaCell prev = days[i - 1];
    const int pbook = HalachaCellBook(prev), psiman = HalachaCellSiman(prev), pseif = HalachaCellSeif(prev);
    if (book == pbook && siman == psiman) {
      ASSERT_GT(seif, pseif);
      if (seif - pseif != 3) ++otherSteps;
    } else if (book == pbook) {
      ASSERT_EQ(siman, psiman + 1);
      ASSERT_EQ(seif, 1);
    } else if (book == 2) {
      ASSERT_EQ(prev, MakeHalachaCell(1, 696, 6));
      ASSERT_EQ(cell, MakeHalachaCell(2, 11, 1));
      kitzurStarts.push_back(i);
    } else {
      ASSERT_EQ(psiman, 220);
      ASSERT_EQ(cell, MakeHalachaCell(1, 1, 1));
    }
  }
  ASSERT_GE(cycleStarts.size(), 2u);
  for (size_t k = 1; k < cycleStarts.size(); ++k) EXPECT_EQ(cycleStarts[k] - cycleStarts[k - 1], 1613);
  for (int start : cycleStarts) {
    if (start + 1389 < kStudyDays) {
      EXPECT_EQ(days[start + 1389], MakeHalachaCell(2, 11, 1));
    }
  }
  EXPECT_EQ(days[cycleStarts[0] + 1388], MakeHalachaCell(1, 696, 6));
  // Within a siman the seif advances by 3 but for two days a cycle.
  EXPECT_LE(otherSteps, 2 * (kStudyDays / 1613 + 1));
  // The first days of a cycle.
  const int s = cycleStarts[0];
  EXPECT_EQ(
      (std::vector<THalachaCell>{days[s], days[s + 1], days[s + 2], days[s + 3], days[s + 4]}),
      (std::vector<THalachaCell>{MakeHalachaCell(1, 1, 1), MakeHalachaCell(1, 1, 4), MakeHalachaCell(1, 1, 7),
                                 MakeHalachaCell(1, 2, 1), MakeHalachaCell(1, 2, 4)}));
}

}  // namespace
}  // namespace tov
