#include "export/shabbat_times.h"

#include <stdexcept>
#include <string>

#include "learning/text_replace.h"
#include "times/evening_times.h"
#include "times/place_day_times.h"
#include "zmanim/timeops.h"

namespace tov {

namespace {

constexpr SheetColor kHeaderFill = 0x800000;
constexpr SheetColor kHeaderFont = 0x00FFFF;
constexpr double kHeaderWidth = 60;
constexpr double kShabbatSideMarginInches = 0.4;
// Half a day: the afternoon and evening times read as on a 12-hour clock.
constexpr double kTwelveHours = -720;

struct ShabbatColumn {
  const char* Title;
  CellKind Kind;
  double RowWidth;
};
constexpr ShabbatColumn kColumns[] = {
    {"פרשה", CellKind::Text, 200},        {"יום", CellKind::Text, 60},
    // A ten-character date (30/10/2026) is wider than 70 pixels in some
    // faces and printed as "###", and "אחרי 07:26" ran under the next cell:
    // their columns have room for them.
    {"חודש", CellKind::Text, 60},         {"תאריך", CellKind::Date, 80},
    {"פלג המנחה", CellKind::Time, 70},    {"הד\"נ מוקדם", CellKind::Time, 70},
    {"הדלקת נרות", CellKind::Time, 80},   {"מוצאי שבת", CellKind::Time, 60},
    {"רבינו תם", CellKind::Time, 115},
};

// Blank cells keep the row's fill.
void AddRow(Sheet& sheet, const THDateRec& day, const THDateRec& eve, const TPlaceRec& place, uint8_t margin,
            StyleId style) {
  const TDayInfo info = DayInfoForPlace(margin, day.Date, place);
  const TDayInfo eveInfo = DayInfoForPlace(margin, eve.Date, place);
  // Rounded here, after the twelve hours are taken off.
  TEveningStyle evening;
  evening.RoundSabbathEnd = evening.RoundFestivalEnd = false;
  const TEveningTimes eveLines = EveningTimesOf(eve, eveInfo, place, evening);
  const TEveningTimes dayLines = EveningTimesOf(day, info, place, evening);
  std::string name = day.DayOfWeek == kSaturday ? day.Parasha : day.Holiday;
  ReplaceFirst(name, "חול המועד", "שבת חוה\"מ");

  sheet.AddRow();
  sheet.AddText(name, style);
  sheet.AddText(eve.HDayStr, style);
  sheet.AddText(eve.HMonthStr, style);
  sheet.AddDate(eve.Date, style);
  sheet.AddTime(AddMinutes(eveInfo.Plag, kTwelveHours), style);
  const TDateTime lighting = AddMinutes(eveLines.Lighting, kTwelveHours);
  switch (eveLines.Lines.Lighting) {
    case EveningLighting::Sabbath:
    case EveningLighting::Festival:
      sheet.AddTime(AddMinutesToTime(-10, lighting), style);
      sheet.AddTime(lighting, style);
      break;
    case EveningLighting::AfterNightfall:
      // The eve is a day of rest: no candles before its end.
      sheet.AddText("", style);
      // Written as the time cells show their times, "hh:mm".
      sheet.AddText("אחרי " + FormatHHMM(RoundToMinute(lighting)), style);
      break;
    case EveningLighting::None:
      sheet.AddText("", style);
      sheet.AddText("", style);
      break;
  }
  // A day that runs into another day of rest has no end, by either reckoning.
  if (dayLines.Lines.End == EveningEnd::Sabbath || dayLines.Lines.End == EveningEnd::Festival) {
    sheet.AddTime(RoundToMinute(AddMinutes(dayLines.End, kTwelveHours)), style);
    sheet.AddTime(AddMinutes(info.RabbenuTam72, kTwelveHours), style);
  } else {
    sheet.AddText("", style);
    sheet.AddText("", style);
  }
  for (size_t c = 0; c < std::size(kColumns); ++c) sheet.SetColumnWidth(static_cast<int>(c), kColumns[c].RowWidth);
}

}  // namespace

void BuildShabbatTimes(Workbook& book, const TExportSource& source, int fromIndex, int toIndex) {
  const TPlaceRec& place = SelectedPlaceOrError(CheckTableSource(source, fromIndex, toIndex));
  // The eve of 1 Tishrei is the last day of the year before.
  if (source.Model->PrevYearDays.empty()) throw std::invalid_argument("No year before the shown one");

  const StyleId header = HeaderCellStyle(book, kHeaderFill, kHeaderFont, HAlign::Right);
  const StyleId summer = FilledCellStyle(book, kSummerRowFill, 0x000000, HAlign::Right);
  const StyleId winter = FilledCellStyle(book, kWinterRowFill, 0x000000, HAlign::Right);
  const THDateArray& days = source.Model->YearDays;
  for (int p = fromIndex; p <= toIndex; ++p) {
    Sheet& sheet = book.AddSheet("זמני שבת " + place.Name + " " + source.YearLetters);
    // Some sixty rows of nine columns: the page they fill, in whichever
    // orientation prints them larger. The columns print as wide as the page
    // is then, so a reader that draws them wider (one without the default
    // face's metrics draws them a third wider) shrinks the whole page to fit;
    // narrower side margins keep its text at 7 points even so.
    PageSetup page{1, 1, PageOrientation::Fitting, false, 0};
    page.SideMarginInches = kShabbatSideMarginInches;
    SetPageTitles(page, kShabbatTimesCaption, place.Name, source.YearLetters);
    sheet.SetPageSetup(page);
    for (size_t c = 0; c < std::size(kColumns); ++c) {
      sheet.AddText(kColumns[c].Title, header);
      sheet.SetColumnWidth(static_cast<int>(c), kHeaderWidth);
    }
    for (size_t i = 0; i < days.size(); ++i) {
      if (!IsShabbatOrYomTov(FactsOf(days[i]))) continue;
      const THDateRec& eve = i == 0 ? source.Model->PrevYearDays.back() : days[i - 1];
      AddRow(sheet, days[i], eve, place, source.Margin, IsIsraelSummerTime(eve.Date) ? summer : winter);
      if (source.AfterRow) source.AfterRow();
    }
    FitTableToItsTexts(book, sheet);
  }
}

SaveResult ExportShabbatTimes(const TExportSource& source, int fromIndex, int toIndex,
                              const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener) {
  Workbook book;
  BuildShabbatTimes(book, source, fromIndex, toIndex);
  return SaveAndShow(book, fileName, asker, opener);
}

}  // namespace tov
