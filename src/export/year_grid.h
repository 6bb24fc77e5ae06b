#pragma once
// The yearly calendar grids: a whole Hebrew year on one sheet as a wall
// calendar. A title row, a row of weekday names, then one block of six rows
// per Hebrew month with the month's name standing sideways beside its weeks;
// each day is three cells (Hebrew day, Gregorian day, details). The details
// hold the day's festival texts and portion, or in the study calendars the
// day's page of Talmud.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/hebrew_year.h"
#include "export/year_xl_rec.h"
#include "platform/date.h"
#include "platform/file_opener.h"
#include "platform/sheet/workbook.h"

namespace tov {

// One grid command, known by the tag of its menu item.
struct TGridCommand {
  int Tag;
  const char* MenuItem;   // the object name of its item in the menu of special exports
  const char* Caption;    // the item's caption
  const char* FileWord;   // the proposed file name, before the year letters
  const char* SheetWord;  // the sheet name, before the year letters
  const char* TitleWord;  // the title, before the year letters
  int FirstMonth, LastMonth;  // the month blocks written, 0 (the Elul before) .. 13
  std::string (*Study)(TDateTime);  // a study calendar's details; nullptr: the day's texts
};

// In the order of their menu.
extern const std::array<TGridCommand, 7> GridCommands;
// nullptr for a tag no grid command has.
const TGridCommand* FindGridCommand(int tag);

// The days of the blocks: slot [month 0..13, week row 1..6, weekday 1..7].
// Month 0 is the Elul of the year before; a slot whose HDay is 0 is empty.
class TMonthGrid {
public:
  static constexpr int kMonths = 14, kRows = 6, kDays = 7;

  const THDateRec& At(int month, int row, int weekday) const { return slots_.at(Slot(month, row, weekday)); }
  THDateRec& At(int month, int row, int weekday) { return slots_.at(Slot(month, row, weekday)); }

private:
  static size_t Slot(int month, int row, int weekday);
  std::vector<THDateRec> slots_ = std::vector<THDateRec>(kMonths * kRows * kDays);
};

// Index of 1 Elul in the year before's days; -1 when there is none.
int IndexOfFirstElul(const THDateArray& prevYearDays);
// Elul of the year before (from 1 Elul) into month 0, the shown year's days
// into their months; a month's rows begin on its first day and a new row
// begins after each Sabbath.
TMonthGrid FillMonthGrid(const THDateArray& prevYearDays, const THDateArray& yearDays);
// 6 for a month of 30 days that begins on the Sabbath, else 5.
int MonthBlockRows(const TMonthGrid& grid, int month);

// The name a block carries ("אדר א" and "אדר ב" in a leap year).
std::string GridMonthName(int month, bool leap);
// The holiday text shortened to fit a day's cell.
std::string ShortenedHoliday(std::string_view holiday);
// The fill of a day's three cells.
SheetColor GridDayColour(const THDateRec& day, const TYearXLRec& style);
// The Gregorian months a block's days fall in, in calendar order joined by
// "-"; one name when they all fall in one month.
std::string GregorianMonthsText(const TMonthGrid& grid, int month);

// The grid of the shown year (its days, the year before's, its number and
// its letters with their quote) on a new sheet of the workbook.
struct TGridYear {
  const THDateArray& PrevYearDays;
  const THDateArray& YearDays;
  int Year;
  std::string Letters;
};
void BuildYearGrid(Workbook& book, const TGridCommand& command, const TGridYear& year, const TYearXLRec& style);
// Builds the grid, saves it as an .xlsx workbook and, once it is written, has
// `opener` (when given) show it. A failed save raises SheetWriteError and
// leaves any file of that name as it was.
void ExportYearGrid(const TGridCommand& command, const TGridYear& year, const TYearXLRec& style,
                    const std::filesystem::path& file, FileOpener* opener);

}  // namespace tov
