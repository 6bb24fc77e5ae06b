#include "learning/bavli_weekly.h"

#include <utility>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "learning/bavli_order.h"

namespace tov {

const std::array<std::string_view, 41> BavliWeeklyTractates = {
    "נדרים", "נזיר",   "סוטה",      "גיטין",  "קידושין", "בבא קמא",  "בבא מציעא", "בבא בתרא", "סנהדרין",
    "מכות",  "שבועות", "עבודה זרה", "הוריות", "זבחים",   "מנחות",    "חולין",     "בכורות",   "ערכין",
    "תמורה", "כריתות", "מעילה",     "",       "תמיד",    "נדה",      "ברכות",     "שבת",      "עירובין",
    "פסחים", "שקלים",  "יומא",      "סוכה",   "ביצה",    "ראש השנה", "תענית",     "מגילה",    "מועד קטן",
    "חגיגה", "יבמות",  "כתובות",    "קינים",  "מידות"};

namespace {

constexpr int kBerachotTwoSunday = 57394;  // 18 Feb 2057
constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {{"מדות", "מידות"}};

}  // namespace

std::span<const TStudyCell> BavliWeeklyDays() {
  static const std::vector<TStudyCell> table = [] {
    const std::vector<TStudyCell> cycle = ExpandCycle(BavliWeeklyTractates, BavliOrder(), kSpellings);
    const int n = static_cast<int>(cycle.size());
    std::vector<TStudyCell> days(kStudyDays);
    for (int i = 0; i < kStudyDays; ++i)
      days[i] = cycle[FloorMod(FloorDiv(kStudyFirstSerial + i - kBerachotTwoSunday, 7), n)];
    return days;
  }();
  return table;
}

std::string GetBavliWeekly(TDateTime date) {
  return StudyDayText(BavliWeeklyDays(), BavliWeeklyTractates, date, {StudyCycleNumeral, {}, {}, {}});
}

}  // namespace tov
