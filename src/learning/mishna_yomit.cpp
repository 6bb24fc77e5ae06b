#include "learning/mishna_yomit.h"

#include <vector>

#include "calendar/hebrew_numerals.h"
#include "learning/mishna_order.h"
#include "learning/study_table.h"

namespace tov {

const std::array<std::string_view, 63> MishnaTractates = {
    "מנחות",    "חולין",    "בכורות",   "ערכין",  "תמורה",    "כריתות",    "מעילה",   "תמיד",     "מדות",
    "קינים",    "כלים",     "אהלות",    "נגעים",  "פרה",      "טהרות",     "מקוואות", "נדה",      "מכשירין",
    "זבים",     "טבול יום", "ידים",     "עוקצים", "ברכות",    "פאה",       "דמאי",    "כלאים",    "שביעית",
    "תרומות",   "מעשרות",   "מעשר שני", "חלה",    "ערלה",     "ביכורים",   "שבת",     "עירובין",  "פסחים",
    "שקלים",    "יומא",     "סוכה",     "ביצה",   "ראש השנה", "תענית",     "מגילה",   "מועד קטן", "חגיגה",
    "יבמות",    "כתובות",   "נדרים",    "נזיר",   "סוטה",     "גיטין",     "קידושין", "בבא קמא",  "בבא מציעא",
    "בבא בתרא", "סנהדרין",  "מכות",     "שבועות", "עדיות",    "עבודה זרה", "אבות",    "הוריות",   "זבחים"};

namespace {

constexpr int kBerachotOneSerial = 46651;  // 21 Sep 2027: ברכות 1:1-2

struct TMishnah {
  uint8_t tractate, chapter, mishnah;
};

std::vector<TMishnaDayRec> Cycle() {
  std::vector<TMishnah> all;
  for (const TMishnaTractate& t : MishnaOrder()) {
    const auto tractate = static_cast<uint8_t>(StudyNameIndex(MishnaTractates, t.name));
    for (size_t ch = 0; ch < t.mishnayot.size(); ++ch)
      for (int m = 1; m <= t.mishnayot[ch]; ++m)
        all.push_back({tractate, static_cast<uint8_t>(ch + 1), static_cast<uint8_t>(m)});
  }
  std::vector<TMishnaDayRec> cycle;
  for (size_t k = 0; k < all.size(); k += 2) {
    const TMishnah& a = all[k];
    const TMishnah& b = all[(k + 1) % all.size()];
    TMishnaDayRec day{a.tractate, a.chapter, a.mishnah, 0, 0, 0, {0, 0}};
    if (b.tractate != a.tractate) {
      day.nextChapter = 1;
      day.nextTractate = b.tractate;
    } else if (b.chapter != a.chapter) {
      day.nextChapter = b.chapter;
    } else {
      day.last = b.mishnah;
    }
    cycle.push_back(day);
  }
  return cycle;
}

}  // namespace

std::span<const TMishnaDayRec> MishnaDays() {
  static const std::vector<TMishnaDayRec> table = [] {
    const std::vector<TMishnaDayRec> cycle = Cycle();
    return DailyCycleTable<TMishnaDayRec>(cycle, kBerachotOneSerial, 0);
  }();
  return table;
}

std::string MishnaPairText(const TMishnaDayRec& cell) {
  const int count = static_cast<int>(MishnaTractates.size());
  if (cell.tractate == 0 || cell.tractate > count) return "שגיאה: אינדקס מסכת לא תקין";
  std::string text = std::string(MishnaTractates[cell.tractate - 1]) + " " + MishnaNumeral(cell.chapter) + ":" +
         MishnaNumeral(cell.first) + "-";
  if (cell.nextTractate >= 1 && cell.nextTractate <= count)
    text += std::string(MishnaTractates[cell.nextTractate - 1]) + " א:א";
  else if (cell.last > 0)
    text += MishnaNumeral(cell.last);
  else
    text += MishnaNumeral(cell.nextChapter) + ":א";
  return text;
}

std::string GetMishnaYomit(TDateTime date) {
  const int index = StudyDayIndex(date);
  return index < 0 ? std::string() : MishnaPairText(MishnaDays()[index]);
}

}  // namespace tov
