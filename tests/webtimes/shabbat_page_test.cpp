/*
 * Checks ReadShabbatPage, which reads the HTML of a Sabbath-times page into a ShabbatPage whose
 * ShabbatRow entries hold an optional Hebrew and civil date, the portion name with candle-lighting
 * and end times, and how the row was read. Tr and Row build rows in the service's own markup, and
 * ReadRow wraps them in a table and expects one row back. Each test changes one thing at a time
 * and expects the same values: cell contents, attribute and tag style, caption rows, line breaks,
 * and copies hidden in comments or scripts.
 */
#include "webtimes/shabbat_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// A marked row of the given cells ("<td>...</td>..." as written).
std::string Tr(const std::string& cells) { return "<tr class=\"parashaTime\">" + cells + "</tr>"; }

// A row as the service writes it.
std::string Row(const std::string& date, const std::string& name, const std::string& candle,
                const std::string& end) {
  // The cells are the date link, a fixed civil date, the name marked translate="no", then candle
  // and end time. A Row therefore reads as civil date {2025, 9, 27} unless its first cell holds
  // that date too.
  return Tr("<td><a href=\"#s\">" + date + "</a></td><td>27/09/2025</td><td translate=\"no\">" + name +
            "</td><td>" + candle + "</td><td>" + end + "</td>");
}

// The one row of a page of that row (and what stands before it).
std::optional<ShabbatRow> ReadRow(const std::string& rows) {
  const ShabbatPage page = ReadShabbatPage("<table>" + rows + "</table>");
  // An empty result gives nullopt so a test can assert that nothing was read. Otherwise one row is
  // expected, and the first is still returned when the count check fails, so the caller's checks
  // run anyway.
  if (page.Rows.empty()) return std::nullopt;
  EXPECT_EQ(page.Rows.size(), 1u);
  return page.Rows.front();
}

// A row in the service's markup: the date text gives {5786, 1, 5}, the bold tags and outer spaces
// leave the name, and the two time cells give candle and end. No caption row stands above it, so
// ByCaptions is false.
TEST(ReadShabbatPage, DatesNameAndTimesByCell) {
  const auto row = ReadRow(Row("ה' בתשרי התשפ\"ו", " <b>וילך</b> ", "18:07", "19:21"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Hebrew, (HebrewDate{5786, 1, 5}));
  EXPECT_EQ(row->Civil, (CivilDate{2025, 9, 27}));
  EXPECT_EQ(row->Rec.ShabbatName, "וילך");
  EXPECT_EQ(row->Rec.CandleTime, "18:07");
  EXPECT_EQ(row->Rec.EndTime, "19:21");
  EXPECT_FALSE(row->ByCaptions);
  // TimeCells counts the time cells after the name; two is the service's usual layout.
  EXPECT_EQ(row->TimeCells, 2u);
}

TEST(ReadShabbatPage, WhatEachCellMayHold) {
  struct Case {
    const char* name;
    std::string row;
    const char* shabbatName;
    const char* candle;
    const char* end;
  };
  // A time is found among words or tags ("כניסה 17:31" gives 17:31), but "18:2" and "117:315" are
  // kept as the cell's plain text. With one time cell neither time is set. Without a translate=no
  // cell the name is empty and the two cells after the date are the times. A line break or a
  // nested table in the name cell is read as one space.
  const Case cases[] = {
      {"times among words", Row("x", "נח", "כניסה 17:31", "<b>18:41</b> (ר\"ת 19:12)"), "נח", "17:31", "18:41"},
      {"a time cut short is kept as text", Row("x", "נח", "17:31", "18:2"), "נח", "17:31", "18:2"},
      {"no time: the cell's text", Row("x", "נח", "", "--"), "נח", "", "--"},
      {"digits around a time are no time", Row("x", "נח", "117:315", "18:41"), "נח", "117:315", "18:41"},
      {"one time cell: neither", Tr("<td>ה' בתשרי</td><td translate=\"no\">וילך</td><td>18:07</td>"), "וילך", "", ""},
      {"no portion cell: the times after the dates", Tr("<td>ה' בתשרי</td><td>18:07</td><td>19:21</td>"), "",
       "18:07", "19:21"},
      {"the portion's name on two lines", Row("x", "ויקהל<br>פקודי", "17:31", "18:41"), "ויקהל פקודי", "17:31",
       "18:41"},
      {"the portion's name in a table of its own",
       Row("x", "<table><tr><td>ויקהל</td></tr><tr><td>פקודי</td></tr></table>", "17:31", "18:41"), "ויקהל פקודי",
       "17:31", "18:41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto row = ReadRow(c.row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Rec.ShabbatName, c.shabbatName);
    EXPECT_EQ(row->Rec.CandleTime, c.candle);
    EXPECT_EQ(row->Rec.EndTime, c.end);
  }
  // A marked row with no cells is not a row of the page.
  EXPECT_FALSE(ReadRow("<tr class=\"parashaTime\"></tr>"));
}

TEST(ReadShabbatPage, TheHebrewDateIsAnyTextOfACell) {
  // Beside other text in its cell, in a cell of its own after a weekday.
  auto row = ReadRow(
      Tr("<td><a>ה׳ בתשרי ה׳תשפ״ו</a> <small>שבת שובה</small></td><td translate=\"no\">וילך</td>"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Hebrew, (HebrewDate{5786, 1, 5}));
  row = ReadRow(Tr("<td>שבת</td><td>\n  כ״ה בתשרי\n</td><td translate=\"no\">בראשית</td>"));
  ASSERT_TRUE(row);
  // The date text has no year, so the year field is 0. The row has no dd/mm/yyyy cell either, so
  // Civil stays empty.
  EXPECT_EQ(row->Hebrew, (HebrewDate{0, 1, 25}));
  EXPECT_FALSE(row->Civil);
  EXPECT_EQ(row->Rec.ShabbatName, "בראשית");
  // No Hebrew date: the civil one alone.
  row = ReadRow(Row("שבת קודש", "נח", "17:31", "18:41"));
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Hebrew);
  EXPECT_EQ(row->Civil, (CivilDate{2025, 9, 27}));
}

// Rows written otherwise than the service's own: each is read for the same values.
TEST(ReadShabbatPage, OtherMarkupTheSameRow) {
  struct Case {
    const char* name;
    std::string row;
    std::optional<HebrewDate> hebrew;
    std::optional<CivilDate> civil;
    const char* shabbatName;
  };
  // Shared expected values, so each case checks only how its own markup reaches them.
  const HebrewDate av10{5786, 12, 10};
  const CivilDate july24{2026, 7, 24};
  // The name cell is the one marked translate=no wherever it stands, in any quoting or case, even
  // when its text looks like a date. With no such mark it is the cell that holds neither date nor
  // time. Capital tags, unclosed cells, th cells, character references, &nbsp; and direction marks
  // around times all read the same, and a ">" or a tag inside an attribute value does not end the
  // tag.
  const Case cases[] = {
      {"the portion's cell first, its name a date",
       Tr("<td translate=\"no\">ט' באב</td><td>י' באב התשפ\"ו</td><td>24/07/2026</td><td>19:00</td><td>20:00</td>"),
       av10, july24, "ט' באב"},
      {"the portion's cell first, the civil date alone",
       Tr("<td translate=\"no\">24/07/2026</td><td>24/07/2026</td><td>19:00</td><td>20:00</td>"), std::nullopt,
       july24, "24/07/2026"},
      {"capitals, cells left open",
       "<TR class=\"parashaTime\"><TD>י' באב התשפ\"ו<TD>24/07/2026<TD translate=\"no\">ט' באב<TD>19:00<TD>20:00</TR>",
       av10, july24, "ט' באב"},
      {"character references",
       Tr("<td>&#1497;&apos;&nbsp;באב&nbsp;התשפ&quot;ו</td><td>&nbsp;24/07/2026&nbsp;</td>"
          "<td translate=\"no\">&quot;ט&apos; באב&quot; &amp; חזון</td><td>19:00&nbsp;</td><td>&nbsp;20:00</td>"),
       av10, july24, "\"ט' באב\" & חזון"},
      {"translate in single quotes", Tr("<td translate='no'>ט' באב</td><td>י' באב התשפ\"ו</td><td>19:00</td>"
                                        "<td>20:00</td>"),
       av10, std::nullopt, "ט' באב"},
      {"TRANSLATE in capitals, unquoted",
       Tr("<td>י' באב התשפ\"ו</td><td TRANSLATE=NO>ט' באב</td><td>19:00</td><td>20:00</td>"), av10, std::nullopt,
       "ט' באב"},
      {"no translate mark: the cell of no date and no time",
       Tr("<td>י' באב התשפ\"ו</td><td>24/07/2026</td><td>חזון</td><td>19:00</td><td>20:00</td>"), av10, july24,
       "חזון"},
      {"an attribute holding \">\" and quotes",
       Tr("<td title='a > \"b\"'>י' באב התשפ\"ו</td><td translate=\"no\" data-x=\"<td>x</td>\">ט' באב</td>"
          "<td>19:00</td><td>20:00</td>"),
       av10, std::nullopt, "ט' באב"},
      {"header cells", Tr("<th>י' באב התשפ\"ו</th><th translate=no>ט' באב</th><td>19:00</td><td>20:00</td>"), av10,
       std::nullopt, "ט' באב"},
      {"direction marks around the times",
       Tr("<td>י' באב התשפ\"ו</td><td translate=no>ט' באב</td><td>\u200F19:00\u200F</td><td>\u200E20:00</td>"),
       av10, std::nullopt, "ט' באב"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto row = ReadRow(c.row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Hebrew, c.hebrew);
    EXPECT_EQ(row->Civil, c.civil);
    EXPECT_EQ(row->Rec.ShabbatName, c.shabbatName);
    // Every case has the same two times, so only the dates and the name vary.
    EXPECT_EQ(row->Rec.CandleTime, "19:00");
    EXPECT_EQ(row->Rec.EndTime, "20:00");
  }
}

// Under a caption row each value is taken from its column, wherever it stands
// and whatever else the page gives.
TEST(ReadShabbatPage, ValuesUnderTheirCaptions) {
  struct Case {
    const char* name;
    std::string page;
    std::vector<size_t> missing;
  };
  // The same date cell in every case; under captions its column is found by caption, not by
  // position.
  const std::string date = "<td><a>ה׳ בתשרי ה׳תשפ״ו</a></td>";
  // Captions pick the candle and end columns, so an extra time after or before the end, or a
  // reordered row, still gives 18:07 and 19:21. With no end column the end is empty and
  // MissingColumns holds 28, the list's end-of-Sabbath column.
  const Case cases[] = {
      {"a stricter end after the end",
       "<tr><th>תאריך</th><th>פרשה</th><th>כניסה</th><th>יציאה</th><th>ר״ת</th></tr>" +
           Tr(date + "<td>וילך</td><td>18:07</td><td>19:21</td><td>19:51</td>"),
       {}},
      {"a time before the end",
       "<tr><th>תאריך</th><th>פרשה</th><th>הדלקת נרות</th><th>צאת הכוכבים</th><th>מוצאי שבת</th></tr>" +
           Tr(date + "<td>וילך</td><td>18:07</td><td>19:09</td><td>19:21</td>"),
       {}},
      {"columns in another order",
       "<tr><th>יציאת שבת</th><th>כניסת שבת</th><th>פרשת השבוע</th><th>תאריך עברי</th></tr>" +
           Tr("<td>19:21</td><td>18:07</td><td>וילך</td>" + date),
       {}},
      {"no end column",
       "<tr><th>תאריך</th><th>פרשה</th><th>כניסה</th></tr>" + Tr(date + "<td>וילך</td><td>18:07</td>"),
       {28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShabbatPage page = ReadShabbatPage("<table>" + c.page + "</table>");
    ASSERT_EQ(page.Rows.size(), 1u);
    const ShabbatRow& row = page.Rows[0];
    // A caption row above the data marks every row beneath it as read by captions.
    EXPECT_TRUE(row.ByCaptions);
    EXPECT_EQ(row.Hebrew, (HebrewDate{5786, 1, 5}));
    EXPECT_EQ(row.Rec.ShabbatName, "וילך");
    EXPECT_EQ(row.Rec.CandleTime, "18:07");
    EXPECT_EQ(row.Rec.EndTime, c.missing.empty() ? "19:21" : "");
    EXPECT_EQ(page.MissingColumns, c.missing);
  }
  // Without captions, the times after the name are counted, and the last is taken.
  const auto row = ReadRow(Tr(date + "<td translate=no>וילך</td><td>18:07</td><td>19:21</td><td>19:51</td>"));
  ASSERT_TRUE(row);
  // Three time cells follow the name. TimeCells records the count so the merge can note it, and
  // the last cell is taken as the end.
  EXPECT_EQ(row->TimeCells, 3u);
  EXPECT_EQ(row->Rec.EndTime, "19:51");
}

TEST(ReadShabbatPage, EveryRowWhateverTheLineBreaks) {
  const std::string rows[] = {Row("ה' בתשרי התשפ\"ו", "וילך", "18:07", "19:21"),
                              Row("יב בתשרי התשפו", "האזינו", "17:58", "19:12")};
  const std::string pretty = "<table>\n  <tr class=\"parashaTime\">\n    <td>\n      <a>ה' בתשרי התשפ\"ו</a>\n"
                             "    </td>\n    <td translate=\"no\">\n      וילך\n    </td>\n    <td>18:07</td>\n"
                             "    <td>19:21</td>\n  </tr>\n  <tr class=\"parashaTime\">\n    <td>יב בתשרי התשפו</td>\n"
                             "    <td translate=\"no\">האזינו</td>\n    <td>17:58</td>\n    <td>19:12</td>\n  </tr>\n";
  struct Case { const char* name; std::string page; };
  // The cases cover a row per line, one line, and a cell per line. A row left open ends at the
  // next row, at the table's end or at the page's end. Rows inside a comment or inside script
  // text, and a non-row element that carries the class after the table, are not read.
  const Case cases[] = {
      {"a row a line", "<table>\r\n" + rows[0] + "\r\n" + rows[1] + "\r\n</table>"},
      {"one line", "<table>" + rows[0] + rows[1] + "</table>"},
      {"a cell a line", pretty},
      // A row whose end was left out ends where the next begins.
      {"no row ends", "<table><tr class=\"parashaTime\"><td>ה' בתשרי התשפ\"ו</td><td translate=\"no\">וילך</td>"
                      "<td>18:07</td><td>19:21</td>\n<tr class=\"parashaTime\"><td>יב בתשרי התשפו</td>"
                      "<td translate=\"no\">האזינו</td><td>17:58</td><td>19:12</td></tr></table>"},
      // Tags in capitals, no cell closed, and the last row left open up to the table's end.
      {"loose markup", "<TABLE><TR class=\"parashaTime\"><TD>ה' בתשרי התשפ\"ו<TD translate=\"no\">וילך"
                       "<TD>18:07<TD>19:21</TR>\n<Tr class=\"parashaTime\"><Td>יב בתשרי התשפו<Td translate=\"no\">"
                       "האזינו<Td>17:58<Td>19:12\n</TABLE><p class=\"parashaTime\">22:22</p>"},
      {"the last row left open to the end of the page",
       "<table>" + rows[0] + "<tr class=\"parashaTime\"><td>יב בתשרי התשפו</td><td translate=\"no\">האזינו</td>"
                             "<td>17:58</td><td>19:12</td>"},
      {"a stale copy in a comment, a template in a script",
       "<table><!--" + Row("ה' בתשרי התשפ\"ו", "ישן", "00:00", "00:00") + "-->" + rows[0] +
           "<script>var t = '" + Row("ה' בתשרי התשפ\"ו", "תבנית", "00:00", "00:00") + "';</script>" + rows[1] +
           "</table>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShabbatPage page = ReadShabbatPage(c.page);
    // Exactly two rows: the 00:00 copies and the paragraph add none.
    ASSERT_EQ(page.Rows.size(), 2u);
    EXPECT_EQ(page.Rows[0].Hebrew, (HebrewDate{5786, 1, 5}));
    EXPECT_EQ(page.Rows[0].Rec.ShabbatName, "וילך");
    EXPECT_EQ(page.Rows[0].Rec.CandleTime, "18:07");
    EXPECT_EQ(page.Rows[0].Rec.EndTime, "19:21");
    EXPECT_EQ(page.Rows[1].Hebrew, (HebrewDate{5786, 1, 12}));
    EXPECT_EQ(page.Rows[1].Rec.ShabbatName, "האזינו");
    EXPECT_EQ(page.Rows[1].Rec.CandleTime, "17:58");
    EXPECT_EQ(page.Rows[1].Rec.EndTime, "19:12");
  }
  // Rows without "parashaTime", or without cells, are not rows of the page.
  EXPECT_TRUE(ReadShabbatPage("<tr class=\"head\"><td>ה' בתשרי</td></tr><tr class=\"parashaTime\"></tr>")
                  .Rows.empty());
  // Empty input gives no rows rather than failing.
  EXPECT_TRUE(ReadShabbatPage("").Rows.empty());
}

}  // namespace
}  // namespace tov
