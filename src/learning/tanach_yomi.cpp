#include "learning/tanach_yomi.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "learning/rest_days.h"

namespace tov {

const std::array<std::string_view, 19> TanachBooks = {
    "דברי הימים", "יהושע",   "שופטים", "שמואל", "מלכים",      "ישעיהו",     "ירמיהו",
    "יחזקאל",     "תרי עשר", "תהלים",  "משלי",  "איוב",       "שיר השירים", "רות",
    "איכה",       "קהלת",    "אסתר",   "דניאל", "עזרא ונחמיה"};

namespace {

struct TBook {
  std::string_view name;
  int sedarim;
};
constexpr TBook kYear[] = {{"יהושע", 14},  {"שופטים", 14},      {"שמואל", 34},     {"מלכים", 35},
                           {"ישעיהו", 26}, {"ירמיהו", 31},      {"יחזקאל", 29},    {"תרי עשר", 21},
                           {"תהלים", 19},  {"משלי", 8},         {"איוב", 8},       {"שיר השירים", 1},
                           {"רות", 1},     {"איכה", 1},         {"קהלת", 4},       {"אסתר", 5},
                           {"דניאל", 7},   {"עזרא ונחמיה", 10}, {"דברי הימים", 25}};
constexpr std::string_view kLeapRepeat = "דברי הימים";

// How a year with more study days than its sedarim spends them, in this
// order: seder 0 is a one-seder book read over two days numbered 11 and 12;
// any other seder is read on two days.
struct TSpare {
  std::string_view name;
  int seder;
};
constexpr TSpare kSpares[] = {{"רות", 0}, {"שיר השירים", 0}, {"ירמיהו", 9}, {"יהושע", 4}};

// The sedarim of programme year `hyear`, given its number of study days.
std::vector<TStudyCell> YearSedarim(int hyear, int studyDays) {
  const bool leap = IsHebrewLeapYear(hyear);
  int base = 0;
  for (const TBook& b : kYear) base += b.sedarim;
  if (leap) base += kYear[std::size(kYear) - 1].sedarim;
  const int spare = studyDays - base;
  if (spare < 0 || spare > static_cast<int>(std::size(kSpares)))
    throw std::logic_error("tanach programme of " + std::to_string(hyear) + " has " +
                           std::to_string(studyDays) + " study days for " + std::to_string(base) +
                           " sedarim");

  std::vector<TStudyCell> sedarim;
  auto addBook = [&](const TBook& b) {
    const int index = StudyNameIndex(TanachBooks, b.name);
    for (int seder = 1; seder <= b.sedarim; ++seder) {
      int times = 1;
      bool twoDays = false;
      for (int k = 0; k < spare; ++k) {
        if (kSpares[k].name != b.name) continue;
        if (kSpares[k].seder == 0) twoDays = true;
        if (kSpares[k].seder == seder) times = 2;
      }
      if (twoDays) {
        sedarim.push_back(MakeStudyCell(index, 11));
        sedarim.push_back(MakeStudyCell(index, 12));
      } else {
        for (int t = 0; t < times; ++t) sedarim.push_back(MakeStudyCell(index, seder));
      }
    }
  };
  for (const TBook& b : kYear) addBook(b);
  if (leap) addBook({kLeapRepeat, kYear[std::size(kYear) - 1].sedarim});
  return sedarim;
}

// The days of programme year `hyear` (23 Tishrei .. 22 Tishrei of the next
// year) on which there is no study, besides the Saturdays.
std::array<int, 11> RestDays(int hyear) {
  const int next = hyear + 1;
  return {FixedFromHebrew(next, kTishrei, 1),   FixedFromHebrew(next, kTishrei, 2),   YomKippurFixed(next),
          FixedFromHebrew(next, kTishrei, 15),  FixedFromHebrew(next, kTishrei, 22),  FixedFromHebrew(hyear, kNisan, 15),
          FixedFromHebrew(hyear, kNisan, 21), FixedFromHebrew(hyear, kSivan, 6), PurimFixed(hyear),
          FastOfAvFixed(hyear),          IndependenceDayFixed(hyear)};
}

std::vector<TStudyCell> Generate() {
  std::vector<TStudyCell> table(kStudyDays, 0);
  // 1..22 Tishrei of the first year finish the programme of the year before.
  for (int hyear = kStudyFirstHebrewYear - 1; hyear <= kStudyLastHebrewYear; ++hyear) {
    const int start = FixedFromHebrew(hyear, kTishrei, 23);
    const int end = FixedFromHebrew(hyear + 1, 1, 22);
    const std::array<int, 11> rest = RestDays(hyear);
    std::vector<int> studyDays;
    for (int fixed = start; fixed <= end; ++fixed)
      if (FixedWeekday(fixed) != kSaturday && std::find(rest.begin(), rest.end(), fixed) == rest.end())
        studyDays.push_back(fixed);
    const std::vector<TStudyCell> sedarim = YearSedarim(hyear, static_cast<int>(studyDays.size()));
    for (size_t k = 0; k < studyDays.size(); ++k) {
      const int index = SerialFromFixed(studyDays[k]) - kStudyFirstSerial;
      if (index >= 0 && index < kStudyDays) table[index] = sedarim[k];
    }
  }
  return table;
}

}  // namespace

std::span<const TStudyCell> TanachDays() {
  static const std::vector<TStudyCell> table = Generate();
  return table;
}

std::string GetTanachYomi(TDateTime date) {
  return StudyDayText(TanachDays(), TanachBooks, date, {StudyCycleNumeral, "סדר", "----", {}});
}

}  // namespace tov
