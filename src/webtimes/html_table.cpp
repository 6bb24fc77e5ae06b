#include "webtimes/html_table.h"

#include <initializer_list>

#include "platform/ascii.h"
#include "webtimes/page_text.h"

namespace tov {
namespace {

constexpr auto npos = std::string_view::npos;

// Whether `text` holds at `at` the tag opened by `name` ("<tr", "</td"): the
// name in any ASCII case, ended by ">", "/" or a space (so "<track" is no "<tr").
bool IsTagAt(std::string_view text, size_t at, std::string_view name) {
  if (text.size() - at <= name.size()) return false;
  for (size_t k = 0; k < name.size(); ++k)
    if (AsciiLower(text[at + k]) != name[k]) return false;
  const char next = text[at + name.size()];
  return next == '>' || next == '/' || static_cast<unsigned char>(next) <= ' ';
}

struct FoundTag {
  size_t At = npos;
  size_t Which = 0;  // the index of its name in the list asked for
};

// The first of the tags `names` at or after `from`. Each "<" is looked at once,
// so a scan costs the length it covers.
FoundTag FindTag(std::string_view text, size_t from, std::initializer_list<std::string_view> names) {
  for (size_t at = text.find('<', from); at != npos; at = text.find('<', at + 1)) {
    size_t which = 0;
    for (std::string_view name : names) {
      if (IsTagAt(text, at, name)) return {at, which};
      ++which;
    }
  }
  return {};
}

// Just past a closing tag found at `at` ("</tr" is 4 long): its ">" when it
// follows the name at once. Never a search onward, which a page of unclosed
// tags would make quadratic.
size_t PastClosingTag(std::string_view text, size_t at, size_t nameSize) {
  const size_t end = at + nameSize;
  return end < text.size() && text[end] == '>' ? end + 1 : end;
}

}  // namespace

std::vector<std::string_view> TableRows(std::string_view text, std::string_view marker) {
  std::vector<std::string_view> rows;
  for (size_t open = FindTag(text, 0, {"<tr"}).At; open != npos;) {
    const FoundTag end = FindTag(text, open + 3, {"</tr", "<tr", "</table"});
    size_t stop = text.size(), next = npos;
    if (end.At != npos) {
      stop = end.Which == 0 ? PastClosingTag(text, end.At, 4) : end.At;
      next = end.Which == 1 ? end.At : FindTag(text, stop, {"<tr"}).At;
    }
    const std::string_view row = text.substr(open, stop - open);
    if (row.find(marker) != npos) rows.push_back(row);
    open = next;
  }
  return rows;
}

std::vector<TableCell> TableCells(std::string_view row) {
  std::vector<TableCell> cells;
  for (size_t open = FindTag(row, 0, {"<td"}).At; open != npos;) {
    const size_t gt = row.find('>', open);
    if (gt == npos) break;
    const FoundTag end = FindTag(row, gt + 1, {"</td", "<td", "<th", "</tr", "</table"});
    const size_t stop = end.At == npos ? row.size() : end.At;
    cells.push_back({row.substr(open, gt + 1 - open), row.substr(gt + 1, stop - gt - 1)});
    if (end.At == npos) break;
    open = end.Which == 1 ? end.At : FindTag(row, end.At + 1, {"<td"}).At;
  }
  return cells;
}

std::string CellText(std::string_view inner) {
  return std::string(TrimText(DecodeCharacterReferences(StripTags(inner))));
}

std::vector<std::string> TextRuns(std::string_view html) {
  std::vector<std::string> runs;
  auto add = [&](std::string_view run) {
    std::string text(TrimText(DecodeCharacterReferences(run)));
    if (!text.empty()) runs.push_back(std::move(text));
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
