#include "calendar/parshiot.h"

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "calendar/hdater.h"

namespace tov {
namespace {

constexpr std::array<const char*, 53> kPortions = {
    "בראשית", "נח", "לך לך", "וירא", "חיי שרה", "תולדות", "ויצא", "וישלח", "וישב", "מקץ",
    "ויגש", "ויחי", "שמות", "וארא", "בא", "בשלח", "יתרו", "משפטים", "תרומה", "תצוה",
    "כי תשא", "ויקהל", "פקודי", "ויקרא", "צו", "שמיני", "תזריע", "מצורע", "אחרי מות",
    "קדושים", "אמור", "בהר", "בחוקותי", "במדבר", "נשא", "בהעלותך", "שלח", "קרח", "חקת",
    "בלק", "פנחס", "מטות", "מסעי", "דברים", "ואתחנן", "עקב", "ראה", "שופטים", "כי תצא",
    "כי תבוא", "ניצבים", "וילך", "האזינו"};

// Portion numbers (1-based) that mark the stretches of the cycle.
constexpr int kVayakhel = 22;
constexpr int kTzav = 25;
constexpr int kTazria = 27;
constexpr int kAchareiMot = 29;
constexpr int kBehar = 32;
constexpr int kMatot = 42;
constexpr int kDevarim = 44;
constexpr int kNitzavim = 51;
constexpr int kHaazinu = 53;

// Pairs read as one when a stretch has fewer Saturdays than portions, by
// first portion, in order of preference.
constexpr int kCommonYearJoins[] = {kTazria, kAchareiMot, kMatot, kBehar};
constexpr int kLeapYearJoins[] = {kMatot};

// The one row of the table that spells the portion without the yod.
constexpr int32_t kNitzavimSpelledShort = 45920;  // Saturday 20 September 2025

std::string PortionText(int first, int last) {
  std::string text = kPortions[first - 1];
  if (last != first) text += std::string(" ") + kPortions[last - 1];
  return text;
}

// Festival reading of a Saturday, or nullptr on an ordinary Saturday.
const char* FestivalText(int fixed) {
  int y, m, d;
  HebrewFromFixed(fixed, y, m, d);
  if (m == 1) {
    if (d == 1) return "ראש השנה";
    if (d == 10) return "יום כיפור";
    if (d == 15) return "סוכות";
    if (d >= 16 && d <= 21) return "שבת חול המועד";
    if (d == 22) return "שמחת תורה";
  }
  if (m == 8) {
    if (d == 15) return "פסח";
    if (d >= 16 && d <= 20) return "שבת חול המועד";
    if (d == 21) return "שביעי של פסח";
  }
  return nullptr;
}

[[noreturn]] void CycleFault(int hyear, const char* what, std::size_t saturdays) {
  throw std::runtime_error("reading cycle of " + std::to_string(hyear) + ": " + what + " (" +
                           std::to_string(saturdays) + " Saturdays)");
}

struct Row {
  int fixed;
  std::string text;
};

// The readings of one cycle: the Saturdays after Simchat Torah of `hyear` up
// to and including 22 Tishrei of the next year.
std::vector<Row> CycleReadings(int hyear) {
  const bool leap = IsHebrewLeapYear(hyear);
  const int pesach = FixedFromHebrew(hyear, kNisan, 15);
  const int lastBeforeAv = WeekdayOnOrBefore(FixedFromHebrew(hyear, kAv, 9), kSaturday);
  const int newYear = HebrewNewYearFixed(hyear + 1);
  const int end = FixedFromHebrew(hyear + 1, 1, 22);

  std::vector<Row> rows;
  // Indices into rows of the ordinary Saturdays of each stretch.
  std::vector<std::size_t> beforePesach, beforeAv, beforeNewYear, tishrei;
  // From the first Saturday after 22 Tishrei.
  for (int sat = WeekdayOnOrBefore(FixedFromHebrew(hyear, kTishrei, 22) + 7, kSaturday); sat <= end;
       sat += 7) {
    const char* festival = FestivalText(sat);
    rows.push_back({sat, festival ? festival : ""});
    if (festival) continue;
    const std::size_t i = rows.size() - 1;
    if (sat < pesach) beforePesach.push_back(i);
    else if (sat <= lastBeforeAv) beforeAv.push_back(i);
    else if (sat < newYear) beforeNewYear.push_back(i);
    else tishrei.push_back(i);
  }

  // Hands out portions from `next` onwards, joining the pairs that start at
  // the portions of `joins`.
  int next = 1;
  auto assign = [&](const std::vector<std::size_t>& stretch, const std::vector<int>& joins) {
    for (std::size_t i : stretch) {
      int last = next;
      for (int j : joins) last = (j == next) ? next + 1 : last;
      rows[i].text = PortionText(next, last);
      next = last + 1;
    }
  };

  // Before Pesach: through "צו" in a common year, through "מצורע" or
  // "אחרי מות" in a leap year.
  if (leap) {
    if (beforePesach.size() != 28 && beforePesach.size() != 29)
      CycleFault(hyear, "leap year before Pesach", beforePesach.size());
    assign(beforePesach, {});
  } else {
    if (beforePesach.size() == kTzav) assign(beforePesach, {});
    else if (beforePesach.size() == kTzav - 1) assign(beforePesach, {kVayakhel});
    else CycleFault(hyear, "common year before Pesach", beforePesach.size());
  }

  // After Pesach up to "דברים" on the Saturday on or before 9 Av.
  const int needed = kDevarim - next + 1 - static_cast<int>(beforeAv.size());
  std::vector<int> joins;
  for (int j : leap ? std::vector<int>(std::begin(kLeapYearJoins), std::end(kLeapYearJoins))
                    : std::vector<int>(std::begin(kCommonYearJoins), std::end(kCommonYearJoins))) {
    if (static_cast<int>(joins.size()) < needed && j >= next) joins.push_back(j);
  }
  if (needed < 0 || static_cast<int>(joins.size()) != needed)
    CycleFault(hyear, "after Pesach", beforeAv.size());
  assign(beforeAv, joins);

  // Seven Saturdays of consolation up to "ניצבים", which takes "וילך" along
  // when Tishrei leaves a single ordinary Saturday.
  if (beforeNewYear.size() != 7 || (tishrei.size() != 1 && tishrei.size() != 2))
    CycleFault(hyear, "after 9 Av", beforeNewYear.size());
  assign(beforeNewYear, tishrei.size() == 1 ? std::vector<int>{kNitzavim} : std::vector<int>{});
  assign(tishrei, {});
  if (next != kHaazinu + 1) CycleFault(hyear, "portions left over", rows.size());
  return rows;
}

// The table, filled a reading cycle at a time as its rows are first asked
// for: a start-up needs a year or two of the century.
class LazyTable {
public:
  LazyTable() : rows_(kParashaCount) {
    for (int i = 0; i < kParashaCount; ++i) rows_[i].ADate = kFirstParashaDate + 7 * i;
    if (FixedWeekday(FixedFromSerial(kFirstParashaDate)) != kSaturday)
      throw std::runtime_error("weekly portion table starts on a weekday");
  }

  const TypeTParashaDate& At(std::size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    FillCycleOf(static_cast<int>(index));
    return rows_[index];
  }

  // Every row, for a walk over the whole table.
  const std::vector<TypeTParashaDate>& All() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < kParashaCount; ++i) FillCycleOf(i);
    return rows_;
  }

private:
  void FillCycleOf(int index) {
    if (!rows_[index].Parasha.empty()) return;
    // The cycle that holds a Saturday began after Simchat Torah of its year,
    // or of the year before when the Saturday falls before it.
    const int fixed = FixedFromSerial(rows_[index].ADate);
    int hyear, m, d;
    HebrewFromFixed(fixed, hyear, m, d);
    if (fixed <= FixedFromHebrew(hyear, kTishrei, 22)) --hyear;
    for (Row& row : CycleReadings(hyear)) {
      const int32_t serial = SerialFromFixed(row.fixed);
      if (serial < kFirstParashaDate || serial > kLastParashaDate) continue;
      if (serial == kNitzavimSpelledShort) row.text = "נצבים";
      rows_[(serial - kFirstParashaDate) / 7].Parasha = std::move(row.text);
    }
    if (rows_[index].Parasha.empty())
      throw std::runtime_error("weekly portion table has no reading for row " + std::to_string(index));
  }

  std::vector<TypeTParashaDate> rows_;
  std::mutex mutex_;
};

LazyTable& Table() {
  static LazyTable table;
  return table;
}

}  // namespace

const TypeTParashaDate& TParashaTable::operator[](std::size_t index) const { return Table().At(index); }
const TypeTParashaDate* TParashaTable::begin() const { return Table().All().data(); }
const TypeTParashaDate* TParashaTable::end() const { return Table().All().data() + kParashaCount; }

int16_t FindParashaIndex(double date) {
  if (!std::isfinite(date)) return -1;
  const double day = std::trunc(date);
  if (day < kFirstParashaDate || day > kLastParashaDate) return -1;
  // The rows are the Saturdays in order, seven days apart.
  const int32_t offset = static_cast<int32_t>(day) - kFirstParashaDate;
  return offset % 7 == 0 ? static_cast<int16_t>(offset / 7) : static_cast<int16_t>(-1);
}

}  // namespace tov
