#pragma once
// The table of the Sabbaths and festival days of the shown year: one row per
// such day (IsShabbatOrYomTov) with its portion or festival, the date of its
// eve, the eve's plag and candle lighting, and the day's end and Rabbenu Tam.
// The times are written twelve hours early, so that they read as on a
// 12-hour clock.
#include <filesystem>

#include "calendar/hebrew_year.h"
#include "export/year_table.h"
#include "platform/file_opener.h"
#include "platform/sheet/save.h"
#include "platform/sheet/workbook.h"

namespace tov {

// The command's caption, which names the table on its printed page.
inline constexpr const char* kShabbatTimesCaption = "זמני שבתות וחגים";

// Adds one sheet per place index from `fromIndex` to `toIndex`, each of the
// selected place's times over the source's year; the last day of the year
// before is the eve of 1 Tishrei, and the sheet is named with the year's
// letters. Raises std::invalid_argument for a range outside the place list,
// NoPlaceSelectedError when no place is selected, and whatever a row's
// computation raises.
void BuildShabbatTimes(Workbook& book, const TExportSource& source, int fromIndex, int toIndex);
// Builds, saves in the format of the file's extension (a CSV file asks
// `asker` first) and has `opener` show the file, as ExportYearTable does.
SaveResult ExportShabbatTimes(const TExportSource& source, int fromIndex, int toIndex,
                              const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener);

}  // namespace tov
