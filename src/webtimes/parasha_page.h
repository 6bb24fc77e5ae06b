#pragma once
// The service's annual page: one table row of times per day of the Hebrew year.
// ReadParashaPage is the whole reader, from page text to records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// One row of the annual page; cell texts as CellText reads them.
struct TParashaTimeRec {
  std::string FirstCell;            // cell 0 (nothing reads it)
  std::string DateCell;             // cell 1, the civil date
  std::vector<std::string> Times;   // cells 2 .. n-4
  std::string BavliCell;            // cell n-3
  std::string YerushalmiCell;       // cell n-2
  std::string RambamCell;           // cell n-1
  std::string PlaceName;            // the page's place name, the same on every row
};
using TParashaArray = std::vector<TParashaTimeRec>;

// A row needs a first cell, the date and the three study texts.
inline constexpr size_t kMinParashaCells = 5;

// The text after the first <span id="screenPrefDialogPlace"> up to the next
// </span>, as it stands; "" when either is missing.
std::string ExtractPlaceName(std::string_view text);

// The table rows of the text that contain "parashaTime" (TableRows).
std::vector<std::string> ExtractParashaRows(std::string_view text);

// One row into a record, each cell (TableCells) read by CellText; none for a
// row of fewer than kMinParashaCells cells.
// PlaceName is left empty.
std::optional<TParashaTimeRec> ParseParashaRow(std::string_view row);

// The whole page text: one record per readable row, in page order, each with the
// page's place name.
TParashaArray ReadParashaPage(std::string_view text);

}  // namespace tov
