#include "webtimes/html_table.h"

#include "webtimes/page_text.h"

namespace tov {
namespace {

constexpr auto npos = std::string_view::npos;

// The next "<tr" at or after `from` that opens a row tag (not "<track", say).
size_t FindRowTag(std::string_view text, size_t from) {
  for (size_t at = text.find("<tr", from); at != npos; at = text.find("<tr", at + 3)) {
    if (at + 3 == text.size()) return npos;
    const char next = text[at + 3];
    if (next == '>' || next == '/' || static_cast<unsigned char>(next) <= ' ') return at;
  }
  return npos;
}

}  // namespace

std::vector<std::string_view> TableRows(std::string_view text, std::string_view marker) {
  std::vector<std::string_view> rows;
  for (size_t open = FindRowTag(text, 0); open != npos;) {
    const size_t next = FindRowTag(text, open + 3);
    // Only up to the next row: a page without any "</tr>" is not searched to its end for each row.
    const size_t close = text.substr(0, next).find("</tr>", open);
    if (close == npos && next == npos) break;
    const size_t end = close != npos ? close + 5 : next;
    const std::string_view row = text.substr(open, end - open);
    if (row.find(marker) != npos) rows.push_back(row);
    open = next;
  }
  return rows;
}

std::vector<TableCell> TableCells(std::string_view row) {
  std::vector<TableCell> cells;
  for (;;) {
    const size_t td = row.find("<td");
    if (td == npos) break;
    const size_t gt = row.find('>', td);
    if (gt == npos) break;
    const size_t end = row.find("</td>", gt + 1);
    if (end == npos) break;
    cells.push_back({row.substr(td, gt + 1 - td), row.substr(gt + 1, end - gt - 1)});
    row.remove_prefix(end + 5);
  }
  return cells;
}

std::vector<std::string_view> TextRuns(std::string_view html) {
  std::vector<std::string_view> runs;
  auto add = [&](std::string_view run) {
    run = TrimText(run);
    if (!run.empty()) runs.push_back(run);
  };
  for (;;) {
    const size_t lt = html.find('<');
    const size_t gt = lt == npos ? npos : html.find('>', lt + 1);
    if (gt == npos) break;  // a "<" without a ">" is text, as StripTags keeps it
    add(html.substr(0, lt));
    html.remove_prefix(gt + 1);
  }
  add(html);
  return runs;
}

}  // namespace tov
