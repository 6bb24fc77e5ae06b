#include "webtimes/parasha_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// A row of n cells "c0" .. "c<n-1>", each wrapped in a tag or two.
std::string Row(int n) {
  std::string row = "<tr class=\"parashaTime\">";
  for (int i = 0; i < n; ++i) row += "<td class=\"x\"><b>c" + std::to_string(i) + "</b></td>";
  return row + "</tr>";
}

TEST(ParseParashaRow, CellsByCount) {
  {
    SCOPED_TRACE("21 cells: 16 times");
    auto rec = ParseParashaRow(Row(21));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->FirstCell, "c0");
    EXPECT_EQ(rec->DateCell, "c1");
    ASSERT_EQ(rec->Times.size(), 16u);
    EXPECT_EQ(rec->Times.front(), "c2");
    EXPECT_EQ(rec->Times.back(), "c17");
    EXPECT_EQ(rec->BavliCell, "c18");
    EXPECT_EQ(rec->YerushalmiCell, "c19");
    EXPECT_EQ(rec->RambamCell, "c20");
  }
  {
    SCOPED_TRACE("6 cells: one time");
    auto rec = ParseParashaRow(Row(6));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Times, std::vector<std::string>{"c2"});
    EXPECT_EQ(rec->BavliCell, "c3");
  }
  {
    SCOPED_TRACE("5 cells: no times, the last three are the study texts");
    auto rec = ParseParashaRow(Row(5));
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->Times.empty());
    EXPECT_EQ(rec->DateCell, "c1");
    EXPECT_EQ(rec->BavliCell, "c2");
    EXPECT_EQ(rec->RambamCell, "c4");
  }
  for (int n : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(ParseParashaRow(Row(n)));
  }
}

TEST(ParseParashaRow, CellsLeftOpenEndWhereTheNextBegins) {
  // The fifth cell has no "</td>": it runs to the end of the row.
  auto rec = ParseParashaRow("<td>a</td><td>b</td><td>c</td><td>d</td><td>e");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->RambamCell, "e");
  // A cell without its "</td>" ends where the next one begins.
  rec = ParseParashaRow("<td>a</td><td>b</td><td>c<td>d</td><td>e</td><td>f</td>");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->Times, std::vector<std::string>{"c"});
  EXPECT_EQ(rec->BavliCell, "d");
  // A "<td" without ">" ends the row.
  rec = ParseParashaRow("<td>a</td><td>b</td><td>c</td><td>d</td><td>e</td><td");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->RambamCell, "e");
  EXPECT_FALSE(ParseParashaRow("<td>a</td><td>b</td><td>c</td><td>d</td><td"));
  // Cell text across lines is trimmed at both ends only.
  rec = ParseParashaRow("<td>a</td><td>\r\n 01/02/2026\r\n</td><td>x\r\ny</td><td>c</td><td>d</td>");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->DateCell, "01/02/2026");
  EXPECT_EQ(rec->BavliCell, "x\r\ny");
}

TEST(ParseParashaRow, CharacterReferencesAreTheirCharacters) {
  auto rec = ParseParashaRow(
      "<TR><TD>a<TD>&nbsp;01/02/2026&nbsp;<TD>05:20&#160;<TD>ב&quot;ב ק&apos;<TD>&lt;שקלים&gt;<TD>R&amp;D</TR>");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->DateCell, "01/02/2026");
  EXPECT_EQ(rec->Times, std::vector<std::string>{"05:20"});
  EXPECT_EQ(rec->BavliCell, "ב\"ב ק'");
  EXPECT_EQ(rec->YerushalmiCell, "<שקלים>");
  EXPECT_EQ(rec->RambamCell, "R&D");
}

TEST(ExtractParashaRows, KeepsMarkedRowsInOrder) {
  const std::string page =
      "<table><tr class=\"head\"><th>x</th></tr>"
      "<tr class=\"parashaTime\"><td>1</td></tr>\r\n"
      "<tr class=\"ParashaTime\"><td>case differs</td></tr>"
      "<TR class=\"parashaTime\"><td>upper-case tag</td></TR>"
      "<tr class=\"parashaTime\"><td>2</td></tr>"
      "<tr class=\"parashaTime\"><td>no end";
  // Tags match in any case, the marker (a class name) in its own: the
  // "ParashaTime" row is not read. The last row runs to the end of the page.
  EXPECT_EQ(ExtractParashaRows(page),
            (std::vector<std::string>{"<tr class=\"parashaTime\"><td>1</td></tr>",
                                      "<TR class=\"parashaTime\"><td>upper-case tag</td></TR>",
                                      "<tr class=\"parashaTime\"><td>2</td></tr>",
                                      "<tr class=\"parashaTime\"><td>no end"}));
}

TEST(ExtractPlaceName, FromItsSpan) {
  struct Row { const char* name; const char* page; const char* out; };
  const Row rows[] = {
      {"found", "<div><span id=\"screenPrefDialogPlace\"> בית שמש</span></div>", " בית שמש"},
      {"first of two", "<span id=\"screenPrefDialogPlace\">א</span><span id=\"screenPrefDialogPlace\">ב</span>", "א"},
      {"no closing tag", "<span id=\"screenPrefDialogPlace\">בית שמש", ""},
      {"no span", "<span id=\"other\">x</span>", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ExtractPlaceName(r.page), r.out);
  }
}

TEST(ReadParashaPage, SkipsShortRowsAndNamesThePlace) {
  const std::string page = "<span id=\"screenPrefDialogPlace\">בית שמש</span><table>" + Row(21) +
                           "<tr class=\"parashaTime\"><td>a</td><td>b</td><td>c</td></tr>" + Row(5) +
                           "</table>";
  const TParashaArray rows = ReadParashaPage(page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Times.size(), 16u);
  EXPECT_TRUE(rows[1].Times.empty());
  for (const TParashaTimeRec& r : rows) EXPECT_EQ(r.PlaceName, "בית שמש");
}

}  // namespace
}  // namespace tov
