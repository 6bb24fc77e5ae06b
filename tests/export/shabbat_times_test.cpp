#include "export/shabbat_times.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calendar/hebrew_numerals.h"
#include "export/year_table_file_fixture.h"
#include "platform/date.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/timeops.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

// The days of rest by their dates, apart from the kinds the code reads.
bool RestDayByDate(const THDateRec& d) {
  static const std::pair<int, int> kDays[] = {{1, kTishrei}, {2, kTishrei}, {10, kTishrei}, {15, kTishrei},
                                              {22, kTishrei}, {15, kNisan},  {21, kNisan},   {6, kSivan}};
  if (d.DayOfWeek == kSaturday) return true;
  for (const auto& [day, month] : kDays)
    if (d.HDay == day && d.HMonth == month) return true;
  return false;
}

TEST(ShabbatTimes, SabbathsAndFestivalDaysOfRest) {
  for (int year = 5786; year <= 5886; ++year)
    for (const THDateRec& d : YearModelOf(year).YearDays)
      ASSERT_EQ(IsShabbatOrYomTov(FactsOf(d)), RestDayByDate(d)) << d.HDay << "/" << d.HMonth << "/" << year;
}

class ShabbatTable : public testing::Test {
protected:
  void SetUp() override {
    source_.Places = places_;
    source_.Selected = 1;
  }
  // The source's year and its letters.
  void ShowYear(int year) {
    source_.Model = &YearModelOf(year);
    source_.YearLetters = HebrewYearLetters(year);
  }
  // The workbook of a year for the selected place.
  void Build(Workbook& book, int year) {
    ShowYear(year);
    BuildShabbatTimes(book, source_, 1, 1);
  }
  static std::string TextAt(const Workbook& book, const Sheet& sheet, int row, int col) {
    return book.TextAt(sheet.Rows().at(row).Cells.at(col).Text);
  }

  const std::vector<TPlaceRec> places_ = {BuiltInPlace("חיפה"), BuiltInPlace("ירושלים")};
  TExportSource source_;
};

TEST_F(ShabbatTable, RoshHashanaOnThursdayGivesThreeRowsEachWithItsEve) {
  Workbook book;
  Build(book, 5789);  // 1 Tishrei 5789 is Thursday 21 September 2028
  const Sheet& sheet = book.Sheets().at(0);
  const struct {
    const char* name;
    const char* eveDay;
    const char* eveMonth;
  } rows[] = {{"א דר\"ה", "כט", "אלול"}, {"ב דר\"ה", "א", "תשרי"}, {"האזינו", "ב", "תשרי"}};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(TextAt(book, sheet, r, 0), rows[r - 1].name);
    EXPECT_EQ(TextAt(book, sheet, r, 1), rows[r - 1].eveDay);
    EXPECT_EQ(TextAt(book, sheet, r, 2), rows[r - 1].eveMonth);
  }
  EXPECT_EQ(sheet.Rows()[1].Cells[3].Value, EncodeDate(2028, 9, 20));  // the eve of the year: 29 Elul 5788
  EXPECT_EQ(sheet.Rows()[2].Cells[3].Value, EncodeDate(2028, 9, 21));
}

TEST_F(ShabbatTable, TimesAreTwelveHoursEarly) {
  Workbook book;
  Build(book, 5786);
  const Sheet& sheet = book.Sheets().at(0);
  const TPlaceRec jerusalem = BuiltInPlace("ירושלים");
  int checked = 0;
  for (size_t r = 1; r < sheet.Rows().size(); ++r) {
    const std::vector<Cell>& cells = sheet.Rows()[r].Cells;
    const TDateTime eveDate = cells[3].Value;
    if (eveDate != EncodeDate(2025, 12, 12) && eveDate != EncodeDate(2026, 7, 3)) continue;  // a winter and a summer Friday
    SCOPED_TRACE(eveDate);
    const TDayInfo eve = DayInfoForPlace(0, eveDate, jerusalem);
    const TDayInfo day = DayInfoForPlace(0, eveDate + 1, jerusalem);
    EXPECT_DOUBLE_EQ(cells[4].Value, eve.Plag - 0.5);
    EXPECT_NEAR(cells[5].Value, eve.CandleLighting - 0.5 - 10.0 / 1440, 1e-9);
    EXPECT_DOUBLE_EQ(cells[6].Value, eve.CandleLighting - 0.5);
    EXPECT_DOUBLE_EQ(cells[7].Value, RoundToMinute(day.ShabbatEnd - 0.5));
    EXPECT_DOUBLE_EQ(cells[8].Value, day.RabbenuTam72 - 0.5);
    // An evening time reads as on a 12-hour clock.
    const double lighting = TimeFraction(cells[6].Value) * 24;
    EXPECT_GT(lighting, 3.5);
    EXPECT_LT(lighting, 7.5);
    for (int c = 4; c <= 8; ++c) EXPECT_EQ(cells[c].Kind, CellKind::Time);
    ++checked;
  }
  EXPECT_EQ(checked, 2);
}

TEST_F(ShabbatTable, TheFileOf5786) {
  const fs::path folder = MakeTempFolder();
  const TYearModel& m = YearModelOf(5786);
  ShowYear(5786);
  ASSERT_EQ(ExportShabbatTimes(source_, 1, 1, folder / "שבתות.xlsx", nullptr, nullptr), SaveResult::Saved);
  const auto facts = ReadXlsx(folder / "שבתות.xlsx");
  fs::remove_all(folder);
  auto fact = [&facts](const std::string& key) {
    auto it = facts.find(key);
    return it == facts.end() ? std::string("<none>") : it->second;
  };

  int restDays = 0;
  for (const THDateRec& d : m.YearDays) restDays += RestDayByDate(d);
  EXPECT_EQ(restDays, 58);
  EXPECT_EQ(fact("S0.rows"), std::to_string(1 + restDays));
  EXPECT_EQ(fact("S0.name"), "זמני שבת ירושלים תשפ-ו");
  EXPECT_EQ(fact("S0.rtl"), "1");
  // The 59 rows of nine columns fill one portrait page, between side margins
  // narrow enough to keep the text at 7 points where a reader draws the columns a third wider.
  EXPECT_EQ(fact("S0.fit"), "1x1");
  EXPECT_EQ(fact("S0.print"), "9 portrait 0 ");
  EXPECT_EQ(fact("S0.margins"), "0.4 0.4 0.75 0.75");
  // The page says what it is: the command's name, the place and the year, and its number.
  EXPECT_EQ(fact("S0.header"), "&Lתשפ\"ו&Cירושלים&Rזמני שבתות וחגים");
  EXPECT_EQ(fact("S0.footer"), "&C\u200E&N\u200E מתוך \u200E&P\u200E עמוד");
  // Captions wrap, and "פלג המנחה" takes two lines in its 70 pixels in a broad Hebrew face.
  EXPECT_GE(std::stod(fact("S0.height.1")), 2 * 11 * 1.2);

  const char* titles[] = {"פרשה", "יום", "חודש", "תאריך", "פלג המנחה", "הד\"נ מוקדם", "הדלקת נרות", "מוצאי שבת",
                          "רבינו תם"};
  // "אחרי 07:26" takes 84 pixels where the digits among Hebrew are drawn in a broad Hebrew face.
  const int widths[] = {200, 60, 60, 80, 70, 70, 84, 60, 115};
  for (int c = 0; c < 9; ++c) {
    const std::string col(1, static_cast<char>('A' + c));
    SCOPED_TRACE(col);
    EXPECT_EQ(fact("S0!" + col + "1.value"), titles[c]);
    EXPECT_EQ(fact("S0!" + col + "1.fill"), "solid FF000080");
    EXPECT_EQ(fact("S0!" + col + "1.align"), "right||0|1");
    EXPECT_EQ(WidthPixels(fact("S0.width." + col)), widths[c]);
  }
  EXPECT_EQ(fact("S0!A1.font"), "Calibri|0|11|FFFFFF00");

  // 1 Tishrei, with the eve of the year before; summer time.
  EXPECT_EQ(fact("S0!A2.value"), "א דר\"ה");
  EXPECT_EQ(fact("S0!B2.value"), "כט");
  EXPECT_EQ(fact("S0!C2.value"), "אלול");
  EXPECT_EQ(fact("S0!D2.value"), std::to_string(static_cast<int>(EncodeDate(2025, 9, 22))) + ".0");
  EXPECT_EQ(fact("S0!A2.fill"), "solid FFF6B175");
  EXPECT_EQ(fact("S0!E2.numfmt"), "hh:mm");
  // Then Haazinu, Yom Kippur (Thursday), a Sabbath, Sukkot (Tuesday), the
  // Sabbath of Chol HaMoed and Shemini Atzeret (Tuesday).
  EXPECT_EQ(fact("S0!A5.value"), "יום הכיפורים");
  EXPECT_EQ(fact("S0!A7.value"), "חג הסוכות");
  EXPECT_EQ(fact("S0!A8.value"), "שבת חוה\"מ סוכות");
  EXPECT_EQ(fact("S0!B8.value"), "יח");  // its Friday
  EXPECT_EQ(fact("S0!A9.value"), "שמיני עצרת\\\\שמחת תורה");
  // The last row: the Sabbath of 5 September 2026, its eve in summer time.
  EXPECT_EQ(fact("S0!D59.value"), std::to_string(static_cast<int>(EncodeDate(2026, 9, 4))) + ".0");
  EXPECT_EQ(fact("S0!A59.fill"), "solid FFF6B175");
  // A winter row.
  EXPECT_EQ(fact("S0!A20.fill"), "solid FF75B1F6");
}

}  // namespace
}  // namespace tov
