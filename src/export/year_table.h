#pragma once
// The yearly day-by-day tables: a table is data, a list of column descriptions, and
// one frame writes any such list to a workbook, one sheet per place and one
// row per day of the shown year, with the header colours of the column
// groups, the summer, winter and today row fills and the column widths.
//
// A table is declared as
//   YearTable{"רגיל", Columns({LeadingDateColumns(), {Time("הנץ מההר", 60, 60, Field(&TDayInfo::Netz)), ...},
//                              TrailingTextColumns()})}
// (the column helpers are in export/table_columns.h) and written with
//   ExportYearTable(table, source, from, to, fileName, asker, opener).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/hebrew_year.h"
#include "export/derived_times.h"
#include "export/export_source.h"
#include "export/table_rules.h"
#include "platform/file_opener.h"
#include "platform/sheet/save.h"
#include "platform/sheet/workbook.h"
#include "zmanim/day_info_record.h"
#include "zmanim/places.h"

namespace tov {

// The header colours of a column.
enum class ColumnGroup : uint8_t { DateKey, GregorianDate, Details, HebrewDate, Times, Texts, Study };

// Which place a value is computed for: the place selected in the main
// window's list, or the place whose sheet is being written. The two differ
// only in a workbook of several places.
enum class PlaceRole : uint8_t { Selected, Sheet };

// What a sheet's rows are computed with.
struct TableSheetPlaces {
  const TPlaceRec* Selected = nullptr;  // the main window's selected place
  const TPlaceRec* Sheet = nullptr;     // the place of the sheet; never none
  PlaceRole DayTimes = PlaceRole::Selected;  // whose day times the rows show
  uint8_t Margin = 0;         // safety margin, minutes
};

// One day of one sheet: the day record, its day times, and the values several
// columns share, each found once when a column first asks for it. Every call
// into the day-times engine and the single-time rules goes through here.
class TableRow {
public:
  TableRow(const THDateRec& day, const TableSheetPlaces& places);

  const THDateRec& Day() const { return day_; }
  // DayInfoForPlace of the day with the safety margin.
  const TDayInfo& Info() const { return info_; }
  uint8_t Margin() const { return places_.Margin; }
  // Raises NoPlaceSelectedError for the selected place when none is selected.
  const TPlaceRec& PlaceOf(PlaceRole role) const;
  TDateTime RuleTime(TimeRule rule, PlaceRole role) const;
  // The end of a fast and its stringent variant (times/evening_times.h),
  // with the margin, at the place of the sheet. Asked on fast days only.
  TDateTime FastEnd() const;
  TDateTime StringentFastEnd() const;
  const TableReadings& Readings() const;
  const RambamTableTexts& Rambam() const;

private:
  const THDateRec& day_;
  TableSheetPlaces places_;
  TDayInfo info_;
  mutable std::optional<TableReadings> readings_;
  mutable std::optional<RambamTableTexts> rambam_;
};

// A value function's answer for a day: nothing (an Empty cell, no style, no
// width), a date-time or number, or a text (also an empty one, which is a
// styled cell).
using CellValue = std::variant<std::monostate, double, std::string>;
using ValueFn = std::function<CellValue(const TableRow&)>;

struct TableColumn {
  std::string Title;
  ColumnGroup Group = ColumnGroup::Times;
  CellKind Kind = CellKind::Time;  // how a value is written; never Empty
  double HeaderWidth = 0;          // pixels
  double RowWidth = 0;
  ValueFn Value;
  HAlign HeaderAlign = HAlign::Right;
  HAlign RowAlign = HAlign::Right;
  // The value depends on the day alone (dates, calendar texts, readings,
  // study): a workbook of several places finds it once per day.
  bool SameForEveryPlace = false;
  // The column says which day a row is (the date, the full Hebrew date, the
  // weekday): the run of such columns a table starts with is printed on
  // every page across.
  bool NamesTheDay = false;
};

struct YearTable {
  // A sheet is named after the selected place, a space and this word; with no
  // word, after the place of the sheet alone.
  std::string SheetWord;
  std::vector<TableColumn> Columns;
  // Whose day times fill a sheet: the selected place's (the per-reckoning
  // tables) or each sheet's own place's (tables of every catalogue column).
  PlaceRole DayTimes = PlaceRole::Selected;
  // The table's name as the command that writes it names it, printed at the
  // top of every page.
  std::string Name{};
};

// The blocks of a table in order, as one list.
std::vector<TableColumn> Columns(std::initializer_list<std::vector<TableColumn>> blocks);

// Colours of the frame (0x00BBGGRR).
constexpr SheetColor kSummerRowFill = 0x75B1F6;
constexpr SheetColor kWinterRowFill = 0xF6B175;
constexpr SheetColor kTodayRowFill = 0x00FFFF;
constexpr SheetColor kDateKeyFill = 0x808000;
SheetColor HeaderFill(ColumnGroup group);
SheetColor HeaderFontColor(ColumnGroup group);
// A cell style of a fill, a font colour and a horizontal alignment, added to `book`.
StyleId FilledCellStyle(Workbook& book, SheetColor fill, SheetColor fontColor, HAlign align);
// The same for a header cell, whose caption wraps within its column.
StyleId HeaderCellStyle(Workbook& book, SheetColor fill, SheetColor fontColor, HAlign align);

// What a printed table says on every page: the table's name at the right of
// the top, the place in its middle and the year at its left, and
// "עמוד N מתוך M" at the foot.
void SetPageTitles(PageSetup& page, std::string_view tableName, std::string_view place, std::string_view year);
// Once a table's rows are all in: its text columns wide enough for their
// texts, and its header row (the first) tall enough for its wrapped captions.
void FitTableToItsTexts(const Workbook& book, Sheet& sheet);

// The selected place of the source (nullptr when none), once the range of
// place indexes lies in its list and it has a year; std::invalid_argument
// otherwise.
const TPlaceRec* CheckTableSource(const TExportSource& source, int fromIndex, int toIndex);

// Adds to `book` one sheet per place index from `fromIndex` to `toIndex` of
// the source's place list: the header row and a row per day, printed with its
// text at a readable size (one page wide where that fits, else in landscape
// on pages across), the header row and the leading columns that name the day
// on every page, and the table, the place of its day times and the year
// named on every page. Each sheet, once
// complete, goes to `done` when one is given. False when the source's
// Cancelled answered true (the book then holds part of the sheets).
// Raises std::invalid_argument for a range outside the list,
// NoPlaceSelectedError for a table that needs a selected place when none is
// selected, and whatever a row's computation raises.
bool BuildYearTable(Workbook& book, const YearTable& table, const TExportSource& source, int fromIndex, int toIndex,
                    const SheetDone& done = nullptr);

// Raises SheetWriteError, before anything is built, when the table's sheets
// for the places `fromIndex` to `toIndex` could pass the size of an .xls file.
void CheckFitsXls(const YearTable& table, const TExportSource& source, int fromIndex, int toIndex);

// Builds the table straight into `fileName`, in the format of its extension (a
// CSV file asks `asker` first), each sheet written once it is complete, and
// once the file is written has `opener` show it. Cancelled when the build was
// cancelled or the CSV questions were: nothing written, nothing opened. A
// failed save raises SheetWriteError and leaves any file of that name as it
// was; so does an .xls workbook too large for its format, before the build.
SaveResult ExportYearTable(const YearTable& table, const TExportSource& source, int fromIndex, int toIndex,
                           const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener);

// Saves `book` to `fileName` in the format of its extension (a CSV file asks
// `asker` first) and, once the file is written, has `opener` (when given)
// show it; a viewer that cannot be started is not an error of the export.
SaveResult SaveAndShow(const Workbook& book, const std::filesystem::path& fileName, CsvOptionsAsker* asker,
                       FileOpener* opener);

}  // namespace tov
