#include "webtimes/html_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

using Views = std::vector<std::string_view>;

TEST(TableRows, MarkedRowsInOrderWhateverTheLineBreaks) {
  const std::string page =
      "<table><tr class=\"head\"><th>x</th></tr>"
      "<tr class=\"parashaTime\"><td>1</td></tr>\r\n"
      "<tr\n  class=\"parashaTime\"\n>\n<td>\n2\n</td>\n</tr>"
      "<track class=\"parashaTime\"></track>"
      "<tr class=\"parashaTime\"><td>3</td>"  // its end left out: it ends where the next begins
      "<tr class=\"parashaTime\"><td>4</td></tr>"
      "<tr class=\"parashaTime\"><td>no end";
  EXPECT_EQ(TableRows(page, "parashaTime"),
            (Views{"<tr class=\"parashaTime\"><td>1</td></tr>",
                   "<tr\n  class=\"parashaTime\"\n>\n<td>\n2\n</td>\n</tr>",
                   "<tr class=\"parashaTime\"><td>3</td>",
                   "<tr class=\"parashaTime\"><td>4</td></tr>"}));
  EXPECT_EQ(TableRows(page, "head"), (Views{"<tr class=\"head\"><th>x</th></tr>"}));
  EXPECT_TRUE(TableRows("", "parashaTime").empty());
  EXPECT_TRUE(TableRows("<tr", "").empty());
}

TEST(TableCells, TagAndWhatItHolds) {
  const std::vector<TableCell> cells =
      TableCells("<tr><td class=\"a\"><b>x</b></td>\n  <td translate=\"no\">\n y \n</td><td>z</td><td>broken");
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].Tag, "<td class=\"a\">");
  EXPECT_EQ(cells[0].Inner, "<b>x</b>");
  EXPECT_EQ(cells[1].Tag, "<td translate=\"no\">");
  EXPECT_EQ(cells[1].Inner, "\n y \n");
  EXPECT_EQ(cells[2].Inner, "z");
  EXPECT_TRUE(TableCells("<tr><th>x</th></tr>").empty());
}

TEST(TextRuns, TheTextsBetweenTags) {
  EXPECT_EQ(TextRuns("<a href=\"#\"> ה׳ בתשרי </a><br/>\n<small>שבת שובה</small>"),
            (Views{"ה׳ בתשרי", "שבת שובה"}));
  EXPECT_EQ(TextRuns("plain"), (Views{"plain"}));
  EXPECT_EQ(TextRuns("a < b"), (Views{"a < b"}));  // a "<" without ">" is text
  EXPECT_TRUE(TextRuns("<b></b>  <i>\n</i>").empty());
}

}  // namespace
}  // namespace tov
