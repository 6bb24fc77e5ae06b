#pragma once
// Where the values of the service's pages stand: under the captions of their
// columns, where a page gives a caption row over its rows, else in the places
// the service's own pages keep them (each reader knows those).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

// A caption of a caption row, and the table columns under it.
struct Caption {
  std::optional<size_t> Names;  // a list column, kDateCaption, or nothing the list shows
  size_t Column = 0;            // the first table column under it
  size_t Span = 1;              // the table columns under it
  bool Exact = false;           // written as the list column's own caption, marks and spaces aside
  std::string Text;             // as on the page; under a caption over several columns, both
};

// What the captions over some rows leave unsure, to be told beside the list.
struct CaptionFaults {
  // A list column that two captions or more name. The column shown is the
  // one captioned as the list's own caption, where just one is; else none.
  struct Doubled {
    size_t ListColumn;
    std::vector<std::string> Texts;  // the captions, left to right
    std::string Chosen;              // the caption of the column shown; "" for none
  };
  std::vector<Doubled> DoubledColumns;
  // A list column named by a caption over several of the rows' columns, with
  // no captions under it that tell them apart: none of them is shown.
  struct Spanning {
    size_t ListColumn;
    std::string Text;
  };
  std::vector<Spanning> SpanningColumns;
  // Captions naming list columns stood over columns the rows do not have: the
  // rows were read by the places of their cells, and a value the captions say
  // stands elsewhere was left out. These list columns were left out for it.
  bool Unfitting = false;
  std::vector<size_t> WithheldColumns;

  // Whether the list column is left empty for one of these reasons.
  bool LeavesEmpty(size_t listColumn) const;
  // Notes a list column left out for captions that do not fit, once however
  // many rows leave it out.
  void Withhold(size_t listColumn);
  // Adds another page part's faults (those of its other caption rows).
  void Add(const CaptionFaults& other);
};

// The captions over some rows: of a caption row, or of rows of captions one
// above the other, where a caption under another stands for its columns.
class Captions {
public:
  explicit Captions(std::vector<Caption> captions) : all_(std::move(captions)) {}

  const std::vector<Caption>& All() const { return all_; }
  // Whether some caption names a list column.
  bool NamesListColumns() const;
  // The captions of a row of captions under these: they stand for the columns
  // under them.
  void PutUnder(const Captions& below);

  // Settles what the captions say of rows `width` columns wide: they fit when
  // every caption naming a list column stands over a column of the rows (a
  // caption over columns past their end stands over those it reaches).
  // Returns what is left unsure.
  CaptionFaults Fit(size_t width, std::span<const size_t> listColumns);
  bool Fits() const { return fits_; }
  // Where they fit: the table column under the list column's caption.
  std::optional<size_t> ColumnOf(size_t listColumn) const;
  // The table columns that hold values of the list (ColumnOf).
  const std::vector<std::pair<size_t, size_t>>& ValueColumns() const { return columns_; }
  // Where they do not fit: whether a value of the list column found by its
  // place in the table column is one the captions say is another's, or stands
  // elsewhere.
  bool Contradicts(size_t listColumn, size_t column) const;

private:
  std::vector<Caption> all_;
  bool fits_ = false;
  std::vector<std::pair<size_t, size_t>> columns_;  // list column, table column
};

// A row of values of the page (marked, and not itself captions).
struct PageRow {
  const HtmlRow* Row = nullptr;
  const Captions* Captioned = nullptr;  // the captions over it, where they fit it; else nullptr
  const Captions* Unfitting = nullptr;  // captions over it that do not fit it; else nullptr
  size_t UsualWidth = 0;                // the width of most rows under the same captions
};

struct PageRows {
  std::vector<PageRow> Rows;  // in page order
  // List columns of the page that captions over some of its rows do not name.
  std::vector<size_t> MissingColumns;
  CaptionFaults Faults;
  // Owned here; the rows point into it.
  std::vector<std::unique_ptr<Captions>> CaptionRows;
};

// The page's rows of values, each with the captions over it. A row whose cells
// name at least two columns of the page and hold no time of day is a caption
// row; so is a row right under caption rows whose cells name at least two, or
// one by the caption over several columns above it ("שקיעה" over "מישורית"
// and "נראית"). The captions stand over the rows after them in their table, up
// to the next; captions at the end of a table stand over the rows of the table
// right after it (a header kept apart). They are used where they name list
// columns that the rows have (Captions::Fit).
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
