#include "webtimes/shabbat_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// A row as the service writes it, on one line.
std::string Line(const std::string& date, const std::string& name, const std::string& candle,
                 const std::string& end) {
  return "<tr class=\"parashaTime\"><td><a href=\"#s\">" + date + "</a></td><td>x</td>" +
         "<td translate=\"no\">" + name + "</td><td>" + candle + "</td><td>" + end + "</td>";
}

TEST(NormalizeForMatch, EveryWayOfWritingADateMatches) {
  const std::string plain = "טו בניסן התשפו";
  const char* forms[] = {
      "ט\"ו בניסן ה׳תשפ״ו",       // as FormatHebrewDate writes it
      "ט״ו בניסן ה'תשפ\"ו",       // gershayim and ASCII marks swapped
      "ט“ו בניסן ה’תשפ”ו",        // typographic quotes
      "\t טו בניסן התשפו\r\n",
      "טו בניסן התשפו",
  };
  for (const char* f : forms) {
    SCOPED_TRACE(f);
    EXPECT_EQ(NormalizeForMatch(f), plain);
  }
  EXPECT_EQ(NormalizeForMatch("a\"b'c\td"), "abcd");
}

TEST(ExtractShabbatName, BetweenItsMarkers) {
  struct Row { const char* name; std::string line; const char* out; };
  const Row rows[] = {
      {"usual", Line("x", " ויקהל-פקודי ", "17:00", "18:00"), "ויקהל-פקודי"},
      {"tags inside lose their brackets", Line("x", "<b>נח</b>", "", ""), "bנח/b"},
      {"no link end", "<td>x</td><td translate=\"no\">נח</td>", ""},
      {"no portion cell", "<a>x</a></td><td>נח</td>", ""},
      {"no closing cell", "<a>x</a></td></td><td translate=\"no\">נח", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ExtractShabbatName(r.line), r.out);
  }
}

TEST(ExtractShabbatTimes, FirstTimeAndTheLineEnd) {
  struct Row { const char* name; std::string line; const char* candle; const char* end; };
  const Row rows[] = {
      {"usual", Line("ה' בתשרי", "וילך", "18:07", "19:21"), "18:07", "19:21"},
      {"shorter than 13 characters", "x 9:15 20:01", " 9:15", "9:1520:01"},
      {"colon too near the start", "7:15 ... 20:01</td>", "", "20:01"},
      {"no colon", "<td>no times</td>", "", ""},
      {"letters before the colon are characters", "שעה:30 סוף", "עה:30", ":30"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ShabbatTimes t = ExtractShabbatTimes(r.line);
    EXPECT_EQ(t.CandleTime, r.candle);
    EXPECT_EQ(t.EndTime, r.end);
  }
}

TEST(FindShabbatRow, TheFirstLineOfTheDate) {
  const std::string page =
      "<html><table>\r\n"
      "<tr class=\"head\"><td>ה׳ בתשרי ה׳תשפ״ו</td></tr>\r\n" +
      Line("ה' בתשרי התשפ\"ו", "וילך", "18:07", "19:21") + "\r\n" +
      Line("ה׳ בתשרי ה׳תשפ״ו", "שני", "18:00", "19:00") + "\n" +
      Line("טו בניסן התשפו", "פסח", "18:50", "19:58") + "\r" +
      Line("כ״ה בתשרי ה׳תשפ״ו", "בראשית", "17:40", "18:51") + "\r\n</table>";
  const ShabbatPage p = ReadShabbatPage(page);
  ASSERT_EQ(p.Lines.size(), 4u);  // the head row has no "parashaTime"

  TShabbatRec r = FindShabbatRow(p, "ה׳ בתשרי ה׳תשפ״ו");
  EXPECT_EQ(r.ShabbatName, "וילך");
  EXPECT_EQ(r.CandleTime, "18:07");
  EXPECT_EQ(r.EndTime, "19:21");

  r = FindShabbatRow(p, "ט\"ו בניסן ה׳תשפ״ו");
  EXPECT_EQ(r.ShabbatName, "פסח");

  r = FindShabbatRow(p, "ו׳ בתשרי ה׳תשפ״ו");  // a weekday: no row
  EXPECT_EQ(r.ShabbatName, "");
  EXPECT_EQ(r.CandleTime, "");
  EXPECT_EQ(r.EndTime, "");

  // The whole date stands between ">" and "<": ה׳ בתשרי is not found in כ״ה בתשרי.
  const ShabbatPage late = ReadShabbatPage(Line("כ״ה בתשרי ה׳תשפ״ו", "בראשית", "17:40", "18:51"));
  EXPECT_EQ(FindShabbatRow(late, "ה׳ בתשרי ה׳תשפ״ו").ShabbatName, "");
  EXPECT_EQ(FindShabbatRow(late, "כ״ה בתשרי ה׳תשפ״ו").ShabbatName, "בראשית");

  EXPECT_EQ(FindShabbatRow(ReadShabbatPage(""), "ה׳ בתשרי ה׳תשפ״ו").ShabbatName, "");
}

}  // namespace
}  // namespace tov
