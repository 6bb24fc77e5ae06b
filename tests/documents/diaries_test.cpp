/*
 * Tests the Omer diary and the family purity log by writing PDFs into a temporary folder and
 * reading them back through the probe helpers: page count and size, embedded fonts, words found at
 * page positions, info fields and the catalog's language. A row's position comes from kFirstRowY
 * and kRowStep, and a log's rows fill kRowsPerPage rows per page, so row n lands on page
 * (n-1)/51+1. The ThreeYearLog fixture writes one three-year log per suite and shares its words
 * among its tests. StopAtYear takes the progress callbacks and cancels once a given year caption
 * arrives.
 */
#include "documents/diaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "pdf_probe.h"

namespace tov {
namespace {

using namespace probe;

// Rows as the layout gives them; positions below are worked out by hand from
// it, and the dates from a printed calendar.
constexpr double kFirstRowY = 90, kRowStep = 14;
// With rows 14 points apart from y 90, the 51st row of a page sits at 90 + 50*14 = 790.
constexpr int kRowsPerPage = 51;

// Formats n with a printf format into a 16-byte buffer, and snprintf cuts longer output short; for
// example Number("%03d", 7) gives "007".
std::string Number(const char* format, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

// A4 is 595 by 842 points, and all 49 counting days must fit on that single page.
TEST(OmerDiary, FortyNineRowsOnOneA4Page) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  TempFolder folder;
  DocumentTarget target;
  target.FileName = (folder / "omer.pdf").string();
  ASSERT_TRUE(WriteOmerDiary(days, target));
  const fs::path file = folder / "omer.pdf";
  EXPECT_EQ(PageCount(file), 1);
  EXPECT_EQ(PageSize(file), "595 x 842");
  for (const Font& f : Fonts(file)) EXPECT_TRUE(f.embedded) << f.name;
  const auto words = Words(file);

  EXPECT_EQ(LineAt(words, 1, 40), Mirrored("יומן ספירת העומר לשנת תשפ\"ו"));
  EXPECT_EQ(LineAt(words, 1, 65),
            Mirrored("ברוך אתה יי אלקינו מלך העולם אשר קידשנו במצוותיו וציוונו על ספירת העומר"));
  // Row n sits at y = 90 + (n-1)*14, so row 49 is at 762; reading from x 540 rightwards gives only
  // the bar and the two-digit count.
  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    const double y = kFirstRowY + (n - 1) * kRowStep;
    EXPECT_EQ(LineAt(words, 1, y, 540), "| " + Number("%02d", n));
  }
  // The position a 50th row would take, 90 + 49*14 = 776, must be empty, so the diary has no extra
  // row.
  EXPECT_EQ(LineAt(words, 1, kFirstRowY + 49 * kRowStep), "");

  // The first day of the Omer, 16 Nisan 5786, is Friday 3 April 2026.
  EXPECT_EQ(LineAt(words, 1, kFirstRowY, 0, 100), "03/04/2026");
  EXPECT_EQ(LineAt(words, 1, kFirstRowY, 100, 540),
            Mirrored("טז ניסן תשפ\"ו שישי היום יום אחד בעומר/לעומר"));
  // The 33rd day is Tuesday 5 May 2026.
  const double lag = kFirstRowY + 32 * kRowStep;
  // Day 33 lies 32 steps below the first row, at y = 90 + 32*14 = 538; the date is read from x 0
  // to 100, the count text from 100 to 426 and the weekday from 426 to 456.
  EXPECT_EQ(LineAt(words, 1, lag, 0, 100), "05/05/2026");
  EXPECT_EQ(LineAt(words, 1, lag, 100, 426),
            Mirrored("היום שלושה ושלושים יום שהם ארבעה שבועות וחמישה ימים בעומר/לעומר"));
  EXPECT_EQ(LineAt(words, 1, lag, 426, 456), "ישילש");
  // Every count stands clear of its weekday (whose right end is 455): the
  // gap from the widest weekday is 9 points, a clear space at size 11.
  double narrowest = 1e9;
  // For each row the gap is the weekday's left end minus the count text's right end; the smallest
  // gap over all 49 rows is kept.
  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    const double y = kFirstRowY + (n - 1) * kRowStep;
    const auto weekday = SpanAt(words, 1, y, 426, 456);
    EXPECT_NEAR(weekday.second, 455, 0.3);
    narrowest = std::min(narrowest, weekday.first - SpanAt(words, 1, y, 100, 426).second);
  }
  EXPECT_NEAR(narrowest, 9, 0.3);

  EXPECT_EQ(InfoField(file, "Title"), "יומן ספירת העומר לשנת תשפ\"ו");
  EXPECT_EQ(InfoField(file, "Subject"),
            "ארבעים ותשעה ימי הספירה, כל יום בתאריכו העברי והלועזי ובנוסח הספירה");
  EXPECT_NE(Catalog(file).find("/Lang (he)"), std::string::npos);
}

// An empty day array must throw PdfError and must leave the folder without any file, not even a
// partial one.
TEST(OmerDiary, NoYearIsAnError) {
  TempFolder folder;
  DocumentTarget target;
  target.FileName = (folder / "omer.pdf").string();
  EXPECT_THROW(WriteOmerDiary({}, target), PdfError);
  EXPECT_TRUE(folder.Entries().empty());
}

// 5786 has 354 days, and 354 rows at 51 per page give 6 full pages of 306 rows plus 48 rows on
// page 7.
TEST(FamilyPurityDiary, OneYearRowsNumberedOnSevenPages) {
  TempFolder folder;
  DocumentTarget target;
  target.FileName = (folder / "log.pdf").string();
  ASSERT_TRUE(WriteFamilyPurityDiary(5786, 1, target));
  const fs::path file = folder / "log.pdf";
  EXPECT_EQ(PageCount(file), 7);
  EXPECT_EQ(PageSize(file), "595 x 842");
  const auto words = Words(file);
  EXPECT_EQ(LineAt(words, 1, 40), Mirrored("לוח נידה לשנת תשפ\"ו-תשפ\"ו"));
  EXPECT_EQ(LineAt(words, 1, 65), Mirrored("נ=נידה ט=טבילה ה=הפלגה ח=חודש פ=פרישות"));
  for (int n = 1; n <= 354; ++n) {
    const int page = (n - 1) / kRowsPerPage + 1;
    const double y = kFirstRowY + ((n - 1) % kRowsPerPage) * kRowStep;
    // ASSERT stops at the first misplaced row; row 354, for example, is on page 7 at y = 90 +
    // 47*14 = 748.
    ASSERT_EQ(LineAt(words, page, y, 535), "| " + Number("%03d", n)) << n;
  }
  // Page 7 holds 48 rows, indices 0 to 47, so index 48 must be blank.
  EXPECT_EQ(LineAt(words, 7, kFirstRowY + 48 * kRowStep), "");
  // 1 Tishrei 5786 is Tuesday 23 September 2025; 29 Elul is 11 September 2026.
  EXPECT_EQ(LineAt(words, 1, kFirstRowY, 0, 100), "23/09/2025");
  EXPECT_EQ(LineAt(words, 1, kFirstRowY, 100, 535),
            "פ 31 30 ח ה ט נ " + Mirrored("א תשרי תשפ\"ו שלישי"));
  EXPECT_EQ(LineAt(words, 7, kFirstRowY + 47 * kRowStep, 0, 100), "11/09/2026");
  // Pages after the first name a single year, not the range.
  EXPECT_EQ(LineAt(words, 2, 40), Mirrored("לוח נידה לשנת תשפ\"ו"));
  // The row number's bar stands clear of the day letter, whose right end is 535.
  for (int row = 0; row < kRowsPerPage; ++row) {
    SCOPED_TRACE(row);
    const double y = kFirstRowY + row * kRowStep;
    // The day letter ends at 535 and the row number's bar starts at 541, which leaves a 6-point
    // gap on every row of page 1.
    EXPECT_NEAR(SpanAt(words, 1, y, 500, 536).second, 535, 0.3);
    EXPECT_NEAR(SpanAt(words, 1, y, 536).first, 541, 0.3);
  }
  EXPECT_EQ(InfoField(file, "Title"), "לוח נידה לשנת תשפ\"ו-תשפ\"ו");
  EXPECT_EQ(InfoField(file, "Subject"), "לוח ריק לרישום ביד, יום אחר יום, עם התאריך העברי והלועזי");
  EXPECT_NE(Catalog(file).find("/Lang (he)"), std::string::npos);
}

// Year letters leave the thousands out; a log that runs into the next
// thousand writes them at both ends, never a last year before the first.
TEST(FamilyPurityDiary, TitleNamesTheFirstAndTheLastYear) {
  // Each case gives a first year, a count of years and the title expected for them.
  struct Case {
    int first, years;
    const char* title;
  } cases[] = {
      {5786, 1, "לוח נידה לשנת תשפ\"ו-תשפ\"ו"},
      {5786, 2, "לוח נידה לשנת תשפ\"ו-תשפ\"ז"},
      {5786, 214, "לוח נידה לשנת תשפ\"ו-תתקצ\"ט"},
      {5786, 215, "לוח נידה לשנת ה'תשפ\"ו-ו'"},
      {5786, 999, "לוח נידה לשנת ה'תשפ\"ו-ו'תשפ\"ד"},
      {5885, 999, "לוח נידה לשנת ה'תתפ\"ה-ו'תתפ\"ג"},
      {5770, 999, "לוח נידה לשנת ה'תש\"ע-ו'תשס\"ח"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " + " << c.years);
    EXPECT_EQ(FamilyPurityDiaryTitle(c.first, c.years), c.title);
  }
  TempFolder folder;
  DocumentTarget target;
  target.FileName = (folder / "log.pdf").string();
  // A log of 5999 and 6000 crosses into the next thousand, so the written title and the info field
  // must carry the thousands letters at both ends.
  ASSERT_TRUE(WriteFamilyPurityDiary(5999, 2, target));
  const fs::path file = folder / "log.pdf";
  EXPECT_EQ(ReadLineAt(Words(file), 1, 40), "לוח נידה לשנת ה'תתקצ\"ט-ו'");
  EXPECT_EQ(InfoField(file, "Title"), "לוח נידה לשנת ה'תתקצ\"ט-ו'");
}

// A log of three years, written once.
class ThreeYearLog : public testing::Test {
protected:
  // Writes the three-year log once for the whole suite; the folder and the extracted words live in
  // raw static pointers until TearDownTestSuite deletes them.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    DocumentTarget target;
    target.FileName = (*folder_ / "log.pdf").string();
    ASSERT_TRUE(WriteFamilyPurityDiary(5786, 3, target));
    words_ = new std::vector<Word>(Words(*folder_ / "log.pdf"));
  }
  static void TearDownTestSuite() {
    delete words_;
    delete folder_;
  }
  // The rows of the log are the day counts of its three years added together.
  static int Rows() {
    return HebrewYearLength(5786) + HebrewYearLength(5787) + HebrewYearLength(5788);
  }
  // Maps row n to its page and y; n = 355 gives page 354/51+1 = 7 and y = 90 + (354-306)*14 = 762.
  static std::pair<int, double> At(int n) {
    return {(n - 1) / kRowsPerPage + 1, kFirstRowY + ((n - 1) % kRowsPerPage) * kRowStep};
  }
  static TempFolder* folder_;
  static std::vector<Word>* words_;
};
TempFolder* ThreeYearLog::folder_ = nullptr;
std::vector<Word>* ThreeYearLog::words_ = nullptr;

TEST_F(ThreeYearLog, RowsRunOnAcrossTheYears) {
  const int rows = Rows();
  // Ceiling division of the rows by 51 gives the expected page count.
  EXPECT_EQ(PageCount(*folder_ / "log.pdf"), (rows + kRowsPerPage - 1) / kRowsPerPage);
  EXPECT_EQ(LineAt(*words_, 1, 40), Mirrored("לוח נידה לשנת תשפ\"ו-תשפ\"ח"));
  // 1 Tishrei 5787 is Saturday 12 September 2026, one row after 29 Elul 5786.
  auto [page, y] = At(355);
  EXPECT_EQ(LineAt(*words_, page, y, 535), "| 355");
  EXPECT_EQ(LineAt(*words_, page, y, 0, 100), "12/09/2026");
  EXPECT_EQ(LineAt(*words_, page, y, 420, 535), Mirrored("א תשרי תשפ\"ז שבת"));
  std::tie(page, y) = At(999);
  EXPECT_EQ(LineAt(*words_, page, y, 535), "| 999");
  std::tie(page, y) = At(1000);
  // Row 1000 is on page 999/51+1 = 20, at y = 90 + 30*14 = 510; from here on, four-digit numbers
  // are read from x 530.
  EXPECT_EQ(LineAt(*words_, page, y, 530), "| 1000");
  std::tie(page, y) = At(rows);
  EXPECT_EQ(LineAt(*words_, page, y, 530), "| " + std::to_string(rows));
  // Four digits end within the row's band, whose right end is 571.
  EXPECT_LE(SpanAt(*words_, page, y, 530).second, 571);
  // The bar still starts at 541, so a longer number grows rightwards, and the check just above
  // holds it within 571.
  EXPECT_NEAR(SpanAt(*words_, page, y, 530).first, 541, 0.3);
}

// Each page is titled with the year of its first row, also where a year
// ends on a page's last row.
TEST_F(ThreeYearLog, EachPageTitledWithTheYearOfItsFirstRow) {
  // Page 1 is skipped; every later page must take its title year from the year cell at x 460 to
  // 491 of its first row and must have no legend line at y 65.
  const int pages = PageCount(*folder_ / "log.pdf");
  for (int page = 2; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const std::string year = LineAt(*words_, page, kFirstRowY, 460, 491);
    ASSERT_FALSE(year.empty());
    EXPECT_EQ(LineAt(*words_, page, 40), year + " " + Mirrored("לוח נידה לשנת"));
    EXPECT_EQ(LineAt(*words_, page, 65), "");
  }
}

// Years that end on a page's last row: the log ends there without a page
// that holds only a title, and a log that goes on titles its next page with
// the next year.
TEST(FamilyPurityDiary, AYearEndingOnAFullPage) {
  // Scans start years 5786 to 5885 and counts of 1 to 12 years, summing the year lengths until a
  // total divides evenly by 51; the first match is used, and ASSERT_NE stops the test if none is
  // found.
  int first = 0, count = 0, rows = 0;
  for (int y = 5786; y <= 5885 && !first; ++y)
    for (int c = 1, total = 0; c <= 12 && !first; ++c) {
      total += HebrewYearLength(y + c - 1);
      if (total % kRowsPerPage == 0) first = y, count = c, rows = total;
    }
  ASSERT_NE(first, 0);
  const int pages = rows / kRowsPerPage;
  TempFolder folder;
  DocumentTarget target;
  target.FileName = (folder / "log.pdf").string();
  ASSERT_TRUE(WriteFamilyPurityDiary(first, count, target));
  EXPECT_EQ(PageCount(folder / "log.pdf"), pages);
  // The final row of an exact fit is index 50 on the last page, at y 790.
  EXPECT_EQ(LineAt(Words(folder / "log.pdf"), pages, kFirstRowY + 50 * kRowStep, 530),
            "| " + Number("%03d", rows));

  // One more year over the same target must open a new page whose first row and title carry the
  // following year.
  ASSERT_TRUE(WriteFamilyPurityDiary(first, count + 1, target));
  const auto words = Words(folder / "log.pdf");
  const std::string next = Mirrored(HebrewYearLetters(first + count));
  EXPECT_EQ(LineAt(words, pages + 1, kFirstRowY, 460, 491), next);
  EXPECT_EQ(LineAt(words, pages + 1, 40), next + " " + Mirrored("לוח נידה לשנת"));
}

// Records every done value and each caption that differs from the previous one, and returns false
// to stop as soon as the caption equals the given year.
class StopAtYear : public DocumentProgress {
public:
  explicit StopAtYear(std::string year) : year_(std::move(year)) {}
  bool Step(int done, int total, std::string_view caption) override {
    steps.push_back(done);
    EXPECT_GT(total, 0);
    if (captions.empty() || captions.back() != caption) captions.emplace_back(caption);
    return caption != year_;
  }
  std::vector<int> steps;
  std::vector<std::string> captions;

private:
  std::string year_;
};

// The target starts with an "old" file; a zero or negative year count returns false and too many
// years throws, and none of these may change the file or add an entry.
TEST(FamilyPurityDiary, NothingIsWrittenWithoutYearsOrWhenStopped) {
  TempFolder folder;
  const fs::path file = folder / "log.PDF";
  std::ofstream(file) << "old";
  auto unchanged = [&] {
    std::ifstream in(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"log.PDF"});
  };
  bool opened = false;
  DocumentTarget target;
  target.FileName = file.string();
  target.Open = [&](const std::string&) { opened = true; };
  EXPECT_FALSE(WriteFamilyPurityDiary(5786, 0, target));
  EXPECT_FALSE(WriteFamilyPurityDiary(5786, -3, target));
  EXPECT_THROW(WriteFamilyPurityDiary(5786, kMaxDiaryYears + 1, target), PdfError);
  unchanged();

  StopAtYear stop("תשפ\"ח");
  target.Progress = &stop;
  EXPECT_FALSE(WriteFamilyPurityDiary(5786, 3, target));
  // The captions run up to and include the year that stopped the write, and the done values never
  // go down.
  EXPECT_EQ(stop.captions, (std::vector<std::string>{"תשפ\"ו", "תשפ\"ז", "תשפ\"ח"}));
  EXPECT_TRUE(std::is_sorted(stop.steps.begin(), stop.steps.end()));
  unchanged();
  EXPECT_FALSE(opened);

  target.Progress = nullptr;
  // Without progress the write succeeds, replaces the old file and calls Open.
  EXPECT_TRUE(WriteFamilyPurityDiary(5786, 1, target));
  EXPECT_TRUE(opened);
  EXPECT_EQ(PageCount(file), 7);
}

}  // namespace
}  // namespace tov
