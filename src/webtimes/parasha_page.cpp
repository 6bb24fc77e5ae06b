#include "webtimes/parasha_page.h"

#include "webtimes/html_table.h"
#include "webtimes/page_columns.h"
#include "webtimes/page_text.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

constexpr std::string_view kRowMarker = "parashaTime";
constexpr std::string_view kPlaceId = "screenPrefDialogPlace";

std::string TextAt(const HtmlRow& row, std::optional<size_t> column) {
  const HtmlCell* cell = column ? CellAt(row, *column) : nullptr;
  return cell != nullptr ? cell->Text : std::string();
}

// The list column of each value by its place in a row `width` columns wide:
// the times from the third column on, the three study texts last.
std::optional<size_t> ListColumnByPlace(size_t column, size_t width) {
  if (column >= width || column < 2) return std::nullopt;
  if (column + 3 >= width) return kBavliColumn + (column + 3 - width);
  return kFirstTimeColumn + (column - 2);
}

std::optional<TParashaTimeRec> ReadRow(const PageRow& pageRow, CaptionFaults& faults) {
  const HtmlRow& row = *pageRow.Row;
  TParashaTimeRec rec;
  // The cells that hold no value of the list: where the dates are looked for.
  std::vector<const HtmlCell*> others;
  if (const Captions* captions = pageRow.Captioned) {
    for (size_t t = 0; t < kTimeCount; ++t) rec.Times.push_back(TextAt(row, captions->ColumnOf(kFirstTimeColumn + t)));
    rec.BavliCell = TextAt(row, captions->ColumnOf(kBavliColumn));
    rec.YerushalmiCell = TextAt(row, captions->ColumnOf(kBavliColumn + 1));
    rec.RambamCell = TextAt(row, captions->ColumnOf(kBavliColumn + 2));
    for (const HtmlCell& cell : row.Cells) {
      bool holdsValue = false;
      for (const auto& [list, column] : captions->ValueColumns()) holdsValue |= CellAt(row, column) == &cell;
      if (!holdsValue) others.push_back(&cell);
    }
    rec.ByCaptions = true;
  } else {
    // By the places of the table's columns, cells spanning from rows above
    // counted: a column such a cell covers has no value of this row.
    const size_t n = row.Width;
    if (n < kMinParashaCells) return std::nullopt;
    auto text = [&](size_t column) {
      const std::optional<size_t> list = ListColumnByPlace(column, n);
      if (list && pageRow.Unfitting != nullptr && pageRow.Unfitting->Contradicts(*list, column)) {
        faults.Withhold(*list);
        return std::string();
      }
      return TextAt(row, column);
    };
    for (size_t c = 2; c + 3 < n; ++c) rec.Times.push_back(text(c));
    rec.BavliCell = text(n - 3);
    rec.YerushalmiCell = text(n - 2);
    rec.RambamCell = text(n - 1);
    for (size_t c : {0, 1})
      if (const HtmlCell* cell = CellAt(row, c)) others.push_back(cell);
  }
  rec.FirstCell = TextAt(row, 0);
  const RowDates dates = DatesIn(others);
  rec.Hebrew = dates.Hebrew;
  if (dates.CivilCell != nullptr) rec.DateCell = dates.CivilCell->Text;
  else if (!rec.ByCaptions) rec.DateCell = TextAt(row, 1);
  rec.Width = row.Width;
  rec.UsualWidth = pageRow.UsualWidth;
  return rec;
}

}  // namespace

ParashaPage ReadParashaPage(std::string_view text) {
  const HtmlPage html = ReadHtmlPage(text, kRowMarker, kPlaceId);
  ParashaPage page;
  page.Refused = html.Refused;
  const PageRows rows = ReadPageRows(ServicePage::Annual, html);
  page.MissingColumns = rows.MissingColumns;
  page.Faults = rows.Faults;
  for (const PageRow& row : rows.Rows) {
    std::optional<TParashaTimeRec> rec = ReadRow(row, page.Faults);
    if (!rec) continue;
    rec->PlaceName = html.IdText;
    page.Rows.push_back(std::move(*rec));
  }
  return page;
}

}  // namespace tov
