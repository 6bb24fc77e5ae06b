#include "learning/yerushalmi_daf.h"

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "learning/rest_days.h"

namespace tov {

const std::array<std::string_view, 39> YerushalmiTractates = {
    "ברכות",    "פאה",    "דמאי",    "כלאים",   "שביעית",    "תרומות",  "מעשרות",   "מעשר שני",
    "חלה",      "ערלה",   "ביכורים", "שבת",     "עירובין",   "פסחים",   "ביצה",     "ראש השנה",
    "יומא",     "סוכה",   "תענית",   "שקלים",   "מגילה",     "חגיגה",   "מועד קטן", "יבמות",
    "כתובות",   "סוטה",   "נדרים",   "נזיר",    "גיטין",     "קידושין", "בבא קמא",  "בבא מציעא",
    "בבא בתרא", "שבועות", "מכות",    "סנהדרין", "עבודה זרה", "הוריות",  "נידה"};

namespace {

// Dafs of each tractate, in the order of YerushalmiTractates.
constexpr int kDafs[] = {68, 37, 34, 44, 31, 59, 26, 33, 28, 20, 13, 92, 65, 71, 22, 22, 42, 26, 26, 33,
                         34, 22, 19, 85, 72, 47, 40, 47, 54, 48, 44, 37, 34, 44, 9,  57, 37, 19, 13};

// Read on the first day of the tables (1 Tishrei 5786).
constexpr std::string_view kFirstTractate = "סוטה";
constexpr int kFirstDaf = 16;

std::vector<TStudyCell> Generate() {
  const std::vector<TStudyCell> cycle = ExpandTableOrder(YerushalmiTractates, kDafs);
  int pos =
      CyclePosition(cycle, MakeStudyCell(StudyNameIndex(YerushalmiTractates, kFirstTractate), kFirstDaf));

  // The cycle pauses on its rest days rather than skipping a daf.
  std::vector<bool> rest(kStudyDays, false);
  for (int y = kStudyFirstHebrewYear; y <= kStudyLastHebrewYear; ++y) {
    for (int fixed : {YomKippurFixed(y), FastOfAvFixed(y)}) {
      const int index = SerialFromFixed(fixed) - kStudyFirstSerial;
      if (index >= 0 && index < kStudyDays) rest[index] = true;
    }
  }

  std::vector<TStudyCell> table(kStudyDays, 0);
  for (int i = 0; i < kStudyDays; ++i) {
    if (rest[i]) continue;
    table[i] = cycle[pos];
    pos = (pos + 1) % static_cast<int>(cycle.size());
  }
  return table;
}

}  // namespace

std::span<const TStudyCell> YerushalmiDays() {
  static const std::vector<TStudyCell> table = Generate();
  return table;
}

std::string GetYerushalmiDaf(TDateTime date) {
  return StudyDayText(YerushalmiDays(), YerushalmiTractates, date,
                      {YerushalmiNumeral, {}, "----", "Out Of Range"});
}

}  // namespace tov
