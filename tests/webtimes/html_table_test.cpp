#include "webtimes/html_table.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <random>
#include <string>

#include "support/repeat.h"

namespace tov {
namespace {

using Texts = std::vector<std::string>;

// The texts of the marked rows' cells, a row a list.
std::vector<Texts> MarkedRows(const std::string& page, std::string_view marker = "m") {
  std::vector<Texts> rows;
  for (const HtmlTable& table : ReadHtmlPage(page, marker).Tables)
    for (const HtmlRow& row : table.Rows) {
      if (!row.Marked) continue;
      Texts& texts = rows.emplace_back();
      for (const HtmlCell& cell : row.Cells) texts.push_back(cell.Text);
    }
  return rows;
}

// What a browser would not show, or shows otherwise than the markup's order
// suggests: each page gives the one row ["a", "b"].
TEST(ReadHtmlPage, OnlyWhatABrowserShows) {
  struct Case { const char* name; std::string page; };
  const Case cases[] = {
      {"plain", "<table><tr class=m><td>a</td><td>b</td></tr></table>"},
      {"a stale copy in a comment",
       "<table><!-- <tr class=m><td>old</td><td>old</td></tr> --><tr class=m><td>a</td><td>b</td></tr></table>"},
      {"a comment ended the old way", "<table><!-- <tr class=m><td>x</td></tr> --!><tr class=m><td>a<td>b</table>"},
      {"a comment inside a cell", "<table><tr class=m><td>a<!-- c --></td><td><!--x-->b</td></tr></table>"},
      {"a row template in a script",
       "<script>var row = '<tr class=m><td>old</td><td>old</td></tr>';</script>"
       "<table><tr class=m><td>a</td><td>b</td></tr></table>"},
      {"a script and a style in a cell",
       "<table><tr class=m><td>a<script>document.write('x')</script></td><td><style>td{}</style>b</td></tr></table>"},
      {"a template", "<template><table><tr class=m><td>t</td></tr></table></template>"
                     "<table><tr class=m><td>a<td>b</table>"},
      {"a hidden row and a row not displayed",
       "<table><tr class=m hidden><td>h</td></tr><tr class=m style='DISPLAY: none'><td>n</td></tr>"
       "<tr class=m><td>a</td><td>b</td></tr></table>"},
      {"a hidden cell's content", "<table><tr class=m><td>a<span hidden>x</span></td><td>b</td></tr></table>"},
      {"tags and attributes in any case and quoting",
       "<TABLE><Tr CLASS='m'><TD Align=right>a</Td><td title=\"x > y\" data-x='\"q\"'>b</TD></TR></table>"},
      {"an attribute value holding markup", "<table><tr class=\"m\" title=\"<td>x</td>\"><td>a<td>b</table>"},
      {"header cells as cells", "<table><tr class=m><th>a</th><td>b</td></tr></table>"},
      {"cells and rows left open", "<table><tr class=m><td>a<td>b<tr class=x><td>next</table>"},
      {"an inline element left open before the next row",
       "<table><tr class=m><td>a<td><small>b<tr class=x><td>next</table>"},
      {"an inline element left open before the next cell", "<table><tr class=m><td><strong>a<td>b</table>"},
      {"no table around the row", "<tr class=m><td>a<td>b"},
      {"spaces, breaks and references", "<table><tr class=m><td>\n  &#x61;\n</td><td>&nbsp;b&#160;</td></tr>"},
      {"invisible direction marks", "<table><tr class=m><td>\u200Fa\u200E</td><td>\u2067b\u2069</td></tr>"},
      {"the marker on a cell", "<table><tr><td class=m>a</td><td>b</td></tr></table>"},
      // Elements whose content a browser shows as text, or not at all.
      {"rows in a textarea, ended in another case",
       "<table><textarea><tr class=m><td>old</td></tr></TEXTAREA ><tr class=m><td>a</td><td>b</td></tr></table>"},
      {"end tags in a textarea", "<table><tr class=m><td>a<textarea></td></tr></table><table><tr class=m><td>old"
                                 "</textarea><td>b</td></tr></table>"},
      {"a table in an xmp, which the parser would end at the table",
       "<xmp><table><tr class=m><td>old</td></tr></table></xmp><table><tr class=m><td>a<td>b</table>"},
      {"rows in a title, an iframe, a noscript, a noembed and a noframes",
       "<table><title><tr class=m><td>t</td></tr></title><iframe><tr class=m><td>i</td></tr></iframe>"
       "<noscript><tr class=m><td>n</td></tr></noscript><noembed><tr class=m><td>e</td></tr></noembed>"
       "<noframes><tr class=m><td>f</td></tr></noframes><tr class=m><td>a</td><td>b</td></tr></table>"},
      {"a table in a select outside tables",
       "<select><table><tr class=m><td>old</td></tr></table></select><table><tr class=m><td>a<td>b</table>"},
      {"a select in a table, ended by the table's markup", "<table><select><option>x<tr class=m><td>a<td>b</table>"},
      {"rows after a plaintext, to the end of the page",
       "<table><tr class=m><td>a<td>b</table><plaintext></plaintext><table><tr class=m><td>old</table>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarkedRows(c.page), (std::vector<Texts>{{"a", "b"}}));
  }
}

TEST(ReadHtmlPage, CellTextsAsShown) {
  struct Case { const char* name; const char* cell; const char* text; };
  const Case cases[] = {
      {"a line break parts two names", "ויקהל<br>פקודי", "ויקהל פקודי"},
      {"a self-closed break", "ויקהל<br/>פקודי", "ויקהל פקודי"},
      {"blocks part words", "<div>ויקהל</div><div>פקודי</div>", "ויקהל פקודי"},
      {"inline markup does not", "<b>ט</b>&quot;ו <i>בניסן</i>", "ט\"ו בניסן"},
      {"runs of spaces as one", " 18:07 \r\n\t (כניסה) ", "18:07 (כניסה)"},
      {"a table in the cell, its rows as words",
       "<table><tr><td>ויקהל</td></tr><tr><td>פקודי</td></tr></table>", "ויקהל פקודי"},
      {"text beside a table in the cell", "שבת<table><tr><td>ויקהל</td><td>פקודי</td></tr></table>מברכים",
       "שבת ויקהל פקודי מברכים"},
      {"references", "&lt;b&gt; &amp; &#1488;&#x5D1; &apos;", "<b> & אב '"},
      {"a character code page 1255 has no form for", "a&#x4E2D;b", "a?b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = std::string("<table><tr class=m><td>") + c.cell + "</td><td>z</td></tr></table>";
    const std::vector<Texts> rows = MarkedRows(page);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0], c.text);
  }
}

TEST(ReadHtmlPage, RunsAreTheTextsBetweenTags) {
  const HtmlPage page = ReadHtmlPage(
      "<table><tr class=m><td><a href=#> ה׳ בתשרי </a> <small>שבת שובה</small><br>x&apos;y</td></tr></table>", "m");
  ASSERT_EQ(page.Tables.size(), 1u);
  const HtmlCell& cell = page.Tables[0].Rows[0].Cells[0];
  EXPECT_EQ(cell.Text, "ה׳ בתשרי שבת שובה x'y");
  EXPECT_EQ(cell.Runs, (Texts{"ה׳ בתשרי", "שבת שובה", "x'y"}));
}

TEST(ReadHtmlPage, ColumnsWithSpans) {
  const HtmlPage page = ReadHtmlPage(
      "<table>"
      "<tr class=m><th rowspan=2>date</th><th colspan='2'>times</th><th>x</th></tr>"
      "<tr class=m><th>in</th><th>out</th><th>y</th></tr>"
      "<tr class=m><td>1</td><td colspan=0>2</td><td rowspan=3>3</td><td>4</td></tr>"
      "<tr class=m><td>5</td><td>6</td><td>7</td></tr>"
      "</table>",
      "m");
  ASSERT_EQ(page.Tables.size(), 1u);
  const std::vector<HtmlRow>& rows = page.Tables[0].Rows;
  ASSERT_EQ(rows.size(), 4u);
  auto columns = [](const HtmlRow& row) {
    std::vector<std::pair<size_t, size_t>> out;
    for (const HtmlCell& cell : row.Cells) out.emplace_back(cell.Column, cell.Span);
    return out;
  };
  using Spans = std::vector<std::pair<size_t, size_t>>;
  EXPECT_EQ(columns(rows[0]), (Spans{{0, 1}, {1, 2}, {3, 1}}));
  EXPECT_EQ(columns(rows[1]), (Spans{{1, 1}, {2, 1}, {3, 1}}));  // column 0 is the date's, from above
  EXPECT_EQ(columns(rows[2]), (Spans{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(columns(rows[3]), (Spans{{0, 1}, {1, 1}, {3, 1}}));  // column 2 is the cell's from above
  for (const HtmlRow& row : rows) EXPECT_EQ(row.Width, 4u);
  EXPECT_TRUE(rows[1].Cells[0].Header);
  EXPECT_FALSE(rows[2].Cells[0].Header);
}

TEST(ReadHtmlPage, AttributesAndTheTablesKept) {
  const HtmlPage page = ReadHtmlPage(
      "<html><body><h1>זמנים ל<SPAN ID=place> בית&nbsp;<b>שמש</b> </SPAN></h1>"
      "<table><tr><td>layout</td></tr></table>"
      "<table><tr><th>captions</th></tr></table>"
      "<table><tr CLASS=\"row m\"><td TRANSLATE=no Data-X>a</td></tr></table>"
      "<table><tr><td>after</td></tr></table>"
      "<span id=place>second</span></body></html>",
      "m", "place");
  EXPECT_EQ(page.IdText, "בית שמש");
  // Of the tables without a marked row only the one right before is kept.
  ASSERT_EQ(page.Tables.size(), 2u);
  EXPECT_FALSE(page.Tables[0].Marked);
  EXPECT_EQ(page.Tables[0].Rows[0].Cells[0].Text, "captions");
  ASSERT_TRUE(page.Tables[1].Marked);
  const HtmlRow& row = page.Tables[1].Rows[0];
  ASSERT_NE(FindAttribute(row.Attributes, "class"), nullptr);
  EXPECT_EQ(*FindAttribute(row.Attributes, "class"), "row m");
  const HtmlCell& cell = row.Cells[0];
  EXPECT_EQ(*FindAttribute(cell.Attributes, "translate"), "no");
  EXPECT_NE(FindAttribute(cell.Attributes, "data-x"), nullptr);
  EXPECT_EQ(FindAttribute(cell.Attributes, "title"), nullptr);
  // The marker keeps its case.
  EXPECT_TRUE(ReadHtmlPage("<table><tr class=M><td>a</td></tr></table>", "m").Tables.empty());
}

TEST(ReadHtmlPage, TheTextIsReadAsUtf8WhateverItDeclares) {
  const HtmlPage page = ReadHtmlPage(
      "<html><head><meta charset=\"windows-1255\"><meta http-equiv=\"Content-Type\" "
      "content=\"text/html; charset=iso-8859-8\"></head><body><table><tr class=m><td>וילך</td></tr></table>",
      "m");
  ASSERT_EQ(page.Tables.size(), 1u);
  EXPECT_EQ(page.Tables[0].Rows[0].Cells[0].Text, "וילך");
}

// The number of attributes of the start tag with the most, as the parser
// itself reads them.
size_t MostAttributesParsed(const std::string& page) {
  struct Count {
    size_t Most = 0;
  } count;
  htmlParserCtxtPtr parser = htmlCreateMemoryParserCtxt(page.empty() ? " " : page.data(),
                                                        page.empty() ? 1 : static_cast<int>(page.size()));
  htmlCtxtUseOptions(parser, HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                 HTML_PARSE_IGNORE_ENC);
  std::memset(parser->sax, 0, sizeof(*parser->sax));
  parser->sax->startElement = [](void* user, const xmlChar*, const xmlChar** atts) {
    size_t n = 0;
    while (atts != nullptr && atts[2 * n] != nullptr) ++n;
    auto* c = static_cast<Count*>(user);
    c->Most = std::max(c->Most, n);
  };
  parser->userData = &count;
  xmlSwitchEncoding(parser, XML_CHAR_ENCODING_UTF8);
  htmlParseDocument(parser);
  htmlFreeParserCtxt(parser);
  return count.Most;
}

// The guard counts at least what the parser reads, on pages of pieces chosen
// to tangle quotes, comments, scripts, names and ends of tags.
TEST(HasTagOfManyAttributes, NeverCountsLessThanTheParser) {
  const std::vector<std::string> pieces = {
      "<td", "<b ", "<", ">", "/>", "/", "\"", "'", "=", " ", "\t", "\n", "a", "b1", "_c", ":d", ".e", "-f", "9",
      "x=y", "<!--", "-->", "--!>", "<script>", "</script>", "<style>", "</STYLE >", "</", "<!DOCTYPE x ",
      "<?x ", "&amp;", "\xD7\x90", std::string(1, '\0'), std::string(120, 'n'), "<title>", "</td>",
      // Forms the guard reads as the parser does, to skip what it skips.
      "<!DOCTYPE html>", "<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" 'x>y'>", "<!DOCTYPE a SYSTEM \"s\">",
      "<?php x ?>", "<!-- c -->", "<!---->", "<!-->", "<!--->", "<!x>", "</script >", "</SCRIPT>", "</scripts>",
      "<script a='>'>", "<script/>", "<style>", "</style>", "</ b>", "</>", "<_x ", "<:y ", "&", "<3", "a<b",
      "<SCRIPT type=text/javascript>", "</b x='>'>"};
  std::mt19937 random(45);
  for (int round = 0; round < 20000; ++round) {
    std::string page;
    const size_t length = 1 + random() % 60;
    for (size_t i = 0; i < length; ++i) {
      page += pieces[random() % pieces.size()];
      if (random() % 3 == 0) page += "k" + std::to_string(random() % 1000);  // names that differ
    }
    const size_t parsed = MostAttributesParsed(page);
    if (parsed == 0) continue;
    SCOPED_TRACE(page);
    ASSERT_TRUE(HasTagOfManyAttributes(page, parsed - 1)) << parsed;
  }
}

TEST(HasTagOfManyAttributes, TagsOfManyAttributesInEveryForm) {
  auto attributes = [](const char* form, int n = 100) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      std::string a = form;
      a.replace(a.find('#'), 1, std::to_string(i));
      out += a;
    }
    return out;
  };
  struct Case { const char* name; std::string page; bool many; };
  const Case cases[] = {
      {"names alone", "<td " + attributes("a# ") + ">", true},
      {"quoted values holding \">\"", "<td " + attributes("a#=\">\" ") + ">", true},
      {"no blanks between", "<td " + attributes("a#='x'") + ">", true},
      {"a name longer than the parser's buffer", "<td " + std::string(100 * 100, 'a') + ">", true},
      {"after a comment holding a quote", "<!-- <b a=\" -->" "<td " + attributes("a#=\">\" ") + ">\"", true},
      {"after a script holding a quote", "<script>x=\"<b a='</script><td " + attributes("a# ") + ">", true},
      {"64 attributes", "<td " + attributes("a# ", 64) + ">", false},
      // What the parser reads as no tag.
      {"in a script's text", "<script>if(a<b){" + attributes("x#=y#;") + "}</script><td a b>", false},
      {"in a style's text", "<STYLE type=text/css>p<b " + attributes("a#,") + "</Style ><td a b>", false},
      {"in a comment", "<!-- <td " + attributes("a# ") + "> -- > --><td a b>", false},
      {"after a document type with literals",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\" \"http://x/>\"><script>a<b " + attributes("a# ") +
           "</script>", false},
      {"a long value", "<img src=\"data:" + std::string(100000, 'x') + "\">", false},
      {"many tags of a few", [] {
         std::string page;
         for (int i = 0; i < 1000; ++i) page += "<td class=a id=b title=c>x</td>";
         return page;
       }(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasTagOfManyAttributes(c.page, kMaxTagAttributes), c.many);
  }
}

TEST(ReadHtmlPage, APageTooBrokenToReadIsRefused) {
  std::string manyAttributes = "<table><tr class=m><td ";
  for (int i = 0; i < 200; ++i) manyAttributes += "a" + std::to_string(i) + "=x ";
  manyAttributes += ">a</td></tr></table>";
  // End tags that close nothing, under many elements left open: each costs the
  // parser a look through all of them.
  std::string unplaced = "<table><tr class=m><td>a</td></tr></table>";
  for (int i = 0; i < 300; ++i) unplaced += "<b>";
  for (int i = 0; i < 100000; ++i) unplaced += "</i>";
  // More rows than any year has, in one table or in many.
  const std::string longTable = "<table>" + Repeat("<tr class=m><td>05:20", 4001) + "</table>";
  const std::string manyTables = Repeat("<table><tr class=m><td>a<td>b</table>", 70000);
  // Each refused for its own reason, none hiding behind another's.
  const std::pair<const std::string&, const char*> cases[] = {
      {manyAttributes, "יש בו תג של יותר מ-64 תכונות"},
      {unplaced, "השגיאות בתגים שלו רבות מדי"},
      {longTable, "יש בו טבלה של יותר מ-4,000 שורות"},
      {manyTables, "יש בו יותר מ-200,000 טבלאות, שורות ותאים"},
  };
  for (const auto& [page, why] : cases) {
    const HtmlPage read = ReadHtmlPage(page, "m");
    EXPECT_EQ(read.Refused, why);
    EXPECT_TRUE(read.Tables.empty());
  }
  EXPECT_EQ(ReadHtmlPage("<table>" + Repeat("<tr class=m><td>05:20", 4000) + "</table>", "m").Refused, "");
}

// Cells past the 1024th column are not read, and take nothing from the row's
// cells or the rows after.
TEST(ReadHtmlPage, CellsPastTheLastColumnAreDropped) {
  const HtmlPage page = ReadHtmlPage("<table><tr class=m>" + Repeat("<td>x", 1023) + "<td>last" +
                                         Repeat("<td>past", 2000) + "<tr class=m><td>a<td>b</table>",
                                     "m");
  ASSERT_EQ(page.Refused, "");
  ASSERT_EQ(page.Tables.size(), 1u);
  const std::vector<HtmlRow>& rows = page.Tables[0].Rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Cells.size(), 1024u);
  EXPECT_EQ(rows[0].Width, 1024u);
  EXPECT_EQ(rows[0].Cells.back().Text, "last");
  ASSERT_EQ(rows[1].Cells.size(), 2u);
  EXPECT_EQ(rows[1].Cells[0].Text, "a");
}

}  // namespace
}  // namespace tov
