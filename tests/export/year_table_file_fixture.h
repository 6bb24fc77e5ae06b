#pragma once
// What the tests of the year tables and grids share: a table of 5786 written
// once for a suite as a user's file and read back by openpyxl, with 2 Tishrei
// (24 September 2025) as today; the lookups of days, columns and times; the
// year models, each built once; and the pixels of a written column width.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calendar/hebrew_year.h"
#include "export/year_table.h"
#include "platform/date.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/places.h"

namespace tov {

// "A", ..., "Z", "AA", ... for a 1-based column.
inline std::string Letters(int col) {
  std::string s;
  for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (col - 1) % 26));
  return s;
}

// Pixels of a column width as a written file stores it (maximum digit width 7).
inline int WidthPixels(const std::string& width) {
  return static_cast<int>(std::floor((256 * std::stod(width) + std::floor(128.0 / 7)) / 256 * 7));
}

// The model of a year, built once per test program.
inline const TYearModel& YearModelOf(int year) {
  static std::map<int, TYearModel> models;
  auto [it, added] = models.try_emplace(year);
  if (added) BuildYearModel(static_cast<uint16_t>(year), it->second);
  return it->second;
}

// 0-based index of a day of 5786 in its rows.
inline int DayIndex(int y, int m, int d) {
  return SerialDay(EncodeDate(y, m, d)) - SerialDay(EncodeDate(2025, 9, 23));
}

// The written time against the computed one, to a tenth of a second (the
// reader turns serials into times of day and back).
inline void ExpectTime(double written, double expected) {
  EXPECT_NEAR(written - std::floor(written), expected - std::floor(expected), 1e-6);
}

// The index of the column of `table` titled `title`.
inline int Column(const YearTable& table, const std::string& title) {
  for (size_t c = 0; c < table.Columns.size(); ++c)
    if (table.Columns[c].Title == title) return static_cast<int>(c);
  ADD_FAILURE() << "no column " << title;
  return 0;
}

// A suite's SetUpTestSuite calls this one's, then WriteAndReadBack.
class YearTableFile : public testing::Test {
protected:
  // Today fixed, the days of 5786.
  static void SetUpTestSuite() {
    SetClockForTesting(Today);
    year_ = new TYearModel;
    BuildHebrewYear(5786, year_->YearDays);
  }
  // `table` for the selected place of `source`, over the days of 5786.
  static void WriteAndReadBack(const YearTable& table, TExportSource source) {
    folder_ = new std::filesystem::path(MakeTempFolder());
    source.Model = year_;
    const std::filesystem::path file = *folder_ / "לוח תשפו.Xlsx";
    ASSERT_EQ(ExportYearTable(table, source, source.Selected, source.Selected, file, nullptr, nullptr),
              SaveResult::Saved);
    facts_ = new std::map<std::string, std::string>(ReadXlsx(file));
    columns_ = new std::map<std::string, std::string>;
    for (int c = 1; c <= 200; ++c) {
      const auto title = facts_->find("S0!" + Letters(c) + "1.value");
      if (title != facts_->end()) (*columns_)[title->second] = Letters(c);
    }
  }
  static void TearDownTestSuite() {
    SetClockForTesting(nullptr);
    if (folder_ != nullptr) std::filesystem::remove_all(*folder_);
    delete year_;
    delete folder_;
    delete facts_;
    delete columns_;
    year_ = nullptr;
    folder_ = nullptr;
    facts_ = nullptr;
    columns_ = nullptr;
  }

  // A fact of the cell under `title` in the row of a day (0-based index in the year).
  static std::string At(const std::string& title, int dayIndex, const char* property) {
    const auto col = columns_->find(title);
    if (col == columns_->end()) {
      ADD_FAILURE() << "no column " << title;
      return "?";
    }
    return Fact("S0!" + col->second + std::to_string(dayIndex + 2) + "." + property);
  }
  static std::string Fact(const std::string& key) {
    const auto f = facts_->find(key);
    return f == facts_->end() ? "(absent)" : f->second;
  }
  static double TimeAt(const std::string& title, int dayIndex) { return std::stod(At(title, dayIndex, "value")); }
  static const THDateRec& Day(int index) { return year_->YearDays.at(index); }
  static TDayInfo InfoOf(int index) { return DayInfoForPlace(0, Day(index).Date, BuiltInPlace("ירושלים")); }

  static inline TYearModel* year_ = nullptr;  // its days only
  static inline std::filesystem::path* folder_ = nullptr;
  static inline std::map<std::string, std::string>* facts_ = nullptr;
  static inline std::map<std::string, std::string>* columns_ = nullptr;  // title -> column letters

private:
  static TDateTime Today() { return EncodeDate(2025, 9, 24) + 0.7; }
};

}  // namespace tov
