#pragma once
// Reading a Hebrew date written by someone else: the day and the year in
// Hebrew letters (or digits), the month in any of its usual spellings.
#include <optional>
#include <string_view>

namespace tov {

struct HebrewDate {
  int Year = 0;  // 0 when the text gives none
  int Month = 0;  // 1 Tishrei .. 13 Elul, 6 Adar (Adar I), 7 Adar II
  int Day = 0;
  // Without a year, the month written "אדר" alone: Adar of a common year, but
  // either Adar of a leap year (Month is 6).
  bool PlainAdar = false;
  bool operator==(const HebrewDate&) const = default;
};

// "ט"ו בניסן ה׳תשפ״ו" and the like: the day, the month with or without its
// "ב", and optionally the year, with or without the thousands ("ה׳"). Geresh,
// gershayim, ASCII and typographic quotes and direction marks may stand
// anywhere or not at all. The months may be written חשון, חשוון, מרחשוון;
// כסלו, כסליו; אדר א׳, אדר ראשון, אדר ב׳, אדר שני; אייר, איר; סיון, סיוון; אב,
// מנחם אב. A plain אדר in a leap year names no month; without a year it is
// marked PlainAdar. Nothing when the text is no such date, or the day does not
// exist in that month of that year.
std::optional<HebrewDate> ReadHebrewDate(std::string_view text);

}  // namespace tov
