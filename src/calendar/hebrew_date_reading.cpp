#include "calendar/hebrew_date_reading.h"

#include <string>
#include <vector>

#include "calendar/hdater.h"
#include "platform/text.h"

namespace tov {
namespace {

struct MonthSpelling {
  std::string_view Name;
  int Month;
  bool PlainAdar = false;  // "אדר" alone: only a common year has it
};

constexpr MonthSpelling kMonthSpellings[] = {
    {"תשרי", kTishrei},
    {"חשון", kCheshvan}, {"חשוון", kCheshvan}, {"מרחשון", kCheshvan}, {"מרחשוון", kCheshvan},
    {"מר חשון", kCheshvan}, {"מר חשוון", kCheshvan},
    {"כסלו", kKislev}, {"כסליו", kKislev},
    {"טבת", kTevet},
    {"שבט", kShevat},
    {"אדר", kAdar, true}, {"אדר א", kAdar}, {"אדר ראשון", kAdar},
    {"אדר ב", kAdarII}, {"אדר שני", kAdarII},
    {"ניסן", kNisan},
    {"אייר", kIyar}, {"איר", kIyar},
    {"סיון", kSivan}, {"סיוון", kSivan},
    {"תמוז", kTammuz},
    {"אב", kAv}, {"מנחם אב", kAv},
    {"אלול", kElul},
};

// Marks a date may be written with or without.
bool IsDroppedMark(char32_t c) {
  return c == U'\u05F3' || c == U'\u05F4' || c == U'\'' || c == U'"' ||
         (c >= U'\u2018' && c <= U'\u201F') ||  // typographic quotes
         c == U'\u200E' || c == U'\u200F' || (c >= U'\u202A' && c <= U'\u202E') ||
         (c >= U'\u2066' && c <= U'\u2069');  // direction marks and isolates
}

bool IsSeparator(char32_t c) { return c <= U' ' || c == U',' || c == U'\u00A0'; }

// The value of a Hebrew numeral letter; 0 for anything else (final forms too).
int LetterValue(char32_t c) {
  static constexpr std::u32string_view kLetters = U"אבגדהוזחטיכלמנסעפצקרשת";
  static constexpr int kValues[] = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  20,
                                    30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400};
  const size_t at = kLetters.find(c);
  return at == std::u32string_view::npos ? 0 : kValues[at];
}

// A number in Hebrew letters (summed) or in ASCII digits; nothing for other text.
std::optional<int> NumberOf(std::u32string_view word) {
  if (word.empty() || word.size() > 9) return std::nullopt;
  int n = 0;
  if (word[0] >= U'0' && word[0] <= U'9') {
    for (char32_t c : word) {
      if (c < U'0' || c > U'9') return std::nullopt;
      n = n * 10 + static_cast<int>(c - U'0');
    }
    return n;
  }
  for (char32_t c : word) {
    const int v = LetterValue(c);
    if (v == 0) return std::nullopt;
    n += v;
  }
  return n;
}

// The year of one word ("התשפו", "תשפו", "5786") or of the thousands and the
// rest apart ("ה", "תשפו"). Without thousands the year is in the sixth millennium.
std::optional<int> YearOf(const std::vector<std::u32string>& words) {
  if (words.size() == 1) {
    const std::u32string& w = words[0];
    if (w[0] >= U'0' && w[0] <= U'9') return NumberOf(w);
    const std::optional<int> all = NumberOf(w);
    if (!all) return std::nullopt;
    // Letters run from the largest value down: a smaller one before a larger
    // one is the thousands.
    if (w.size() >= 2 && LetterValue(w[0]) < LetterValue(w[1]))
      return LetterValue(w[0]) * 1000 + *all - LetterValue(w[0]);
    return 5000 + *all;
  }
  if (words.size() == 2 && words[0].size() == 1) {
    const std::optional<int> thousands = NumberOf(words[0]), rest = NumberOf(words[1]);
    if (!thousands || !rest || *thousands > 9 || *rest >= 1000) return std::nullopt;
    return *thousands * 1000 + *rest;
  }
  return std::nullopt;
}

}  // namespace

std::optional<HebrewDate> ReadHebrewDate(std::string_view text) {
  std::vector<std::u32string> words(1);
  for (char32_t c : Utf8ToU32(text)) {
    if (IsDroppedMark(c)) continue;
    if (!IsSeparator(c)) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  if (words.size() < 2 || words.size() > 5) return std::nullopt;

  HebrewDate date;
  const std::optional<int> day = NumberOf(words[0]);
  if (!day || *day < 1 || *day > 30) return std::nullopt;
  date.Day = *day;

  // The month's first word carries the "ב" of "in"; no month begins with ב.
  std::u32string first = words[1];
  if (first.size() > 1 && first[0] == U'ב') first.erase(0, 1);
  const MonthSpelling* month = nullptr;
  size_t monthWords = 0;
  for (size_t n : {size_t{2}, size_t{1}}) {
    if (1 + n > words.size()) continue;
    std::u32string name = first;
    if (n == 2) name += U' ' + words[2];
    const std::string utf8 = U32ToUtf8(name);
    for (const MonthSpelling& m : kMonthSpellings)
      if (m.Name == utf8) month = &m;
    if (month != nullptr) {
      monthWords = n;
      break;
    }
  }
  if (month == nullptr) return std::nullopt;
  date.Month = month->Month;

  const std::vector<std::u32string> yearWords(words.begin() + 1 + static_cast<std::ptrdiff_t>(monthWords),
                                              words.end());
  if (!yearWords.empty()) {
    const std::optional<int> year = YearOf(yearWords);
    if (!year || *year < 1 || *year > 9999) return std::nullopt;
    date.Year = *year;
    if (month->PlainAdar && IsHebrewLeapYear(date.Year)) return std::nullopt;
    if (date.Day > HebrewMonthLength(date.Year, date.Month)) return std::nullopt;
  } else {
    date.PlainAdar = month->PlainAdar;
  }
  return date;
}

}  // namespace tov
