#include "webtimes/shabbat_page.h"

#include <algorithm>

#include "platform/ascii.h"
#include "webtimes/html_table.h"

namespace tov {
namespace {

// The first HH:MM of a cell that no other digit touches; the cell's text when
// it has none, so that what stood there can be told.
std::string TimeIn(std::string_view cell) {
  const std::string text = CellText(cell);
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
  // The portion's cell is never read as a date: a fast's name ("ט' באב") reads
  // as one, and may stand before the date's cell.
  const auto nameCell = std::find_if(cells.begin(), cells.end(), [](const TableCell& cell) {
    return cell.Tag.find("translate=\"no\"") != std::string_view::npos;
  });
  // Times stand after every cell that names the day or the portion.
  size_t firstTime = 0;
  if (nameCell != cells.end()) {
    out.Rec.ShabbatName = CellText(nameCell->Inner);
    firstTime = static_cast<size_t>(nameCell - cells.begin()) + 1;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells.begin() + static_cast<std::ptrdiff_t>(i) == nameCell) continue;
    bool dated = false;
    if (!out.Hebrew) {
      for (const std::string& run : TextRuns(cells[i].Inner))
        if ((out.Hebrew = ReadHebrewDate(run))) break;
      dated = out.Hebrew.has_value();
    }
    if (!dated && !out.Civil) dated = (out.Civil = ParseWebDate(CellText(cells[i].Inner))).has_value();
    if (dated) firstTime = std::max(firstTime, i + 1);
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
