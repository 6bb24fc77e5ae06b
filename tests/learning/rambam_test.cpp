#include "learning/rambam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "learning/text_replace.h"
#include "platform/date.h"

namespace tov {
namespace {

// Rows as they were given.
TEST(RambamRows, StoredAsGiven) {
  int total = 0;
  std::set<std::string> names;
  for (const TRambamHil& row : RambamHilchot) {
    total += row.Chapters;
    names.insert(row.Halachot);
  }
  EXPECT_EQ(total, RambamTotalChapters);
  EXPECT_EQ(names.size(), RambamHilchot.size());  // names tell the rows apart
  EXPECT_STREQ(RambamHilchot[11].Halachot, "סדר תפילות כל השנה  ימלוך עלינו");
  EXPECT_STREQ(RambamHilchot[11].Book, "");
  EXPECT_STREQ(RambamHilchot[20].Halachot, "נוסח ההגדה");
  EXPECT_STREQ(RambamHilchot[88].Halachot, "אז וגו כל המצוות  מה אלקי ישראל");
  EXPECT_STREQ(RambamHilchot[99].Halachot, "ספר טהרה ספר שופטים ");
  EXPECT_STREQ(RambamHilchot[87].Book, "שופטים");
  EXPECT_EQ(RambamHilchot[87].Chapters, 12);
}

// The worked examples, and days counted from the epoch by hand.
TEST(RambamOne, DaysWorkedExamples) {
  struct Case {
    const char* name;
    int y, m, d;
    std::string book, halachot;
    int chapter;
  } cases[] = {
      {"epoch", 2023, 5, 5, "המדע", "הלכות יסודי התורה", 1},
      {"new year 5786", 2025, 9, 23, "משפטים", "הלכות מלווה ולווה", 3},
      {"day before the epoch", 2023, 5, 4, "", "ספר טהרה ספר שופטים ", 1},
      {"one round later", 2026, 2, 15, "המדע", "הלכות יסודי התורה", 1},
      {"second row", 2023, 5, 15, "המדע", "הלכות דעות", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A time of day does not change the day's chapter.
    const TRambamOneRec r = GetRambamOne(EncodeDate(c.y, c.m, c.d) + 0.75);
    EXPECT_EQ(r.Book, c.book);
    EXPECT_EQ(r.Halachot, c.halachot);
    EXPECT_EQ(r.Chapter, c.chapter);
  }
  EXPECT_EQ(EncodeDate(2026, 2, 15) - EncodeDate(2023, 5, 5), RambamTotalChapters);
}

TEST(RambamOne, ChapterIndexWraps) {
  EXPECT_EQ(RambamChapterAt(0).Halachot, "הלכות יסודי התורה");
  EXPECT_EQ(RambamChapterAt(10).Halachot, "הלכות דעות");
  EXPECT_EQ(RambamChapterAt(10).Chapter, 1);
  EXPECT_EQ(RambamChapterAt(1016).Halachot, "ספר טהרה ספר שופטים ");
  EXPECT_EQ(RambamChapterAt(-1).Halachot, "ספר טהרה ספר שופטים ");
  EXPECT_EQ(RambamChapterAt(1017).Halachot, "הלכות יסודי התורה");
}

TEST(RambamOne, NotADate) {
  EXPECT_THROW(GetRambamOne(std::numeric_limits<double>::quiet_NaN()), ConvertError);
}

struct Seg {
  std::string halachot;
  int from, to;
};

void ExpectSegs(const TRambamThreeRec& r, const std::vector<Seg>& segs) {
  ASSERT_EQ(r.Kind, static_cast<int>(segs.size()));
  const TRambamThreeSeg* got[] = {&r.First, &r.Second, &r.Third};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    if (i < segs.size()) {
      EXPECT_EQ(got[i]->Halachot, segs[i].halachot);
      EXPECT_EQ(got[i]->FromChapter, segs[i].from);
      EXPECT_EQ(got[i]->ToChapter, segs[i].to);
    } else {
      EXPECT_EQ(got[i]->Halachot, "");
      EXPECT_EQ(got[i]->FromChapter, 0);
    }
  }
}

// The worked examples, and by hand: the day one round before the epoch, and
// 4 February 2026, day 336 of its round, whose three chapters start at chapter
// 1008, the first of row 91.
TEST(RambamThree, DaysAndTextsWorkedExamples) {
  struct Case {
    const char* name;
    int y, m, d;
    std::vector<Seg> segs;
    std::string text;
  } cases[] = {
      {"epoch", 2036, 4, 24, {{"הלכות יסודי התורה", 1, 3}},
       "הַלְכוֹת הלכות יסודי התורה פרקים א–ג"},
      {"two halachot", 2025, 9, 23,
       {{"הלכות פרה אדומה", 14, 15}, {"הלכות טומאת צרעת", 1, 1}},
       "הלכות פרה אדומה פרקים יד–טו; הלכות טומאת צרעת פרקים א–א"},
      {"one halachot", 2025, 9, 24, {{"הלכות טומאת צרעת", 2, 4}},
       "הַלְכוֹת הלכות טומאת צרעת פרקים ב–ד"},
      {"three halachot", 2026, 2, 4,
       {{"מצוות עשה אפג", 1, 1}, {"מצוות עשה פדקסו", 1, 1}, {"מצוות עשה קסזרמח", 1, 1}},
       "מצוות עשה אפג פרקים א–א מצוות עשה פדקסו פרקים א–א מצוות עשה קסזרמח פרקים א–א"},
      {"one round before the epoch", 2035, 5, 21, {{"הלכות יסודי התורה", 1, 3}},
       "הַלְכוֹת הלכות יסודי התורה פרקים א–ג"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRambamThreeRec r = GetRambamThree(EncodeDate(c.y, c.m, c.d));
    ExpectSegs(r, c.segs);
    EXPECT_EQ(RambamThreeText(r), c.text);
    EXPECT_EQ(GetLearning(EncodeDate(c.y, c.m, c.d)).RambamThree.First.Halachot,
              c.segs[0].halachot);
  }
  EXPECT_EQ(EncodeDate(2036, 4, 24) - EncodeDate(2035, 5, 21), 339);
}

// A record of the segments given, its Kind their number.
TRambamThreeRec RecordOf(const std::vector<Seg>& segs) {
  TRambamThreeRec r;
  r.Kind = static_cast<int>(segs.size());
  TRambamThreeSeg* out[] = {&r.First, &r.Second, &r.Third};
  for (size_t i = 0; i < segs.size(); ++i) *out[i] = {segs[i].halachot, segs[i].from, segs[i].to};
  return r;
}

// The texts of records by hand: one chapter, a range, two and three halachot,
// with and without the word "הלכות".
TEST(RambamThree, TextsOfRecordsByHand) {
  struct Case {
    const char* name;
    std::vector<Seg> segs;
    std::string text;
  } cases[] = {
      {"one chapter", {{"הלכות עבודה זרה וחוקות הגויים", 7, 7}},
       "הַלְכוֹת הלכות עבודה זרה וחוקות הגויים פרק ז"},
      {"fifteen", {{"הלכות תפילה וברכת כהנים", 13, 15}},
       "הַלְכוֹת הלכות תפילה וברכת כהנים פרקים יג–טו"},
      {"sixteen", {{"הלכות טומאת צרעת", 14, 16}},
       "הַלְכוֹת הלכות טומאת צרעת פרקים יד–טז"},
      {"thirty", {{"הלכות שבת", 29, 30}, {"הלכות עירובין", 1, 1}},
       "הלכות שבת פרקים כט–ל; הלכות עירובין פרקים א–א"},
      {"one chapter without the word", {{"ספר טהרה ספר שופטים ", 1, 1}},
       "הַלְכוֹת ספר טהרה ספר שופטים  פרק א"},
      {"three rows without the word",
       {{"מצוות עשה אפג", 1, 1}, {"מצוות עשה פדקסו", 1, 1}, {"מצוות עשה קסזרמח", 1, 1}},
       "מצוות עשה אפג פרקים א–א מצוות עשה פדקסו פרקים א–א מצוות עשה קסזרמח פרקים א–א"},
      {"the Haggadah between two books",
       {{"הלכות חמץ ומצה", 8, 8}, {"נוסח ההגדה", 1, 1}, {"הלכות שופר וסוכה ולולב", 1, 1}},
       "הלכות חמץ ומצה פרקים ח–ח; נוסח ההגדה פרקים א–א; הלכות שופר וסוכה ולולב פרקים א–א"},
      {"two rows without the word", {{"מצוות עשה פדקסו", 1, 1}, {"מצוות עשה קסזרמח", 1, 1}},
       "מצוות עשה פדקסו פרקים א–א מצוות עשה קסזרמח פרקים א–א"},
      {"across the end of the list", {{"ספר טהרה ספר שופטים ", 1, 1}, {"הלכות יסודי התורה", 1, 2}},
       "ספר טהרה ספר שופטים  פרקים א–א; הלכות יסודי התורה פרקים א–ב"},
      {"across the end, one row between",
       {{"ספר קדושה ספר קרבנות", 1, 1}, {"ספר טהרה ספר שופטים ", 1, 1},
        {"הלכות יסודי התורה", 1, 1}},
       "ספר קדושה ספר קרבנות פרקים א–א; ספר טהרה ספר שופטים  פרקים א–א; "
       "הלכות יסודי התורה פרקים א–א"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RambamThreeText(RecordOf(c.segs)), c.text);
  }
}

// The published three-chapter schedule around the two places where it keeps a
// day's reading together: the Order of Prayer in five parts, and the last
// chapter of Chametz uMatza with the Text of the Haggadah. Each day again one
// round later.
TEST(RambamThree, PublishedScheduleDays) {
  const std::string prayer = "סדר תפילות כל השנה";
  struct Case {
    const char* name;
    int y, m, d;
    std::vector<Seg> segs;
    std::string text;
  } cases[] = {
      {"Order of Prayer, first part", 2026, 3, 9, {{"הלכות מילה", 2, 3}, {prayer, 1, 1}},
       "הלכות מילה פרקים ב–ג; סדר תפילות כל השנה פרקים א–א"},
      {"Order of Prayer, parts 2-4", 2026, 3, 10, {{prayer, 2, 4}},
       "הַלְכוֹת סדר תפילות כל השנה פרקים ב–ד"},
      {"Order of Prayer, last part", 2026, 3, 11, {{prayer, 5, 5}, {"הלכות שבת", 1, 2}},
       "סדר תפילות כל השנה פרקים ה–ה; הלכות שבת פרקים א–ב"},
      {"Shabbat 3-5", 2026, 3, 12, {{"הלכות שבת", 3, 5}}, "הַלְכוֹת הלכות שבת פרקים ג–ה"},
      {"Chametz uMatza 1", 2026, 3, 27, {{"הלכות שביתת יום טוב", 7, 8}, {"הלכות חמץ ומצה", 1, 1}},
       "הלכות שביתת יום טוב פרקים ז–ח; הלכות חמץ ומצה פרקים א–א"},
      {"Chametz uMatza 8 with the Haggadah", 2026, 3, 30,
       {{"הלכות חמץ ומצה", 8, 8}, {"נוסח ההגדה", 1, 1}, {"הלכות שופר וסוכה ולולב", 1, 2}},
       "הלכות חמץ ומצה פרקים ח–ח; נוסח ההגדה פרקים א–א; הלכות שופר וסוכה ולולב פרקים א–ב"},
      {"Shofar 3-5", 2026, 3, 31, {{"הלכות שופר וסוכה ולולב", 3, 5}},
       "הַלְכוֹת הלכות שופר וסוכה ולולב פרקים ג–ה"},
      {"Shekalim 1-3", 2026, 4, 2, {{"הלכות שקלים", 1, 3}}, "הַלְכוֹת הלכות שקלים פרקים א–ג"},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
      const TRambamThreeRec r =
          GetRambamThree(EncodeDate(c.y, c.m, c.d) + round * RambamThreeRoundDays);
      ExpectSegs(r, c.segs);
      EXPECT_EQ(RambamThreeText(r), c.text);
    }
  }
}

// One round of the three-chapter programme: the days' chapters, read in
// order, are the chapters of the rows in their order, each once, except that
// the four single-chapter rows of the Order of Prayer are read as five parts
// of one unit. Every day takes three slots; the Text of the Haggadah shares
// the slot of the chapter before it.
TEST(RambamThree, RoundCoversEveryChapterOnce) {
  const std::string prayer = "סדר תפילות כל השנה";
  const std::set<std::string> prayer_rows = {
      "סדר תפילות כל השנה  ימלוך עלינו", "נוסח ברכות התפילה וסידורן  אחת באמצע",
      "וזה נוסח כל הברכות האמצעיות  שוב אינו צריך", "נוסח הוידוי  אשיש בה"};
  std::vector<std::pair<std::string, int>> expected;
  for (int i = 0; i < RambamTotalChapters; ++i) {
    const TRambamOneRec c = RambamChapterAt(i);
    if (prayer_rows.count(c.Halachot) == 0) {
      expected.push_back({c.Halachot, c.Chapter});
    } else if (c.Halachot == "סדר תפילות כל השנה  ימלוך עלינו") {
      for (int part = 1; part <= 5; ++part) expected.push_back({prayer, part});
    }
  }
  ASSERT_EQ(expected.size(), static_cast<size_t>(RambamTotalChapters + 1));

  const int first_day = static_cast<int>(EncodeDate(2025, 9, 23));
  std::vector<std::pair<std::string, int>> read;
  std::map<int, int> kinds;
  for (int day = first_day; day < first_day + RambamThreeRoundDays; ++day) {
    const TRambamThreeRec r = GetRambamThree(day);
    ++kinds[r.Kind];
    const TRambamThreeSeg* segs[] = {&r.First, &r.Second, &r.Third};
    int slots = 0;
    for (int s = 0; s < r.Kind; ++s) {
      for (int ch = segs[s]->FromChapter; ch <= segs[s]->ToChapter; ++ch) {
        read.push_back({segs[s]->Halachot, ch});
        if (segs[s]->Halachot != "נוסח ההגדה") ++slots;
      }
    }
    ASSERT_EQ(slots, 3) << "day " << day;
    // The next round starts where this one did.
    if (day == first_day) {
      EXPECT_EQ(RambamThreeText(GetRambamThree(day + RambamThreeRoundDays)), RambamThreeText(r));
    }
  }
  // The round starts mid-list: bring the first chapter of the list to the front.
  const auto start = std::find(read.begin(), read.end(), expected.front());
  ASSERT_NE(start, read.end());
  std::rotate(read.begin(), start, read.end());
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    ASSERT_EQ(read[i], expected[i]) << "position " << i;
  }
  EXPECT_EQ(kinds[1], 284);
  EXPECT_EQ(kinds[2], 50);
  EXPECT_EQ(kinds[3], 5);
}

TEST(TextReplace, Cases) {
  struct Case {
    const char* name;
    std::string text, sought, replacement, first, all;
  } cases[] = {
      {"none found", "abc", "x", "y", "abc", "abc"},
      {"empty sought", "abc", "", "y", "abc", "abc"},
      {"removal", "a;b;c", ";", "", "ab;c", "abc"},
      {"longer replacement", "a-b-c", "-", "--", "a--b-c", "a--b--c"},
      {"replacement holds the sought text", "xax", "a", "aa", "xaax", "xaax"},
      {"occurrence formed by a removal", "aabb", "ab", "", "ab", ""},
      {"Hebrew", "הַלְכוֹת הלכות דעות", "הַלְכוֹת ", "", "הלכות דעות", "הלכות דעות"},
      {"shorter replacement", "פרקים יב–יב, פרקים יב–יב", "פרקים יב–יב", "פרק יב",
       "פרק יב, פרקים יב–יב", "פרק יב, פרק יב"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string first = c.text, all = c.text;
    ReplaceFirst(first, c.sought, c.replacement);
    ReplaceAll(all, c.sought, c.replacement);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(all, c.all);
  }
}

}  // namespace
}  // namespace tov
