#include "calendar/month_names.h"

#include <array>

#include "calendar/hdater.h"

namespace tov {
namespace {

constexpr std::array<std::string_view, 12> kGregorianEn = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kGregorianHe = {
    "ינואר", "פברואר", "מרץ", "אפריל", "מאי", "יוני", "יולי", "אוגוסט", "ספטמבר", "אוקטובר", "נובמבר", "דצמבר"};
// The two months of Adar depend on the year.
constexpr std::array<std::string_view, 13> kHebrew = {
    "Tishrei", "Cheshvan", "Kislev", "Tevet", "Shevat", "", "", "Nisan", "Iyar", "Sivan", "Tammuz", "Av", "Elul"};

constexpr std::string_view kInvalidMonth = "Invalid Month";

}  // namespace

std::string_view GregorianMonthNameEn(int month) {
  return month >= 1 && month <= 12 ? kGregorianEn[month - 1] : kInvalidMonth;
}

std::string_view GregorianMonthNameHe(int month) {
  return month >= 1 && month <= 12 ? kGregorianHe[month - 1] : "חודש לא תקין";
}

std::string_view HebrewMonthNameEn(int month, bool leap) {
  if (month < 1 || month > 13) return kInvalidMonth;
  if (month == kAdar) return leap ? "Adar I" : "Adar";
  if (month == kAdarII) return leap ? "Adar II" : "";
  return kHebrew[month - 1];
}

}  // namespace tov
