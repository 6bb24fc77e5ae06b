#include "webtimes/parasha_page.h"

#include "webtimes/html_table.h"
#include "webtimes/page_text.h"

namespace tov {
namespace {
constexpr auto npos = std::string_view::npos;
}  // namespace

std::string ExtractPlaceName(std::string_view text) {
  static constexpr std::string_view kOpen = "<span id=\"screenPrefDialogPlace\">";
  size_t start = text.find(kOpen);
  if (start == npos) return {};
  start += kOpen.size();
  size_t end = text.find("</span>", start);
  if (end == npos) return {};
  return std::string(text.substr(start, end - start));
}

std::vector<std::string> ExtractParashaRows(std::string_view text) {
  std::vector<std::string> rows;
  for (std::string_view row : TableRows(text, "parashaTime")) rows.emplace_back(row);
  return rows;
}

std::optional<TParashaTimeRec> ParseParashaRow(std::string_view row) {
  std::vector<std::string> cells;
  for (const TableCell& cell : TableCells(row)) cells.push_back(CellText(cell.Inner));
  const size_t n = cells.size();
  if (n < kMinParashaCells) return std::nullopt;
  TParashaTimeRec rec;
  rec.FirstCell = std::move(cells[0]);
  rec.DateCell = std::move(cells[1]);
  for (size_t i = 2; i + 3 < n; ++i) rec.Times.push_back(std::move(cells[i]));
  rec.BavliCell = std::move(cells[n - 3]);
  rec.YerushalmiCell = std::move(cells[n - 2]);
  rec.RambamCell = std::move(cells[n - 1]);
  return rec;
}

TParashaArray ReadParashaPage(std::string_view text) {
  const std::string placeName = ExtractPlaceName(text);
  TParashaArray out;
  for (std::string_view row : TableRows(text, "parashaTime")) {
    std::optional<TParashaTimeRec> rec = ParseParashaRow(row);
    if (!rec) continue;
    rec->PlaceName = placeName;
    out.push_back(std::move(*rec));
  }
  return out;
}

}  // namespace tov
