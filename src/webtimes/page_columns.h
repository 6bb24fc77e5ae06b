#pragma once
// Where the values of the service's pages stand: under the captions of their
// columns, where a page gives a caption row over its rows, else in the places
// the service's own pages keep them (each reader knows those).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/hebrew_date_reading.h"
#include "webtimes/html_table.h"
#include "webtimes/page_text.h"

namespace tov {

enum class ServicePage { Annual, Sabbath };

// What a caption of the page names: a list column (an index of
// WebTimesColumns), or a date (kDateCaption); nothing for a column the list
// does not show. Captions are matched in their usual spellings: with or without
// geresh, gershayim and quotes, with "סוף זמן" or "סו״ז" before a time or
// without, maqaf and spaces alike, and the names the pages use besides the
// list's own ("הנץ החמה", "כניסת שבת", "דף יומי").
inline constexpr size_t kDateCaption = SIZE_MAX;
std::optional<size_t> CaptionedColumn(ServicePage page, std::string_view caption);

// The list columns the page's values go to, in list order.
std::span<const size_t> ColumnsOfPage(ServicePage page);

// The columns of a caption row (or of rows of captions one above the other).
struct Captions {
  std::vector<std::pair<size_t, size_t>> Columns;  // list column, the table column under its caption
  size_t Width = 0;                                // the table columns the captions stand over
  // The table column under the list column's caption.
  std::optional<size_t> ColumnOf(size_t listColumn) const;
};

// A row of values of the page (marked, and not itself captions).
struct PageRow {
  const HtmlRow* Row = nullptr;
  const Captions* Captioned = nullptr;  // nullptr: no captions stand over it
  size_t UsualWidth = 0;                // the width of most rows under the same captions
};

struct PageRows {
  std::vector<PageRow> Rows;  // in page order
  // List columns of the page that captions over some of its rows do not name.
  std::vector<size_t> MissingColumns;
  // Owned here; the rows point into it.
  std::vector<std::unique_ptr<Captions>> CaptionRows;
};

// The page's rows of values, each with the captions over it. A row whose cells
// name at least two columns of the page and hold no time of day is a caption
// row; it stands over the rows after it in its table, up to the next, when it
// is as wide as most of them (a narrower one is a heading, not their captions).
PageRows ReadPageRows(ServicePage page, const HtmlPage& html);

// The row's own cell covering the table column; nullptr when none does.
const HtmlCell* CellAt(const HtmlRow& row, size_t column);

// The dates among some cells of a row: the first cell whose text, or a text
// between its tags, reads as a Hebrew date (ReadHebrewDate), and the first
// other cell that reads as a civil date (CivilDateIn).
struct RowDates {
  std::optional<HebrewDate> Hebrew;
  std::optional<CivilDate> Civil;
  const HtmlCell* HebrewCell = nullptr;
  const HtmlCell* CivilCell = nullptr;
};
RowDates DatesIn(std::span<const HtmlCell* const> cells);

}  // namespace tov
