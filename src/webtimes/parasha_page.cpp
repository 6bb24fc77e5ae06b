#include "webtimes/parasha_page.h"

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
  size_t from = 0;
  for (;;) {
    size_t open = text.find("<tr", from);
    if (open == npos) break;
    size_t close = text.find("</tr>", open);
    if (close == npos) break;
    close += 5;
    std::string_view row = text.substr(open, close - open);
    if (row.find("parashaTime") != npos) rows.emplace_back(row);
    from = close;
  }
  return rows;
}

std::vector<std::string> ParashaRowCells(std::string_view row) {
  std::vector<std::string> cells;
  for (;;) {
    size_t td = row.find("<td");
    if (td == npos) break;
    size_t gt = row.find('>', td);
    if (gt == npos) break;
    size_t end = row.find("</td>", gt + 1);
    if (end == npos) break;
    cells.push_back(StripTags(row.substr(gt + 1, end - gt - 1)));
    row.remove_prefix(end + 5);
  }
  return cells;
}

std::optional<TParashaTimeRec> ParseParashaRow(std::string_view row) {
  std::vector<std::string> cells = ParashaRowCells(row);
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
  for (const std::string& row : ExtractParashaRows(text)) {
    std::optional<TParashaTimeRec> rec = ParseParashaRow(row);
    if (!rec) continue;
    rec->PlaceName = placeName;
    out.push_back(std::move(*rec));
  }
  return out;
}

}  // namespace tov
