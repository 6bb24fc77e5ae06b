#pragma once
// The service's Sabbath page: a table row per Sabbath (and festival) with its
// date, the portion's name, candle lighting and the end of the Sabbath.
// ReadShabbatPage is the whole reader; the rows are matched to days by their
// dates (MergeWebTimes).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/hebrew_date_reading.h"
#include "webtimes/page_text.h"

namespace tov {

// What a row gives its day; all empty when no row matched.
struct TShabbatRec {
  std::string ShabbatName;
  // HH:MM as on the page; the cell's text when it holds no such time, "" when
  // the row has no such cell.
  std::string CandleTime;
  std::string EndTime;
  bool operator==(const TShabbatRec&) const = default;
};

struct ShabbatRow {
  std::optional<HebrewDate> Hebrew;  // the first text of a cell that reads as one
  std::optional<CivilDate> Civil;    // the first cell that reads as day/month/year
  TShabbatRec Rec;
};

struct ShabbatPage {
  std::vector<ShabbatRow> Rows;
};

// One table row. The portion's name is the text (CellText) of the first cell
// marked translate="no"; the dates are read from the other cells. The cells
// after the name and the dates hold the times: candle lighting the first of
// them and the end of the Sabbath the last (a row with one such cell gives
// neither), each the first HH:MM in its cell. None for a row without cells.
std::optional<ShabbatRow> ParseShabbatRow(std::string_view row);

// Every table row of the text that contains "parashaTime" and has cells, in
// page order, whatever the line breaks in and between them.
ShabbatPage ReadShabbatPage(std::string_view text);

}  // namespace tov
