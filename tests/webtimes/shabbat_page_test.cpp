#include "webtimes/shabbat_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// A row as the service writes it.
std::string Row(const std::string& date, const std::string& name, const std::string& candle,
                const std::string& end) {
  return "<tr class=\"parashaTime\"><td><a href=\"#s\">" + date + "</a></td><td>27/09/2025</td>" +
         "<td translate=\"no\">" + name + "</td><td>" + candle + "</td><td>" + end + "</td></tr>";
}

TEST(ParseShabbatRow, DatesNameAndTimesByCell) {
  const auto row = ParseShabbatRow(Row("ה' בתשרי התשפ\"ו", " <b>וילך</b> ", "18:07", "19:21"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Hebrew, (HebrewDate{5786, 1, 5}));
  EXPECT_EQ(row->Civil, (CivilDate{2025, 9, 27}));
  EXPECT_EQ(row->Rec.ShabbatName, "וילך");
  EXPECT_EQ(row->Rec.CandleTime, "18:07");
  EXPECT_EQ(row->Rec.EndTime, "19:21");
}

TEST(ParseShabbatRow, WhatEachCellMayHold) {
  struct Case {
    const char* name;
    std::string row;
    const char* shabbatName;
    const char* candle;
    const char* end;
  };
  const Case cases[] = {
      {"times among words", Row("x", "נח", "כניסה 17:31", "<b>18:41</b> (ר\"ת 19:12)"), "נח", "17:31", "18:41"},
      {"a time cut short is kept as text", Row("x", "נח", "17:31", "18:2"), "נח", "17:31", "18:2"},
      {"no time: the cell's text", Row("x", "נח", "", "--"), "נח", "", "--"},
      {"digits around a time are no time", Row("x", "נח", "117:315", "18:41"), "נח", "117:315", "18:41"},
      {"one time cell: neither",
       "<tr><td>ה' בתשרי</td><td translate=\"no\">וילך</td><td>18:07</td></tr>", "וילך", "", ""},
      {"no portion cell: the times after the dates",
       "<tr><td>ה' בתשרי</td><td>18:07</td><td>19:21</td></tr>", "", "18:07", "19:21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto row = ParseShabbatRow(c.row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Rec.ShabbatName, c.shabbatName);
    EXPECT_EQ(row->Rec.CandleTime, c.candle);
    EXPECT_EQ(row->Rec.EndTime, c.end);
  }
  EXPECT_FALSE(ParseShabbatRow("<tr class=\"parashaTime\"><th>תאריך</th><th>פרשה</th></tr>"));
}

TEST(ParseShabbatRow, TheHebrewDateIsAnyTextOfACell) {
  // Beside other text in its cell, in a cell of its own after a weekday.
  auto row = ParseShabbatRow(
      "<tr><td><a>ה׳ בתשרי ה׳תשפ״ו</a><br><small>שבת שובה</small></td><td translate=\"no\">וילך</td></tr>");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Hebrew, (HebrewDate{5786, 1, 5}));
  row = ParseShabbatRow("<tr><td>שבת</td><td>\n  כ״ה בתשרי\n</td><td translate=\"no\">בראשית</td></tr>");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Hebrew, (HebrewDate{0, 1, 25}));
  EXPECT_FALSE(row->Civil);
  EXPECT_EQ(row->Rec.ShabbatName, "בראשית");
  // No Hebrew date: the civil one alone.
  row = ParseShabbatRow(Row("שבת קודש", "נח", "17:31", "18:41"));
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Hebrew);
  EXPECT_EQ(row->Civil, (CivilDate{2025, 9, 27}));
}

// Rows written otherwise than the service's own: each is read for the same values.
TEST(ParseShabbatRow, OtherMarkupTheSameRow) {
  struct Case {
    const char* name;
    std::string row;
    std::optional<HebrewDate> hebrew;
    std::optional<CivilDate> civil;
    const char* shabbatName;
  };
  const HebrewDate av10{5786, 12, 10};
  const CivilDate july24{2026, 7, 24};
  const Case cases[] = {
      {"the portion's cell first, its name a date",
       "<tr><td translate=\"no\">ט' באב</td><td>י' באב התשפ\"ו</td><td>24/07/2026</td><td>19:00</td>"
       "<td>20:00</td></tr>",
       av10, july24, "ט' באב"},
      {"the portion's cell first, the civil date alone",
       "<tr><td translate=\"no\">24/07/2026</td><td>24/07/2026</td><td>19:00</td><td>20:00</td></tr>",
       std::nullopt, july24, "24/07/2026"},
      {"capitals, cells left open",
       "<TR><TD>י' באב התשפ\"ו<TD>24/07/2026<TD translate=\"no\">ט' באב<TD>19:00<TD>20:00</TR>", av10, july24,
       "ט' באב"},
      {"character references",
       "<tr><td>&#1497;&apos;&nbsp;באב&nbsp;התשפ&quot;ו</td><td>&nbsp;24/07/2026&nbsp;</td>"
       "<td translate=\"no\">&quot;ט&apos; באב&quot; &amp; חזון</td><td>19:00&nbsp;</td><td>&nbsp;20:00</td></tr>",
       av10, july24, "\"ט' באב\" & חזון"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto row = ParseShabbatRow(c.row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Hebrew, c.hebrew);
    EXPECT_EQ(row->Civil, c.civil);
    EXPECT_EQ(row->Rec.ShabbatName, c.shabbatName);
    EXPECT_EQ(row->Rec.CandleTime, "19:00");
    EXPECT_EQ(row->Rec.EndTime, "20:00");
  }
}

TEST(ReadShabbatPage, EveryRowWhateverTheLineBreaks) {
  const std::string rows[] = {Row("ה' בתשרי התשפ\"ו", "וילך", "18:07", "19:21"),
                              Row("יב בתשרי התשפו", "האזינו", "17:58", "19:12")};
  const std::string pretty = "<table>\n  <tr class=\"parashaTime\">\n    <td>\n      <a>ה' בתשרי התשפ\"ו</a>\n"
                             "    </td>\n    <td translate=\"no\">\n      וילך\n    </td>\n    <td>18:07</td>\n"
                             "    <td>19:21</td>\n  </tr>\n  <tr class=\"parashaTime\">\n    <td>יב בתשרי התשפו</td>\n"
                             "    <td translate=\"no\">האזינו</td>\n    <td>17:58</td>\n    <td>19:12</td>\n  </tr>\n";
  struct Case { const char* name; std::string page; };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShabbatPage page = ReadShabbatPage(c.page);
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
  EXPECT_TRUE(ReadShabbatPage("").Rows.empty());
}

}  // namespace
}  // namespace tov
