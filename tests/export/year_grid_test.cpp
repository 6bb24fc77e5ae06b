#include "export/year_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "export/year_table_file_fixture.h"
#include "learning/bavli_daf.h"
#include "platform/sheet/sheet_test_util.h"
#include "times/year_model.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

const THDateRec& DayOf(const THDateArray& days, int month, int day) {
  for (const THDateRec& d : days)
    if (d.HMonth == month && d.HDay == day) return d;
  throw std::out_of_range("no such day");
}

TEST(MonthGrid, EachDayInTheRowAndColumnOfItsDate) {
  // A month's week row worked out from the weekday of its first day alone.
  for (int year = 5786; year <= 5886; ++year) {
    SCOPED_TRACE(year);
    const TYearModel& model = YearModelOf(year);
    const TMonthGrid grid = FillMonthGrid(model.PrevYearDays, model.YearDays);
    auto check = [&grid](int block, const THDateArray& days, size_t from) {
      int firstWeekday = 0, filled = 0;
      for (size_t i = from; i < days.size(); ++i) {
        const THDateRec& d = days[i];
        if (d.HDay == 1) firstWeekday = d.DayOfWeek;
        const int row = (d.HDay + firstWeekday - 2) / 7 + 1;
        ASSERT_EQ(grid.At(block < 0 ? d.HMonth : block, row, d.DayOfWeek).Date, d.Date) << d.HDay << "/" << d.HMonth;
      }
      for (int m = 0; m < 14; ++m) {
        if (block >= 0 ? m != block : m == 0) continue;
        for (int row = 1; row <= 6; ++row)
          for (int wd = 1; wd <= 7; ++wd) filled += grid.At(m, row, wd).HDay != 0;
      }
      EXPECT_EQ(filled, static_cast<int>(days.size() - from));
    };
    const int firstElul = IndexOfFirstElul(model.PrevYearDays);
    ASSERT_EQ(model.PrevYearDays.size() - static_cast<size_t>(firstElul), 29u);
    check(0, model.PrevYearDays, static_cast<size_t>(firstElul));
    check(-1, model.YearDays, 0);
    for (int m = 0; m < 14; ++m) {
      const THDateRec& first = grid.At(m, 1, kSaturday);
      const bool sixRows = first.HDay == 1 && HebrewMonthLength(year - (m == 0), m == 0 ? 13 : m) == 30;
      EXPECT_EQ(MonthBlockRows(grid, m), sixRows ? 6 : 5) << m;
    }
  }
}

TEST(MonthGrid, GregorianMonthsInCalendarOrder) {
  struct Case {
    const char* name;
    int year, block;
    const char* text;
  } cases[] = {
      {"Tishrei 5786 from 23 September", 5786, 1, "ספטמבר-אוקטובר"},
      {"Elul before 5786, from 25 August", 5786, 0, "אוגוסט-ספטמבר"},
      {"Tishrei 5788 within October", 5788, 1, "אוקטובר"},
      {"Adar I 5793 over three months", 5793, 6, "ינואר-פברואר-מרץ"},
      {"Kislev 5786 across the year's end", 5786, 3, "נובמבר-דצמבר"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TYearModel& model = YearModelOf(c.year);
    EXPECT_EQ(GregorianMonthsText(FillMonthGrid(model.PrevYearDays, model.YearDays), c.block), c.text);
  }
}

TEST(YearGrid, HolidayTextsAreShortened) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"מליל שלישי שואלים בא\"י טל ומטר בברכת השנים", ""},
      {"שמיני עצרת\\שמחת תורה", "שמיני עצרת"},
      {"ד דחוה\"מ סוכות", "ד דחוה\"מ"},
      {"א דחוה\"מ פסח", "א דחוה\"מ"},
      {"ערב דשביעי של פסח - ה דחוה\"מ פסח", "ערב שביעי של פסח ה דחוה\"מ"},
      {"נר שני של חנוכה", "נר שני של חנוכה"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ShortenedHoliday(c.in), c.out);
  }
}

TEST(YearGrid, DayColours) {
  TYearXLRec style = YearXLDesigned();
  style.J2 = 1, style.I1 = 2, style.I2 = 3, style.I3 = 4, style.I4 = 5, style.I5 = 6, style.H1 = 7;
  struct Case {
    const char* name;
    int year, month, day;
    SheetColor colour;  // a Sabbath takes H1 whatever this says
  } cases[] = {
      {"Rosh Hashana", 5786, kTishrei, 1, 2},
      {"Fast of Gedalia", 5786, kTishrei, 3, 6},
      {"Shabbat Shuva", 5786, kTishrei, 5, 7},
      {"Yom Kippur", 5786, kTishrei, 10, 2},
      {"Hoshana Rabba", 5786, kTishrei, 21, 2},
      {"Shemini Atzeret", 5786, kTishrei, 22, 2},
      {"plain day", 5786, kTishrei, 23, 1},
      {"Chanukah", 5786, kKislev, 25, 3},
      {"Chanukah in Tevet", 5786, kTevet, 2, 3},
      {"Tenth of Tevet: a fast, not a festival", 5786, kTevet, 10, 6},
      {"Tu BiShvat", 5786, kShevat, 15, 5},
      {"Fast of Esther", 5786, kAdar, 13, 6},
      {"Purim", 5786, kAdar, 14, 4},
      {"Shushan Purim", 5786, kAdar, 15, 4},
      {"Pesach", 5786, kNisan, 15, 2},
      {"Chol HaMoed Pesach", 5786, kNisan, 17, 2},
      {"Shavuot", 5786, kSivan, 6, 2},
      {"Ninth of Av", 5786, kAv, 9, 6},
      {"Purim Katan", 5787, kAdar, 14, 1},
      {"Purim of a leap year", 5787, kAdarII, 14, 4},
      {"Shushan Purim of a leap year", 5787, kAdarII, 15, 4},
      {"15 Adar I", 5787, kAdar, 15, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const THDateRec& d = DayOf(YearModelOf(c.year).YearDays, c.month, c.day);
    EXPECT_EQ(GridDayColour(d, style), d.DayOfWeek == kSaturday ? 7u : c.colour);
  }
  // The Sabbath colour always wins.
  for (const THDateRec& d : YearModelOf(5786).YearDays)
    if (d.DayOfWeek == kSaturday) {
      ASSERT_EQ(GridDayColour(d, style), 7u) << d.HDay << "/" << d.HMonth;
    }
}

TEST(YearGrid, CommandsByTag) {
  const int tags[] = {999, 1, 2, 11, 12, 13, 14};
  for (int tag : tags) ASSERT_NE(FindGridCommand(tag), nullptr) << tag;
  EXPECT_EQ(FindGridCommand(3), nullptr);
  EXPECT_EQ(FindGridCommand(999)->LastMonth, 12);
  EXPECT_EQ(GridMonthName(6, true), "אדר א");
  EXPECT_EQ(GridMonthName(6, false), "אדר");
  EXPECT_EQ(GridMonthName(0, false), "אלול");
}

// The cell of a day (0 Hebrew day, 1 Gregorian day, 2 details) in the block
// `block` (0 the first written) of a grid with `lead` columns before the days.
std::string DayCell(const THDateArray& days, int month, int day, int block, int lead, int part) {
  const THDateRec& d = DayOf(days, month, day);
  const int firstWeekday = DayOf(days, month, 1).DayOfWeek;
  const int row = (day + firstWeekday - 2) / 7 + 1;
  return Letters(lead + 3 * (d.DayOfWeek - 1) + part + 1) + std::to_string(3 + 6 * block + row - 1);
}

std::set<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::set<std::string> words;
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

class GridFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = MakeTempFolder();
    auto write = [](int tag, int year, const TYearXLRec& style, const char* name) {
      const TYearModel& m = YearModelOf(year);
      ExportYearGrid(*FindGridCommand(tag), {m.PrevYearDays, m.YearDays, year, HebrewYearLetters(year)}, style,
                     folder_ / name, nullptr);
      facts_[name] = ReadXlsx(folder_ / name);
    };
    write(1, 5786, YearXLDesigned(), "designed.xlsx");
    write(999, 5786, Custom(), "custom.xlsx");
    write(2, 5787, YearXLDesigned(), "leap.xlsx");
    write(11, 5786, YearXLDesigned(), "study.xlsx");
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // Every colour its own, the Gregorian column, names downward, no line
  // between weekdays of the style's own, none between months, and sizes out of range.
  static TYearXLRec Custom() {
    TYearXLRec s = YearXLDesigned();
    s.ENames = true;
    s.isminus90 = false;
    s.LStyle = 0;
    s.MStyle = 1;
    s.DFN = "Frank Ruehl CLM";
    s.DFS = 13;
    s.D1 = 0x112233;
    s.K1 = 0x0000FF;
    s.GW = 5000;
    s.AFS = 0;
    return s;
  }

  static std::string Fact(const char* file, const std::string& key) {
    const auto& facts = facts_[file];
    auto it = facts.find(key);
    return it == facts.end() ? "<none>" : it->second;
  }
  static std::string Cell(const char* file, const std::string& cell, const char* what) {
    return Fact(file, "S0!" + cell + "." + what);
  }

  static fs::path folder_;
  static std::map<std::string, std::map<std::string, std::string>> facts_;
};
fs::path GridFiles::folder_;
std::map<std::string, std::map<std::string, std::string>> GridFiles::facts_;

TEST_F(GridFiles, TitleWeekdaysAndMonthBlocksAreMerged) {
  const char* f = "designed.xlsx";
  EXPECT_EQ(Fact(f, "S0.name"), "שנת לימודים תשפו");
  EXPECT_EQ(Fact(f, "S0.rtl"), "1");
  EXPECT_EQ(Fact(f, "S0.rows"), "74");  // title, weekdays, 12 months of six rows
  std::set<std::string> merges = {"B1:V1"};
  for (int d = 0; d < 7; ++d) merges.insert(Letters(2 + 3 * d) + "2:" + Letters(4 + 3 * d) + "2");
  for (int b = 0; b < 12; ++b) merges.insert("A" + std::to_string(3 + 6 * b) + ":A" + std::to_string(8 + 6 * b));
  EXPECT_EQ(Words(Fact(f, "S0.merges")), merges);

  EXPECT_EQ(Cell(f, "B1", "value"), "לוח שנתי תשפ\"ו");
  EXPECT_EQ(Cell(f, "B1", "font"), "David|1|24|FF000000");
  EXPECT_EQ(Cell(f, "B1", "fill"), "solid FFFFF2C9");
  EXPECT_EQ(Cell(f, "B1", "align"), "center||0|0");
  EXPECT_EQ(Cell(f, "A1", "fill"), "solid FFFFF2C9");
  EXPECT_EQ(Cell(f, "B1", "border.top"), "");  // the frame begins with the months
  EXPECT_EQ(Cell(f, "B2", "value"), "ראשון");
  EXPECT_EQ(Cell(f, "T2", "value"), "שבת");
  EXPECT_EQ(Cell(f, "T2", "font"), "David|1|18|FFFFFFFF");
  EXPECT_EQ(Cell(f, "T2", "fill"), "solid FF538DD5");
}

TEST_F(GridFiles, MonthNamesStandSideways) {
  const char* f = "designed.xlsx";
  const char* names[] = {"תשרי", "חשוון", "כסלו", "טבת", "שבט", "אדר", "ניסן", "אייר", "סיוון", "תמוז", "אב", "אלול"};
  for (int b = 0; b < 12; ++b) {
    const std::string cell = "A" + std::to_string(3 + 6 * b);
    SCOPED_TRACE(cell);
    EXPECT_EQ(Cell(f, cell, "value"), names[b]);
    EXPECT_EQ(Cell(f, cell, "align"), "center|center|180|0");  // -90: a Hebrew name reads upward
    EXPECT_EQ(Cell(f, cell, "font"), "David|1|18|FF000000");
    EXPECT_EQ(Cell(f, cell, "fill"), "solid FFC5D9F1");
    EXPECT_EQ(Cell(f, cell, "border.left"), "thin FF538DD5");
  }
  EXPECT_EQ(Cell("custom.xlsx", "A9", "align"), "center|center|90|0");  // downward
}

TEST_F(GridFiles, WidthsAndRowHeights) {
  const char* f = "designed.xlsx";
  EXPECT_EQ(WidthPixels(Fact(f, "S0.width.A")), 30);
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(WidthPixels(Fact(f, "S0.width." + Letters(2 + 3 * d))), 35);
    EXPECT_EQ(WidthPixels(Fact(f, "S0.width." + Letters(3 + 3 * d))), 35);
    EXPECT_EQ(WidthPixels(Fact(f, "S0.width." + Letters(4 + 3 * d))), 130);
  }
  // The title and weekday rows are as tall as their fonts need.
  EXPECT_EQ(Fact(f, "S0.height.1"), "33.75");  // 24 points
  EXPECT_EQ(Fact(f, "S0.height.2"), "25.5");   // 18 points
  EXPECT_EQ(Fact(f, "S0.fit"), "1x1");
  for (int row = 3; row <= 74; ++row) {
    SCOPED_TRACE(row);
    // Every 5786 month fits five week rows: the sixth is a thin closing line.
    EXPECT_EQ(Fact(f, "S0.height." + std::to_string(row)), (row - 2) % 6 == 0 ? "0.75" : "30.0");
  }
  // 5787 begins on the Sabbath and Tishrei has 30 days: six full rows.
  EXPECT_EQ(Fact("leap.xlsx", "S0.height.14"), "30.0");
  EXPECT_EQ(WidthPixels(Fact("custom.xlsx", "S0.width.E")), 1790);  // the widest column a sheet takes
}

TEST_F(GridFiles, DaysOfTishrei5786) {
  const char* f = "designed.xlsx";
  const THDateArray& days = YearModelOf(5786).YearDays;
  // Blocks Tishrei to Elul; a common year has no Adar II.
  auto cell = [&days](int month, int day, int part) {
    return DayCell(days, month, day, month <= kAdar ? month - 1 : month - 2, 1, part);
  };
  ASSERT_EQ(cell(kTishrei, 1, 0), "H3");  // a Tuesday
  EXPECT_EQ(Cell(f, "H3", "value"), "א");
  EXPECT_EQ(Cell(f, "H3", "font"), "David|1|16|FF000000");
  EXPECT_EQ(Cell(f, "I3", "value"), "23.0");
  EXPECT_EQ(Cell(f, "I3", "numfmt"), "0");
  EXPECT_EQ(Cell(f, "J3", "value"), "א דר\"ה");
  EXPECT_EQ(Cell(f, "J3", "fill"), "solid FFFFF2C9");  // a festival
  EXPECT_EQ(Cell(f, "J3", "font"), "David|0|11|FF000000");
  EXPECT_EQ(Cell(f, "J3", "align"), "center|center|0|1");
  EXPECT_EQ(Cell(f, "J3", "border.right"), "medium FF538DD5");  // the line between weekdays
  for (const char* side : {"border.left", "border.top", "border.bottom"}) EXPECT_EQ(Cell(f, "J3", side), "thin FF538DD5");

  EXPECT_EQ(Cell(f, cell(kTishrei, 22, 2), "value"), "שמיני עצרת");
  // A Sabbath of Chol HaMoed: the portion, a line break, the shortened festival text.
  const std::string sabbath = cell(kTishrei, 19, 2);
  EXPECT_EQ(sabbath, "V5");
  EXPECT_EQ(Cell(f, sabbath, "value"), "חול המועד סוכות\\r\\nד דחוה\"מ");
  EXPECT_EQ(Cell(f, sabbath, "fill"), "solid FFC5D9F1");
  EXPECT_EQ(Cell(f, "T5", "font"), "David|1|16|FF000000");
  EXPECT_EQ(Cell(f, cell(kKislev, 30, 2), "value"), "מקץ\\r\\nנר שישי של חנוכה");
  EXPECT_EQ(Cell(f, cell(kNisan, 20, 2), "value"), "ערב שביעי של פסח ה דחוה\"מ");
  EXPECT_EQ(Cell(f, cell(kCheshvan, 6, 2), "type"), "none");  // the rain request is left out
  EXPECT_EQ(Cell(f, cell(kCheshvan, 6, 2), "fill"), "solid FFFFFFFF");

  // Sunday and Monday before 1 Tishrei are empty.
  EXPECT_EQ(Cell(f, "B3", "value"), " ");
  EXPECT_EQ(Cell(f, "B3", "fill"), "solid FFFFFFFF");
  EXPECT_EQ(Cell(f, "D3", "border.right"), "medium FF538DD5");
  EXPECT_EQ(Cell(f, "B3", "border.right"), "thin FF538DD5");
  // The closing row of the last block carries the line between months.
  EXPECT_EQ(Cell(f, "B74", "border.bottom"), "medium FF538DD5");
  EXPECT_EQ(Cell(f, "V74", "fill"), "solid FFC5D9F1");  // an empty Sabbath slot
  EXPECT_EQ(Cell(f, "B75", "value"), "<none>");
}

TEST_F(GridFiles, GregorianMonthColumnAndStyleChoices) {
  const char* f = "custom.xlsx";
  EXPECT_EQ(Fact(f, "S0.rows"), "74");  // Elul before the year to Av
  const std::set<std::string> merges = Words(Fact(f, "S0.merges"));
  for (const char* m : {"C1:W1", "A3:A8", "B3:B8", "B9:B14", "A69:A74"}) EXPECT_EQ(merges.count(m), 1u) << m;
  EXPECT_EQ(Cell(f, "A3", "value"), "אלול");
  EXPECT_EQ(Cell(f, "A69", "value"), "אב");
  EXPECT_EQ(Cell(f, "B3", "value"), "אוגוסט-ספטמבר");
  EXPECT_EQ(Cell(f, "B9", "value"), "ספטמבר-אוקטובר");
  EXPECT_EQ(Cell(f, "B9", "font"), "Frank Ruehl CLM|0|13|FFFFFFFF");
  EXPECT_EQ(Cell(f, "B9", "fill"), "solid FF332211");
  EXPECT_EQ(Cell(f, "B9", "align"), "center|center|90|0");
  EXPECT_EQ(Cell(f, "C1", "font"), "David|1|1|FF000000");  // a size of 0 is the smallest there is
  const THDateArray& days = YearModelOf(5786).YearDays;
  // Line style 0 takes the frame's thin line; style 1 draws no line between months.
  const std::string details = DayCell(days, kTishrei, 1, 1, 2, 2);
  EXPECT_EQ(Cell(f, details, "border.right"), "thin FFFF0000");
  EXPECT_EQ(Cell(f, "C8", "border.bottom"), "");
  EXPECT_EQ(Cell(f, "C8", "border.top"), "thin FFFF0000");
}

TEST_F(GridFiles, LeapYearFromElulToElul) {
  const char* f = "leap.xlsx";
  EXPECT_EQ(Fact(f, "S0.name"), "לו-ז  שנתי תשפז");
  EXPECT_EQ(Cell(f, "B1", "value"), "לו\"ז שנתי תשפ\"ז");
  EXPECT_EQ(Fact(f, "S0.rows"), "86");  // 14 blocks
  const char* names[] = {"אלול", "תשרי", "חשוון", "כסלו", "טבת", "שבט", "אדר א",
                         "אדר ב", "ניסן", "אייר", "סיוון", "תמוז", "אב", "אלול"};
  for (int b = 0; b < 14; ++b) EXPECT_EQ(Cell(f, "A" + std::to_string(3 + 6 * b), "value"), names[b]) << b;
  // 30 Tishrei 5787, a Sunday in the sixth row, closes the block with the month line.
  EXPECT_EQ(DayCell(YearModelOf(5787).YearDays, kTishrei, 30, 1, 1, 0), "B14");
  EXPECT_EQ(Cell(f, "B14", "value"), "ל");
  EXPECT_EQ(Cell(f, "B14", "border.bottom"), "medium FF538DD5");
  EXPECT_EQ(Cell(f, "D14", "border.bottom"), "medium FF538DD5");
  EXPECT_EQ(Cell(f, "E14", "border.bottom"), "medium FF538DD5");  // the empty Monday after it
}

// A grid is opened only once its file is written: a CSV name asks no one
// and writes nothing.
TEST_F(GridFiles, OnlyAWrittenFileIsOpened) {
  struct Opener : FileOpener {
    bool Open(const fs::path& file) override {
      opened.push_back(file);
      return true;
    }
    std::vector<fs::path> opened;
  } opener;
  const TYearModel& m = YearModelOf(5786);
  const TGridYear year{m.PrevYearDays, m.YearDays, 5786, HebrewYearLetters(5786)};
  ExportYearGrid(*FindGridCommand(1), year, YearXLDesigned(), folder_ / "grid.csv", &opener);
  EXPECT_FALSE(fs::exists(folder_ / "grid.csv"));
  EXPECT_TRUE(opener.opened.empty());
  ExportYearGrid(*FindGridCommand(1), year, YearXLDesigned(), folder_ / "grid.xlsx", &opener);
  EXPECT_EQ(opener.opened, std::vector<fs::path>{folder_ / "grid.xlsx"});
}

TEST_F(GridFiles, StudyCalendarShowsThePageEveryDay) {
  const char* f = "study.xlsx";
  const THDateArray& days = YearModelOf(5786).YearDays;
  EXPECT_EQ(Fact(f, "S0.name"), "דף היומי בבלי תשפו");
  EXPECT_EQ(Cell(f, "B1", "value"), "לוח הדף היומי בבלי תשפ\"ו");
  for (int day : {1, 19, 22}) {
    SCOPED_TRACE(day);
    const std::string text = GetBavliDaf(DayOf(days, kTishrei, day).Date);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Cell(f, DayCell(days, kTishrei, day, 0, 1, 2), "value"), text);
  }
}

}  // namespace
}  // namespace tov
