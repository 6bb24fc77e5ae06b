#include "learning/mishna_yomit.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "learning/study_table.h"

namespace tov {
namespace {

// Tractate, chapter, mishnah.
using Place = std::tuple<int, int, int>;

TEST(MishnaYomit, WholeRangeReadsEveryMishnahInPairs) {
  const auto days = MishnaDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  auto nextTractate = [](int t) { return t % 63 + 1; };  // the name table is in reading order
  std::map<std::pair<int, int>, int> chapterEnds;
  Place prevSecond{0, 0, 0};
  for (int i = 0; i < kStudyDays; ++i) {
    const TMishnaDayRec& day = days[i];
    SCOPED_TRACE(i);
    ASSERT_GE(day.tractate, 1);
    ASSERT_LE(day.tractate, 63);
    ASSERT_GE(day.chapter, 1);
    ASSERT_GE(day.first, 1);
    ASSERT_EQ(day.reserved[0] | day.reserved[1], 0);
    // Exactly one way of naming the second mishnah.
    Place second;
    if (day.last != 0) {
      ASSERT_EQ(day.last, day.first + 1);
      ASSERT_EQ(day.nextChapter | day.nextTractate, 0);
      second = {day.tractate, day.chapter, day.last};
    } else if (day.nextTractate != 0) {
      ASSERT_EQ(day.nextTractate, nextTractate(day.tractate));
      ASSERT_EQ(day.nextChapter, 1);
      second = {day.nextTractate, 1, 1};
      chapterEnds.emplace(std::pair{day.tractate, day.chapter}, day.first);
    } else {
      ASSERT_EQ(day.nextChapter, day.chapter + 1);
      second = {day.tractate, day.nextChapter, 1};
      chapterEnds.emplace(std::pair{day.tractate, day.chapter}, day.first);
    }
    if (i > 0) {
      const auto [t, ch, m] = prevSecond;
      const Place first{day.tractate, day.chapter, day.first};
      const bool sameChapter = first == Place{t, ch, m + 1};
      const bool nextChapter = first == Place{t, ch + 1, 1};
      const bool nextTract = first == Place{nextTractate(t), 1, 1};
      ASSERT_TRUE(sameChapter || nextChapter || nextTract);
      if (!sameChapter) {
        auto [it, fresh] = chapterEnds.emplace(std::pair{t, ch}, m);
        ASSERT_EQ(it->second, m) << "chapter " << t << ":" << ch << " ends differently";
      }
    }
    prevSecond = second;
  }
  int mishnayot = 0;
  for (const auto& [chapter, end] : chapterEnds) mishnayot += end;
  EXPECT_EQ(chapterEnds.size(), 525u);
  EXPECT_EQ(mishnayot, 4192);
}

TEST(MishnaYomit, PairTexts) {
  struct Row {
    const char* name;
    TMishnaDayRec cell;
    std::string expected;
  };
  const Row rows[] = {
      {"same chapter", {1, 7, 2, 3, 0, 0, {0, 0}}, "מנחות ז:ב-ג"},
      {"into the next chapter", {1, 6, 7, 0, 7, 0, {0, 0}}, "מנחות ו:ז-ז:א"},
      {"into the next tractate", {1, 13, 11, 0, 1, 2, {0, 0}}, "מנחות יג:יא-חולין א:א"},
      {"fifteen and sixteen", {11, 15, 16, 0, 16, 0, {0, 0}}, "כלים טו:טז-טז:א"},
      {"last tractate", {63, 14, 10, 0, 1, 1, {0, 0}}, "זבחים יד:י-מנחות א:א"},
      {"no tractate", {0, 1, 1, 2, 0, 0, {0, 0}}, "שגיאה: אינדקס מסכת לא תקין"},
      {"tractate past the table", {64, 1, 1, 2, 0, 0, {0, 0}}, "שגיאה: אינדקס מסכת לא תקין"},
      {"next tractate past the table", {1, 2, 5, 0, 3, 64, {0, 0}}, "מנחות ב:ה-ג:א"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = MishnaPairText(row.cell);
    EXPECT_EQ(text, row.expected);
  }
}

}  // namespace
}  // namespace tov
