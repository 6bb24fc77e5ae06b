#pragma once
// The table of the Sabbaths and festival days of the shown year: one row per
// such day (IsShabbatOrYomTov) with its portion or festival, the date of its
// eve, the eve's plag and candle lighting, and the day's end and Rabbenu Tam.
// The times are written twelve hours early, so that they read as on a
// 12-hour clock.
#include <filesystem>
#include <string_view>

#include "calendar/hebrew_year.h"
#include "export/year_table.h"
#include "platform/file_opener.h"
#include "platform/sheet/save.h"
#include "platform/sheet/workbook.h"

namespace tov {

// The year of the table: its days come from the source; `eveOfYear` is the
// last day of the year before, the eve of 1 Tishrei; the letters are the
// year's with their quote.
struct TShabbatYear {
  const THDateRec& EveOfYear;
  std::string_view Letters;
};

// Adds one sheet per place index from `fromIndex` to `toIndex`, each of the
// selected place's times. Raises std::invalid_argument for a range outside
// the place list, and whatever a row's computation raises.
void BuildShabbatTimes(Workbook& book, const TableSource& source, const TShabbatYear& year, int fromIndex,
                       int toIndex);
// Builds, saves in the format of the file's extension (a CSV file asks
// `asker` first) and has `opener` show the file, as ExportYearTable does.
SaveResult ExportShabbatTimes(const TableSource& source, const TShabbatYear& year, int fromIndex, int toIndex,
                              const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener);

}  // namespace tov
