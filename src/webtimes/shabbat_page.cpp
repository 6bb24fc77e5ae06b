#include "webtimes/shabbat_page.h"

#include <algorithm>

#include "platform/ascii.h"
#include "webtimes/html_table.h"
#include "webtimes/page_columns.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

constexpr std::string_view kRowMarker = "parashaTime";

// The cell's time of day; its text when it has none, so that what stood
// there can be told; "" for no cell.
std::string TimeIn(const HtmlCell* cell) {
  if (cell == nullptr) return {};
  const std::optional<std::string_view> time = FindClockTime(cell->Text);
  return std::string(time ? *time : std::string_view(cell->Text));
}

bool MarkedUntranslated(const HtmlCell& cell) {
  const std::string* value = FindAttribute(cell.Attributes, "translate");
  return value != nullptr && SameIgnoringAsciiCase(TrimText(*value), "no");
}

ShabbatRow ReadByCaptions(const HtmlRow& row, const Captions& captions) {
  ShabbatRow out;
  const HtmlCell* name = nullptr;
  if (const std::optional<size_t> column = captions.ColumnOf(kPortionColumn)) name = CellAt(row, *column);
  const HtmlCell* candle = nullptr;
  if (const std::optional<size_t> column = captions.ColumnOf(kCandleColumn)) candle = CellAt(row, *column);
  const HtmlCell* end = nullptr;
  if (const std::optional<size_t> column = captions.ColumnOf(kEndColumn)) end = CellAt(row, *column);
  if (name != nullptr) out.Rec.ShabbatName = name->Text;
  out.Rec.CandleTime = TimeIn(candle);
  out.Rec.EndTime = TimeIn(end);
  std::vector<const HtmlCell*> others;
  for (const HtmlCell& cell : row.Cells)
    if (&cell != name && &cell != candle && &cell != end) others.push_back(&cell);
  const RowDates dates = DatesIn(others);
  out.Hebrew = dates.Hebrew;
  out.Civil = dates.Civil;
  out.ByCaptions = true;
  return out;
}

ShabbatRow ReadByPlaces(const HtmlRow& row) {
  const std::vector<HtmlCell>& cells = row.Cells;
  ShabbatRow out;
  // The portion's cell is never read as a date: a fast's name ("ט' באב") reads
  // as one, and may stand before the date's cell.
  const auto marked = std::find_if(cells.begin(), cells.end(), MarkedUntranslated);
  const HtmlCell* name = marked != cells.end() ? &*marked : nullptr;
  std::vector<const HtmlCell*> others;
  for (const HtmlCell& cell : cells)
    if (&cell != name) others.push_back(&cell);
  const RowDates dates = DatesIn(others);
  out.Hebrew = dates.Hebrew;
  out.Civil = dates.Civil;
  if (name == nullptr) {
    const auto unmarked = std::find_if(cells.begin(), cells.end(), [&](const HtmlCell& cell) {
      return &cell != dates.HebrewCell && &cell != dates.CivilCell && !cell.Text.empty() &&
             !FindClockTime(cell.Text);
    });
    if (unmarked != cells.end()) name = &*unmarked;
  }
  // Times stand after every cell that names the day or the portion.
  size_t firstTime = 0;
  for (const HtmlCell* named : {name, dates.HebrewCell, dates.CivilCell})
    if (named != nullptr) firstTime = std::max(firstTime, static_cast<size_t>(named - cells.data()) + 1);
  if (name != nullptr) out.Rec.ShabbatName = name->Text;
  out.TimeCells = cells.size() - std::min(firstTime, cells.size());
  if (out.TimeCells >= 2) {
    out.Rec.CandleTime = TimeIn(&cells[firstTime]);
    out.Rec.EndTime = TimeIn(&cells.back());
  }
  return out;
}

}  // namespace

ShabbatPage ReadShabbatPage(std::string_view text) {
  const HtmlPage html = ReadHtmlPage(text, kRowMarker);
  ShabbatPage page;
  page.Refused = html.Refused;
  const PageRows rows = ReadPageRows(ServicePage::Sabbath, html);
  page.MissingColumns = rows.MissingColumns;
  for (const PageRow& row : rows.Rows) {
    if (row.Row->Cells.empty()) continue;
    ShabbatRow out = row.Captioned != nullptr ? ReadByCaptions(*row.Row, *row.Captioned) : ReadByPlaces(*row.Row);
    out.Width = row.Row->Width;
    out.UsualWidth = row.UsualWidth;
    page.Rows.push_back(std::move(out));
  }
  return page;
}

}  // namespace tov
