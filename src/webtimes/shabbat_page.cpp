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
  auto cellOf = [&](size_t listColumn) {
    const std::optional<size_t> column = captions.ColumnOf(listColumn);
    return column ? CellAt(row, *column) : nullptr;
  };
  const HtmlCell* name = cellOf(kPortionColumn);
  const HtmlCell* candle = cellOf(kCandleColumn);
  const HtmlCell* end = cellOf(kEndColumn);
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

// `unfitting`: captions over the row that do not fit it; a value they say
// stands elsewhere is left out, and its list column noted in `faults`.
ShabbatRow ReadByPlaces(const HtmlRow& row, const Captions* unfitting, CaptionFaults& faults) {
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
  // Whether the captions say the list column's value stands elsewhere.
  auto contradicted = [&](size_t listColumn, size_t column) {
    if (unfitting == nullptr || !unfitting->Contradicts(listColumn, column)) return false;
    faults.Withhold(listColumn);
    return true;
  };
  // Times stand in the table's columns after every cell that names the day or
  // the portion; a column a cell from a row above covers has none.
  size_t firstTime = 0;
  for (const HtmlCell* named : {name, dates.HebrewCell, dates.CivilCell})
    if (named != nullptr) firstTime = std::max(firstTime, named->Column + named->Span);
  if (name != nullptr && !contradicted(kPortionColumn, name->Column)) out.Rec.ShabbatName = name->Text;
  out.TimeCells = row.Width - std::min(firstTime, row.Width);
  if (out.TimeCells >= 2) {
    if (!contradicted(kCandleColumn, firstTime)) out.Rec.CandleTime = TimeIn(CellAt(row, firstTime));
    if (!contradicted(kEndColumn, row.Width - 1)) out.Rec.EndTime = TimeIn(CellAt(row, row.Width - 1));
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
  page.Faults = rows.Faults;
  for (const PageRow& row : rows.Rows) {
    if (row.Row->Cells.empty()) continue;
    ShabbatRow out = row.Captioned != nullptr ? ReadByCaptions(*row.Row, *row.Captioned)
                                              : ReadByPlaces(*row.Row, row.Unfitting, page.Faults);
    out.Width = row.Row->Width;
    out.UsualWidth = row.UsualWidth;
    page.Rows.push_back(std::move(out));
  }
  return page;
}

}  // namespace tov
