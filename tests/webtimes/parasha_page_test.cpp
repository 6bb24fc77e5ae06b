#include "webtimes/parasha_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

using Texts = std::vector<std::string>;

std::string Cells(const Texts& cells, const char* tag = "td") {
  std::string row;
  for (const std::string& cell : cells) row += std::string("<") + tag + " class=\"x\"><b>" + cell + "</b></" + tag + ">";
  return row;
}

std::string Row(const Texts& cells) { return "<tr class=\"parashaTime\">" + Cells(cells) + "</tr>\n"; }

// A row of n cells "c0" .. "c<n-1>".
std::string Row(int n) {
  Texts cells;
  for (int i = 0; i < n; ++i) cells.push_back("c" + std::to_string(i));
  return Row(cells);
}

std::string Page(const std::string& rows) { return "<html><body><table>\n" + rows + "</table></body></html>"; }

TEST(ReadParashaPage, WithoutCaptionsCellsByTheirPlaces) {
  {
    SCOPED_TRACE("21 cells: 16 times");
    const TParashaArray rows = ReadParashaPage(Page(Row(21))).Rows;
    ASSERT_EQ(rows.size(), 1u);
    const TParashaTimeRec& rec = rows[0];
    EXPECT_EQ(rec.FirstCell, "c0");
    EXPECT_EQ(rec.DateCell, "c1");
    ASSERT_EQ(rec.Times.size(), 16u);
    EXPECT_EQ(rec.Times.front(), "c2");
    EXPECT_EQ(rec.Times.back(), "c17");
    EXPECT_EQ(rec.BavliCell, "c18");
    EXPECT_EQ(rec.YerushalmiCell, "c19");
    EXPECT_EQ(rec.RambamCell, "c20");
    EXPECT_FALSE(rec.ByCaptions);
    EXPECT_EQ(rec.Width, 21u);
  }
  {
    SCOPED_TRACE("6 cells: one time");
    const TParashaArray rows = ReadParashaPage(Page(Row(6))).Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Times, Texts{"c2"});
    EXPECT_EQ(rows[0].BavliCell, "c3");
  }
  {
    SCOPED_TRACE("5 cells: no times, the last three are the study texts");
    const TParashaArray rows = ReadParashaPage(Page(Row(5))).Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Times.empty());
    EXPECT_EQ(rows[0].BavliCell, "c2");
    EXPECT_EQ(rows[0].RambamCell, "c4");
  }
  EXPECT_TRUE(ReadParashaPage(Page(Row(4) + Row(1) + "<tr class=\"parashaTime\"></tr>")).Rows.empty());
}

TEST(ReadParashaPage, TheDatesAreReadFromTheCellsThatHoldThem) {
  Texts cells(21, "05:00");
  cells[0] = "יום ג׳";
  cells[1] = "<span>23/09/2025</span>";
  TParashaArray rows = ReadParashaPage(Page(Row(cells))).Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].DateCell, "23/09/2025");
  EXPECT_FALSE(rows[0].Hebrew);
  // The Hebrew date in the first cell, the civil one with the weekday.
  cells[0] = "<a href=#>א׳ בתשרי ה׳תשפ״ו</a><br><small>ראש השנה</small>";
  cells[1] = "ג׳ 23/09/2025";
  rows = ReadParashaPage(Page(Row(cells))).Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Hebrew, (HebrewDate{5786, 1, 1}));
  EXPECT_EQ(rows[0].DateCell, "ג׳ 23/09/2025");
}

TEST(ReadParashaPage, ThePlaceNameFromItsElement) {
  struct Case { const char* name; const char* page; const char* out; };
  const Case cases[] = {
      {"found", "<div><span id=\"screenPrefDialogPlace\"> בית שמש</span></div>", "בית שמש"},
      {"first of two", "<span id=screenPrefDialogPlace>א</span><span id='screenPrefDialogPlace'>ב</span>", "א"},
      {"tags in capitals, a space as a reference", "<SPAN ID=\"screenPrefDialogPlace\">בית&nbsp;<B>שמש</B></SPAN>",
       "בית שמש"},
      {"no element", "<span id=\"other\">x</span><!-- <span id=\"screenPrefDialogPlace\">x</span> -->", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TParashaArray read = ReadParashaPage(std::string(c.page) + Page(Row(21))).Rows;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].PlaceName, c.out);
  }
}

// The usual 21 captions, in the page's spellings.
Texts UsualCaptions() {
  return {"יום", "תאריך", "עלות השחר", "משיכיר", "הנץ החמה", "זריחה נראית", "סוף זמן ק״ש מג״א", "סו\"ז ק\"ש גר\"א",
          "תפילה מג'א", "תפלה גר״א", "חצות", "מנחה גדולה", "מנחה קטנה", "פלג המנחה", "שקיעה", "שקיעה נראית",
          "צאת הכוכבים", "צאה״כ ר״ת", "דף יומי", "ירושלמי", "רמב\"ם"};
}

// The values of a usual row: its weekday, its date, 16 times told apart by
// their minutes, and three study texts.
Texts UsualValues() {
  Texts cells = {"א׳", "23/09/2025"};
  for (int t = 0; t < 16; ++t) cells.push_back("0" + std::to_string(t % 10) + ":" + std::to_string(10 + t));
  for (const char* study : {"ברכות ב", "שקלים ג", "דעות ד"}) cells.push_back(study);
  return cells;
}

Texts Swapped(Texts cells, size_t a, size_t b) {
  std::swap(cells[a], cells[b]);
  return cells;
}

Texts Without(Texts cells, size_t i) {
  cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
  return cells;
}

Texts With(Texts cells, size_t at, const std::string& cell) {
  cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), cell);
  return cells;
}

// Pages whose caption row says where each value stands: each is read as the
// usual row, whatever the order, with what the page lacks named.
TEST(ReadParashaPage, ValuesUnderTheirCaptions) {
  const Texts usual = UsualValues();
  Texts times(usual.begin() + 2, usual.begin() + 18);
  struct Case {
    const char* name;
    std::string page;
    std::vector<size_t> missing;  // list columns
  };
  const Texts captions = UsualCaptions();
  const std::string head = "<tr class=\"head\">" + Cells(captions, "th") + "</tr>\n";
  const Case cases[] = {
      {"the usual order", Page(head + Row(usual)), {}},
      {"sunset and nightfall swapped",
       Page("<tr>" + Cells(Swapped(UsualCaptions(), 14, 16), "th") + "</tr>" + Row(Swapped(usual, 14, 16))), {}},
      {"the study texts first, the dates last",
       [&] {
         Texts captions = UsualCaptions(), values = usual;
         std::rotate(captions.begin(), captions.begin() + 18, captions.end());
         std::rotate(values.begin(), values.begin() + 18, values.end());
         return Page("<tr>" + Cells(captions, "th") + "</tr>" + Row(values));
       }(),
       {}},
      {"a fourth study text, and a column the list does not show",
       Page("<tr>" + Cells(With(With(UsualCaptions(), 21, "הלכה יומית"), 10, "זמן טלית (מחמיר)"), "th") + "</tr>" +
            Row(With(With(usual, 21, "משנה ברורה"), 10, "07:07"))),
       {}},
      {"captions in cells, not header cells", Page("<tr>" + Cells(UsualCaptions()) + "</tr>" + Row(usual)), {}},
      {"captions in two rows",
       Page("<tr><th rowspan=2>יום</th><th rowspan=2>תאריך</th><th colspan=16>זמני היום</th><th colspan=3>לימוד"
            "</th></tr><tr>" +
            Cells(Texts(captions.begin() + 2, captions.end()), "th") + "</tr>" + Row(usual)),
       {}},
      {"no midday column", Page("<tr>" + Cells(Without(UsualCaptions(), 10), "th") + "</tr>" + Row(Without(usual, 10))),
       {19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParashaPage page = ReadParashaPage(c.page);
    ASSERT_EQ(page.Rows.size(), 1u);
    const TParashaTimeRec& rec = page.Rows[0];
    EXPECT_TRUE(rec.ByCaptions);
    EXPECT_EQ(rec.DateCell, "23/09/2025");
    Texts want = times;
    for (size_t column : c.missing) want[column - 11] = "";
    EXPECT_EQ(rec.Times, want);
    EXPECT_EQ(rec.BavliCell, "ברכות ב");
    EXPECT_EQ(rec.YerushalmiCell, "שקלים ג");
    EXPECT_EQ(rec.RambamCell, "דעות ד");
    EXPECT_EQ(page.MissingColumns, c.missing);
  }
}

// A row that only looks like captions, or captions that do not stand over the
// rows, leave the cells to their places.
TEST(ReadParashaPage, CaptionsThatAreNoneOrStandOverOtherColumns) {
  const Texts usual = UsualValues();
  struct Case { const char* name; std::string page; };
  const Case cases[] = {
      {"a heading over the first columns only", Page("<tr><th>יום</th><th>תאריך</th></tr>" + Row(usual))},
      {"one caption", Page("<tr><th>תאריך</th><th colspan=20>זמני היום</th></tr>" + Row(usual))},
      {"a day's row in header cells",
       Page("<tr class=\"parashaTime\">" + Cells(Texts(usual.begin(), usual.begin() + 2), "th") +
            Cells(Texts(usual.begin() + 2, usual.end())) + "</tr>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParashaPage page = ReadParashaPage(c.page);
    ASSERT_EQ(page.Rows.size(), 1u);
    EXPECT_FALSE(page.Rows[0].ByCaptions);
    EXPECT_EQ(page.Rows[0].DateCell, "23/09/2025");
    EXPECT_EQ(page.Rows[0].Times, Texts(usual.begin() + 2, usual.begin() + 18));
    EXPECT_TRUE(page.MissingColumns.empty());
  }
}

TEST(ReadParashaPage, RowsOfAnotherWidthThanTheirNeighbours) {
  const Texts usual = UsualValues();
  const ParashaPage page = ReadParashaPage(Page(Row(usual) + Row(Without(usual, 5)) + Row(usual)));
  ASSERT_EQ(page.Rows.size(), 3u);
  EXPECT_EQ(page.Rows[0].Width, 21u);
  EXPECT_EQ(page.Rows[1].Width, 20u);
  for (const TParashaTimeRec& rec : page.Rows) EXPECT_EQ(rec.UsualWidth, 21u);
}

}  // namespace
}  // namespace tov
