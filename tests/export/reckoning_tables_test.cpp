#include "export/reckoning_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export/derived_times.h"
#include "export/table_rules.h"
#include "export/year_table_file_fixture.h"
#include "platform/date.h"
#include "platform/sheet/sheet_test_util.h"
#include "platform/sheet/xls_test_reader.h"
#include "platform/text.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

std::vector<std::string> PlaceNamesOf(const std::vector<TPlaceRec>& places) {
  std::vector<std::string> names;
  for (const TPlaceRec& p : places) names.push_back(p.Name);
  return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The regular table of 5786 for Jerusalem, written once as a user's file and
// read back by openpyxl.
class RegularTableFile : public YearTableFile {
protected:
  static void SetUpTestSuite() {
    YearTableFile::SetUpTestSuite();
    const std::vector<TPlaceRec> places = DefaultPlaces();
    TExportSource source;
    source.Places = places;
    source.Selected = IndexOf(PlaceNamesOf(places), "ירושלים");
    WriteAndReadBack(RegularTable(), source);
  }
};

TEST_F(RegularTableFile, SheetColumnsAndHeaders) {
  EXPECT_EQ(Fact("S0.name"), "ירושלים רגיל");
  EXPECT_EQ(Fact("S0.rtl"), "1");
  EXPECT_EQ(columns_->size(), 91u);
  EXPECT_EQ(Fact("S0!CM1.value"), "תאריך שעון");
  EXPECT_EQ(Fact("S0!CN1.value"), "(absent)");
  EXPECT_NE(Fact("S0!A355.type"), "(absent)");  // 354 days
  EXPECT_EQ(Fact("S0!A356.type"), "(absent)");

  struct Header {
    const char* cell;
    const char* title;
    const char* fill;
    const char* font;
    const char* align;
  } headers[] = {
      {"A1", "תאריך", "solid FF008080", "FFFFFF00", "left"},
      {"B1", "תאריך עברי מלא", "solid FF008080", "FFFFFF00", "left"},
      {"C1", "Day", "solid FF008000", "FFFFFF00", "left"},
      {"F1", "שם חודש לועזי", "solid FF008000", "FFFFFF00", "right"},
      {"H1", "פרטים", "solid FF800080", "FFFFFF00", "right"},
      {"L1", "Hebrew Month", "solid FF000080", "FFFFFF00", "left"},
      {"M1", "יום בשבוע", "solid FF000080", "FFFFFF00", "right"},
      {"N1", "עלות השחר א", "solid FF800000", "FFFFFF00", "right"},
      {"U1", "ק\"ש מג\"א לחומרא", "solid FF800000", "FFFFFF00", "right"},
      {"BM1", "סוף משמר ג מלבים", "solid FF800000", "FFFFFF00", "right"},
      {"BN1", "תחנון", "solid FF0066CC", "FFFFFF00", "right"},
      {"BX1", "נ\"ך יומי", "solid FFFFA500", "FFFF0000", "right"},
      {"CH1", "הלכה יומית", "solid FFFFA500", "FFFF0000", "right"},
      {"CI1", "עומר קצר", "solid FF0066CC", "FFFFFF00", "right"},
  };
  for (const Header& h : headers) {
    SCOPED_TRACE(h.cell);
    const std::string c = std::string("S0!") + h.cell;
    EXPECT_EQ(Fact(c + ".value"), h.title);
    EXPECT_EQ(Fact(c + ".fill"), h.fill);
    EXPECT_EQ(Fact(c + ".font").substr(Fact(c + ".font").rfind('|') + 1), h.font);
    EXPECT_EQ(Fact(c + ".align").substr(0, Fact(c + ".align").find('|')), h.align);
  }
}

// The year's 91 columns print in landscape at 64 %, their 11-point text at
// 7 points, on pages across with the header row and the date columns on
// each, the pages of a block of days one after another.
TEST_F(RegularTableFile, PrintsReadablyWithTheDatesAndHeaderOnEveryPage) {
  EXPECT_EQ(Fact("S0.fit"), "");
  EXPECT_EQ(Fact("S0.scale"), "64");
  EXPECT_EQ(Fact("S0.print"), "9 landscape 0 $1:$1");
  EXPECT_EQ(Fact("S0.titlecols"), "$A:$B");
  EXPECT_EQ(Fact("S0.order"), "overThenDown");
  EXPECT_EQ(Fact("S0.area"), "$A$1:$CM$355");
}

// The same in an .xls file, whose 10-point text prints at 70 %: SETUP's
// scale, landscape and pages across first, a Print_Titles name over the date
// columns and the header row, and a Print_Area name over the table.
TEST_F(RegularTableFile, AnXlsFilePrintsReadablyWithTheDatesAndHeaderOnEveryPage) {
  const std::vector<TPlaceRec> places = DefaultPlaces();
  TExportSource source;
  source.Places = places;
  source.Selected = IndexOf(PlaceNamesOf(places), "ירושלים");
  source.Model = year_;
  const fs::path file = *folder_ / "לוח תשפו.Xls";
  ASSERT_EQ(ExportYearTable(RegularTable(), source, source.Selected, source.Selected, file, nullptr, nullptr),
            SaveResult::Saved);
  using xls_test::Get16;
  const std::string stream = xls_test::ReadCompoundFile(file).Stream;
  std::string setup, area, titles;
  for (const xls_test::Record& r : xls_test::ReadSubstream(stream, 0)) {
    if (r.Type == 0x0018 && r.Data.size() > 15) (r.Data[15] == '\x06' ? area : titles) = r.Data;
    if (r.Type != 0x0085) continue;
    for (const xls_test::Record& s : xls_test::ReadSubstream(stream, xls_test::Get32(r.Data, 0)))
      if (s.Type == 0x00A1) setup = s.Data;
  }
  ASSERT_EQ(setup.size(), 34u);
  EXPECT_EQ(Get16(setup, 2), 70) << "scale";
  EXPECT_EQ(Get16(setup, 6), 0) << "not fitted";
  EXPECT_EQ(Get16(setup, 10) & 0x0007, 0x0001) << "landscape, pages across first";
  ASSERT_EQ(titles.size(), 16u + 26u);
  EXPECT_EQ(titles[15], '\x07') << "Print_Titles";
  const std::string formula = titles.substr(16);
  // The columns A:B of every row, then the rows 1:1 of every column, in a union.
  EXPECT_EQ(Get16(formula, 3 + 3), 0);
  EXPECT_EQ(Get16(formula, 3 + 5), 0xFFFF);
  EXPECT_EQ(Get16(formula, 3 + 9), 1);
  EXPECT_EQ(Get16(formula, 14 + 5), 0);
  EXPECT_EQ(Get16(formula, 14 + 9), 0xFF);
  EXPECT_EQ(formula.back(), '\x10');
  // Printed no further than the 91 columns and 355 rows.
  ASSERT_EQ(area.size(), 16u + 11u);
  EXPECT_EQ(Get16(area, 16 + 5), 354);
  EXPECT_EQ(Get16(area, 16 + 9), 90);
}

TEST_F(RegularTableFile, FirstDataRow) {
  struct Value {
    const char* title;
    const char* value;
    const char* type;
    const char* format;
  } values[] = {
      {"תאריך", "45923.0", "datetime", "mm-dd-yy"},  // 23 September 2025, the reader's short date
      {"תאריך עברי מלא", "א תשרי תשפ\"ו", "text", "General"},
      {"Day", "23.0", "number", "0"},
      {"Month", "9.0", "number", "0"},
      {"Month Name", "September", "text", "General"},
      {"שם חודש לועזי", "ספטמבר", "text", "General"},
      {"Year", "2025.0", "number", "0"},
      {"פרטים", " א דר\"ה", "text", "General"},
      {"שנה", "תשפ\"ו", "text", "General"},
      {"חודש", "תשרי", "text", "General"},
      {"יום", "א", "text", "General"},
      {"Hebrew Month", "Tishrei", "text", "General"},
      {"יום בשבוע", "שלישי", "text", "General"},
      {"תחנון", "ל\"א תחנון", "text", "General"},
      {"שעון", "קיץ", "text", "General"},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.title);
    EXPECT_EQ(At(v.title, 0, "value"), v.value);
    EXPECT_EQ(At(v.title, 0, "type"), v.type);
    EXPECT_EQ(At(v.title, 0, "numfmt"), v.format);
  }
  EXPECT_EQ(At("תאריך", 0, "font"), "Calibri|0|11|FFFFFFFF");
  EXPECT_EQ(At("תאריך", 0, "fill"), "solid FF008080");
  EXPECT_EQ(At("תאריך עברי מלא", 0, "align"), "right||0|0");
  EXPECT_EQ(At("Day", 0, "font"), "Calibri|0|11|FF000000");

  const TDayInfo info = InfoOf(0);
  EXPECT_EQ(At("עלות השחר א", 0, "numfmt"), "hh:mm");
  ExpectTime(TimeAt("עלות השחר א", 0), info.Alot1975);
  ExpectTime(TimeAt("שקיעה", 0), info.Shkia);
  ExpectTime(TimeAt("ק\"ש מג\"א לחומרא", 0), ShemaMgaStrict(BuiltInPlace("ירושלים"), Day(0).Date));
  EXPECT_EQ(At("שעה זמנית גר\"א", 0, "numfmt"), "hh:mm:ss");
  ExpectTime(TimeAt("שעה זמנית גר\"א", 0), info.HourGra);
  // A Tuesday of the festival: no Tzidkatcha, no candles, no end yet; the
  // festival ends on the next day.
  EXPECT_EQ(At("צדקתך", 0, "type"), "(absent)");
  EXPECT_EQ(At("הד\"נ", 0, "type"), "(absent)");
  EXPECT_EQ(At("מוצ\"ש", 0, "type"), "(absent)");
  ExpectTime(TimeAt("מוצ\"ש", 1), RoundToMinute(InfoOf(1).ShabbatEnd));
}

TEST_F(RegularTableFile, SummerWinterAndTodayRows) {
  struct Row {
    const char* name;
    int index;
    const char* fill;
  } rows[] = {
      {"summer, 23 September 2025", 0, "solid FFF6B175"},
      {"today, 24 September 2025", 1, "solid FFFFFF00"},
      {"winter, 1 December 2025", DayIndex(2025, 12, 1), "solid FF75B1F6"},
      {"summer from the Friday, 27 March 2026", DayIndex(2026, 3, 27), "solid FFF6B175"},
      {"winter on the Thursday, 26 March 2026", DayIndex(2026, 3, 26), "solid FF75B1F6"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (const char* title : {"Day", "פרטים", "שקיעה", "מולד", "רמב\"ם יומי", "תאריך שעון"})
      EXPECT_EQ(At(title, r.index, "fill"), r.fill) << title;
    EXPECT_EQ(At("תאריך", r.index, "fill"), "solid FF008080");
    EXPECT_EQ(At("תאריך עברי מלא", r.index, "fill"), "solid FF008080");
  }
}

TEST_F(RegularTableFile, OmerTachanunAndSabbathTexts) {
  struct Row {
    const char* name;
    int index;
    const char* title;
    const char* value;
  } rows[] = {
      {"16 Nisan, day 1", DayIndex(2026, 4, 3), "עומר קצר", "א' לעומר"},
      {"16 Nisan, day 1", DayIndex(2026, 4, 3), "עומר מלא", "היום יום אחד בעומר"},
      {"18 Iyar, day 33", DayIndex(2026, 5, 5), "עומר קצר", "ל\"ג לעומר"},
      {"18 Iyar, day 33", DayIndex(2026, 5, 5), "עומר מלא", "היום שלושה ושלושים יום שהם ארבעה שבועות וחמישה ימים בעומר"},
      {"a plain Monday", DayIndex(2025, 10, 27), "תחנון", "(absent)"},
      {"a plain Monday", DayIndex(2025, 10, 27), "פרטים", " "},
      {"Rosh Chodesh Cheshvan", DayIndex(2025, 10, 22), "תחנון", "ל\"א תחנון"},
      {"Shabbat Bereshit", DayIndex(2025, 10, 18), "פרשה", "בראשית"},
      {"Shabbat Bereshit", DayIndex(2025, 10, 18), "צדקתך", "(absent)"},
      {"Shabbat Chanukah and Rosh Chodesh", DayIndex(2025, 12, 20), "צדקתך", "ל\"א צדקתך"},
      {"Shabbat Chanukah and Rosh Chodesh", DayIndex(2025, 12, 20), "פרשה מיוחדת", "שבת חנוכה"},
      {"Shabbat Shekalim", DayIndex(2026, 2, 14), "מקור הפטרה לאשכנזים", "מלכים ב׳ י״ב א – י״ז"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " / " + r.title);
    EXPECT_EQ(At(r.title, r.index, "value"), r.value);
  }
}

TEST_F(RegularTableFile, FastColumns) {
  const int gedaliah = DayIndex(2025, 9, 25);
  const TDateTime usual = AddMinutesToTime(-1, FastEndTime(BuiltInPlace("ירושלים"), FastEndDepression::Usual, Day(gedaliah).Date));
  ExpectTime(TimeAt("יציאת הצום", gedaliah), usual);
  ExpectTime(TimeAt("יציאת הצום לחומרא", gedaliah), AddMinutesToTime(10, usual));
  // The fast of Av ends by the stringent depression; its stringent column is Tzeit85.
  const int av = DayIndex(2026, 7, 23);
  ASSERT_EQ(Day(av).Holiday, "צום תשעה באב");
  ExpectTime(TimeAt("יציאת הצום", av), FastEndTime(BuiltInPlace("ירושלים"), FastEndDepression::Stringent, Day(av).Date));
  ExpectTime(TimeAt("יציאת הצום לחומרא", av), InfoOf(av).Tzeit85);
  for (int plain : {0, DayIndex(2025, 9, 26)}) {
    EXPECT_EQ(At("יציאת הצום", plain, "type"), "(absent)");
    EXPECT_EQ(At("יציאת הצום לחומרא", plain, "type"), "(absent)");
    EXPECT_NE(At("חצות הלילה", plain, "type"), "(absent)");  // later columns keep their places
  }
}

TEST_F(RegularTableFile, MoladAndClockChanges) {
  EXPECT_EQ(At("מולד", DayIndex(2025, 10, 22), "value"), "מולד חשון: רביעי, שעה 00:54 ו־8 חלקים");
  // Every other day an empty text: a styled cell without a value.
  EXPECT_EQ(At("מולד", DayIndex(2025, 10, 23), "type"), "none");
  EXPECT_EQ(At("מולד", DayIndex(2025, 10, 23), "styled"), "1");
  EXPECT_EQ(At("תאריך שעון", DayIndex(2025, 10, 26), "value"), "תחילת שעון חורף");
  EXPECT_EQ(At("תאריך שעון", DayIndex(2026, 3, 27), "value"), "תחילת שעון קיץ");
  EXPECT_EQ(At("שעון", DayIndex(2026, 3, 26), "value"), "חורף");
  EXPECT_EQ(At("שעון", DayIndex(2026, 3, 27), "value"), "קיץ");
}

// The tables in memory, for places and days the file above does not show.
class ReckoningTablesTest : public testing::Test {
protected:
  void SetUp() override {
    BuildHebrewYear(5786, days_);
    TPlaceRec flat = places_[IndexOf(PlaceNamesOf(places_), "ירושלים")];
    flat.Name = "בלי גובה";
    flat.UseElevation = false;
    places_.push_back(flat);
    source_.Model = &model_;
    source_.Places = places_;
    Select("ירושלים");
  }
  void Select(const std::string& name) { source_.Selected = IndexOf(PlaceNamesOf(places_), name); }

  const Sheet& Build(const YearTable& table) {
    book_ = std::make_unique<Workbook>();
    BuildYearTable(*book_, table, source_, source_.Selected, source_.Selected);
    return book_->Sheets().at(0);
  }
  // The cell of a day (0-based index in the year) under `title`.
  const Cell& CellOf(const Sheet& sheet, const YearTable& table, int dayIndex, const std::string& title) {
    return sheet.Rows().at(dayIndex + 1).Cells.at(Column(table, title));
  }
  TDayInfo InfoOf(int dayIndex) const {
    return DayInfoForPlace(source_.Margin, days_[dayIndex].Date, *source_.SelectedPlace());
  }

  TYearModel model_;
  THDateArray& days_ = model_.YearDays;
  std::vector<TPlaceRec> places_ = DefaultPlaces();
  TExportSource source_;
  std::unique_ptr<Workbook> book_;
};

// Each table is printed under the name its menu item gives it.
TEST_F(ReckoningTablesTest, ColumnCountsSheetWordsAndPrintedNames) {
  const struct {
    const YearTable* table;
    size_t columns;
    const char* sheet;
    const char* name;
  } rows[] = {{&RegularTable(), 91, "ירושלים רגיל", "לוח רגיל גר\"א\\רמ\"א"},
              {&OrHaChaimTable(), 84, "ירושלים אור החיים", "לוח אור החיים"},
              {&ChabadTable(), 84, "ירושלים חב-ד", "לשיטת חב\"ד (מורחב)"},  // the sheet name has no double quote
              {&MaaseNissimTable(), 75, "ירושלים מעשה ניסים", "לוח מעשה ניסים"},
              {&KisseRachamimTable(), 75, "ירושלים כסא רחמים", "לוח כסא רחמים"},
              {&HalachaLeMaaseTable(), 85, "ירושלים הלכה למעשה", "לוח הלכה למעשה"},
              {&SludinTable(), 83, "ירושלים סלודין", "הרב סלודין"},
              {&KornavelTable(), 79, "ירושלים הרב קורנבל", "הרב קורנבל"},
              {&EuropeanTable(), 84, "ירושלים אירופאי", "לוח אירופאי"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sheet);
    EXPECT_EQ(row.table->Name, row.name);
    EXPECT_EQ(row.table->Columns.size(), row.columns);
    const Sheet& sheet = Build(*row.table);
    EXPECT_EQ(sheet.Name(), row.sheet);
    EXPECT_EQ(sheet.Rows().size(), 355u);
    for (const SheetRow& r : sheet.Rows()) ASSERT_EQ(r.Cells.size(), row.columns);
    EXPECT_EQ(row.table->Columns[13].Group, ColumnGroup::Times);
    EXPECT_EQ(row.table->Columns[row.columns - 27].Group, ColumnGroup::Times);
    EXPECT_EQ(row.table->Columns[row.columns - 26].Title, "תחנון");
  }
}

TEST_F(ReckoningTablesTest, APlaceWithoutElevationHasNoSeaLevelSunset) {
  Select("בלי גובה");
  for (const YearTable* table : {&RegularTable(), &OrHaChaimTable(), &ChabadTable(), &MaaseNissimTable(),
                                 &KisseRachamimTable(), &HalachaLeMaaseTable(), &SludinTable(), &KornavelTable(),
                                 &EuropeanTable()}) {
    SCOPED_TRACE(table->SheetWord);
    const Sheet& sheet = Build(*table);
    const int col = Column(*table, "שקיעה כאילו במישור");
    for (size_t r = 1; r < sheet.Rows().size(); ++r) ASSERT_EQ(sheet.Rows()[r].Cells[col].Kind, CellKind::Empty) << r;
    EXPECT_EQ(sheet.ColumnWidths()[col], 110);
  }
  // The times measured from the sea-level sunset are still there, in the evening.
  const Sheet& flat = Build(HalachaLeMaaseTable());
  const int saturday = DayIndex(2025, 9, 27);
  const Cell& nightfall = CellOf(flat, HalachaLeMaaseTable(), saturday, "צאה\"כ 13.5 מישורי");
  ASSERT_EQ(nightfall.Kind, CellKind::Time);
  EXPECT_EQ(nightfall.Value, InfoOf(saturday).Tzeit135SeaLevel);
  EXPECT_GT(nightfall.Value - std::floor(nightfall.Value), 0.75);
  EXPECT_EQ(CellOf(flat, HalachaLeMaaseTable(), saturday, "מוצ\"ש 30 מישורי").Kind, CellKind::Time);
  // With its elevation the place has the column on every day.
  Select("ירושלים");
  const Sheet& sheet = Build(RegularTable());
  EXPECT_EQ(CellOf(sheet, RegularTable(), 100, "שקיעה כאילו במישור").Kind, CellKind::Time);
}

TEST_F(ReckoningTablesTest, OrHaChaimCandlesSabbathAndFasts) {
  const YearTable& t = OrHaChaimTable();
  const Sheet& sheet = Build(t);
  const int friday = DayIndex(2025, 9, 26), saturday = friday + 1, gedaliah = DayIndex(2025, 9, 25);
  const TDayInfo fri = InfoOf(friday);
  const Cell& early = CellOf(sheet, t, friday, "הד\"נ 20 דק");
  ASSERT_EQ(early.Kind, CellKind::Time);
  EXPECT_EQ(early.Value, CutToMinute(AddMinutes(fri.Shkia, -20)));
  EXPECT_EQ(CellOf(sheet, t, friday, "הד\"נ").Value, CutToMinute(fri.CandleLighting));
  EXPECT_EQ(CellOf(sheet, t, friday, "מוצ\"ש 30 בגובה").Kind, CellKind::Empty);
  EXPECT_EQ(CellOf(sheet, t, saturday, "הד\"נ 20 דק").Kind, CellKind::Empty);
  EXPECT_EQ(CellOf(sheet, t, saturday, "הד\"נ").Kind, CellKind::Empty);
  const TDayInfo sat = InfoOf(saturday);
  EXPECT_EQ(CellOf(sheet, t, saturday, "מוצ\"ש 30 מישורי").Value, RoundToMinute(sat.ShabbatEnd30SeaLevel));
  EXPECT_EQ(CellOf(sheet, t, saturday, "מוצ\"ש 30 בגובה").Value, RoundToMinute(sat.ShabbatEnd30));
  // Its own plag and its rounded prayer time.
  EXPECT_EQ(CellOf(sheet, t, friday, "פלג המנחה").Value, fri.PlagSephardi);
  EXPECT_EQ(CellOf(sheet, t, friday, "תפילה גר\"א").Value, RoundToMinute(fri.TefilaGra));

  const TDayInfo fast = InfoOf(gedaliah);
  EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום").Value, fast.FastEndSephardi);
  EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום לחומרא").Value, AddMinutesToTime(10, fast.Tzeit135));
  EXPECT_EQ(CellOf(sheet, t, friday, "יציאת הצום").Kind, CellKind::Empty);
  EXPECT_EQ(CellOf(sheet, t, friday, "יציאת הצום לחומרא").Kind, CellKind::Empty);
}

TEST_F(ReckoningTablesTest, ChabadRoundsItsOwnColumnsAndKeepsTheFastRules) {
  source_.Margin = 5;
  const YearTable& t = ChabadTable();
  const Sheet& sheet = Build(t);
  const int friday = DayIndex(2025, 9, 26), av = DayIndex(2026, 7, 23), gedaliah = DayIndex(2025, 9, 25);
  const TDayInfo fri = InfoOf(friday);
  EXPECT_EQ(CellOf(sheet, t, friday, "משיכיר").Value, RoundToMinute(fri.Misheyakir));
  EXPECT_EQ(CellOf(sheet, t, friday, "צאה\"כ חב\"ד").Value, RoundToMinute(fri.TzeitChabad));
  EXPECT_EQ(CellOf(sheet, t, friday, "ק\"ש חב\"ד").Value, fri.ShemaChabad);
  EXPECT_EQ(CellOf(sheet, t, friday, "הד\"נ").Value, fri.CandleLighting);
  EXPECT_EQ(CellOf(sheet, t, friday, "שעה זמנית חב\"ד").Kind, CellKind::TimeSec);
  EXPECT_EQ(CellOf(sheet, t, friday + 1, "מוצ\"ש").Value, RoundToMinute(InfoOf(friday + 1).ShabbatEnd));
  // The margin moves the usual end of a fast; the stringent end is ten minutes on.
  const TDateTime end = AddMinutesToTime(5, AddMinutesToTime(-1, FastEndTime(BuiltInPlace("ירושלים"), FastEndDepression::Usual, days_[gedaliah].Date)));
  EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום").Value, end);
  EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום לחומרא").Value, AddMinutesToTime(10, end));
  EXPECT_EQ(CellOf(sheet, t, av, "יציאת הצום לחומרא").Value, InfoOf(av).Tzeit85);
}

// The six tables of one reckoning each: what they share with the frame, and
// what each fixes by itself.
struct ReckoningTable {
  const char* name;
  const YearTable& (*table)();
};
const ReckoningTable kOtherReckonings[] = {
    {"Maase Nissim", MaaseNissimTable}, {"Kisse Rachamim", KisseRachamimTable},
    {"Halacha LeMaase", HalachaLeMaaseTable}, {"Sludin", SludinTable},
    {"Kornavel", KornavelTable}, {"European", EuropeanTable},
};

TEST_F(ReckoningTablesTest, TimeBlocksOfTheOtherReckonings) {
  // Telling titles at their 1-based positions.
  const std::map<std::string, std::vector<std::pair<int, const char*>>> titles = {
      {"Maase Nissim", {{14, "עה\"ש 72 זמני"}, {15, "משיכיר ספרדים"}, {29, "הד\"נ"}, {35, "יציאת הצום ספרדים"},
                        {36, "יציאת הצום לחומרא"}, {49, "סוף משמר ג מלבים"}, {50, "תחנון"}}},
      {"Kisse Rachamim", {{14, "עה\"ש 90 קבוע"}, {26, "שקיעה כאילו במישור"}, {30, "הד\"נ"}, {31, "מוצ\"ש"},
                          {35, "יציאת הצום"}, {49, "סוף משמר ג מלבים"}}},
      {"Halacha LeMaase", {{14, "עלות השחר א"}, {33, "צאה\"כ 13.5 מישורי"}, {37, "צאה\"כ חזו\"א"}, {39, "מוצ\"ש"},
                           {40, "מוצ\"ש חזו\"א"}, {41, "מוצ\"ש 30 מישורי"}, {59, "סוף משמר ג מלבים"}}},
      {"Sludin", {{17, "משיכיר לחומרא"}, {23, "ק\"ש גר\"א ספרדי"}, {36, "צאה\"כ 4.9"}, {40, "ר\"ת 72 במישור"},
                  {57, "סוף משמר ג מלבים"}}},
      {"Kornavel", {{14, "עה\"ש 72 קבוע"}, {15, "משיכיר"}, {31, "צאה\"כ 7.0833"}, {36, "ר\"ת 72 מעלות"},
                    {53, "סוף משמר ג מלבים"}}},
      {"European", {{14, "עלות השחר ב"}, {17, "משיכיר לחומרא"}, {34, "שקיעה חזו\"א"}, {38, "מוצ\"ש חזו\"א"},
                    {40, "ר\"ת 72 שוות במישור"}, {58, "סוף משמר ג מלבים"}}},
  };
  for (const ReckoningTable& r : kOtherReckonings) {
    SCOPED_TRACE(r.name);
    const YearTable& t = r.table();
    for (const auto& [position, title] : titles.at(r.name)) EXPECT_EQ(t.Columns.at(position - 1).Title, title);
    const size_t blockEnd = t.Columns.size() - 26;
    for (size_t c = 13; c < blockEnd; ++c) {
      const TableColumn& col = t.Columns[c];
      SCOPED_TRACE(col.Title);
      EXPECT_EQ(col.Group, ColumnGroup::Times);
      EXPECT_EQ(col.HeaderAlign, HAlign::Right);
      EXPECT_EQ(col.RowAlign, HAlign::Right);
      // Only the seasonal hours show seconds.
      EXPECT_EQ(col.Kind == CellKind::TimeSec, col.Title.rfind("שעה זמנית", 0) == 0);
    }
    EXPECT_EQ(t.Columns[blockEnd].Title, "תחנון");
  }
}

TEST_F(ReckoningTablesTest, CandlesAndSabbathEnds) {
  source_.Margin = 5;  // moves CandleLighting and ShabbatEnd, not the sunset
  const int friday = DayIndex(2025, 9, 26), saturday = friday + 1, monday = DayIndex(2025, 10, 27);
  const TDayInfo fri = InfoOf(friday), sat = InfoOf(saturday);
  const TPlaceRec place = BuiltInPlace("ירושלים");
  const std::map<std::string, TDateTime> sabbathEnds = {
      {"מוצ\"ש", RoundToMinute(sat.ShabbatEnd)},
      {"מוצ\"ש חזו\"א", TzeitChazonIsh(place, days_[saturday].Date)},
      {"מוצ\"ש 30 מישורי", RoundToMinute(sat.ShabbatEnd30SeaLevel)},
  };
  const struct {
    const char* name;
    TDateTime candles;
    std::vector<const char*> ends;
  } rows[] = {
      {"Maase Nissim", fri.CandleLighting, {}},
      // Sunset less 20 minutes, without the place's candle minutes or the margin.
      {"Kisse Rachamim", AddMinutes(fri.Shkia, -20), {"מוצ\"ש"}},
      {"Halacha LeMaase", fri.CandleLighting, {"מוצ\"ש", "מוצ\"ש חזו\"א", "מוצ\"ש 30 מישורי"}},
      {"Sludin", fri.CandleLighting, {"מוצ\"ש"}},
      {"Kornavel", fri.CandleLighting, {"מוצ\"ש"}},
      {"European", fri.CandleLighting, {"מוצ\"ש", "מוצ\"ש חזו\"א"}},
  };
  ASSERT_NE(AddMinutes(fri.Shkia, -20), fri.CandleLighting);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const YearTable& t = std::find_if(std::begin(kOtherReckonings), std::end(kOtherReckonings),
                                      [&](const ReckoningTable& r) { return std::string(r.name) == row.name; })
                             ->table();
    const Sheet& sheet = Build(t);
    EXPECT_EQ(CellOf(sheet, t, friday, "הד\"נ").Value, row.candles);
    EXPECT_EQ(CellOf(sheet, t, friday, "הד\"נ").Kind, CellKind::Time);
    EXPECT_EQ(CellOf(sheet, t, saturday, "הד\"נ").Kind, CellKind::Empty);
    EXPECT_EQ(CellOf(sheet, t, monday, "הד\"נ").Kind, CellKind::Empty);
    size_t endColumns = 0;
    for (const auto& [title, end] : sabbathEnds) {
      const bool has = std::any_of(t.Columns.begin(), t.Columns.end(), [&](const TableColumn& c) { return c.Title == title; });
      endColumns += has;
      if (!has) continue;
      SCOPED_TRACE(title);
      EXPECT_EQ(CellOf(sheet, t, saturday, title).Kind, CellKind::Time);
      EXPECT_EQ(CellOf(sheet, t, saturday, title).Value, end);
      EXPECT_EQ(CellOf(sheet, t, friday, title).Kind, CellKind::Empty);
      EXPECT_EQ(CellOf(sheet, t, monday, title).Kind, CellKind::Empty);
    }
    EXPECT_EQ(endColumns, row.ends.size());
    for (const char* title : row.ends) EXPECT_EQ(sabbathEnds.count(title), 1u);
    EXPECT_EQ(sheet.Rows().at(monday + 1).Cells.size(), t.Columns.size());
  }
}

TEST_F(ReckoningTablesTest, FastColumnsOfTheOtherReckonings) {
  source_.Margin = 5;
  const int gedaliah = DayIndex(2025, 9, 25), av = DayIndex(2026, 7, 23), friday = DayIndex(2025, 9, 26);
  const TPlaceRec place = BuiltInPlace("ירושלים");
  const TDateTime usual = AddMinutesToTime(5, AddMinutesToTime(-1, FastEndTime(place, FastEndDepression::Usual, days_[gedaliah].Date)));
  const TDateTime avEnd = AddMinutesToTime(5, FastEndTime(place, FastEndDepression::Stringent, days_[av].Date));
  for (const ReckoningTable& r : kOtherReckonings) {
    SCOPED_TRACE(r.name);
    const YearTable& t = r.table();
    const Sheet& sheet = Build(t);
    EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום").Value, usual);
    EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום לחומרא").Value, AddMinutesToTime(10, usual));
    EXPECT_EQ(CellOf(sheet, t, av, "יציאת הצום").Value, avEnd);
    EXPECT_EQ(CellOf(sheet, t, av, "יציאת הצום לחומרא").Value, InfoOf(av).Tzeit85);
    EXPECT_EQ(CellOf(sheet, t, friday, "יציאת הצום").Kind, CellKind::Empty);
    EXPECT_EQ(CellOf(sheet, t, friday, "יציאת הצום לחומרא").Kind, CellKind::Empty);
    const bool sephardi = std::any_of(t.Columns.begin(), t.Columns.end(),
                                      [](const TableColumn& c) { return c.Title == "יציאת הצום ספרדים"; });
    EXPECT_EQ(sephardi, std::string(r.name) == "Maase Nissim");
    if (sephardi) {
      EXPECT_EQ(CellOf(sheet, t, gedaliah, "יציאת הצום ספרדים").Value, InfoOf(gedaliah).FastEndSephardi);
      EXPECT_EQ(CellOf(sheet, t, friday, "יציאת הצום ספרדים").Kind, CellKind::Empty);
    }
  }
}

TEST_F(ReckoningTablesTest, ValuesEachReckoningShowsItsOwnWay) {
  source_.Margin = 5;
  const int day = DayIndex(2025, 12, 1);
  const TDayInfo i = InfoOf(day);
  const TPlaceRec place = BuiltInPlace("ירושלים");
  const TDateTime date = days_[day].Date;
  const struct {
    const char* table;
    const char* title;
    TDateTime value;
  } rows[] = {
      {"Maase Nissim", "משיכיר ספרדים", RoundToMinute(MisheyakirSefaradim(i, 5))},
      {"Maase Nissim", "ק\"ש גר\"א ספרדי", KSGraSefaradi(i, 5)},
      {"Maase Nissim", "ק\"ש מג\"א ספרדי", KSMgaSefaradi(i, 5)},
      {"Maase Nissim", "תפילה מג\"א ספרדים", RoundToMinute(i.TefilaMgaSephardi)},
      {"Maase Nissim", "ר\"ת 72 במעלות", RabbenuTamDegrees(place, date)},
      {"Kisse Rachamim", "עה\"ש 90 קבוע", i.Alot90},
      {"Kisse Rachamim", "ק\"ש מג\"א ב", KSMgaB(i)},
      {"Halacha LeMaase", "תפילה מג\"א ב", STMgaB(i, 5)},
      {"Halacha LeMaase", "צאה\"כ 16.875", i.TzeitGeonim},
      {"Halacha LeMaase", "צאה\"כ חזו\"א", TzeitChazonIsh(place, date)},  // on a weekday too
      {"Sludin", "ק\"ש גר\"א ספרדי", KSGraSefaradi(i, 5)},
      {"Sludin", "ר\"ת 72 במישור", i.RabbenuTam72SeaLevel},
      {"Kornavel", "משיכיר", i.Misheyakir95},
      {"Kornavel", "ר\"ת 72 מעלות", RabbenuTamDegrees(place, date)},
      {"European", "משיכיר לחומרא", RoundToMinute(i.MisheyakirChabad)},
      {"European", "שקיעה חזו\"א", i.ShkiaTrue},
      {"European", "מנחה קטנה מג\"א", i.MinchaKetanaMga},
  };
  std::map<std::string, const Sheet*> built;
  std::vector<std::unique_ptr<Workbook>> books;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.table) + " / " + row.title);
    const YearTable& t = std::find_if(std::begin(kOtherReckonings), std::end(kOtherReckonings),
                                      [&](const ReckoningTable& r) { return std::string(r.name) == row.table; })
                             ->table();
    if (!built.count(row.table)) {
      Build(t);
      built[row.table] = &book_->Sheets().at(0);
      books.push_back(std::move(book_));
    }
    EXPECT_EQ(CellOf(*built[row.table], t, day, row.title).Value, row.value);
  }
}

// Two of the tables written as a user's files and read back by openpyxl.
TEST_F(ReckoningTablesTest, KisseRachamimAndHalachaLeMaaseReadBack) {
  const fs::path folder = MakeTempFolder();
  const int friday = DayIndex(2025, 9, 26), saturday = friday + 1, monday = DayIndex(2025, 10, 27);
  const TDayInfo fri = InfoOf(friday), sat = InfoOf(saturday);
  const struct {
    const YearTable& table;
    const char* sheet;
    const char* lastColumn;  // letters of the 75th or 85th column
    const char* candles;     // letters of "הד\"נ"
    std::vector<std::pair<const char*, TDateTime>> saturdayEnds;
  } rows[] = {
      {KisseRachamimTable(), "ירושלים כסא רחמים", "BW", "AD", {{"AE", RoundToMinute(sat.ShabbatEnd)}}},
      {HalachaLeMaaseTable(), "ירושלים הלכה למעשה", "CG", "AL",
       {{"AM", RoundToMinute(sat.ShabbatEnd)},
        {"AN", TzeitChazonIsh(BuiltInPlace("ירושלים"), days_[saturday].Date)},
        {"AO", RoundToMinute(sat.ShabbatEnd30SeaLevel)}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sheet);
    const fs::path file = folder / "לוח תשפו.Xlsx";
    ASSERT_EQ(ExportYearTable(row.table, source_, source_.Selected, source_.Selected, file, nullptr, nullptr),
              SaveResult::Saved);
    const std::map<std::string, std::string> facts = ReadXlsx(file);
    auto fact = [&](const std::string& key) {
      const auto f = facts.find("S0!" + key);
      return f == facts.end() ? std::string("(absent)") : f->second;
    };
    auto rowOf = [](int dayIndex) { return std::to_string(dayIndex + 2); };
    EXPECT_EQ(facts.at("S0.name"), row.sheet);
    EXPECT_EQ(fact(std::string(row.lastColumn) + "1.value"), "תאריך שעון");
    EXPECT_EQ(fact("N1.fill"), "solid FF800000");  // the times group
    EXPECT_EQ(fact(std::string(row.candles) + "1.value"), "הד\"נ");
    EXPECT_EQ(fact(std::string(row.candles) + rowOf(friday) + ".numfmt"), "hh:mm");
    const TDateTime candles = row.table.SheetWord == "כסא רחמים" ? AddMinutes(fri.Shkia, -20) : fri.CandleLighting;
    ExpectTime(std::stod(fact(std::string(row.candles) + rowOf(friday) + ".value")), candles);
    EXPECT_EQ(fact(std::string(row.candles) + rowOf(saturday) + ".type"), "(absent)");
    for (const auto& [letters, end] : row.saturdayEnds) {
      SCOPED_TRACE(letters);
      ExpectTime(std::stod(fact(std::string(letters) + rowOf(saturday) + ".value")), end);
      EXPECT_EQ(fact(std::string(letters) + rowOf(monday) + ".type"), "(absent)");
      EXPECT_EQ(fact(std::string(letters) + rowOf(friday) + ".type"), "(absent)");
    }
  }
  fs::remove_all(folder);
}

// The CSV form of the same table, in both encodings.
class RegularTableCsv : public ReckoningTablesTest {
protected:
  // The fields of one CSV line, unquoted.
  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        out.emplace_back();
      } else {
        out.back() += c;
      }
    }
    return out;
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }
};

TEST_F(RegularTableCsv, QuotesAndCommasInBothEncodings) {
  class Options : public CsvOptionsAsker {
  public:
    explicit Options(CsvEncoding e) : encoding_(e) {}
    bool Ask(CsvOptions& o) override {
      o.Encoding = encoding_;
      return true;
    }

  private:
    CsvEncoding encoding_;
  };
  const fs::path folder = MakeTempFolder();
  for (CsvEncoding encoding : {CsvEncoding::Utf8Bom, CsvEncoding::Cp1255}) {
    SCOPED_TRACE(encoding == CsvEncoding::Utf8Bom ? "UTF-8" : "1255");
    Options options(encoding);
    const fs::path file = folder / "לוח.CSV";
    ASSERT_EQ(ExportYearTable(RegularTable(), source_, source_.Selected, source_.Selected, file, &options,
                              nullptr),
              SaveResult::Saved);
    std::string bytes = ReadFile(file);
    if (encoding == CsvEncoding::Utf8Bom) {
      ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
      bytes.erase(0, 3);
    } else {
      bytes = Cp1255ToUtf8(bytes);
    }
    const std::vector<std::string> lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 355u);
    EXPECT_NE(lines[0].find(",\"ק\"\"ש מג\"\"א\","), std::string::npos);
    const std::vector<std::string> header = Fields(lines[0]);
    ASSERT_EQ(header.size(), 91u);
    EXPECT_EQ(header[19], "ק\"ש מג\"א");
    const int moladDay = DayIndex(2025, 10, 22);
    EXPECT_NE(lines[moladDay + 1].find(",\"מולד חשון: רביעי, שעה 00:54 ו־8 חלקים\","), std::string::npos);
    const std::vector<std::string> row = Fields(lines[moladDay + 1]);
    ASSERT_EQ(row.size(), 91u);
    EXPECT_EQ(row[0], "22/10/2025");
    EXPECT_EQ(row[88], "מולד חשון: רביעי, שעה 00:54 ו־8 חלקים");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tov
