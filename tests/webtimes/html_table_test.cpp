#include "webtimes/html_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

using Views = std::vector<std::string_view>;
using Texts = std::vector<std::string>;

TEST(TableRows, MarkedRowsInOrderWhateverTheLineBreaks) {
  const std::string page =
      "<table><tr class=\"head\"><th>x</th></tr>"
      "<tr class=\"parashaTime\"><td>1</td></tr>\r\n"
      "<tr\n  class=\"parashaTime\"\n>\n<td>\n2\n</td>\n</tr>"
      "<track class=\"parashaTime\"></track>"
      "<tr class=\"parashaTime\"><td>3</td>"  // its end left out: it ends where the next begins
      "<tr class=\"parashaTime\"><td>4</td></tr>"
      "<tr class=\"parashaTime\"><td>no end";  // the last row runs to the end of the page
  EXPECT_EQ(TableRows(page, "parashaTime"),
            (Views{"<tr class=\"parashaTime\"><td>1</td></tr>",
                   "<tr\n  class=\"parashaTime\"\n>\n<td>\n2\n</td>\n</tr>",
                   "<tr class=\"parashaTime\"><td>3</td>",
                   "<tr class=\"parashaTime\"><td>4</td></tr>",
                   "<tr class=\"parashaTime\"><td>no end"}));
  EXPECT_EQ(TableRows(page, "head"), (Views{"<tr class=\"head\"><th>x</th></tr>"}));
  EXPECT_TRUE(TableRows("", "parashaTime").empty());
  EXPECT_TRUE(TableRows("<tr", "").empty());
}

TEST(TableRows, TagsInAnyCaseAndRowsLeftOpen) {
  struct Case { const char* name; std::string page; Views rows; };
  const Case cases[] = {
      {"capitals", "<TABLE><TR class=\"m\"><TD>1</TD></TR><TR class=\"m\"><TD>2</TD></TR></TABLE>",
       {"<TR class=\"m\"><TD>1</TD></TR>", "<TR class=\"m\"><TD>2</TD></TR>"}},
      {"mixed case", "<Tr class=\"m\"><td>1</td></tR>\n<tR class=\"m\">2</Tr >",
       {"<Tr class=\"m\"><td>1</td></tR>", "<tR class=\"m\">2</Tr"}},
      {"the last row ends with its table", "<table><tr class=\"m\"><td>1</td></table><p class=\"m\">x</p>",
       {"<tr class=\"m\"><td>1</td>"}},
      {"a row left open ends with its table before the next",
       "<table><tr class=\"m\"><td>1</td></TABLE>\n<table><tr class=\"m\"><td>2</td></tr></table>",
       {"<tr class=\"m\"><td>1</td>", "<tr class=\"m\"><td>2</td></tr>"}},
      {"no row ever closed", "<tr class=\"m\">1<tr class=\"m\">2<tr class=\"m\">3",
       {"<tr class=\"m\">1", "<tr class=\"m\">2", "<tr class=\"m\">3"}},
      {"the marker keeps its case", "<tr class=\"M\"><td>1</td></tr><TR class=\"m\">2</TR>", {"<TR class=\"m\">2</TR>"}},
      {"names that only begin like a row", "<TRACK class=\"m\"><trx class=\"m\"></tr>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableRows(c.page, "m"), c.rows);
  }
}

TEST(TableCells, TagAndWhatItHolds) {
  const std::vector<TableCell> cells =
      TableCells("<tr><td class=\"a\"><b>x</b></td>\n  <td translate=\"no\">\n y \n</td><td>z</td><td>open");
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].Tag, "<td class=\"a\">");
  EXPECT_EQ(cells[0].Inner, "<b>x</b>");
  EXPECT_EQ(cells[1].Tag, "<td translate=\"no\">");
  EXPECT_EQ(cells[1].Inner, "\n y \n");
  EXPECT_EQ(cells[2].Inner, "z");
  EXPECT_EQ(cells[3].Inner, "open");  // runs to the end of the row
  EXPECT_TRUE(TableCells("<tr><th>x</th></tr>").empty());
}

TEST(TableCells, CellsLeftOpenEndWhereTheNextOrTheRowBegins) {
  struct Case { const char* name; std::string row; Views inner; };
  const Case cases[] = {
      {"capitals", "<TR><TD>a</TD><Td Class=\"x\">b</tD></TR>", {"a", "b"}},
      {"no cell closed", "<tr><td>a\n<td>b<td translate=\"no\">c\n</tr>", {"a\n", "b", "c\n"}},
      {"a header cell ends one", "<tr><td>a<th>head</th><td>b</td></tr>", {"a", "b"}},
      {"closed and open mixed", "<tr><td>a</td><td>b<td>c</td></tr>", {"a", "b", "c"}},
      {"a tag that only begins like a cell", "<tr><td>a<tdx>b</tdx><thead>c</td></tr>",
       {"a<tdx>b</tdx><thead>c"}},
      {"a \"<td\" without its \">\" ends the cells", "<tr><td>a</td><td class=\"x\"", {"a"}},
      {"\"<td\" at the very end is no cell", "<tr><td>a</td><td", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Views inner;
    for (const TableCell& cell : TableCells(c.row)) inner.push_back(cell.Inner);
    EXPECT_EQ(inner, c.inner);
  }
}

TEST(CellText, WithoutTagsDecodedAndTrimmed) {
  struct Row { const char* name; const char* in; const char* out; };
  const Row rows[] = {
      {"tags", " <b>וילך</b>\n", "וילך"},
      {"references after the tags are cut", "<b>ב&quot;ב</b> &lt;i&gt;", "ב\"ב <i>"},
      {"no-break spaces at the ends", "&nbsp;18:07&nbsp;", "18:07"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CellText(r.in), r.out);
  }
}

TEST(TextRuns, TheTextsBetweenTags) {
  EXPECT_EQ(TextRuns("<a href=\"#\"> ה׳ בתשרי </a><br/>\n<small>שבת שובה</small>"), (Texts{"ה׳ בתשרי", "שבת שובה"}));
  EXPECT_EQ(TextRuns("plain"), (Texts{"plain"}));
  EXPECT_EQ(TextRuns("a < b"), (Texts{"a < b"}));  // a "<" without ">" is text
  EXPECT_TRUE(TextRuns("<b></b>  <i>\n</i>").empty());
  EXPECT_EQ(TextRuns("<a>ה&apos; בתשרי</a>&nbsp;<br>&nbsp;ט&quot;ו"), (Texts{"ה' בתשרי", "ט\"ו"}));
}

}  // namespace
}  // namespace tov
