#include "learning/mishna_perek.h"

#include <utility>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "learning/mishna_order.h"

namespace tov {

const std::array<std::string_view, 63> MishnaPerekTractates = {
    "גיטין",     "קידושין", "בבא קמא",  "בבא מציעא", "בבא בתרא", "סנהדרין",  "מכות",     "שבועות", "עדיות",
    "עבודה זרה", "אבות",    "הוריות",   "זבחים",     "מנחות",    "חולין",    "בכורות",   "ערכין",  "תמורה",
    "כריתות",    "מעילה",   "תמיד",     "מידות",     "קינים",    "כלים",     "אהלות",    "נגעים",  "פרה",
    "טהרות",     "מקוואות", "נידה",     "מכשירין",   "זבים",     "טבול יום", "ידים",     "עוקצין", "ברכות",
    "פאה",       "דמאי",    "כלאים",    "שביעית",    "תרומות",   "מעשרות",   "מעשר שני", "חלה",    "ערלה",
    "ביכורים",   "שבת",     "עירובין",  "פסחים",     "שקלים",    "יומא",     "סוכה",     "ביצה",   "ראש השנה",
    "תענית",     "מגילה",   "מועד קטן", "חגיגה",     "יבמות",    "כתובות",   "נדרים",    "נזיר",   "סוטה"};

namespace {

constexpr int kBerachotOneSerial = 46221;  // 18 Jul 2026

// Names this table spells differently from the order of the Mishnah.
constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"מדות", "מידות"}, {"נדה", "נידה"}, {"עוקצים", "עוקצין"}};

}  // namespace

std::span<const TStudyCell> MishnaPerekDays() {
  static const std::vector<TStudyCell> table = [] {
    std::vector<TCycleUnit> units;
    for (const TMishnaTractate& t : MishnaOrder())
      units.push_back({t.name, 1, static_cast<int>(t.mishnayot.size())});
    const std::vector<TStudyCell> cycle = ExpandCycle(MishnaPerekTractates, units, kSpellings);
    return DailyCycleTable<TStudyCell>(cycle, kBerachotOneSerial, 0);
  }();
  return table;
}

std::string GetMishnaPerek(TDateTime date) {
  return StudyDayText(MishnaPerekDays(), MishnaPerekTractates, date, {StudyCycleNumeral, {}, {}, {}});
}

}  // namespace tov
