#include "export/catalogue_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/column_catalogue.h"
#include "export/derived_times.h"
#include "export/table_columns.h"
#include "export/year_table_file_fixture.h"
#include "platform/date.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

TColumnSet SetOf(std::initializer_list<int> entries) {
  TColumnSet s{};
  for (int e : entries) s[e] = true;
  return s;
}

// The table of every entry for Jerusalem, 5786, written as a user's file and
// read back by openpyxl.
class AllColumnsFile : public YearTableFile {
protected:
  static void SetUpTestSuite() {
    YearTableFile::SetUpTestSuite();
    const std::vector<TPlaceRec> places = {BuiltInPlace("חיפה"), BuiltInPlace("ירושלים")};
    TExportSource source;
    source.Places = places;
    source.Selected = 1;
    WriteAndReadBack(AllColumnsTable(), source);
  }
};

TEST_F(AllColumnsFile, SheetAndHeaders) {
  // The sheet is named after the place alone.
  EXPECT_EQ(Fact("S0.name"), "ירושלים");
  EXPECT_EQ(Fact("S0.rtl"), "1");
  EXPECT_EQ(columns_->size(), 130u);
  EXPECT_EQ(columns_->count("מנחה גדולה חב\"ד"), 0u);
  EXPECT_EQ(columns_->count("ר\"ת 72 זמניות"), 0u);
  EXPECT_NE(Fact("S0!DZ355.type"), "(absent)");  // 130 columns by 354 days
  EXPECT_EQ(Fact("S0!EA1.type"), "(absent)");
  EXPECT_EQ(Fact("S0!A356.type"), "(absent)");
  struct Header {
    const char* cell;
    const char* title;
    const char* fill;
    const char* align;
  } headers[] = {
      {"A1", "תאריך", "solid FF008080", "left"},
      {"M1", "יום בשבוע", "solid FF000080", "right"},
      {"N1", "עלות השחר א", "solid FF800000", "right"},  // the time block: catalogue order
      {"AG1", "הנץ הנראה", "solid FF800000", "right"},
      {"AX1", "מנחה קטנה גר\"א", "solid FF800000", "right"},  // 49 left out
      {"CE1", "ר\"ת 90", "solid FF800000", "right"},          // 83 left out
      {"CZ1", "סוף משמר ג מלבים", "solid FF800000", "right"},
      {"DA1", "תחנון", "solid FF0066CC", "right"},
      {"DZ1", "תאריך שעון", "solid FF0066CC", "right"},
  };
  for (const Header& h : headers) {
    SCOPED_TRACE(h.cell);
    const std::string c = std::string("S0!") + h.cell;
    EXPECT_EQ(Fact(c + ".value"), h.title);
    EXPECT_EQ(Fact(c + ".fill"), h.fill);
    EXPECT_EQ(Fact(c + ".align").substr(0, Fact(c + ".align").find('|')), h.align);
  }
}

TEST_F(AllColumnsFile, TimesOfTheDays) {
  const int friday = DayIndex(2025, 9, 26), saturday = DayIndex(2025, 9, 27), gedaliah = DayIndex(2025, 9, 25);
  const TPlaceRec jerusalem = BuiltInPlace("ירושלים");
  const TDayInfo info = InfoOf(0);
  // The sunrise over the horizon under "הנץ מההר", the visible one under "הנץ הנראה".
  ASSERT_NE(info.Netz, info.NetzVisible);
  ExpectTime(TimeAt("הנץ מההר", 0), info.Netz);
  ExpectTime(TimeAt("הנץ הנראה", 0), info.NetzVisible);
  ExpectTime(TimeAt("ק\"ש מג\"א חומרא", 0), ShemaMgaStrict(jerusalem, Day(0).Date));
  ExpectTime(TimeAt("משיכיר ספרדים", 0), RoundToMinute(MisheyakirSefaradim(info, 0)));
  ExpectTime(TimeAt("ר\"ת 72 ספרדים", 0), RoundToMinute(info.RabbenuTam72Zmani));
  ExpectTime(TimeAt("שקיעה כאילו במישור", 0), info.ShkiaSeaLevel);
  EXPECT_EQ(At("שעה זמנית מג\"א", 0, "numfmt"), "hh:mm:ss");
  ExpectTime(TimeAt("שעה זמנית מג\"א", 0), info.HourMga);

  // A Friday's candles; the Sabbath's four ends on the Saturday.
  ExpectTime(TimeAt("הד\"נ", friday), InfoOf(friday).CandleLighting);
  EXPECT_EQ(At("מוצ\"ש", friday, "type"), "(absent)");
  EXPECT_EQ(At("הד\"נ", saturday, "type"), "(absent)");
  ExpectTime(TimeAt("מוצ\"ש", saturday), RoundToMinute(InfoOf(saturday).ShabbatEnd));
  ExpectTime(TimeAt("מוצ\"ש חזו\"א", saturday), TzeitChazonIsh(jerusalem, Day(saturday).Date));
  ExpectTime(TimeAt("מוצ\"ש 30 מישורי", saturday), RoundToMinute(InfoOf(saturday).ShabbatEnd30SeaLevel));
  ExpectTime(TimeAt("מוצ\"ש 30 בגובה", saturday), RoundToMinute(InfoOf(saturday).ShabbatEnd30));

  // The fast of Gedaliah has its three ends; a plain weekday has no candles,
  // no Sabbath end and no fast end.
  const TDateTime usual = AddMinutesToTime(-1, FastEndTime(jerusalem, FastEndDepression::Usual, Day(gedaliah).Date));
  ExpectTime(TimeAt("יציאת הצום", gedaliah), usual);
  ExpectTime(TimeAt("יציאת הצום ספרדים", gedaliah), InfoOf(gedaliah).FastEndSephardi);
  ExpectTime(TimeAt("יציאת הצום לחומרא", gedaliah), AddMinutesToTime(10, usual));
  const int monday = DayIndex(2025, 10, 27);
  for (const char* title : {"הד\"נ", "מוצ\"ש", "מוצ\"ש חזו\"א", "מוצ\"ש 30 מישורי", "מוצ\"ש 30 בגובה", "יציאת הצום",
                            "יציאת הצום ספרדים", "יציאת הצום לחומרא"})
    EXPECT_EQ(At(title, monday, "type"), "(absent)") << title;
  EXPECT_NE(At("חצות הלילה", monday, "type"), "(absent)");
  EXPECT_EQ(At("תחנון", DayIndex(2025, 10, 22), "value"), "ל\"א תחנון");
}

// The tables in memory.
class CatalogueTablesTest : public testing::Test {
protected:
  void SetUp() override {
    BuildHebrewYear(5786, days_);
    source_.Model = &model_;
    source_.Places = places_;
    source_.Selected = 1;
  }
  const Sheet& Build(const YearTable& table) {
    book_ = std::make_unique<Workbook>();
    BuildYearTable(*book_, table, source_, 0, 0);
    return book_->Sheets().at(0);
  }
  TDayInfo InfoOf(int dayIndex) const { return DayInfoForPlace(0, days_[dayIndex].Date, places_[0]); }

  TYearModel model_;
  THDateArray& days_ = model_.YearDays;
  const std::vector<TPlaceRec> places_ = {BuiltInPlace("ירושלים"), BuiltInPlace("אילת")};
  TExportSource source_;
  std::unique_ptr<Workbook> book_;
};

TEST_F(CatalogueTablesTest, ColumnsAreTheCatalogueEntriesInOrder) {
  const auto catalogue = ColumnCatalogue();
  TColumnSet all{};
  all.fill(true);
  const YearTable custom = CustomColumnsTable(all);
  ASSERT_EQ(custom.Columns.size(), 132u);
  const YearTable& every = AllColumnsTable();
  ASSERT_EQ(every.Columns.size(), 130u);
  std::set<std::string> titles;
  for (int i = 0, a = 0; i < kColumnCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(custom.Columns[i].Title, catalogue[i].title);
    const bool inAll = i != 49 && i != 83;
    if (inAll) {
      EXPECT_EQ(every.Columns[a++].Title, catalogue[i].title);
    }
    titles.insert(catalogue[i].title);
    const TableColumn& c = custom.Columns[i];
    if (i >= 13 && i <= 105) {
      EXPECT_EQ(c.Group, ColumnGroup::Times);
      EXPECT_EQ(c.HeaderAlign, HAlign::Right);
      EXPECT_EQ(c.RowAlign, HAlign::Right);
      EXPECT_EQ(c.Kind, i >= 87 && i <= 89 ? CellKind::TimeSec : CellKind::Time);
      EXPECT_FALSE(c.SameForEveryPlace);
    } else {
      EXPECT_TRUE(c.SameForEveryPlace);
    }
  }
  EXPECT_EQ(titles.size(), 132u);
  EXPECT_EQ(every.SheetWord, "");
  EXPECT_EQ(every.DayTimes, PlaceRole::Sheet);

  // Widths that tell the two apart, and a few of the time block's.
  struct Width {
    const char* title;
    const YearTable* table;
    double header, row;
  } widths[] = {
      {"עלות השחר ספרדים", &every, 80, 110}, {"עלות השחר ספרדים", &custom, 80, 95},
      {"עה\"ש 120 במעלות", &every, 120, 140}, {"פלג המנחה", &custom, 85, 70},
      {"צאה\"כ גאונים 16.875", &every, 115, 80}, {"ר\"ת 72 זמניות", &custom, 60, 85},
      {"יציאת הצום לחומרא", &every, 105, 105}, {"סוף משמר ג מלבים", &every, 90, 110},
      {"פרטים", &every, 500, 250},           {"רמב\"ם שלושה פרקים", &custom, 115, 500},
  };
  for (const Width& w : widths) {
    SCOPED_TRACE(w.title);
    const TableColumn& c = w.table->Columns[Column(*w.table, w.title)];
    EXPECT_EQ(c.HeaderWidth, w.header);
    EXPECT_EQ(c.RowWidth, w.row);
  }
}

// The custom table of every entry holds the values of the table of every
// entry, title for title; only a width differs.
TEST_F(CatalogueTablesTest, TheCustomTableDiffersOnlyInAWidth) {
  TColumnSet all{};
  all.fill(true);
  const YearTable custom = CustomColumnsTable(all);
  Workbook everyBook, customBook;
  BuildYearTable(everyBook, AllColumnsTable(), source_, 0, 0);
  BuildYearTable(customBook, custom, source_, 0, 0);
  const Sheet& every = everyBook.Sheets()[0];
  const Sheet& mine = customBook.Sheets()[0];
  ASSERT_EQ(mine.Rows().size(), days_.size() + 1);
  const int netzMountain = Column(custom, "הנץ מההר"), netzSeen = Column(custom, "הנץ הנראה");
  const int tzidkatcha = Column(custom, "צדקתך");
  for (size_t r = 1; r < mine.Rows().size(); ++r) {
    const std::vector<Cell>& m = mine.Rows()[r].Cells;
    const std::vector<Cell>& e = every.Rows()[r].Cells;
    for (int c = 0, a = 0; c < kColumnCount; ++c) {
      if (c == 49 || c == 83) continue;
      const int ec = a++;
      ASSERT_EQ(m[c].Kind, e[ec].Kind) << r << " " << c;
      if (m[c].Kind == CellKind::Text)
        ASSERT_EQ(customBook.TextAt(m[c].Text), everyBook.TextAt(e[ec].Text)) << r << " " << c;
      else
        ASSERT_EQ(m[c].Value, e[ec].Value) << r << " " << c;
    }
    const TDayInfo info = InfoOf(static_cast<int>(r - 1));
    // The sunrise seen from the mountain is the earlier one.
    ASSERT_EQ(m[netzMountain].Value, info.Netz);
    ASSERT_EQ(m[netzSeen].Value, info.NetzVisible);
  }
  const int chanukahSabbath = DayIndex(2025, 12, 20);
  EXPECT_EQ(customBook.TextAt(mine.Rows()[chanukahSabbath + 1].Cells[tzidkatcha].Text), "ל\"א צדקתך");
  EXPECT_EQ(everyBook.TextAt(every.Rows()[chanukahSabbath + 1].Cells[tzidkatcha - 2].Text), "ל\"א צדקתך");
  EXPECT_EQ(mine.ColumnWidths()[Column(custom, "עלות השחר ספרדים")], 95);
  EXPECT_EQ(every.ColumnWidths()[Column(AllColumnsTable(), "עלות השחר ספרדים")], 110);
}

TEST_F(CatalogueTablesTest, CustomChoices) {
  // Only the last item of the list: one column of the Chabad early mincha.
  {
    const YearTable t = CustomColumnsTable(SetOf({49}));
    ASSERT_EQ(t.Columns.size(), 1u);
    const Sheet& sheet = Build(t);
    EXPECT_EQ(book_->TextAt(sheet.Rows()[0].Cells[0].Text), "מנחה גדולה חב\"ד");
    EXPECT_EQ(t.Columns[0].HeaderWidth, 95);
    EXPECT_EQ(sheet.ColumnWidths(), std::vector<double>{105});
    for (size_t r = 1; r < sheet.Rows().size(); ++r) {
      ASSERT_EQ(sheet.Rows()[r].Cells.size(), 1u);
      ASSERT_EQ(sheet.Rows()[r].Cells[0].Value, InfoOf(static_cast<int>(r - 1)).MinchaGedolaChabad) << r;
    }
  }
  // Both Rabbenu Tam 72 entries: the same field, rounded and not.
  {
    const Sheet& sheet = Build(CustomColumnsTable(SetOf({79, 83})));
    int differ = 0;
    for (size_t r = 1; r < sheet.Rows().size(); ++r) {
      const double exact = InfoOf(static_cast<int>(r - 1)).RabbenuTam72Zmani;
      ASSERT_EQ(sheet.Rows()[r].Cells[0].Value, RoundToMinute(exact));
      ASSERT_EQ(sheet.Rows()[r].Cells[1].Value, exact);
      differ += RoundToMinute(exact) != exact;
    }
    EXPECT_GT(differ, 300);
  }
  // The first and the last entry: the date key and a text of the texts group.
  {
    const YearTable t = CustomColumnsTable(SetOf({0, 131}));
    const Sheet& sheet = Build(t);
    ASSERT_EQ(sheet.Rows()[1].Cells.size(), 2u);
    const CellStyle& dateHeader = book_->StyleOf(sheet.Rows()[0].Cells[0].Style);
    const CellStyle& dateRow = book_->StyleOf(sheet.Rows()[1].Cells[0].Style);
    const CellStyle& clockHeader = book_->StyleOf(sheet.Rows()[0].Cells[1].Style);
    const CellStyle& clockRow = book_->StyleOf(sheet.Rows()[1].Cells[1].Style);
    EXPECT_EQ(sheet.Rows()[1].Cells[0].Kind, CellKind::Date);
    EXPECT_EQ(dateHeader.Fill, 0x808000u);
    EXPECT_EQ(dateRow.Fill, 0x808000u);
    EXPECT_EQ(dateRow.FontColor, 0xFFFFFFu);
    EXPECT_EQ(clockHeader.Fill, clHotLight);
    EXPECT_EQ(clockHeader.FontColor, 0x00FFFFu);
    EXPECT_EQ(clockRow.FontColor, 0x000000u);
    EXPECT_EQ(book_->TextAt(sheet.Rows()[DayIndex(2025, 10, 26) + 1].Cells[1].Text), "תחילת שעון חורף");
    // A whole date fits; the column of the clock change is made as wide as its texts.
    EXPECT_EQ(sheet.ColumnWidths(), (std::vector<double>{75, 115}));
  }
}

// Every table prints its text at 7 points at least, with the header row and
// the run of columns naming the day that it starts with (the date, the full
// Hebrew date, the weekday) on every page, the pages of a block of days
// across before the next days, and nothing past its last column: a narrow set
// one portrait page wide, and the year of every column in landscape on pages across.
TEST_F(CatalogueTablesTest, TablesPrintReadablyWithTheDaysNamedOnEveryPage) {
  struct Case {
    const char* name;
    TColumnSet set;
    int titleColumns;
    PageOrientation orientation;
    int xlsxScale;  // 11-point text
  } cases[] = {
      {"every column", {}, 2, PageOrientation::Landscape, 64},
      {"the date, the Hebrew date and the weekday first", SetOf({0, 1, 12, 31, 60}), 3, PageOrientation::Portrait,
       100},
      {"a month name breaks the run", SetOf({0, 5, 12, 31}), 1, PageOrientation::Portrait, 100},
      {"the weekday alone", SetOf({12, 31}), 1, PageOrientation::Portrait, 100},
      {"the date after a time in the list is still first", SetOf({31, 0}), 1, PageOrientation::Portrait, 100},
      {"no day named", SetOf({31, 60}), 0, PageOrientation::Portrait, 100},
      // 1,250 pixels (the full Hebrew date made wide enough for its texts):
      // too wide for a portrait page at 64 %, one landscape page wide at 73 %.
      {"the days named and ten times", SetOf({0, 1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}), 3,
       PageOrientation::Landscape, 73},
      // 2,115 pixels: landscape pages across at 64 %.
      {"every leading column and ten times",
       SetOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}), 2,
       PageOrientation::Landscape, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const YearTable table = c.set == TColumnSet{} ? AllColumnsTable() : CustomColumnsTable(c.set);
    const Sheet& sheet = Build(table);
    PageSetup expected;
    expected.RepeatRows = 1;
    expected.RepeatColumns = c.titleColumns;
    expected.ReadablePoints = 7;
    expected.AcrossThenDown = true;
    expected.CellsOnly = true;
    expected.EvenPagesDown = true;
    SetPageTitles(expected, table.Name, places_[0].Name, source_.YearLetters);
    EXPECT_EQ(sheet.Page(), expected);
    const PrintPlan plan = PlanPrint(*book_, sheet, {11, 20});
    EXPECT_EQ(plan.Orientation, c.orientation);
    EXPECT_EQ(plan.ScalePercent, c.xlsxScale);
    EXPECT_EQ(plan.FitPagesWide, 0);
  }
}

TEST_F(CatalogueTablesTest, NoChoiceStillWritesAFileOfEmptyRows) {
  const YearTable none = CustomColumnsTable(TColumnSet{});
  EXPECT_TRUE(none.Columns.empty());
  const Sheet& sheet = Build(none);
  ASSERT_EQ(sheet.Rows().size(), days_.size() + 1);
  for (const SheetRow& r : sheet.Rows()) EXPECT_TRUE(r.Cells.empty());

  const fs::path folder = MakeTempFolder();
  struct Comma : CsvOptionsAsker {
    bool Ask(CsvOptions&) override { return true; }
  } comma;
  for (const char* name : {"ריק.Xlsx", "ריק.Xls", "ריק.CSV"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ExportYearTable(none, source_, 0, 0, folder / name, &comma, nullptr), SaveResult::Saved);
    EXPECT_TRUE(fs::exists(folder / name));
  }
  EXPECT_EQ(ReadXlsx(folder / "ריק.Xlsx").at("S0.name"), "ירושלים");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tov
