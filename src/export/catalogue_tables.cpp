#include "export/catalogue_tables.h"

#include <stdexcept>
#include <string>

#include "export/column_catalogue.h"
#include "export/day_hint.h"
#include "export/day_predicates.h"
#include "export/table_columns.h"

namespace tov {
namespace {

enum class CatalogueTable : uint8_t { AllColumns, Custom };

// Header and row widths of the time entries, pixels, by ranges of catalogue indices.
struct WidthRange {
  int first, last;
  double header, row;
};
constexpr WidthRange kTimeWidths[] = {
    {13, 14, 80, 80},    {15, 20, 80, 95},    {21, 22, 120, 140},  {23, 23, 60, 60},   {24, 24, 85, 85},
    {25, 26, 85, 95},    {27, 29, 85, 105},   {30, 30, 85, 85},    {31, 33, 60, 60},   {34, 34, 60, 90},
    {35, 36, 60, 65},    {37, 38, 60, 95},    {39, 39, 60, 85},    {40, 40, 70, 70},   {41, 41, 70, 75},
    {42, 42, 70, 115},   {43, 43, 70, 70},    {44, 44, 70, 75},    {45, 47, 60, 60},   {48, 48, 70, 70},
    {49, 49, 95, 105},   {50, 52, 95, 95},    {53, 53, 85, 70},    {54, 56, 85, 108},  {57, 57, 110, 110},
    {58, 58, 60, 90},    {59, 59, 60, 110},   {60, 60, 60, 90},    {61, 62, 60, 105},  {63, 64, 60, 60},
    {65, 65, 60, 70},    {66, 67, 60, 95},    {68, 69, 70, 95},    {70, 71, 70, 80},   {72, 72, 60, 80},
    {73, 73, 115, 80},   {74, 75, 60, 60},    {76, 76, 75, 75},    {77, 78, 75, 95},   {79, 79, 60, 85},
    {80, 80, 60, 115},   {81, 81, 60, 110},   {82, 83, 60, 85},    {84, 84, 80, 80},   {85, 85, 80, 105},
    {86, 86, 80, 85},    {87, 89, 95, 95},    {90, 90, 80, 80},    {91, 91, 80, 105},  {92, 92, 105, 105},
    {93, 93, 70, 70},    {94, 94, 90, 95},    {95, 95, 110, 110},  {96, 97, 90, 95},   {98, 98, 90, 100},
    {99, 99, 90, 110},   {100, 101, 90, 100}, {102, 105, 90, 110},
};

WidthRange TimeWidths(int index, CatalogueTable table) {
  // The table of every entry gives the Sephardi dawn wider rows.
  if (index == column::kAlotSephardi && table == CatalogueTable::AllColumns) return {index, index, 80, 110};
  for (const WidthRange& w : kTimeWidths)
    if (index >= w.first && index <= w.last) return w;
  throw std::logic_error("No widths for catalogue entry " + std::to_string(index));
}

// The entry's time for the day, before its condition. Single-time rules are
// computed for the place of the sheet.
ValueFn TimeOf(const CatalogueEntry& e) {
  ValueFn time;
  switch (e.source) {
    case CatalogueSource::Field: time = Field(e.field); break;
    case CatalogueSource::Derived: time = Derived(e.derived); break;
    case CatalogueSource::Rule: time = Rule(e.rule, PlaceRole::Sheet); break;
    case CatalogueSource::FastEndUsual: time = RowTime(&TableRow::FastEnd); break;
    case CatalogueSource::FastEndStringent: time = RowTime(&TableRow::StringentFastEnd); break;
    default: throw std::logic_error("Catalogue entry " + std::to_string(e.index) + " is not a time");
  }
  return e.rounded ? Rounded(std::move(time)) : time;
}

ValueFn WithCondition(const CatalogueEntry& e, ValueFn time) {
  switch (e.condition) {
    case CatalogueCondition::Always: return time;
    case CatalogueCondition::NonZero: return NonZero(std::move(time));
    case CatalogueCondition::CandleDay: return When(IsCandleLightingDay, std::move(time));
    case CatalogueCondition::HolidayEnd: return When(IsHolidayEndDay, std::move(time));
    case CatalogueCondition::FastDay: return When(IsFastDay, std::move(time));
  }
  throw std::logic_error("Unknown condition of catalogue entry " + std::to_string(e.index));
}

TableColumn ColumnOf(const CatalogueEntry& e, CatalogueTable table) {
  if (e.index < column::kAlot1975) return LeadingDateColumns().at(e.index);
  if (e.index > column::kWatch3EndMalbim) return TrailingTextColumns().at(e.index - column::kTachanun);
  const WidthRange w = TimeWidths(e.index, table);
  ValueFn value = WithCondition(e, TimeOf(e));
  return e.cell == CatalogueCell::TimeSec ? TimeSec(e.title, w.header, w.row, std::move(value))
                                          : Time(e.title, w.header, w.row, std::move(value));
}

}  // namespace

const YearTable& AllColumnsTable() {
  static const YearTable table = [] {
    YearTable t{"", {}, PlaceRole::Sheet, kAllColumnsTableName};
    for (const CatalogueEntry& e : ColumnCatalogue())
      if (e.index != column::kMinchaGedolaChabad && e.index != column::kRabbenuTam72Zmani)
        t.Columns.push_back(ColumnOf(e, CatalogueTable::AllColumns));
    return t;
  }();
  return table;
}

YearTable CustomColumnsTable(const TColumnSet& set) {
  YearTable t{"", {}, PlaceRole::Sheet, kCustomColumnsTableName};
  for (const CatalogueEntry& e : ColumnCatalogue())
    if (set[e.index]) t.Columns.push_back(ColumnOf(e, CatalogueTable::Custom));
  return t;
}

}  // namespace tov
