#include "calendar/omer.h"

#include <array>
#include <string>

namespace tov {

int8_t OmerDayOf(uint8_t day_of_month, HebrewMonth month) {
  int n = -1;
  if (month == kNisan) {
    if (day_of_month >= 16) n = day_of_month - 15;
  } else if (month == kIyar) {
    n = day_of_month + 15;
  } else if (month == kSivan) {
    if (day_of_month <= 5) n = day_of_month + 44;
  }
  return (n < 1 || n > 49) ? int8_t{-1} : static_cast<int8_t>(n);
}
namespace {

// Indexed by the number itself; [0] unused.
constexpr std::string_view kDayCount[] = {"",     "",     "שני",   "שלושה", "ארבעה", "חמישה",
                                          "שישה", "שבעה", "שמונה", "תשעה",  "עשרה"};
constexpr std::string_view kUnits[] = {"",      "אחד",  "שנים", "שלושה", "ארבעה",
                                       "חמישה", "שישה", "שבעה", "שמונה", "תשעה"};
constexpr std::string_view kTens[] = {"", "", "עשרים", "שלושים", "ארבעים"};
constexpr std::string_view kWeeks[] = {"",
                                       "שבוע אחד",
                                       "שני שבועות",
                                       "שלושה שבועות",
                                       "ארבעה שבועות",
                                       "חמישה שבועות",
                                       "שישה שבועות",
                                       "שבעה שבועות"};
constexpr std::string_view kRestDays[] = {
    "", "ויום אחד", "ושני ימים", "ושלושה ימים", "וארבעה ימים", "וחמישה ימים", "ושישה ימים"};

std::string DayCount(int n) {
  if (n == 1) return "יום אחד";
  if (n <= 10) return std::string(kDayCount[n]) + " ימים";
  if (n < 20) return std::string(kUnits[n - 10]) + " עשר יום";
  if (n % 10 == 0) return std::string(kTens[n / 10]) + " יום";
  return std::string(kUnits[n % 10]) + " ו" + std::string(kTens[n / 10]) + " יום";
}

std::string Sentence(int n) {
  std::string s = "היום " + DayCount(n);
  if (n >= 7) {
    s += " שהם " + std::string(kWeeks[n / 7]);
    if (n % 7 != 0) s += " " + std::string(kRestDays[n % 7]);
  }
  return s + " בעומר";
}

// Built on first use, so that no other start-up code meets it unbuilt.
const std::array<std::string, 49>& Sentences() {
  static const std::array<std::string, 49> table = [] {
    std::array<std::string, 49> out;
    for (int n = 1; n <= 49; ++n) out[n - 1] = Sentence(n);
    return out;
  }();
  return table;
}

}  // namespace

std::string_view OmerSentence(int n) {
  if (n < 1 || n > 49) return {};
  return Sentences()[n - 1];
}

}  // namespace tov
