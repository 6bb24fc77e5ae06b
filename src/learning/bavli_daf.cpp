#include "learning/bavli_daf.h"

#include <vector>

#include "calendar/hebrew_numerals.h"
#include "learning/bavli_order.h"

namespace tov {

const std::array<std::string_view, 40> BavliTractates = {
    "זבחים",    "מנחות",   "חולין",    "בכורות", "ערכין",     "תמורה",    "כריתות",  "מעילה",
    "תמיד",     "נדה",     "ברכות",    "שבת",    "עירובין",   "פסחים",    "שקלים",   "יומא",
    "סוכה",     "ביצה",    "ראש השנה", "תענית",  "מגילה",     "מועד קטן", "חגיגה",   "יבמות",
    "כתובות",   "נדרים",   "נזיר",     "סוטה",   "גיטין",     "קידושין",  "בבא קמא", "בבא מציעא",
    "בבא בתרא", "סנהדרין", "מכות",     "שבועות", "עבודה זרה", "הוריות",   "קינים",   "מדות"};

namespace {

constexpr int kBerachotTwoSerial = 43835;  // 5 Jan 2020
// Days before this one have always shown no daf.
constexpr int kFirstShownSerial = 45921;  // 21 Sep 2025

const std::vector<TStudyCell>& Cycle() {
  static const std::vector<TStudyCell> cycle = ExpandCycle(BavliTractates, BavliOrder());
  return cycle;
}

}  // namespace

std::span<const TStudyCell> BavliDays() {
  static const std::vector<TStudyCell> table = DailyCycleTable<TStudyCell>(Cycle(), kBerachotTwoSerial, 0);
  return table;
}

std::string GetBavliDaf(TDateTime date) {
  if (!(date >= kFirstShownSerial)) {
    return {};
  }
  const std::vector<TStudyCell>& cycle = Cycle();
  const TStudyCell cell =
      cycle[DailyCyclePosition(static_cast<int>(cycle.size()), kBerachotTwoSerial, 0, SerialDay(date))];
  return StudyCellText(BavliTractates, cell, StudyCycleNumeral);
}

}  // namespace tov
