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

std::optional<TParashaTimeRec> ReadRow(const PageRow& pageRow) {
  const HtmlRow& row = *pageRow.Row;
  const std::vector<HtmlCell>& cells = row.Cells;
  TParashaTimeRec rec;
  // The cells that hold no value of the list: where the dates are looked for.
  std::vector<const HtmlCell*> others;
  if (const Captions* captions = pageRow.Captioned) {
    for (size_t t = 0; t < kTimeCount; ++t) rec.Times.push_back(TextAt(row, captions->ColumnOf(kFirstTimeColumn + t)));
    rec.BavliCell = TextAt(row, captions->ColumnOf(kBavliColumn));
    rec.YerushalmiCell = TextAt(row, captions->ColumnOf(kBavliColumn + 1));
    rec.RambamCell = TextAt(row, captions->ColumnOf(kBavliColumn + 2));
    for (const HtmlCell& cell : cells) {
      bool holdsValue = false;
      for (const auto& [list, column] : captions->Columns)
        holdsValue |= CellAt(row, column) == &cell;
      if (!holdsValue) others.push_back(&cell);
    }
    rec.ByCaptions = true;
  } else {
    const size_t n = cells.size();
    if (n < kMinParashaCells) return std::nullopt;
    for (size_t i = 2; i + 3 < n; ++i) rec.Times.push_back(cells[i].Text);
    rec.BavliCell = cells[n - 3].Text;
    rec.YerushalmiCell = cells[n - 2].Text;
    rec.RambamCell = cells[n - 1].Text;
    others = {&cells[0], &cells[1]};
  }
  if (!cells.empty()) rec.FirstCell = cells[0].Text;
  const RowDates dates = DatesIn(others);
  rec.Hebrew = dates.Hebrew;
  if (dates.CivilCell != nullptr) rec.DateCell = dates.CivilCell->Text;
  else if (!rec.ByCaptions) rec.DateCell = cells[1].Text;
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
  for (const PageRow& row : rows.Rows) {
    std::optional<TParashaTimeRec> rec = ReadRow(row);
    if (!rec) continue;
    rec->PlaceName = html.IdText;
    page.Rows.push_back(std::move(*rec));
  }
  return page;
}

}  // namespace tov
