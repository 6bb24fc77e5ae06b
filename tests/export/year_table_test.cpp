#include "export/year_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/table_columns.h"
#include "export/year_table_file_fixture.h"
#include "platform/date.h"
#include "platform/text.h"
#include "platform/sheet/sheet_test_util.h"
#include "platform/sheet/text_extent.h"
#include "platform/sheet/xls_test_reader.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "zmanim/rules.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

TDateTime gToday = 0;
TDateTime FixedClock() { return gToday; }

// Asks nothing; answers with fixed options or cancels.
class FixedAsker : public CsvOptionsAsker {
public:
  explicit FixedAsker(bool answer) : answer_(answer) {}
  bool Ask(CsvOptions&) override {
    ++asked;
    return answer_;
  }
  int asked = 0;

private:
  bool answer_;
};

class RecordingOpener : public FileOpener {
public:
  bool Open(const fs::path& file) override {
    opened.push_back(file);
    return true;
  }
  std::vector<fs::path> opened;
};

// Three days of 5786: 1 Tishrei (summer time), 2 Tishrei (today in these
// tests) and 1 Kislev (winter time).
class YearTableTest : public testing::Test {
protected:
  void SetUp() override {
    THDateArray year;
    BuildHebrewYear(5786, year);
    days_ = {year[0], year[1], year[59]};
    gToday = EncodeDate(2025, 9, 24) + 0.6;
    SetClockForTesting(FixedClock);
    source_.Model = &model_;
    places_ = {BuiltInPlace("ירושלים"), BuiltInPlace("חיפה")};
    source_.Places = places_;
    source_.Selected = 0;
  }
  void TearDown() override { SetClockForTesting(nullptr); }

  static const CellStyle& StyleAt(const Workbook& book, const Sheet& sheet, int row, int col) {
    return book.StyleOf(sheet.Rows().at(row).Cells.at(col).Style);
  }

  TYearModel model_;
  THDateArray& days_ = model_.YearDays;
  std::vector<TPlaceRec> places_;
  TExportSource source_;
};

ValueFn Sunset() { return Field(&TDayInfo::Shkia); }

TEST_F(YearTableTest, SheetNamesAndWhosePlaceTheRowsShow) {
  struct Case {
    const char* name;
    const char* word;
    PlaceRole dayTimes;
    const char* sheetName;
    const char* sunsetOf;
  } cases[] = {
      {"a reckoning table: the selected place's name and times", "רגיל", PlaceRole::Selected, "ירושלים רגיל",
       "ירושלים"},
      {"a catalogue table: the sheet's own place", "", PlaceRole::Sheet, "חיפה", "חיפה"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const YearTable table{c.word,
                          {Time("שקיעה", 60, 90, Sunset()),
                           Time("מאוחרת של הגליון", 60, 90, Rule(TimeRule::LateSunset, PlaceRole::Sheet)),
                           Time("מאוחרת הנבחר", 60, 90, Rule(TimeRule::LateSunset, PlaceRole::Selected))},
                          c.dayTimes};
    Workbook book;
    BuildYearTable(book, table, source_, 1, 1);  // the second place only
    ASSERT_EQ(book.Sheets().size(), 1u);
    const Sheet& sheet = book.Sheets()[0];
    EXPECT_EQ(sheet.Name(), c.sheetName);
    ASSERT_EQ(sheet.Rows().size(), 4u);
    const Cell& sunset = sheet.Rows()[1].Cells[0];
    EXPECT_EQ(sunset.Value, DayInfoForPlace(0, days_[0].Date, BuiltInPlace(c.sunsetOf)).Shkia);
    EXPECT_EQ(sheet.Rows()[1].Cells[1].Value, LateSunset(BuiltInPlace("חיפה"), days_[0].Date));
    EXPECT_EQ(sheet.Rows()[1].Cells[2].Value, LateSunset(BuiltInPlace("ירושלים"), days_[0].Date));
  }
}

TEST_F(YearTableTest, OneSheetPerPlaceOfTheRange) {
  Workbook book;
  BuildYearTable(book, YearTable{"", {Time("שקיעה", 60, 90, Sunset())}, PlaceRole::Sheet}, source_, 0, 1);
  ASSERT_EQ(book.Sheets().size(), 2u);
  EXPECT_EQ(book.Sheets()[0].Name(), "ירושלים");
  EXPECT_EQ(book.Sheets()[1].Name(), "חיפה");
  EXPECT_NE(book.Sheets()[0].Rows()[1].Cells[0].Value, book.Sheets()[1].Rows()[1].Cells[0].Value);
}

TEST_F(YearTableTest, PlacesAreTakenByTheirPositionInTheList) {
  // Two places of one name, with their own coordinates.
  TPlaceRec north = BuiltInPlace("חיפה");
  north.Name = "ירושלים";
  places_.push_back(north);
  source_.Places = places_;
  const YearTable table{"",
                        {Time("שקיעה", 60, 90, Sunset()),
                         Time("מאוחרת", 60, 90, Rule(TimeRule::LateSunset, PlaceRole::Sheet))},
                        PlaceRole::Sheet};
  Workbook book;
  BuildYearTable(book, table, source_, 0, 2);
  ASSERT_EQ(book.Sheets().size(), 3u);
  const char* names[] = {"ירושלים", "חיפה", "ירושלים (2)"};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const Sheet& sheet = book.Sheets()[p];
    EXPECT_EQ(sheet.Name(), names[p]);
    const TPlaceRec& place = places_[p];
    EXPECT_EQ(sheet.Rows()[3].Cells[0].Value, DayInfoForPlace(0, days_[2].Date, place).Shkia);
    EXPECT_EQ(sheet.Rows()[3].Cells[1].Value, LateSunset(place, days_[2].Date));
  }
  EXPECT_NE(book.Sheets()[0].Rows()[3].Cells[0].Value, book.Sheets()[2].Rows()[3].Cells[0].Value);
}

TEST_F(YearTableTest, ValuesOfTheDayAloneAreFoundOncePerDay) {
  int dayCalls = 0, placeCalls = 0;
  TableColumn day{"יום", ColumnGroup::HebrewDate, CellKind::Text, 60, 60, [&dayCalls](const TableRow& row) -> CellValue {
                    ++dayCalls;
                    return row.Day().HDayStr;
                  }};
  day.SameForEveryPlace = true;
  const YearTable table{"", {day, Time("שקיעה", 60, 90, [&placeCalls](const TableRow& row) -> CellValue {
                                       ++placeCalls;
                                       return row.Info().Shkia;
                                     })},
                        PlaceRole::Sheet};
  Workbook book;
  BuildYearTable(book, table, source_, 0, 1);
  EXPECT_EQ(dayCalls, 3);
  EXPECT_EQ(placeCalls, 6);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(book.Sheets()[1].Rows()[r].Cells[0].Text, book.Sheets()[0].Rows()[r].Cells[0].Text);
    EXPECT_EQ(book.TextAt(book.Sheets()[1].Rows()[r].Cells[0].Text), days_[r - 1].HDayStr);
  }
}

TEST_F(YearTableTest, HeaderColoursRowFillsAndWidths) {
  const auto text = [](const char* t) { return [t](const TableRow&) -> CellValue { return std::string(t); }; };
  // Shows a time only on the first day, so its width is that day's.
  const auto firstDayOnly = [](const TableRow& row) -> CellValue {
    if (row.Day().HDay != 1 || row.Day().HMonth != kTishrei) return {};
    return row.Info().Shkia;
  };
  const YearTable table{"w",
                        {
                            {"תאריך", ColumnGroup::DateKey, CellKind::Date, 60, 61,
                             [](const TableRow& row) -> CellValue { return row.Day().Date; }, HAlign::Left,
                             HAlign::Left},
                            {"Day", ColumnGroup::GregorianDate, CellKind::Number, 60, 62,
                             [](const TableRow& row) -> CellValue { return double(row.Day().GDay); }, HAlign::Left,
                             HAlign::Left},
                            {"פרטים", ColumnGroup::Details, CellKind::Text, 500, 250, text("x")},
                            {"שנה", ColumnGroup::HebrewDate, CellKind::Text, 60, 63, text("")},
                            Time("שקיעה", 60, 90, firstDayOnly),
                            TimeSec("שעה", 95, 96, [](const TableRow&) -> CellValue { return {}; }),
                            {"מולד", ColumnGroup::Texts, CellKind::Text, 300, 301, text("m")},
                            {"בבלי", ColumnGroup::Study, CellKind::Text, 90, 100, text("b")},
                        }};
  Workbook book;
  BuildYearTable(book, table, source_, 0, 0);
  const Sheet& sheet = book.Sheets()[0];

  struct Header {
    SheetColor fill, font;
    HAlign align;
  } headers[] = {
      {0x808000, 0x00FFFF, HAlign::Left},  {0x008000, 0x00FFFF, HAlign::Left},  {0x800080, 0x00FFFF, HAlign::Right},
      {0x800000, 0x00FFFF, HAlign::Right}, {0x000080, 0x00FFFF, HAlign::Right}, {0x000080, 0x00FFFF, HAlign::Right},
      {clHotLight, 0x00FFFF, HAlign::Right}, {0x00A5FF, 0x0000FF, HAlign::Right},
  };
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    const CellStyle& s = StyleAt(book, sheet, 0, c);
    EXPECT_EQ(sheet.Rows()[0].Cells[c].Kind, CellKind::Text);
    EXPECT_EQ(book.TextAt(sheet.Rows()[0].Cells[c].Text), table.Columns[c].Title);
    EXPECT_TRUE(s.HasFill && s.HasFontColor);
    EXPECT_EQ(s.Fill, headers[c].fill);
    EXPECT_EQ(s.FontColor, headers[c].font);
    EXPECT_EQ(s.Horizontal, headers[c].align);
    EXPECT_TRUE(s.Wrap) << "a caption wraps within its column";
    EXPECT_FALSE(StyleAt(book, sheet, 1, c).Wrap) << "a row's cell does not";
  }

  // Rows: 1 Tishrei in summer time, 2 Tishrei today, 1 Kislev in winter time.
  const SheetColor fills[] = {0x75B1F6, 0x00FFFF, 0xF6B175};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    const CellStyle& key = StyleAt(book, sheet, r, 0);
    EXPECT_EQ(key.Fill, 0x808000u);  // the date key keeps its colours, today too
    EXPECT_EQ(key.FontColor, 0xFFFFFFu);
    EXPECT_EQ(key.Horizontal, HAlign::Left);
    for (int c : {1, 2, 3, 6, 7}) {
      const CellStyle& s = StyleAt(book, sheet, r, c);
      EXPECT_EQ(s.Fill, fills[r - 1]) << c;
      EXPECT_EQ(s.FontColor, 0x000000u) << c;
    }
    EXPECT_EQ(StyleAt(book, sheet, r, 1).Horizontal, HAlign::Left);
    EXPECT_EQ(StyleAt(book, sheet, r, 2).Horizontal, HAlign::Right);
  }
  EXPECT_EQ(sheet.Rows()[1].Cells[0].Kind, CellKind::Date);
  EXPECT_EQ(sheet.Rows()[1].Cells[0].Value, days_[0].Date);
  EXPECT_EQ(sheet.Rows()[1].Cells[1].Kind, CellKind::Number);
  EXPECT_EQ(sheet.Rows()[1].Cells[1].Value, 23);
  // An empty text is a styled cell; no value is an Empty one.
  EXPECT_EQ(sheet.Rows()[1].Cells[3].Kind, CellKind::Text);
  EXPECT_EQ(sheet.Rows()[1].Cells[4].Kind, CellKind::Time);
  EXPECT_EQ(sheet.Rows()[2].Cells[4].Kind, CellKind::Empty);
  EXPECT_EQ(sheet.Rows()[2].Cells[4].Style, 0);
  EXPECT_EQ(sheet.Rows()[1].Cells[5].Kind, CellKind::Empty);

  // A written data cell sets the row width; a column that stays Empty keeps the header's.
  const std::vector<double> widths = {61, 62, 250, 63, 90, 95, 301, 100};
  EXPECT_EQ(sheet.ColumnWidths(), widths);
}

// Every printed page says which table it is, for which place and year: the
// place whose times the rows show, on every sheet.
TEST_F(YearTableTest, EveryPageNamesTheTableThePlaceAndTheYear) {
  source_.YearLetters = "תשפ\"ו";
  struct Case {
    const char* name;
    PlaceRole dayTimes;
    const char* places[2];
  } cases[] = {
      {"the selected place's times on every sheet", PlaceRole::Selected, {"ירושלים", "ירושלים"}},
      {"each sheet its own place's", PlaceRole::Sheet, {"ירושלים", "חיפה"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const YearTable table{"", {Time("שקיעה", 60, 90, Sunset())}, c.dayTimes, "לוח & שקיעות"};
    Workbook book;
    BuildYearTable(book, table, source_, 0, 1);
    for (int p = 0; p < 2; ++p) {
      const PageSetup& page = book.Sheets()[p].Page();
      EXPECT_EQ(page.Header, std::string("&Lתשפ\"ו&C") + c.places[p] + "&Rלוח && שקיעות");
      EXPECT_EQ(page.Footer, "&C\u200E&N\u200E מתוך \u200E&P\u200E עמוד");
    }
  }
}

// A caption wider than its column wraps in a header row tall enough for it;
// a text wider than its column widens the column, whose rows keep their height.
TEST_F(YearTableTest, CaptionsWrapAndTextsWidenTheirColumns) {
  const std::string holiday = "מליל ראשון שואלים בא\"י טל ומטר בברכת השנים";
  const YearTable table{"w",
                        {
                            Time("צאה\"כ גאונים 16.875", 80, 80, Sunset()),
                            {"פרטים", ColumnGroup::Details, CellKind::Text, 500, 250,
                             [&holiday](const TableRow&) -> CellValue { return holiday; }},
                            {"יום", ColumnGroup::HebrewDate, CellKind::Text, 60, 60,
                             [](const TableRow& row) -> CellValue { return row.Day().HDayStr; }},
                        }};
  Workbook book;
  BuildYearTable(book, table, source_, 0, 0);
  const Sheet& sheet = book.Sheets()[0];
  EXPECT_EQ(sheet.Rows()[0].Height, std::ceil(RowPixelsForLines(3, 11))) << "three lines in 80 pixels";
  EXPECT_EQ(sheet.ColumnWidths()[0], 80);
  EXPECT_GE(sheet.ColumnWidths()[1], TextPixels(holiday, 11) + kCellPaddingPixels);
  EXPECT_LE(sheet.ColumnWidths()[1], TextPixels(holiday, 11) + kCellPaddingPixels + 1);
  EXPECT_EQ(sheet.ColumnWidths()[2], 60);
  for (size_t r = 1; r < sheet.Rows().size(); ++r) EXPECT_EQ(sheet.Rows()[r].Height, -1);
}

TEST_F(YearTableTest, BadRequestsAreClearErrors) {
  const YearTable table{"w", {Time("שקיעה", 60, 90, Sunset())}};
  Workbook book;
  for (auto [from, to] : {std::pair{-1, 0}, {1, 0}, {0, 2}}) {
    SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
    EXPECT_THROW(BuildYearTable(book, table, source_, from, to), std::invalid_argument);
  }
  const YearTable wrongKind{"w", {Time("טקסט", 60, 90, [](const TableRow&) -> CellValue { return std::string("x"); })}};
  EXPECT_THROW(BuildYearTable(book, wrongKind, source_, 0, 0), std::logic_error);
  // A table of the selected place's times, or named after it, needs one.
  source_.Selected = -1;
  EXPECT_THROW(BuildYearTable(book, table, source_, 0, 0), NoPlaceSelectedError);
  const YearTable selectedTimes{"", {Time("שקיעה", 60, 90, Sunset())}, PlaceRole::Selected};
  EXPECT_THROW(BuildYearTable(book, selectedTimes, source_, 0, 0), NoPlaceSelectedError);
  // A place the engine cannot compute is its error, not a sheet of zeros.
  source_.Selected = 0;
  places_[0].Latitude = 89.9;
  EXPECT_ANY_THROW(BuildYearTable(book, table, source_, 0, 0));
}

TEST_F(YearTableTest, EveryRowIsReported) {
  int rows = 0;
  source_.AfterRow = [&rows] { ++rows; };
  Workbook book;
  BuildYearTable(book, YearTable{"w", {Time("שקיעה", 60, 90, Sunset())}}, source_, 0, 1);
  EXPECT_EQ(rows, 6);
}

class YearTableFileTest : public YearTableTest {
protected:
  void SetUp() override {
    YearTableTest::SetUp();
    folder_ = MakeTempFolder();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    YearTableTest::TearDown();
  }
  fs::path folder_;
  const YearTable table_{"w", {Time("שקיעה", 60, 90, Sunset())}};
};

TEST_F(YearTableFileTest, SavedFilesAreOpenedAndOnlyThey) {
  RecordingOpener opener;
  FixedAsker accept(true), cancel(false);

  const fs::path xlsx = folder_ / "לוח.Xlsx";
  EXPECT_EQ(ExportYearTable(table_, source_, 0, 0, xlsx, &cancel, &opener), SaveResult::Saved);
  EXPECT_TRUE(fs::exists(xlsx));
  EXPECT_EQ(cancel.asked, 0);

  const fs::path csv = folder_ / "לוח.CSV";
  EXPECT_EQ(ExportYearTable(table_, source_, 0, 0, csv, &cancel, &opener), SaveResult::Cancelled);
  EXPECT_FALSE(fs::exists(csv));
  EXPECT_EQ(ExportYearTable(table_, source_, 0, 0, csv, &accept, &opener), SaveResult::Saved);
  EXPECT_EQ(ReadFile(csv).substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(opener.opened, (std::vector<fs::path>{xlsx, csv}));
}

TEST_F(YearTableFileTest, ACancelledExportWritesNothing) {
  RecordingOpener opener;
  const fs::path old = folder_ / "כל האופקים.xls";
  std::ofstream(old) << "old";
  std::vector<int> started;
  source_.BeforeSheet = [&started](int place) { started.push_back(place); };
  // Cancelled while the first sheet is built, while the last one is, and never.
  for (size_t cancelAfter : {1u, 2u, 3u}) {
    SCOPED_TRACE(cancelAfter);
    started.clear();
    source_.Cancelled = [&started, cancelAfter] { return started.size() >= cancelAfter; };
    const SaveResult result = ExportYearTable(table_, source_, 0, 1, old, nullptr, &opener);
    EXPECT_EQ(started, (cancelAfter == 1 ? std::vector<int>{0} : std::vector<int>{0, 1}));
    if (cancelAfter < 3) {
      EXPECT_EQ(result, SaveResult::Cancelled);
      EXPECT_EQ(ReadFile(old), "old");
      EXPECT_TRUE(opener.opened.empty());
    } else {
      EXPECT_EQ(result, SaveResult::Saved);
      EXPECT_NE(ReadFile(old), "old");
      EXPECT_EQ(opener.opened, std::vector<fs::path>{old});
    }
  }
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(YearTableFileTest, AFailedSaveKeepsTheOldFileAndOpensNothing) {
  RecordingOpener opener;
  FixedAsker accept(true);
  const fs::path old = folder_ / "לוח.csv";
  std::ofstream(old) << "old";
  // A separator the writer refuses, a missing folder, an unknown type.
  class BadSeparator : public CsvOptionsAsker {
    bool Ask(CsvOptions& o) override {
      o.Separator = '"';
      return true;
    }
  } bad;
  EXPECT_THROW(ExportYearTable(table_, source_, 0, 0, old, &bad, &opener), SheetWriteError);
  EXPECT_EQ(ReadFile(old), "old");
  EXPECT_THROW(ExportYearTable(table_, source_, 0, 0, folder_ / "אין" / "לוח.xlsx", &accept, &opener),
               SheetWriteError);
  EXPECT_THROW(ExportYearTable(table_, source_, 0, 0, folder_ / "לוח.txt", &accept, &opener), SheetWriteError);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(FilesIn(folder_), 1u);
}

// The export writes each sheet as it is built; the file holds what the
// workbook built whole holds, in each format.
TEST_F(YearTableFileTest, AWorkbookWrittenAsBuiltHoldsTheWholeBook) {
  // The date columns are the same for every place: the sheets after the first copy them.
  const YearTable table{"", Columns({LeadingDateColumns(), {Time("שקיעה", 60, 90, Sunset())}}), PlaceRole::Sheet};
  Workbook whole;
  BuildYearTable(whole, table, source_, 0, 1);
  FixedAsker accept(true);
  const fs::path xls = folder_ / "a.xls", csv = folder_ / "a.csv", xlsx = folder_ / "a.xlsx";
  ASSERT_EQ(ExportYearTable(table, source_, 0, 1, xls, nullptr, nullptr), SaveResult::Saved);
  WriteXls(whole, folder_ / "whole.xls");
  EXPECT_EQ(ReadFile(xls), ReadFile(folder_ / "whole.xls"));
  ASSERT_EQ(ExportYearTable(table, source_, 0, 1, csv, &accept, nullptr), SaveResult::Saved);
  EXPECT_EQ(ReadFile(csv), CsvBytes(whole, {}));
  ASSERT_EQ(ExportYearTable(table, source_, 0, 1, xlsx, nullptr, nullptr), SaveResult::Saved);
  WriteXlsx(whole, folder_ / "whole.xlsx");
  EXPECT_EQ(ReadXlsx(xlsx), ReadXlsx(folder_ / "whole.xlsx"));
}

// What a printed page needs is in the files: the page header and footer, the
// wrapping header row and its height, the widened column; in .xlsx as
// openpyxl reads it, in .xls as its records hold it.
TEST_F(YearTableFileTest, PageTitlesWrappedCaptionsAndWidthsAreInBothFiles) {
  source_.YearLetters = "תשפ\"ו";
  const std::string holiday = "מליל ראשון שואלים בא\"י טל ומטר בברכת השנים";
  const YearTable table{"שקיעות",
                        {Time("צאה\"כ גאונים 16.875", 80, 80, Sunset()),
                         {"פרטים", ColumnGroup::Details, CellKind::Text, 500, 250,
                          [&holiday](const TableRow&) -> CellValue { return holiday; }}},
                        PlaceRole::Selected,
                        "לוח שקיעות"};
  Workbook book;
  BuildYearTable(book, table, source_, 0, 0);
  const Sheet& built = book.Sheets()[0];
  const std::string header = "&Lתשפ\"ו&Cירושלים&Rלוח שקיעות";
  const std::string footer = "&C\u200E&N\u200E מתוך \u200E&P\u200E עמוד";

  const fs::path xlsx = folder_ / "לוח.xlsx";
  ASSERT_EQ(ExportYearTable(table, source_, 0, 0, xlsx, nullptr, nullptr), SaveResult::Saved);
  const auto facts = ReadXlsx(xlsx);
  EXPECT_EQ(FactOrNone(facts, "S0.header"), header);
  EXPECT_EQ(FactOrNone(facts, "S0.footer"), footer);
  EXPECT_EQ(FactOrNone(facts, "S0!A1.align"), "right||0|1");
  EXPECT_EQ(FactOrNone(facts, "S0!B1.align"), "right||0|1");
  EXPECT_EQ(FactOrNone(facts, "S0!B2.align"), "right||0|0");
  EXPECT_EQ(std::stod(FactOrNone(facts, "S0.height.1")), built.Rows()[0].Height * 0.75);
  EXPECT_EQ(FactOrNone(facts, "S0.height.2"), "<none>");
  EXPECT_EQ(WidthPixels(FactOrNone(facts, "S0.width.B")), built.ColumnWidths()[1]);

  const fs::path xls = folder_ / "לוח.xls";
  ASSERT_EQ(ExportYearTable(table, source_, 0, 0, xls, nullptr, nullptr), SaveResult::Saved);
  const xls_test::Parsed p = xls_test::Parse(xls);
  auto alignment = [&p](int row, int col) { return static_cast<uint8_t>(p.XfOf(0, row, col).at(6)); };
  EXPECT_EQ(p.PageTitle(0, 0x0014), Utf16Of(header));
  EXPECT_EQ(p.PageTitle(0, 0x0015), Utf16Of(footer));
  EXPECT_NE(alignment(0, 0) & 0x08, 0) << "the caption wraps";
  EXPECT_NE(alignment(0, 1) & 0x08, 0);
  EXPECT_EQ(alignment(1, 1) & 0x08, 0) << "the rows' texts do not";
  EXPECT_EQ(xls_test::Get16(p.RowOf(0, 0), 6), std::lround(built.Rows()[0].Height * 15));
  EXPECT_NE(xls_test::Get16(p.RowOf(0, 0), 12) & 0x40, 0) << "a height of its own";
  EXPECT_EQ(xls_test::Get16(p.RowOf(0, 1), 12) & 0x40, 0);
  // Widths in 1/256 of a 7-pixel digit.
  EXPECT_EQ(p.WidthOf(0, 1), static_cast<uint16_t>(built.ColumnWidths()[1] * 256 / 7));
}

// A workbook whose sheets could pass the 2 GB of an .xls file is refused
// before a row is built; one place fewer is not.
TEST_F(YearTableFileTest, AnXlsWorkbookTooLargeForTheFormatIsRefusedBeforeItIsBuilt) {
  // Wide sheets, so that a list of some 100,000 places reaches the limit.
  const YearTable wide{"", std::vector<TableColumn>(250, table_.Columns.front())};
  const uint64_t sheetBytes = XlsSheetBytesAtMost(std::vector<CellKind>(250, CellKind::Time), days_.size() + 1);
  const auto fitting = static_cast<size_t>(kMaxXlsBytes / sheetBytes);
  places_.resize(fitting + 1, places_.front());
  source_.Places = places_;
  int sheets = 0;
  source_.BeforeSheet = [&sheets](int) { ++sheets; };
  const fs::path old = folder_ / "כל האופקים.xls";
  std::ofstream(old) << "old";
  try {
    ExportYearTable(wide, source_, 0, static_cast<int>(fitting), old, nullptr, nullptr);
    ADD_FAILURE() << "not refused";
  } catch (const SheetWriteError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("גדולה מדי לקובץ " + Isolated(".xls")), std::string::npos) << what;
    EXPECT_NE(what.find(Isolated("2 GB")), std::string::npos) << what;
  }
  EXPECT_EQ(sheets, 0);
  EXPECT_EQ(ReadFile(old), "old");
  EXPECT_NO_THROW(CheckFitsXls(wide, source_, 0, static_cast<int>(fitting) - 1));
  EXPECT_EQ(FilesIn(folder_), 1u);
}

}  // namespace
}  // namespace tov
