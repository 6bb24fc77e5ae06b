#include "calendar/omer_sentences.h"

#include <array>
#include <string>

namespace tov {
namespace {

// Index n is the word of n; index 0 is unused.
constexpr std::array<std::string_view, 11> kDaysWord = {
    "", "", "שני", "שלושה", "ארבעה", "חמישה", "שישה", "שבעה", "שמונה", "תשעה", "עשרה"};
constexpr std::array<std::string_view, 10> kUnitWord = {
    "", "אחד", "שנים", "שלושה", "ארבעה", "חמישה", "שישה", "שבעה", "שמונה", "תשעה"};
constexpr std::array<std::string_view, 5> kTensWord = {"", "", "עשרים", "שלושים", "ארבעים"};
constexpr std::array<std::string_view, 8> kWeeks = {
    "", "שבוע אחד", "שני שבועות", "שלושה שבועות", "ארבעה שבועות", "חמישה שבועות", "שישה שבועות",
    "שבעה שבועות"};
constexpr std::array<std::string_view, 7> kRemainingDays = {
    "", "ויום אחד", "ושני ימים", "ושלושה ימים", "וארבעה ימים", "וחמישה ימים", "ושישה ימים"};

std::string DayCount(int n) {
  if (n == 1) return "יום אחד";
  if (n <= 10) return std::string(kDaysWord[n]) + " ימים";
  if (n < 20) return std::string(kUnitWord[n - 10]) + " עשר יום";
  if (n % 10 == 0) return std::string(kTensWord[n / 10]) + " יום";
  return std::string(kUnitWord[n % 10]) + " ו" + std::string(kTensWord[n / 10]) + " יום";
}

std::string Sentence(int n) {
  std::string s = "היום " + DayCount(n);
  if (n >= 7) {
    s += " שהם ";
    s += kWeeks[n / 7];
    if (n % 7 != 0) {
      s += ' ';
      s += kRemainingDays[n % 7];
    }
  }
  return s + " בעומר";
}

const std::array<std::string, 49>& Sentences() {
  static const std::array<std::string, 49> table = [] {
    std::array<std::string, 49> t;
    for (int n = 1; n <= 49; ++n) t[n - 1] = Sentence(n);
    return t;
  }();
  return table;
}

}  // namespace

std::string_view OmerSentence(int day) {
  if (day < 1 || day > 49) return {};
  return Sentences()[day - 1];
}

}  // namespace tov
