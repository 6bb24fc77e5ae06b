/*
 * Checks the annual web-times list: its column captions and widths, the year items, the text
 * filters KeepHebrewText and To24HourText, and MergeWebTimes. MergeWebTimes takes the days
 * BuildHebrewYear made for one Hebrew year and a WebTimesPages holding the annual times page and
 * the Sabbath page. It returns a WebTimesList with one WebTimesRow per day a page row reaches, in
 * the days' order, plus Hebrew notes for the reader. In each row, cell 0 is empty, 1–4 hold the
 * civil date and its parts, 5–9 come from the day, 10, 27 and 28 come from the Sabbath page, 11–26
 * hold the sixteen times and 29–31 the study texts. The notes report unread cells, missing days,
 * repeated or conflicting rows, and doubtful widths or times.
 */
#include "webtimes/web_times_list.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/hebrew_numerals.h"

namespace tov {
namespace {

// Captions and widths as the list's columns were given.
TEST(WebTimesColumns, ThirtyTwoCaptionsInListOrderAsGiven) {
  // Column 0 is one unit wide, and MergeWebTimes leaves its cells empty.
  EXPECT_EQ(WebTimesColumns[0].Caption, "ריק");
  EXPECT_EQ(WebTimesColumns[0].Width, 1);
  EXPECT_EQ(WebTimesColumns[1].Caption, "תאריך");
  EXPECT_TRUE(WebTimesColumns[1].RightAligned);
  // Column 10 is the portion name, 11 opens the sixteen times, and 27 and 28 are the candle
  // lighting and end of Sabbath that the Sabbath page fills.
  EXPECT_EQ(WebTimesColumns[10].Caption, "פרשה");
  EXPECT_EQ(WebTimesColumns[11].Caption, "עלות השחר");
  EXPECT_EQ(WebTimesColumns[20].Caption, "מנחה גדולה");
  EXPECT_EQ(WebTimesColumns[26].Caption, "צאה\"כ ר\"ת");
  EXPECT_EQ(WebTimesColumns[27].Caption, "הד\"נ");
  EXPECT_EQ(WebTimesColumns[28].Caption, "מוצ\"ש");
  EXPECT_EQ(WebTimesColumns[31].Caption, "רמב\"ם יומי");
  EXPECT_EQ(WebTimesColumns[31].Width, 200);
}

TEST(WebTimesYearItems, FromTheFirstYearToTheLast) {
  const std::vector<std::string> items = WebTimesYearItems();
  // A hundred year items, checked only at both ends.
  ASSERT_EQ(items.size(), 100u);
  EXPECT_EQ(items.front(), "תשפו");
  EXPECT_EQ(items.back(), "תתפה");
  EXPECT_EQ(kWebTimesMethods[3], "אור החיים");
}

// Hebrew letters, spaces, and the ASCII quote, apostrophe and colon are kept. Digits, Latin
// letters, other signs, vowel points and the gershayim sign are dropped, so the formula-like input
// keeps only "' '".
TEST(KeepHebrewText, LettersSpacesAndMarksOnly) {
  struct Row { const char* in; const char* out; };
  const Row rows[] = {
      {"ברכות 12", "ברכות "},
      {"ב\"ב ק\"ע: 3a", "ב\"ב ק\"ע: "},
      {"הִלְכוֹת", "הלכות"},  // points are not letters
      {"=cmd|'/c calc'!A1", "' '"},
      {"ט״ו", "טו"},  // the gershayim is not kept
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(KeepHebrewText(r.in), r.out);
  }
}

// Only a zero-padded HH:MM with minutes under 60 is read; any other text gives an empty result.
// PlusTwelve adds twelve hours and gives nothing at 24 or above (12:40 would be 24:40).
// OneToThirteen turns 01:05 into 13:05, keeps 12:40, and writes 02:10 as 2:10.
TEST(To24HourText, OnlyTimesOfDay) {
  struct Row { const char* in; HourShift shift; const char* out; };
  const Row rows[] = {
      {"05:12", HourShift::PlusTwelve, "17:12"},
      {"00:30", HourShift::PlusTwelve, "12:30"},
      {"01:05", HourShift::OneToThirteen, "13:05"},
      {"12:40", HourShift::OneToThirteen, "12:40"},
      {"02:10", HourShift::OneToThirteen, "2:10"},  // decimal hour, no leading zero
      {"12:40", HourShift::PlusTwelve, ""},         // would be 24:40
      {"17:12", HourShift::PlusTwelve, ""},         // already 24-hour: 29:12 is no time
      {"5:12", HourShift::PlusTwelve, ""},
      {"05:1", HourShift::PlusTwelve, ""},
      {"05:12:30", HourShift::PlusTwelve, ""},
      {"ab:cd", HourShift::PlusTwelve, ""},
      {"05-12", HourShift::PlusTwelve, ""},
      {"05:60", HourShift::PlusTwelve, ""},
      {"", HourShift::OneToThirteen, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(To24HourText(r.in, r.shift), r.out);
  }
}

// Days of 5786 from 1 Tishrei (23 September 2025, a Tuesday).
class MergeWebTimesTest : public testing::Test {
protected:
  // Each test gets the 354 days of 5786; days_[0] is 23/09/2025 and days_[i] is i days later.
  void SetUp() override { BuildHebrewYear(5786, days_); }

  // The sixteen times follow the page's own form, afternoon ones in twelve-hour form from index 9
  // on. The merge writes them as 13:05 to 18:42, as ColumnsOfOneRow shows.
  static TParashaTimeRec WebRow(const std::string& date, const std::string& firstTime) {
    TParashaTimeRec r;
    r.FirstCell = "x";
    r.DateCell = date;
    r.Times = {firstTime, "05:20", "06:30", "06:31", "08:40", "09:15", "09:50", "10:20",
               "11:40", "01:05", "03:40", "04:55", "05:50", "05:52", "06:12", "06:42"};
    r.BavliCell = "ברכות ב";
    r.YerushalmiCell = "שקלים 3";
    r.RambamCell = "הלכות דעות פרק ד";
    // Width equals UsualWidth, so no row of another width is noted. The notes below give the usual
    // count as 21.
    r.Width = r.UsualWidth = kUsualParashaCells;
    return r;
  }

  THDateArray days_;
};

// Rows are paired with days by civil date, not by page order. A date outside the year or one that
// cannot be read is dropped, and a second row of a paired date is dropped (its 04:99 never shows).
// The output follows the days, so 23/09 comes before 25/09.
TEST_F(MergeWebTimesTest, PairsRowsWithTheirDaysByDate) {
  const TParashaArray rows = {
      WebRow("22/09/2025", "04:00"),  // the day before the year: not shown
      WebRow("25/09/2025", "04:25"),  // out of page order
      WebRow("23/09/2025", "04:23"),
      WebRow("23/09/2025", "04:99"),  // a second row of a date already paired
      WebRow("??", "04:00"),          // no date
      WebRow("11/09/2026", "04:11"),  // 29 Elul, the last day
  };
  // The braces make a WebTimesPages of an annual page holding these rows and an empty Sabbath
  // page.
  const std::vector<WebTimesRow> list = MergeWebTimes(days_, {{rows}, ShabbatPage{}}).Rows;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0][1], "23/09/2025");
  // Cells 2–4 split the civil date into day, month and year without leading zeros.
  EXPECT_EQ(list[0][2], "23");
  EXPECT_EQ(list[0][3], "9");
  EXPECT_EQ(list[0][4], "2025");
  EXPECT_EQ(list[0][11], "04:23");
  EXPECT_EQ(list[0][9], days_[0].HDayStr);
  EXPECT_EQ(list[0][5], days_[0].Holiday);
  EXPECT_EQ(list[1][1], "25/09/2025");
  EXPECT_EQ(list[1][11], "04:25");
  EXPECT_EQ(list[1][5], days_[2].Holiday);  // the fast of Gedaliah
  EXPECT_EQ(list[2][1], "11/09/2026");
  // The last day of the year is still paired, so the whole year is searched.
  EXPECT_EQ(list[2][6], days_.back().DayName);
}

// Cell 0 stays empty. The afternoon times gain twelve hours. The Yerushalmi text loses its digit
// through the Hebrew-text filter, while the other two study texts pass unchanged.
TEST_F(MergeWebTimesTest, ColumnsOfOneRow) {
  const std::vector<WebTimesRow> list =
      MergeWebTimes(days_, {{{WebRow("23/09/2025", "04:50")}}, ShabbatPage{}}).Rows;
  ASSERT_EQ(list.size(), 1u);
  const WebTimesRow& r = list[0];
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[7], days_[0].HYearStr);
  EXPECT_EQ(r[8], days_[0].HMonthStr);
  const char* times[] = {"04:50", "05:20", "06:30", "06:31", "08:40", "09:15", "09:50", "10:20",
                         "11:40", "13:05", "15:40", "16:55", "17:50", "17:52", "18:12", "18:42"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r[11 + i], times[i]) << "time " << i;
  EXPECT_EQ(r[29], "ברכות ב");
  EXPECT_EQ(r[30], "שקלים ");
  EXPECT_EQ(r[31], "הלכות דעות פרק ד");
}

// A time that is not zero-padded, a formula, an empty cell and missing trailing times each leave
// their cell empty, and the study texts stay in 29–31. A seventeenth time is dropped and does not
// spill into column 27.
TEST_F(MergeWebTimesTest, OnlyTimesOfDayReachTheTimeColumns) {
  TParashaTimeRec odd = WebRow("23/09/2025", "4:50");
  odd.Times[1] = "=1+1";
  odd.Times[10] = "";
  odd.Times.resize(12);                                    // four times short
  TParashaTimeRec many = WebRow("24/09/2025", "04:50");
  many.Times.push_back("07:00");                           // a seventeenth time
  const WebTimesList merged = MergeWebTimes(days_, {{{odd, many}}, ShabbatPage{}});
  const std::vector<WebTimesRow>& list = merged.Rows;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0][11], "");
  EXPECT_EQ(list[0][12], "");
  EXPECT_EQ(list[0][13], "06:30");
  // Times[10] was empty, so column 21 (11 + 10) is empty.
  EXPECT_EQ(list[0][21], "");
  EXPECT_EQ(list[0][22], "16:55");
  // Columns 23–26 belong to the four times the resize removed.
  for (int c = 23; c <= 26; ++c) EXPECT_EQ(list[0][c], "") << c;
  EXPECT_EQ(list[0][29], "ברכות ב");  // study texts keep their columns
  EXPECT_EQ(list[1][26], "18:42");
  EXPECT_EQ(list[1][27], "");
  EXPECT_EQ(list[1][29], "ברכות ב");
  // Seven cells left empty, the first named; two days of the year.
  EXPECT_EQ(merged.Notes,
            (std::vector<std::string>{
                "לא ניתן היה לקרוא בדף הזמנים את הזמן בעמודה \"עלות השחר\" ביום \u2068" "23/09/2025"
                "\u2069 (בדף: \u2068" "4:50\u2069) ועוד 6 זמנים; התאים נשארו ריקים.",
                "בדף הזמנים היו רק 2 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה."}));

  // With one failing cell whose page text was empty, the note takes its singular form and says the
  // cell was empty on the page.
  odd = WebRow("23/09/2025", "04:50");
  odd.Times[10] = "";
  EXPECT_EQ(MergeWebTimes(days_, {{{odd}}, ShabbatPage{}}).Notes.front(),
            "לא ניתן היה לקרוא בדף הזמנים את הזמן בעמודה \"מנחה קטנה\" ביום \u2068" "23/09/2025"
            "\u2069 (התא ריק בדף); התא נשאר ריק.");
}

// A row of the Sabbath page as ReadShabbatPage gives it.
ShabbatRow SabbathRow(std::optional<HebrewDate> hebrew, std::optional<CivilDate> civil, const std::string& name,
                      const std::string& candle, const std::string& end) {
  // The fields are, in order, the Hebrew date, the civil date, then the record's name, candle time
  // and end time.
  return {hebrew, civil, {name, candle, end}};
}

// A Sabbath row fills cells 10, 27 and 28 of its day on any weekday, not only Saturday. A year-0
// Hebrew date is matched by day and month. When both dates are given and disagree, the Hebrew one
// places the row, and the civil one serves when the Hebrew is missing or of another year. A later
// row for a day already filled is not read, and it is noted only when its values differ.
TEST_F(MergeWebTimesTest, SabbathCellsFromTheSabbathPageByDate) {
  const ShabbatPage page{{
      SabbathRow(HebrewDate{5786, 1, 5}, std::nullopt, "וילך", "18:07", "19:21"),     // Saturday 27 September
      SabbathRow(HebrewDate{5786, 1, 1}, std::nullopt, "ראש השנה", "18:11", "19:25"),  // a Tuesday with a row
      SabbathRow(HebrewDate{0, 1, 12}, std::nullopt, "=HYPERLINK(\"x\")", "17:58", "19:12"),  // no year
      // The Hebrew date decides over the civil one; a row of a day already given is not read.
      SabbathRow(HebrewDate{5786, 1, 19}, CivilDate{2025, 10, 4}, "חול המועד", "17:51", "19:05"),
      SabbathRow(HebrewDate{5786, 1, 12}, std::nullopt, "שני", "17:00", "18:00"),
      // The civil date serves where the Hebrew one is missing or of another year.
      SabbathRow(std::nullopt, CivilDate{2025, 10, 25}, "נח", "17:31", "18:41"),
      SabbathRow(HebrewDate{5785, 2, 10}, CivilDate{2025, 11, 1}, "לך לך", "17:25", "18:35"),
  }};
  TParashaArray rows;
  for (const char* d : {"23/09/2025", "26/09/2025", "27/09/2025", "04/10/2025", "11/10/2025", "25/10/2025",
                        "01/11/2025"})
    rows.push_back(WebRow(d, "04:50"));
  const WebTimesList merged = MergeWebTimes(days_, {{rows}, page});
  const std::vector<WebTimesRow>& list = merged.Rows;
  ASSERT_EQ(list.size(), 7u);
  // Cells 10, 27 and 28 of list row i: name, candle lighting and end.
  auto cells = [&](size_t i) {
    return std::vector<std::string>{list[i][10], list[i][27], list[i][28]};
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(cells(0), (V{"ראש השנה", "18:11", "19:25"}));
  EXPECT_EQ(cells(1), (V{"", "", ""}));  // Friday without a row
  EXPECT_EQ(cells(2), (V{"וילך", "18:07", "19:21"}));
  EXPECT_EQ(cells(3), (V{"HYPERLINK(\"x\")", "17:58", "19:12"}));  // no formula
  EXPECT_EQ(cells(4), (V{"חול המועד", "17:51", "19:05"}));
  EXPECT_EQ(cells(5), (V{"נח", "17:31", "18:41"}));
  EXPECT_EQ(cells(6), (V{"לך לך", "17:25", "18:35"}));
  // The second row of 12 Tishrei, and the two rows whose dates are different days, are told.
  ASSERT_EQ(merged.Notes.size(), 3u);
  EXPECT_EQ(merged.Notes[0], "בדף השבתות מופיע היום \u2068" "04/10/2025\u2069 יותר מפעם אחת, ובערכים שונים; "
                             "ברשימה מוצגים הערכים שבשורה הראשונה שלו.");
  // The 19 Tishrei row with a civil date of 04/10 and the 5785 row both have mismatched dates. The
  // note names the first and the day it was shown on.
  EXPECT_EQ(merged.Notes[1], "בדף השבתות יש 2 שורות שהתאריך העברי והתאריך הלועזי שלהן אינם אותו יום, הראשונה "
                             "בהן (י״ט בתשרי ה׳תשפ״ו ו-\u2068" "04/10/2025\u2069) מוצגת ביום \u2068" "11/10/2025"
                             "\u2069; כל שורה כזו מוצגת לפי התאריך העברי שלה, ואם הוא אינו מימי השנה, לפי הלועזי.");
  // Only the opening of the missing-days note is checked.
  EXPECT_EQ(merged.Notes[2].find("בדף הזמנים היו רק 7"), 0u) << merged.Notes[2];
}

// A Saturday in the list that lacks a Sabbath row, or lacks a time, is noted; the count covers
// only the four Saturdays that have annual rows. The 19:1 end on 04/10 is the "one more time".
// Repeated days are noted only when their values differ, and are named by the earliest day of the
// year, not by page order. An unread Sabbath page gives one note that ends with the page's reason.
TEST_F(MergeWebTimesTest, SabbathsWithoutTheirRowOrTimesAreTold) {
  TParashaArray rows;
  for (const char* d : {"23/09/2025", "27/09/2025", "04/10/2025", "11/10/2025", "18/10/2025"})
    rows.push_back(WebRow(d, "04:50"));
  using V = std::vector<std::string>;
  const std::string fewDays = "בדף הזמנים היו רק 5 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה.";
  struct Case {
    const char* name;
    WebTimesPages pages;
    V notes;
  };
  const Case cases[] = {
      {"every Saturday but one",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "18:07", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 19}, {}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5786, 1, 26}, {}, "בראשית", "17:40", "18:51")}}},
       {fewDays, "בדף השבתות אין שורה לשבת \u2068" "04/10/2025\u2069 (י״ב בתשרי ה׳תשפ״ו), ולכן הפרשה וזמני "
                 "השבת שלה ריקים ברשימה."}},
      {"no Saturday",
       {{rows}, {{SabbathRow(HebrewDate{5786, 1, 1}, {}, "ראש השנה", "18:11", "19:25")}}},
       {fewDays, "בדף השבתות אין שורה ל-4 מתוך 4 השבתות של השנה, הראשונה בהן שבת \u2068" "27/09/2025\u2069 "
                 "(ה׳ בתשרי ה׳תשפ״ו); הפרשה וזמני השבת שלהן ריקים ברשימה."}},
      // A festival's row may leave a time out; a Sabbath's may not.
      {"times left out",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 1}, {}, "ראש השנה", "", "19:25"),
          SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "האזינו", "17:58", "19:1"),
          SabbathRow(HebrewDate{5786, 1, 19}, {}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5786, 1, 26}, {}, "בראשית", "17:40", "18:51")}}},
       {"לא ניתן היה לקרוא בדף השבתות את הזמן בעמודה \"הד\"נ\" ביום \u2068" "27/09/2025\u2069 (התא ריק "
        "בדף) ועוד זמן אחד; התאים נשארו ריקים.",
        fewDays}},
      // A day's second row is told when it differs; dates that agree are not.
      {"a Sabbath given twice",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 5}, CivilDate{2025, 9, 27}, "וילך", "18:07", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "האזינו", "17:58", "19:12"),
          SabbathRow(HebrewDate{5786, 1, 19}, {}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5786, 1, 26}, {}, "בראשית", "17:40", "18:51"),
          SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "18:07", "19:21"),  // the same again
          SabbathRow({}, CivilDate{2025, 10, 4}, "האזינו", "17:58", "19:13")}}},
       {"בדף השבתות מופיע היום \u2068" "04/10/2025\u2069 יותר מפעם אחת, ובערכים שונים; ברשימה מוצגים "
        "הערכים שבשורה הראשונה שלו.",
        fewDays}},
      {"two Sabbaths given twice, the later first",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "18:07", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "האזינו", "17:58", "19:12"),
          SabbathRow(HebrewDate{5786, 1, 19}, {}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5786, 1, 26}, {}, "בראשית", "17:40", "18:51"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "וילך", "17:58", "19:12"),
          SabbathRow(HebrewDate{5786, 1, 5}, {}, "האזינו", "18:07", "19:21")}}},
       {"בדף השבתות מופיעים 2 ימים יותר מפעם אחת, ובערכים שונים, הראשון בהם \u2068" "27/09/2025\u2069; "
        "ברשימה מוצגים לכל יום הערכים שבשורה הראשונה שלו.",
        fewDays}},
      {"a row's dates are different days: shown by the Hebrew one",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "18:07", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "האזינו", "17:58", "19:12"),
          SabbathRow(HebrewDate{5786, 1, 19}, CivilDate{2025, 10, 4}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5786, 1, 26}, {}, "בראשית", "17:40", "18:51")}}},
       {"בדף השבתות יש שורה שהתאריך העברי והתאריך הלועזי שלה אינם אותו יום (י״ט בתשרי ה׳תשפ״ו ו-\u2068"
        "04/10/2025\u2069); ברשימה היא מוצגת ביום \u2068" "11/10/2025\u2069, לפי התאריך העברי.",
        fewDays}},
      {"a row's Hebrew date of another year: shown by the civil one",
       {{rows},
        {{SabbathRow(HebrewDate{5786, 1, 5}, {}, "וילך", "18:07", "19:21"),
          SabbathRow(HebrewDate{5786, 1, 12}, {}, "האזינו", "17:58", "19:12"),
          SabbathRow(HebrewDate{5786, 1, 19}, {}, "חול המועד", "17:51", "19:05"),
          SabbathRow(HebrewDate{5785, 1, 26}, CivilDate{2025, 10, 18}, "בראשית", "17:40", "18:51")}}},
       {"בדף השבתות יש שורה שהתאריך העברי והתאריך הלועזי שלה אינם אותו יום (כ״ו בתשרי ה׳תשפ״ה ו-\u2068"
        "18/10/2025\u2069); ברשימה היא מוצגת ביום \u2068" "18/10/2025\u2069, לפי התאריך הלועזי, כי התאריך "
        "העברי אינו מימי השנה.",
        fewDays}},
      {"a Sabbath page that could not be read",
       {{rows}, {}, 0, "הדף לא התקבל."},
       {fewDays, "דף השבתות לא נקרא, ולכן עמודות הפרשה, הדלקת הנרות ומוצאי השבת ריקות. הדף לא התקבל."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MergeWebTimes(days_, c.pages).Notes, c.notes);
  }
}

// Repeated days of the annual page are noted only when their times differ; a different study text
// alone is not noted.
TEST_F(MergeWebTimesTest, ADayGivenAgainWithOtherTimesIsTold) {
  TParashaArray rows = {WebRow("23/09/2025", "04:50"), WebRow("24/09/2025", "04:51"),
                        WebRow("25/09/2025", "04:52")};
  rows.push_back(WebRow("24/09/2025", "04:51"));  // the same again: nothing to tell
  TParashaTimeRec other = WebRow("25/09/2025", "04:52");
  other.BavliCell = "שבת ב";  // the same times
  rows.push_back(other);
  std::vector<std::string> notes = MergeWebTimes(days_, {{rows}, ShabbatPage{}}).Notes;
  ASSERT_EQ(notes.size(), 1u);  // only the days of the year that are missing
  EXPECT_EQ(notes[0].find("בדף הזמנים היו רק 3"), 0u) << notes[0];

  // Copies with other first times make 23/09 and 25/09 differ. The plural note names the earlier
  // day of the year.
  rows.push_back(WebRow("25/09/2025", "05:52"));
  rows.push_back(WebRow("23/09/2025", "05:50"));
  const WebTimesList merged = MergeWebTimes(days_, {{rows}, ShabbatPage{}});
  EXPECT_EQ(merged.Rows[0][11], "04:50");  // the first copy is shown
  EXPECT_EQ(merged.Rows[2][11], "04:52");
  notes = merged.Notes;
  // The repeated-days note and the missing-days note.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0], "בדף הזמנים מופיעים 2 ימים יותר מפעם אחת, ובזמנים שונים, הראשון בהם \u2068"
                      "23/09/2025\u2069; ברשימה מוצגים לכל יום הזמנים שבשורה הראשונה שלו.");
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

// What the merge checks and tells of rows that are read but doubtful. Five
// days around the first Sabbath of 5786, each a row of the annual page (its
// first time 04:5<day>), two of them rows of the Sabbath page.
TEST_F(MergeWebTimesTest, DoubtfulRowsAreToldAndWrongValuesLeftOut) {
  const char* dates[] = {"23/09/2025", "24/09/2025", "25/09/2025", "26/09/2025", "27/09/2025"};
  // Row i carries date dates[i], Hebrew date i+1 Tishrei and first time 04:5i, so the dawn column
  // shows which row each day received.
  auto annual = [&] {
    ParashaPage page;
    for (int i = 0; i < 5; ++i) {
      TParashaTimeRec r = WebRow(dates[i], "04:5" + std::to_string(i));
      r.Hebrew = HebrewDate{5786, 1, i + 1};
      page.Rows.push_back(r);
    }
    return page;
  };
  auto sabbath = [] {
    return ShabbatPage{{SabbathRow(HebrewDate{5786, 1, 1}, CivilDate{2025, 9, 23}, "ראש השנה", "18:11", "19:25"),
                        SabbathRow(HebrewDate{5786, 1, 5}, CivilDate{2025, 9, 27}, "וילך", "18:07", "19:21")}};
  };
  const std::string fewDays = "בדף הזמנים היו רק 5 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה.";
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    WebTimesPages pages;
    V notes;                   // before the note of the days missing
    V ends = {"19:25", "19:21"};  // the end of the Sabbath on 23/09 and 27/09
  };
  std::vector<Case> cases;
  // With nothing doubtful, only the missing-days note remains.
  cases.push_back({"as they should be", {annual(), sabbath()}, {}});
  {
    // The civil dates run a day ahead of the Hebrew ones: the Hebrew dates place the rows.
    ParashaPage page = annual();
    // The fifth row moves to 28/09, outside these days. Every row now disagrees, yet each is
    // placed by its Hebrew date and one note counts all five.
    for (int i = 0; i < 5; ++i) page.Rows[static_cast<size_t>(i)].DateCell = i < 4 ? dates[i + 1] : "28/09/2025";
    cases.push_back({"civil dates a day off", {page, sabbath()},
                     {"בדף הזמנים יש 5 שורות שהתאריך העברי והתאריך הלועזי שלהן אינם אותו יום, הראשונה בהן (א׳ "
                      "בתשרי ה׳תשפ״ו ו-\u2068" "24/09/2025\u2069) מוצגת ביום \u2068" "23/09/2025\u2069; כל שורה "
                      "כזו מוצגת לפי התאריך העברי שלה, ואם הוא אינו מימי השנה, לפי הלועזי."}});
  }
  {
    ParashaPage page = annual();
    page.Rows[3].Hebrew = HebrewDate{5785, 1, 4};  // of another year: the civil date places it
    cases.push_back({"a Hebrew date of another year", {page, sabbath()},
                     {"בדף הזמנים יש שורה שהתאריך העברי והתאריך הלועזי שלה אינם אותו יום (ד׳ בתשרי ה׳תשפ״ה "
                      "ו-\u2068" "26/09/2025\u2069); ברשימה היא מוצגת ביום \u2068" "26/09/2025\u2069, לפי התאריך "
                      "הלועזי, כי התאריך העברי אינו מימי השנה."}});
  }
  {
    // Captions without two of the list's columns: told once, not cell by cell.
    ParashaPage page = annual();
    // Columns 19 and 24 are where Times[8] and Times[13] go (11 + index). Because the pages report
    // them missing, each page gives one column note and no cell-by-cell notes.
    page.MissingColumns = {19, 24};
    for (TParashaTimeRec& r : page.Rows) {
      r.ByCaptions = true;
      r.Times[8] = r.Times[13] = "";
    }
    ShabbatPage shabbat = sabbath();
    shabbat.MissingColumns = {27};
    for (ShabbatRow& r : shabbat.Rows) r.Rec.CandleTime = "";
    cases.push_back({"columns the pages lack", {page, shabbat},
                     {"בדף הזמנים אין עמודות של \"חצות\", \"שקיעה נראית\", ולכן העמודות האלה ריקות ברשימה.",
                      "בדף השבתות אין עמודה של \"הד\"נ\", ולכן העמודה ריקה ברשימה."}});
  }
  {
    ParashaPage page = annual();
    // Two annual rows differ from the usual 21 cells and get one counted note. The Sabbath row's
    // Width 4 differs from its UsualWidth 5 and gets its own note.
    page.Rows[1].Width = 20;
    page.Rows[2].Width = 22;
    ShabbatPage shabbat = sabbath();
    shabbat.Rows[1].Width = 4;
    shabbat.Rows[1].UsualWidth = 5;
    cases.push_back({"rows of another width", {page, shabbat},
                     {"בדף הזמנים יש 2 שורות שמספר התאים בהן שונה מזה של השורות שסביבן, הראשונה בהן של היום "
                      "\u2068" "24/09/2025\u2069 (20 תאים ולא 21 כבשורות שסביבה); ייתכן שערכיהן אינם בעמודות "
                      "הנכונות.",
                      "בדף השבתות יש בשורה של היום \u2068" "27/09/2025\u2069 4 תאים ולא 5 כבשורות שסביבה; ייתכן "
                      "שערכיה אינם בעמודות הנכונות."}});
  }
  {
    ParashaPage page = annual();
    // Every row is 22 cells wide: the rows agree with each other, but with no captions they are
    // wider than the list expects, so positions were used.
    for (TParashaTimeRec& r : page.Rows) r.Width = r.UsualWidth = 22;
    ShabbatPage shabbat = sabbath();
    // Three time cells per Sabbath row: the first is taken as candle lighting and the last as the
    // end.
    for (ShabbatRow& r : shabbat.Rows) r.TimeCells = 3;
    cases.push_back({"no captions, and more cells than the list is made for", {page, shabbat},
                     {"בדף הזמנים אין כותרות לעמודות, ובשורותיו 22 תאים ולא 21; הזמנים ולימודי היום נלקחו לפי "
                      "מקומם בשורה, וייתכן שאינם בעמודות הנכונות.",
                      "בדף השבתות אין כותרות לעמודות, ובשורותיו 3 זמנים ולא שניים; הדלקת הנרות נלקחה מהראשון "
                      "ומוצאי השבת מהאחרון, וייתכן שאינם הזמנים הנכונים."}});
  }
  {
    // 17:50 is the day's sunset (05:50 in the afternoon).
    ShabbatPage shabbat = sabbath();
    shabbat.Rows[0].Rec.EndTime = "18:05";  // before its candle lighting
    shabbat.Rows[1].Rec = {"וילך", "17:07", "17:38"};  // after it, before sunset
    cases.push_back({"ends of the Sabbath too early", {annual(), shabbat},
                     {"בדף השבתות יש 2 ימים שמוצאי השבת שלהם מוקדם מהדלקת הנרות או מהשקיעה, הראשון בהם "
                      "\u2068" "23/09/2025\u2069 (18:05, מוקדם מהדלקת הנרות שבאותה שורה (18:11)); מוצאי השבת "
                      "שלהם אינו מוצג."},
                     {"", ""}});
    // With the first end restored, only 27/09 is dropped, compared against that day's sunset on
    // the annual page.
    shabbat.Rows[0].Rec.EndTime = "19:25";
    cases.push_back({"one end before sunset", {annual(), shabbat},
                     {"בדף השבתות מוצאי השבת של היום \u2068" "27/09/2025\u2069 (17:38) מוקדם מהשקיעה של אותו "
                      "יום בדף הזמנים (17:50), ולכן הוא אינו מוצג."},
                     {"19:25", ""}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WebTimesList merged = MergeWebTimes(days_, c.pages);
    ASSERT_EQ(merged.Rows.size(), 5u);
    // Each day shows its own row, whatever its dates say.
    V dawns;
    for (const WebTimesRow& r : merged.Rows) dawns.push_back(r[11]);
    EXPECT_EQ(dawns, (V{"04:50", "04:51", "04:52", "04:53", "04:54"}));
    // Cell 28 of the first and fifth day, the two days that have Sabbath rows.
    EXPECT_EQ((V{merged.Rows[0][28], merged.Rows[4][28]}), c.ends);
    V notes = c.notes;
    notes.push_back(fewDays);
    EXPECT_EQ(merged.Notes, notes);
  }
}

}  // namespace
}  // namespace tov
