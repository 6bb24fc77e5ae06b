#include "webtimes/shabbat_page.h"

#include "platform/ascii.h"
#include "webtimes/html_table.h"

namespace tov {
namespace {

// The first HH:MM of a cell that no other digit touches; the cell's text when
// it has none, so that what stood there can be told.
std::string TimeIn(std::string_view cell) {
  const std::string text = StripTags(cell);
  for (size_t i = 0; i + 5 <= text.size(); ++i) {
    if (text[i + 2] != ':' || !IsAsciiDigit(text[i]) || !IsAsciiDigit(text[i + 1]) || !IsAsciiDigit(text[i + 3]) ||
        !IsAsciiDigit(text[i + 4]))
      continue;
    if ((i > 0 && IsAsciiDigit(text[i - 1])) || (i + 5 < text.size() && IsAsciiDigit(text[i + 5]))) continue;
    return text.substr(i, 5);
  }
  return text;
}

}  // namespace

std::optional<ShabbatRow> ParseShabbatRow(std::string_view row) {
  const std::vector<TableCell> cells = TableCells(row);
  if (cells.empty()) return std::nullopt;
  ShabbatRow out;
  // Times stand after every cell that names the day or the portion.
  size_t firstTime = 0;
  bool named = false;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!out.Hebrew) {
      for (std::string_view run : TextRuns(cells[i].Inner)) {
        out.Hebrew = ReadHebrewDate(run);
        if (out.Hebrew) {
          firstTime = i + 1;
          break;
        }
      }
      if (out.Hebrew) continue;
    }
    if (!out.Civil && (out.Civil = ParseWebDate(StripTags(cells[i].Inner)))) {
      firstTime = i + 1;
      continue;
    }
    if (!named && cells[i].Tag.find("translate=\"no\"") != std::string_view::npos) {
      named = true;
      out.Rec.ShabbatName = StripTags(cells[i].Inner);
      firstTime = i + 1;
    }
  }
  if (cells.size() >= firstTime + 2) {
    out.Rec.CandleTime = TimeIn(cells[firstTime].Inner);
    out.Rec.EndTime = TimeIn(cells.back().Inner);
  }
  return out;
}

ShabbatPage ReadShabbatPage(std::string_view text) {
  ShabbatPage page;
  for (std::string_view row : TableRows(text, "parashaTime"))
    if (std::optional<ShabbatRow> parsed = ParseShabbatRow(row)) page.Rows.push_back(std::move(*parsed));
  return page;
}

}  // namespace tov
