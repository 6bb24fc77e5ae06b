#include "export/year_table.h"

#include <array>
#include <stdexcept>

#include "platform/sheet/text_extent.h"
#include "times/evening_times.h"
#include "times/place_day_times.h"
#include "zmanim/timeops.h"

namespace tov {

TableRow::TableRow(const THDateRec& day, const TableSheetPlaces& places)
    : day_(day), places_(places), info_(DayInfoForPlace(places.Margin, day.Date, PlaceOf(places.DayTimes))) {}

const TPlaceRec& TableRow::PlaceOf(PlaceRole role) const {
  // A sheet always has its place; a list may have none selected.
  return role == PlaceRole::Sheet ? *places_.Sheet : SelectedPlaceOrError(places_.Selected);
}

TDateTime TableRow::RuleTime(TimeRule rule, PlaceRole role) const {
  return tov::RuleTime(rule, PlaceOf(role), day_.Date);
}

namespace {

// The tables end every fast with the margin, the Ninth of Av when the sun is
// 6.45 degrees down.
TEveningStyle TableEveningStyle(uint8_t margin) {
  TEveningStyle style;
  style.FastEndMargin = margin;
  return style;
}

}  // namespace

TDateTime TableRow::FastEnd() const {
  return tov::FastEnd(day_, PlaceOf(PlaceRole::Sheet), TableEveningStyle(places_.Margin));
}

TDateTime TableRow::StringentFastEnd() const {
  return tov::StringentFastEnd(day_, info_, PlaceOf(PlaceRole::Sheet), TableEveningStyle(places_.Margin));
}

const TableReadings& TableRow::Readings() const {
  if (!readings_) readings_ = ReadingsOf(day_);
  return *readings_;
}

const RambamTableTexts& TableRow::Rambam() const {
  if (!rambam_) rambam_ = RambamTextsOf(GetLearning(day_.Date));
  return *rambam_;
}

std::vector<TableColumn> Columns(std::initializer_list<std::vector<TableColumn>> blocks) {
  std::vector<TableColumn> all;
  for (const auto& block : blocks) all.insert(all.end(), block.begin(), block.end());
  return all;
}

SheetColor HeaderFill(ColumnGroup group) {
  switch (group) {
    case ColumnGroup::DateKey: return 0x808000;
    case ColumnGroup::GregorianDate: return 0x008000;
    case ColumnGroup::Details: return 0x800080;
    case ColumnGroup::HebrewDate: return 0x800000;
    case ColumnGroup::Times: return 0x000080;
    case ColumnGroup::Texts: return clHotLight;
    case ColumnGroup::Study: return 0x00A5FF;
  }
  throw std::logic_error("Unknown column group");
}

SheetColor HeaderFontColor(ColumnGroup group) { return group == ColumnGroup::Study ? 0x0000FF : 0x00FFFF; }

namespace {

CellStyle Filled(SheetColor fill, SheetColor fontColor, HAlign align) {
  CellStyle s;
  s.HasFill = true;
  s.Fill = fill;
  s.HasFontColor = true;
  s.FontColor = fontColor;
  s.Horizontal = align;
  return s;
}

}  // namespace

StyleId FilledCellStyle(Workbook& book, SheetColor fill, SheetColor fontColor, HAlign align) {
  return book.AddStyle(Filled(fill, fontColor, align));
}

StyleId HeaderCellStyle(Workbook& book, SheetColor fill, SheetColor fontColor, HAlign align) {
  // A caption longer than its column goes on in lines below, where the
  // face a reader draws it in needs them.
  CellStyle s = Filled(fill, fontColor, align);
  s.Wrap = true;
  return book.AddStyle(s);
}

void SetPageTitles(PageSetup& page, std::string_view tableName, std::string_view place, std::string_view year) {
  // Hebrew is read from the right: the name at the right. The parts go in
  // the order the formats' own writers use, left, centre, right, which some
  // readers take as the only one.
  page.Header = "&L" + PageTitleText(year) + "&C" + PageTitleText(place) + "&R" + PageTitleText(tableName);
  // "עמוד N מתוך M" written from its end, between marks of left-to-right:
  // readers lay a footer out from left to right (LibreOffice does whatever
  // its words, keeping its page numbers where they are written, and any
  // reader that takes the direction from the text's first mark does the
  // same), so read from the right it says "עמוד N מתוך M". Without the marks
  // LibreOffice swallows the spaces beside the numbers. A reader that laid
  // footers out from the right on a right-to-left sheet would read it
  // backwards; none that we could try does.
  page.Footer = "&C\u200E&N\u200E מתוך \u200E&P\u200E עמוד";
}

void FitTableToItsTexts(const Workbook& book, Sheet& sheet) {
  WidenColumnsToTexts(book, sheet, 1);
  FitRowToWrappedTexts(book, sheet, 0);
}

namespace {

enum RowFill : uint8_t { kSummer, kWinter, kToday, kRowFillCount };

// The styles of every column, found once per table.
struct ColumnStyles {
  StyleId Header;
  std::array<StyleId, kRowFillCount> Row;
};

std::vector<ColumnStyles> StylesOf(Workbook& book, const std::vector<TableColumn>& columns) {
  static constexpr SheetColor kFills[kRowFillCount] = {kSummerRowFill, kWinterRowFill, kTodayRowFill};
  std::vector<ColumnStyles> styles;
  styles.reserve(columns.size());
  for (const TableColumn& c : columns) {
    ColumnStyles s{};
    s.Header = HeaderCellStyle(book, HeaderFill(c.Group), HeaderFontColor(c.Group), c.HeaderAlign);
    for (int f = 0; f < kRowFillCount; ++f)
      s.Row[f] = c.Group == ColumnGroup::DateKey ? FilledCellStyle(book, kDateKeyFill, 0xFFFFFF, c.RowAlign)
                                                 : FilledCellStyle(book, kFills[f], 0x000000, c.RowAlign);
    styles.push_back(s);
  }
  return styles;
}

[[noreturn]] void WrongKind(const TableColumn& c) {
  throw std::logic_error("Column \"" + c.Title + "\" gave a value of another kind than its own");
}

void AddValue(Sheet& sheet, int col, const TableColumn& c, const CellValue& value, StyleId style) {
  if (std::holds_alternative<std::monostate>(value)) {
    sheet.AddEmpty();
    return;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (c.Kind != CellKind::Text) WrongKind(c);
    sheet.AddText(*text, style);
  } else {
    const double v = std::get<double>(value);
    switch (c.Kind) {
      case CellKind::Date: sheet.AddDate(v, style); break;
      case CellKind::Number: sheet.AddNumber(v, style); break;
      case CellKind::Time: sheet.AddTime(v, style); break;
      case CellKind::TimeSec: sheet.AddTimeSec(v, style); break;
      case CellKind::Text:
      case CellKind::Empty: WrongKind(c);
    }
  }
  sheet.SetColumnWidth(col, c.RowWidth);
}

// Families print these tables: the text stays at 7 points on paper at least,
// which a year of 80 to 130 columns cannot keep on one page across. Every
// page shows the header row and the columns that name the day. The pages go
// across before down, so a block of days comes out with all its columns
// together and a month is read from a few pages in a row, not from one strip
// of the whole year after another.
PageSetup YearTablePage(const std::vector<TableColumn>& columns) {
  PageSetup page;
  page.RepeatRows = 1;
  while (page.RepeatColumns < static_cast<int>(columns.size()) && columns[page.RepeatColumns].NamesTheDay)
    ++page.RepeatColumns;
  page.ReadablePoints = 7;
  page.AcrossThenDown = true;
  // A last page down of a few days would leave pages of its columns empty.
  page.EvenPagesDown = true;
  // A long text in the last column would start pages of its own.
  page.CellsOnly = true;
  return page;
}

RowFill FillOf(const THDateRec& day, TDateTime today) {
  if (DateOf(day.Date) == today) return kToday;
  return IsIsraelSummerTime(day.Date) ? kSummer : kWinter;
}

}  // namespace

const TPlaceRec* CheckTableSource(const TExportSource& source, int fromIndex, int toIndex) {
  const int places = static_cast<int>(source.Places.size());
  if (fromIndex < 0 || toIndex < fromIndex || toIndex >= places)
    throw std::invalid_argument("The places " + std::to_string(fromIndex) + " to " + std::to_string(toIndex) +
                                " are not in the place list of " + std::to_string(places));
  if (source.Model == nullptr) throw std::invalid_argument("No year to export");
  return source.SelectedPlace();
}

bool BuildYearTable(Workbook& book, const YearTable& table, const TExportSource& source, int fromIndex, int toIndex,
                    const SheetDone& done) {
  const TPlaceRec* selected = CheckTableSource(source, fromIndex, toIndex);
  // The sheet is named after the selected place.
  if (!table.SheetWord.empty()) SelectedPlaceOrError(selected);
  const auto cancelled = [&source] { return source.Cancelled && source.Cancelled(); };

  const std::vector<TableColumn>& columns = table.Columns;
  const std::vector<ColumnStyles> styles = StylesOf(book, columns);
  const PageSetup page = YearTablePage(columns);
  const THDateArray& days = source.Model->YearDays;
  const TDateTime today = DateOf(Now());
  // The cells of the day alone, made for the first sheet and copied into the
  // others; [day * columns + column].
  const bool shareDayValues = toIndex > fromIndex;
  std::vector<Cell> dayCells(shareDayValues ? days.size() * columns.size() : 0);
  for (int p = fromIndex; p <= toIndex; ++p) {
    if (cancelled()) return false;
    if (source.BeforeSheet) source.BeforeSheet(p);
    const TPlaceRec& sheetPlace = source.Places[p];
    Sheet& sheet = book.AddSheet(table.SheetWord.empty() ? sheetPlace.Name : selected->Name + " " + table.SheetWord);
    PageSetup sheetPage = page;
    // The place whose day times the rows show.
    const TPlaceRec* timesPlace = table.DayTimes == PlaceRole::Sheet ? &sheetPlace : selected;
    SetPageTitles(sheetPage, table.Name, timesPlace != nullptr ? timesPlace->Name : "", source.YearLetters);
    sheet.SetPageSetup(sheetPage);
    // The header row stands even when the table has no columns.
    sheet.AddRow();
    for (size_t c = 0; c < columns.size(); ++c) {
      sheet.AddText(columns[c].Title, styles[c].Header);
      sheet.SetColumnWidth(static_cast<int>(c), columns[c].HeaderWidth);
    }
    const TableSheetPlaces rowPlaces{selected, &sheetPlace, table.DayTimes, source.Margin};
    for (size_t d = 0; d < days.size(); ++d) {
      const TableRow row(days[d], rowPlaces);
      const RowFill fill = FillOf(days[d], today);
      sheet.AddRow();
      for (size_t c = 0; c < columns.size(); ++c) {
        const TableColumn& column = columns[c];
        const int col = static_cast<int>(c);
        if (shareDayValues && column.SameForEveryPlace) {
          Cell& cell = dayCells[d * columns.size() + c];
          if (p == fromIndex) {
            AddValue(sheet, col, column, column.Value(row), styles[c].Row[fill]);
            cell = sheet.Rows().back().Cells.back();
          } else {
            sheet.AddCell(cell);
            if (cell.Kind != CellKind::Empty) sheet.SetColumnWidth(col, column.RowWidth);
          }
        } else {
          AddValue(sheet, col, column, column.Value(row), styles[c].Row[fill]);
        }
      }
      if (source.AfterRow) source.AfterRow();
    }
    FitTableToItsTexts(book, sheet);
    if (done) done(sheet);
  }
  return !cancelled();
}

void CheckFitsXls(const YearTable& table, const TExportSource& source, int fromIndex, int toIndex) {
  CheckTableSource(source, fromIndex, toIndex);
  std::vector<CellKind> kinds;
  kinds.reserve(table.Columns.size());
  for (const TableColumn& c : table.Columns) kinds.push_back(c.Kind);
  const size_t rows = source.Model->YearDays.size() + 1;  // and the header
  const uint64_t bytes = XlsSheetBytesAtMost(kinds, rows) * static_cast<uint64_t>(toIndex - fromIndex + 1);
  if (bytes > kMaxXlsBytes) throw XlsTooLarge(bytes);
}

SaveResult ExportYearTable(const YearTable& table, const TExportSource& source, int fromIndex, int toIndex,
                           const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener) {
  if (SheetFormatOf(fileName) == SheetFormat::Xls) CheckFitsXls(table, source, fromIndex, toIndex);
  const SaveResult result =
      SaveWorkbookAsBuilt(fileName, asker, [&](Workbook& book, const SheetDone& done) {
        return BuildYearTable(book, table, source, fromIndex, toIndex, done);
      });
  if (result == SaveResult::Saved && opener != nullptr) opener->Open(fileName);
  return result;
}

SaveResult SaveAndShow(const Workbook& book, const std::filesystem::path& fileName, CsvOptionsAsker* asker,
                       FileOpener* opener) {
  const SaveResult result = SaveWorkbook(book, fileName, asker);
  if (result == SaveResult::Saved && opener != nullptr) opener->Open(fileName);
  return result;
}

}  // namespace tov
