#pragma once
// The tables of an HTML page as a browser lays them out, read with libxml2's
// HTML parser. What a browser does not show as the page's rows is not read:
// comments, scripts, styles, templates, hidden elements, elements whose
// content a browser shows as text or not at all (textarea, title, xmp,
// iframe, noscript, noembed, noframes; plaintext to the end of the page), and
// a select outside tables. Tags and attributes are matched in any case and
// quoting; a cell or row left open ends where the next begins, also inside
// markup left open in the cell before. A cell's text is what the browser
// shows: character references as their characters, runs of spaces (the
// no-break space among them) as one, a line break or a block between words as
// a space, a table inside the cell as part of its text, invisible direction
// marks left out. Texts hold only characters code page 1255 can write
// (Utf8ToAnsi); any other is '?'.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tov {

// Attribute names in lower case, values as the parser gives them.
using HtmlAttributes = std::vector<std::pair<std::string, std::string>>;

// The value of the attribute `name` (lower case); nullptr when there is none.
const std::string* FindAttribute(const HtmlAttributes& attributes, std::string_view name);

struct HtmlCell {
  std::string Text;               // as shown, trimmed
  std::vector<std::string> Runs;  // the texts between its tags, each trimmed; empty ones left out
  HtmlAttributes Attributes;
  bool Header = false;            // a <th>
  size_t Column = 0;              // the first column it covers, cells spanning from rows above counted
  size_t Span = 1;                // the columns it covers
};

struct HtmlRow {
  HtmlAttributes Attributes;
  std::vector<HtmlCell> Cells;  // its own cells, in order
  size_t Width = 0;             // the columns it fills, cells spanning into it from above counted
  bool Marked = false;          // the marker stands in its attributes or its cells'
};

struct HtmlTable {
  std::vector<HtmlRow> Rows;
  bool Marked = true;  // a row of it is marked
};

struct HtmlPage {
  // In the order they open: those with a marked row, and the table right
  // before each such table (where its captions may stand apart).
  std::vector<HtmlTable> Tables;
  std::string IdText;             // the text of the first element with the id asked for
  // Why the page was not read, for the user; "" when it was. Such a page has no tables.
  std::string Refused;
};

// The page's tables that hold a row marked with `rowMarker` (matched in its
// case within attribute values), each with the table before it. Rows outside
// any table form a table of their own. Cells past the 1024th column are not
// read. A page too broken to be a page of tables at reasonable cost (a tag of
// very many attributes, a table of more than 4,000 rows, or very many markup
// errors) is refused.
HtmlPage ReadHtmlPage(std::string_view utf8, std::string_view rowMarker, std::string_view id = {});

// The most attributes a tag may have: the parser compares each attribute with
// all before it, so a tag of thousands would take it minutes.
inline constexpr size_t kMaxTagAttributes = 64;

// Whether a tag of `html` holds more than `limit` attributes as libxml2's HTML
// parser counts them (quoted values, comments, script and style text skipped
// as it skips them; where the two could differ, this counts more).
bool HasTagOfManyAttributes(std::string_view html, size_t limit);

}  // namespace tov
