#include "export/year_table.h"

#include <array>
#include <stdexcept>

#include "times/place_day_times.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {

TableRow::TableRow(const THDateRec& day, const TableSheetPlaces& places)
    : day_(day), places_(places), info_(DayInfoForPlace(places.Margin, day.Date, PlaceOf(places.DayTimes))) {}

const TPlaceRec& TableRow::PlaceOf(PlaceRole role) const {
  return role == PlaceRole::Sheet ? *places_.Sheet : *places_.Selected;
}

TDateTime TableRow::RuleTime(TimeRule rule, PlaceRole role) const {
  const TPlaceRec& place = PlaceOf(role);
  switch (rule) {
    case TimeRule::ShemaMgaStrict: return ShemaMgaStrict(place, day_.Date);
    case TimeRule::LateSunset: return LateSunset(place, day_.Date);
    case TimeRule::TzeitChazonIsh: return TzeitChazonIsh(place, day_.Date);
    case TimeRule::RabbenuTamDegrees: return RabbenuTamDegrees(place, day_.Date);
  }
  throw std::logic_error("Unknown time rule");
}

TDateTime TableRow::FastEnd() const {
  if (!fastEnd_) {
    const TPlaceRec& place = PlaceOf(PlaceRole::Sheet);
    const int margin = places_.Margin;
    // The fast of Av ends by the stringent depression; the others by the
    // lesser one, a minute earlier.
    fastEnd_ = day_.HMonthStr == "אב"
                   ? AddMinutesToTime(margin, FastEndTime(place, 2, day_.Date))
                   : AddMinutesToTime(margin, AddMinutesToTime(-1, FastEndTime(place, 1, day_.Date)));
  }
  return *fastEnd_;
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

enum RowFill : uint8_t { kSummer, kWinter, kToday, kRowFillCount };

StyleId Style(Workbook& book, SheetColor fill, SheetColor font, HAlign align) {
  CellStyle s;
  s.HasFill = true;
  s.Fill = fill;
  s.HasFontColor = true;
  s.FontColor = font;
  s.Horizontal = align;
  return book.AddStyle(s);
}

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
    s.Header = Style(book, HeaderFill(c.Group), HeaderFontColor(c.Group), c.HeaderAlign);
    for (int f = 0; f < kRowFillCount; ++f)
      s.Row[f] = c.Group == ColumnGroup::DateKey ? Style(book, kDateKeyFill, 0xFFFFFF, c.RowAlign)
                                                 : Style(book, kFills[f], 0x000000, c.RowAlign);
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

RowFill FillOf(const THDateRec& day, TDateTime today) {
  if (DateOf(day.Date) == today) return kToday;
  return IsIsraelSummerTime(day.Date) ? kSummer : kWinter;
}

}  // namespace

void BuildYearTable(Workbook& book, const YearTable& table, const TableSource& source, int fromIndex,
                    int toIndex) {
  const int places = static_cast<int>(source.PlaceNames.size());
  if (fromIndex < 0 || toIndex < fromIndex || toIndex >= places)
    throw std::invalid_argument("The places " + std::to_string(fromIndex) + " to " + std::to_string(toIndex) +
                                " are not in the place list of " + std::to_string(places));
  if (source.YearDays == nullptr) throw std::invalid_argument("No year to export");
  const bool hasSelected = source.SelectedPlace >= 0 && source.SelectedPlace < places;
  const std::string selected = hasSelected ? source.PlaceNames[source.SelectedPlace] : std::string();

  const std::vector<TableColumn>& columns = table.Columns;
  const std::vector<ColumnStyles> styles = StylesOf(book, columns);
  const TDateTime today = DateOf(Now());
  for (int p = fromIndex; p <= toIndex; ++p) {
    const std::string& place = source.PlaceNames[p];
    Sheet& sheet = book.AddSheet(table.SheetWord.empty() ? place : selected + " " + table.SheetWord);
    for (size_t c = 0; c < columns.size(); ++c) {
      sheet.AddText(columns[c].Title, styles[c].Header);
      sheet.SetColumnWidth(static_cast<int>(c), columns[c].HeaderWidth);
    }
    // Resolved once per sheet, by the place list's names.
    const TPlaceRec selectedPlace = ResolvePlace(selected);
    const TPlaceRec sheetPlace = ResolvePlace(place);
    const TableSheetPlaces rowPlaces{&selectedPlace, &sheetPlace, table.DayTimes, source.Margin};
    for (const THDateRec& day : *source.YearDays) {
      const TableRow row(day, rowPlaces);
      const RowFill fill = FillOf(day, today);
      sheet.AddRow();
      for (size_t c = 0; c < columns.size(); ++c)
        AddValue(sheet, static_cast<int>(c), columns[c], columns[c].Value(row), styles[c].Row[fill]);
      if (source.AfterRow) source.AfterRow();
    }
  }
}

SaveResult ExportYearTable(const YearTable& table, const TableSource& source, int fromIndex, int toIndex,
                           const std::filesystem::path& fileName, CsvOptionsAsker* asker, FileOpener* opener) {
  Workbook book;
  BuildYearTable(book, table, source, fromIndex, toIndex);
  const SaveResult result = SaveWorkbook(book, fileName, asker);
  // A viewer that cannot be started is not an error of the export.
  if (result == SaveResult::Saved && opener != nullptr) opener->Open(fileName);
  return result;
}

}  // namespace tov
