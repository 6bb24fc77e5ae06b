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
#include "webtimes/page_columns.h"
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
  bool ByCaptions = false;  // read under the page's captions, not by places
  size_t Width = 0;         // the row's columns
  size_t UsualWidth = 0;    // those of most rows around it
  // Without captions: the table's columns after the name and the dates, which
  // hold the times (candle lighting the first, the end of the Sabbath the last).
  size_t TimeCells = 0;
};

struct ShabbatPage {
  std::vector<ShabbatRow> Rows;
  // List columns the page's captions do not name, and what else they left
  // unsure (page_columns.h).
  std::vector<size_t> MissingColumns = {};
  CaptionFaults Faults = {};
  std::string Refused = {};  // why the page could not be read (HtmlPage::Refused)
};

// Every row of the page marked "parashaTime" that has cells, in page order.
// Under a caption row the portion, candle lighting and end of the Sabbath are
// the cells under their captions. Without one, the portion is the cell marked
// translate="no" (in any case and quoting), or the first that holds no date
// and no time; the table's columns after the name and the dates hold the
// times, candle lighting the first of them and the end of the Sabbath the
// last (a row with one such column gives neither); under captions that do not
// fit the rows, a value the captions say stands elsewhere is left out. A time is the first HH:MM in its cell, or the
// cell's text when it holds none. The dates are read from the other cells.
ShabbatPage ReadShabbatPage(std::string_view text);

}  // namespace tov
