#include "learning/nach_yomi.h"

#include <vector>

#include "calendar/hebrew_numerals.h"

namespace tov {

const std::array<std::string_view, 34> NachBooks = {
    "איוב",     "שיר השירים", "רות",           "איכה",          "קהלת",   "אסתר",   "דניאל",
    "עזרא",     "נחמיה",      "דברי הימים א׳", "דברי הימים ב׳", "יהושע",  "שופטים", "שמואל א׳",
    "שמואל ב׳", "מלכים א׳",   "מלכים ב׳",      "ישעיהו",        "ירמיהו", "יחזקאל", "הושע",
    "יואל",     "עמוס",       "עובדיה",        "יונה",          "מיכה",   "נחום",   "חבקוק",
    "צפניה",    "חגי",        "זכריה",         "מלאכי",         "תהלים",  "משלי"};

namespace {

// Chapters of each book, in the order of NachBooks.
constexpr int kChapters[] = {42, 8,  4,  5,  12, 10, 12, 10, 13, 29, 36, 24, 21, 31, 24, 22,  25,
                             66, 52, 48, 14, 4,  9,  1,  4,  7,  3,  3,  3,  2,  14, 3,  150, 31};

constexpr std::string_view kAnchorBook = "יהושע";
constexpr int kAnchorSerial = 46065;  // 12 Feb 2026: יהושע 1

}  // namespace

std::span<const TStudyCell> NachDays() {
  static const std::vector<TStudyCell> table = [] {
    const std::vector<TStudyCell> cycle = ExpandTableOrder(NachBooks, kChapters);
    const int anchor = CyclePosition(cycle, MakeStudyCell(StudyNameIndex(NachBooks, kAnchorBook), 1));
    return DailyCycleTable<TStudyCell>(cycle, kAnchorSerial, anchor);
  }();
  return table;
}

std::string GetNachYomi(TDateTime date) {
  return StudyDayText(NachDays(), NachBooks, date, {StudyCycleNumeral, {}, {}, {}});
}

}  // namespace tov
