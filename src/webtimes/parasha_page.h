#pragma once
// The service's annual page: one table row of times per day of the Hebrew year.
// ReadParashaPage is the whole reader, from page text to records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/hebrew_date_reading.h"
#include "webtimes/page_columns.h"

namespace tov {

// One row of the annual page, its cells' texts as a browser shows them.
struct TParashaTimeRec {
  std::string FirstCell;           // cell 0 (nothing reads it)
  std::string DateCell;            // the cell of the civil date
  std::vector<std::string> Times;  // the times, in the list's order
  std::string BavliCell;
  std::string YerushalmiCell;
  std::string RambamCell;
  std::string PlaceName;                   // the page's place name, the same on every row
  std::optional<HebrewDate> Hebrew = {};   // the row's Hebrew date, where a cell gives one
  bool ByCaptions = false;                 // read under the page's captions, not by places
  size_t Width = 0;                        // the row's columns
  size_t UsualWidth = 0;                   // those of most rows around it
};
using TParashaArray = std::vector<TParashaTimeRec>;

struct ParashaPage {
  TParashaArray Rows;
  // List columns the page's captions do not name, and what else they left
  // unsure (page_columns.h).
  std::vector<size_t> MissingColumns = {};
  CaptionFaults Faults = {};
  std::string Refused = {};  // why the page could not be read (HtmlPage::Refused)
};

// Without captions a row is read by the places of its columns (a cell
// spanning from a row above covers its columns in this row too, and leaves
// them empty): column 0, the civil date (column 1), the times (columns 2 ..
// n-4) and the three study texts (the last three); it needs at least those
// five columns.
inline constexpr size_t kMinParashaCells = 5;
// The cells of a row the list is made for: 16 times between them.
inline constexpr size_t kUsualParashaCells = 21;

// The page's rows marked "parashaTime", in page order. Under a caption row
// each value is the cell under its caption (a time whose column the page
// lacks, or whose caption is unsure, is ""), else the cells by their places;
// under captions that do not fit the rows, a value by its place that the
// captions say stands elsewhere is "" (page_columns.h). The civil date is the first
// cell that reads as one, other than the times and study texts (without
// captions, cell 1 where none does); the Hebrew date the first such cell whose
// text reads as one. The place name is the text of the element whose id is
// "screenPrefDialogPlace".
ParashaPage ReadParashaPage(std::string_view text);

}  // namespace tov
