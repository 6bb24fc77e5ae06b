#include "export/table_columns.h"

#include <string>

#include "calendar/hebrew_numerals.h"
#include "calendar/month_names.h"
#include "calendar/omer.h"
#include "export/day_predicates.h"
#include "export/table_rules.h"
#include "learning/bavli_daf.h"
#include "learning/bavli_weekly.h"
#include "learning/halacha_yomit.h"
#include "learning/mishna_perek.h"
#include "learning/mishna_yomit.h"
#include "learning/nach_yomi.h"
#include "learning/tanach_yomi.h"
#include "learning/yerushalmi_daf.h"
#include "learning/yerushalmi_oz.h"
#include "zmanim/timeops.h"

namespace tov {

TableColumn Time(const char* title, double headerWidth, double rowWidth, ValueFn value) {
  return TableColumn{title, ColumnGroup::Times, CellKind::Time, headerWidth, rowWidth, std::move(value)};
}

TableColumn TimeSec(const char* title, double headerWidth, double rowWidth, ValueFn value) {
  return TableColumn{title, ColumnGroup::Times, CellKind::TimeSec, headerWidth, rowWidth, std::move(value)};
}

ValueFn Field(DayInfoField field) {
  return [field](const TableRow& row) -> CellValue { return row.Info().*field; };
}

ValueFn Rounded(DayInfoField field) {
  return [field](const TableRow& row) -> CellValue { return RoundToMinute(row.Info().*field); };
}

ValueFn Rounded(ValueFn value) {
  return [value = std::move(value)](const TableRow& row) -> CellValue {
    CellValue v = value(row);
    if (auto* t = std::get_if<double>(&v)) *t = RoundToMinute(*t);
    return v;
  };
}

ValueFn Rule(TimeRule rule, PlaceRole place) {
  return [rule, place](const TableRow& row) -> CellValue { return row.RuleTime(rule, place); };
}

ValueFn RowTime(TDateTime (TableRow::*time)() const) {
  return [time](const TableRow& row) -> CellValue { return (row.*time)(); };
}

ValueFn Derived(TDateTime (*time)(const TDayInfo&)) {
  return [time](const TableRow& row) -> CellValue { return time(row.Info()); };
}

ValueFn Derived(TDateTime (*time)(const TDayInfo&, uint8_t margin)) {
  return [time](const TableRow& row) -> CellValue { return time(row.Info(), row.Margin()); };
}

ValueFn When(bool (*holds)(const THDateRec&), ValueFn value) {
  return [holds, value = std::move(value)](const TableRow& row) -> CellValue {
    if (!holds(row.Day())) return {};
    return value(row);
  };
}

ValueFn NonZero(ValueFn value) {
  return [value = std::move(value)](const TableRow& row) -> CellValue {
    CellValue v = value(row);
    if (const auto* t = std::get_if<double>(&v); t != nullptr && *t == 0) return {};
    return v;
  };
}

ValueFn SeaLevelSunset() { return NonZero(Field(&TDayInfo::ShkiaSeaLevel)); }

ValueFn CandleLighting() { return When(IsCandleLightingDay, Field(&TDayInfo::CandleLighting)); }

ValueFn FastEndUsual() { return When(IsFastDay, RowTime(&TableRow::FastEnd)); }

ValueFn FastEndSephardi() { return When(IsFastDay, Field(&TDayInfo::FastEndSephardi)); }

ValueFn FastEndStringent() { return When(IsFastDay, RowTime(&TableRow::StringentFastEnd)); }

namespace {

using G = ColumnGroup;
constexpr HAlign kLeft = HAlign::Left;
constexpr HAlign kRight = HAlign::Right;

// The leading and trailing columns show the day's own values, the same for every place.
TableColumn Leading(const char* title, ColumnGroup group, CellKind kind, double headerWidth, double rowWidth,
                    HAlign headerAlign, HAlign rowAlign, ValueFn value) {
  return TableColumn{title, group, kind, headerWidth, rowWidth, std::move(value), headerAlign, rowAlign, true};
}

TableColumn Trailing(const char* title, ColumnGroup group, double headerWidth, double rowWidth, ValueFn value) {
  return TableColumn{title,           group,        CellKind::Text, headerWidth, rowWidth,
                     std::move(value), HAlign::Right, HAlign::Right,  true};
}

// A leading column that names the day of its row.
TableColumn NamingTheDay(TableColumn column) {
  column.NamesTheDay = true;
  return column;
}

// A text column of the day record or of a text made from it.
template <class TextOf>
ValueFn DayText(TextOf text) {
  return [text](const TableRow& row) -> CellValue { return std::string(text(row.Day())); };
}

ValueFn DayNumber(int32_t THDateRec::*field) {
  return [field](const TableRow& row) -> CellValue { return static_cast<double>(row.Day().*field); };
}

template <class TextOf>
ValueFn ReadingText(TextOf text) {
  return [text](const TableRow& row) -> CellValue { return std::string(text(row.Readings())); };
}

ValueFn StudyText(std::string (*lookup)(TDateTime)) {
  return [lookup](const TableRow& row) -> CellValue { return lookup(row.Day().Date); };
}

}  // namespace

const std::vector<TableColumn>& LeadingDateColumns() {
  static const std::vector<TableColumn> columns = {
      // 75, not 60 pixels: a date of ten characters (10/10/2025) shows as ### in 60.
      NamingTheDay(Leading("תאריך", G::DateKey, CellKind::Date, 75, 75, kLeft, kLeft,
                           [](const TableRow& row) -> CellValue { return row.Day().Date; })),
      NamingTheDay(Leading("תאריך עברי מלא", G::DateKey, CellKind::Text, 95, 90, kLeft, kRight,
                           DayText([](const THDateRec& d) { return d.HDayStr + " " + d.HMonthStr + " " + d.HYearStr; }))),
      Leading("Day", G::GregorianDate, CellKind::Number, 60, 60, kLeft, kLeft, DayNumber(&THDateRec::GDay)),
      Leading("Month", G::GregorianDate, CellKind::Number, 60, 60, kLeft, kLeft, DayNumber(&THDateRec::GMonth)),
      Leading("Month Name", G::GregorianDate, CellKind::Text, 90, 90, kLeft, kLeft,
              DayText([](const THDateRec& d) { return GregorianMonthNameEn(d.GMonth); })),
      Leading("שם חודש לועזי", G::GregorianDate, CellKind::Text, 90, 90, kRight, kRight,
              DayText([](const THDateRec& d) { return GregorianMonthNameHe(d.GMonth); })),
      Leading("Year", G::GregorianDate, CellKind::Number, 60, 60, kLeft, kLeft, DayNumber(&THDateRec::GYear)),
      // A plain day shows a lone space.
      Leading("פרטים", G::Details, CellKind::Text, 500, 250, kRight, kRight,
              DayText([](const THDateRec& d) { return d.RoshChodesh + " " + d.Holiday; })),
      Leading("שנה", G::HebrewDate, CellKind::Text, 60, 60, kRight, kRight,
              DayText([](const THDateRec& d) { return d.HYearStr; })),
      Leading("חודש", G::HebrewDate, CellKind::Text, 60, 60, kRight, kRight,
              DayText([](const THDateRec& d) { return d.HMonthStr; })),
      Leading("יום", G::HebrewDate, CellKind::Text, 60, 60, kRight, kRight,
              DayText([](const THDateRec& d) { return d.HDayStr; })),
      Leading("Hebrew Month", G::HebrewDate, CellKind::Text, 90, 90, kLeft, kLeft,
              DayText([](const THDateRec& d) { return HebrewMonthNameEn(d.HMonth, IsHebrewLeapYear(d.HYear)); })),
      NamingTheDay(Leading("יום בשבוע", G::HebrewDate, CellKind::Text, 60, 60, kRight, kRight,
                           DayText([](const THDateRec& d) { return d.DayName; }))),
  };
  return columns;
}

const std::vector<TableColumn>& TrailingTextColumns() {
  static const std::vector<TableColumn> columns = {
      Trailing("תחנון", G::Texts, 60, 105,
               [](const TableRow& row) -> CellValue {
                 if (IsTachanunSaid(row.Day().HMonth, static_cast<uint8_t>(row.Day().HDay))) return {};
                 return std::string("ל\"א תחנון");
               }),
      Trailing("צדקתך", G::Texts, 60, 105,
               [](const TableRow& row) -> CellValue {
                 const THDateRec& d = row.Day();
                 if (d.DayOfWeek != kSaturday || IsTzidkatchaSaid(d.HMonth, static_cast<uint8_t>(d.HDay))) return {};
                 return std::string("ל\"א צדקתך");
               }),
      Trailing("פרשה", G::Texts, 60, 130, DayText([](const THDateRec& d) { return d.Parasha; })),
      Trailing("פרשה מיוחדת", G::Texts, 60, 130, ReadingText([](const TableReadings& r) { return r.Special; })),
      Trailing("הפטרה לאשכנזים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return r.Haftara.AshkenaziOpening; })),
      Trailing("מקור הפטרה לאשכנזים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return HebrewizeDigits(r.Haftara.AshkenaziSource); })),
      Trailing("הפטרה לספרדים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return r.Haftara.SephardiOpening; })),
      Trailing("מקור ההפטרה לספרדים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return HebrewizeDigits(r.Haftara.SephardiSource); })),
      Trailing("הפטרה לתימנים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return r.Haftara.YemeniteOpening; })),
      // The Yemenite reference keeps its digits.
      Trailing("מקור ההפטרה לתימנים", G::Texts, 95, 250,
               ReadingText([](const TableReadings& r) { return r.Haftara.YemeniteSource; })),
      Trailing("נ\"ך יומי", G::Study, 90, 100, StudyText(GetNachYomi)),
      Trailing("תנ\"ך סדר יומי", G::Study, 90, 130, StudyText(GetTanachYomi)),
      Trailing("בבלי יומי", G::Study, 90, 100, StudyText(GetBavliDaf)),
      Trailing("בבלי שבועי", G::Study, 90, 100, StudyText(GetBavliWeekly)),
      Trailing("ירושלמי יומי", G::Study, 90, 100, StudyText(GetYerushalmiDaf)),
      Trailing("ירושלמי עוז והדר", G::Study, 90, 100, StudyText(GetYerushalmiOz)),
      Trailing("משנה יומית", G::Study, 90, 170, StudyText(GetMishnaYomit)),
      Trailing("משנה פרק יומי", G::Study, 90, 170, StudyText(GetMishnaPerek)),
      Trailing("רמב\"ם יומי", G::Study, 90, 350,
               [](const TableRow& row) -> CellValue { return row.Rambam().One; }),
      Trailing("רמב\"ם שלושה פרקים", G::Study, 115, 500,
               [](const TableRow& row) -> CellValue { return row.Rambam().Three; }),
      Trailing("הלכה יומית", G::Study, 90, 150, StudyText(GetHalachaYomit)),
      Trailing("עומר קצר", G::Texts, 70, 100, DayText([](const THDateRec& d) { return d.Omer; })),
      Trailing("עומר מלא", G::Texts, 350, 350,
               DayText([](const THDateRec& d) { return OmerSentence(OmerDayOf(static_cast<uint8_t>(d.HDay), d.HMonth)); })),
      Trailing("מולד", G::Texts, 300, 300, DayText(MoladTableText)),
      Trailing("שעון", G::Texts, 60, 60, DayText([](const THDateRec& d) { return ClockText(d.Date); })),
      Trailing("תאריך שעון", G::Texts, 60, 95, DayText([](const THDateRec& d) { return ClockChangeText(d.Date); })),
  };
  return columns;
}

}  // namespace tov
