// A title that two yearly tables share holds the same value in both, day for
// day: one catalogue row per title, read by every table. A reckoning's table
// keeps its own rule where it is that reckoning's: those columns are named
// below, and the ones that only take a time to the minute still agree to it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "export/catalogue_tables.h"
#include "export/reckoning_tables.h"
#include "export/year_table.h"
#include "platform/date.h"
#include "support/built_in_place.h"
#include "times/year_model.h"

namespace tov {
namespace {

enum class Own { ToTheMinute, Rule };
struct ReckoningColumn {
  const char* title;
  const char* table;
  Own own;
};
// As each reckoning's table gives them: its own rounding, or its own rule
// (a Sephardi plag and fast, sunset less 20 minutes for candles, another
// misheyakir).
constexpr ReckoningColumn kReckoningsOwn[] = {
    {"הד\"נ", "Or HaChaim", Own::ToTheMinute},
    {"ר\"ת 72 זמניות", "Or HaChaim", Own::ToTheMinute},
    {"ר\"ת 72 שוות", "Or HaChaim", Own::ToTheMinute},
    {"תפילה גר\"א", "Or HaChaim", Own::ToTheMinute},
    {"פלג המנחה", "Or HaChaim", Own::Rule},
    {"יציאת הצום", "Or HaChaim", Own::Rule},
    {"יציאת הצום לחומרא", "Or HaChaim", Own::Rule},
    {"הד\"נ", "Kisse Rachamim", Own::Rule},
    {"משיכיר", "Chabad", Own::ToTheMinute},
    {"משיכיר 52 במעלות", "Chabad", Own::ToTheMinute},
    {"צאה\"כ 7.083", "Chabad", Own::ToTheMinute},
    {"ק\"ש חב\"ד", "Chabad", Own::ToTheMinute},
    {"תפילה חב\"ד", "Chabad", Own::ToTheMinute},
    {"משיכיר", "Kornavel", Own::Rule},
    {"צאה\"כ 7.0833", "Kornavel", Own::ToTheMinute},
    {"משיכיר לחומרא", "European", Own::Rule},
};

const ReckoningColumn* OwnOf(const std::string& title, const std::string& table) {
  for (const ReckoningColumn& r : kReckoningsOwn)
    if (title == r.title && table == r.table) return &r;
  return nullptr;
}

double SecondsOfDay(const CellValue& v) { return TimeOf(std::get<double>(v)) * 86400; }

TEST(SharedTitles, HoldTheSameValueInEveryTable) {
  TYearModel m;
  BuildYearModel(5786, m);
  TColumnSet all{};
  all.fill(true);
  const YearTable custom = CustomColumnsTable(all);
  const std::vector<std::pair<std::string, const YearTable*>> tables = {
      {"all columns", &AllColumnsTable()},       {"custom", &custom},
      {"regular", &RegularTable()},              {"Or HaChaim", &OrHaChaimTable()},
      {"Chabad", &ChabadTable()},                {"Maase Nissim", &MaaseNissimTable()},
      {"Kisse Rachamim", &KisseRachamimTable()}, {"Halacha LeMaase", &HalachaLeMaaseTable()},
      {"Sludin", &SludinTable()},                {"Kornavel", &KornavelTable()},
      {"European", &EuropeanTable()}};
  const TPlaceRec place = BuiltInPlace("ירושלים");
  std::map<std::string, std::vector<std::pair<std::string, const TableColumn*>>> byTitle;
  for (const auto& [name, table] : tables)
    for (const TableColumn& c : table->Columns) byTitle[c.Title].push_back({name, &c});

  int shared = 0;
  std::set<std::pair<std::string, std::string>> ownSeen;
  for (uint8_t margin : {0, 3}) {
    const TableSheetPlaces places{&place, &place, PlaceRole::Selected, margin};
    for (const THDateRec& d : m.YearDays) {
      const TableRow row(d, places);
      for (const auto& [title, columns] : byTitle) {
        if (columns.size() < 2) continue;
        shared += &d == &m.YearDays[0] && margin == 0;
        // The first table that shows the title by the common rule.
        size_t base = 0;
        while (base < columns.size() && OwnOf(title, columns[base].first)) ++base;
        ASSERT_LT(base, columns.size()) << title;
        const CellValue expected = columns[base].second->Value(row);
        for (const auto& [table, column] : columns) {
          SCOPED_TRACE(testing::Message() << '"' << title << "\" of the " << table << " table against the "
                                          << columns[base].first << " table, " << d.GYear << '-' << d.GMonth
                                          << '-' << d.GDay << ", margin " << int(margin));
          const CellValue value = column->Value(row);
          const ReckoningColumn* own = OwnOf(title, table);
          if (own == nullptr) {
            ASSERT_EQ(value, expected);
            continue;
          }
          ownSeen.insert({title, table});
          if (own->own == Own::ToTheMinute) {
            ASSERT_EQ(value.index(), expected.index());
            if (std::holds_alternative<double>(value)) {
              ASSERT_NEAR(SecondsOfDay(value), SecondsOfDay(expected), 60);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(shared, 60);
  EXPECT_EQ(ownSeen.size(), std::size(kReckoningsOwn));  // every exception still stands
}

}  // namespace
}  // namespace tov
