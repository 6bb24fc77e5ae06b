#include "learning/yerushalmi_oz.h"

#include "calendar/hebrew_numerals.h"

namespace tov {

const std::array<std::string_view, 39> YeruOzTractates = {
    "שקלים",    "יומא",      "סוכה",     "ביצה",    "ראש השנה", "תענית",     "מגילה",  "חגיגה",
    "מועד קטן", "יבמות",     "כתובות",   "נדרים",   "נזיר",     "סוטה",      "גיטין",  "קידושין",
    "בבא קמא",  "בבא מציעא", "בבא בתרא", "סנהדרין", "שבועות",   "עבודה זרה", "מכות",   "הוריות",
    "נידה",     "ברכות",     "פאה",      "דמאי",    "כלאים",    "שביעית",    "תרומות", "מעשרות",
    "מעשר שני", "חלה",       "ערלה",     "ביכורים", "שבת",      "עירובין",   "פסחים"};

namespace {

constexpr TCycleUnit kUnits[] = {
    {"ברכות", 1, 94},     {"פאה", 1, 73},       {"דמאי", 1, 77},     {"כלאים", 1, 84},    {"שביעית", 1, 87},
    {"תרומות", 1, 107},   {"מעשרות", 1, 46},    {"מעשר שני", 1, 59}, {"חלה", 1, 49},      {"ערלה", 1, 42},
    {"ביכורים", 1, 26},   {"שבת", 1, 113},      {"עירובין", 1, 71},  {"פסחים", 1, 86},    {"שקלים", 1, 61},
    {"יומא", 1, 57},      {"סוכה", 1, 33},      {"ביצה", 1, 49},     {"ראש השנה", 1, 27}, {"תענית", 1, 31},
    {"מגילה", 1, 41},     {"חגיגה", 1, 28},     {"מועד קטן", 1, 23}, {"יבמות", 1, 88},    {"כתובות", 1, 77},
    {"נדרים", 1, 42},     {"נזיר", 1, 53},      {"סוטה", 1, 52},     {"גיטין", 1, 53},    {"קידושין", 1, 53},
    {"בבא קמא", 1, 40},   {"בבא מציעא", 1, 35}, {"בבא בתרא", 1, 39}, {"סנהדרין", 1, 75},  {"שבועות", 1, 49},
    {"עבודה זרה", 1, 34}, {"מכות", 1, 11},      {"הוריות", 1, 18},   {"נידה", 1, 11}};

constexpr int kBerachotOneSerial = 46973;  // 8 Aug 2028

}  // namespace

std::span<const TStudyCell> YeruOzDays() {
  static const std::vector<TStudyCell> table = [] {
    const std::vector<TStudyCell> cycle = ExpandCycle(YeruOzTractates, kUnits);
    return DailyCycleTable<TStudyCell>(cycle, kBerachotOneSerial, 0);
  }();
  return table;
}

std::string GetYerushalmiOz(TDateTime date) {
  return StudyDayText(YeruOzDays(), YeruOzTractates, date, {StudyCycleNumeral, {}, {}, {}});
}

}  // namespace tov
