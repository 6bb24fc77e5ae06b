#pragma once
// The molad (mean conjunction) of a Hebrew month, as announced in the
// synagogue: clock hour, minute and the remaining parts (18 to a minute).
#include <cstdint>
#include <string>

namespace tov {

struct TMoladTime {
  int16_t Hour = 0;    // civil clock hour, 0..23
  int16_t Minute = 0;  // 0..59
  int16_t Parts = 0;   // 0..17
};

// Month numbers from Tishrei (6 Adar / Adar I, 7 Adar II, 8 Nisan .. 13 Elul).
TMoladTime CalcMolad(int year, int month);
// " שעה HH:MM ו־P חלקים" (leading space; ־ is the maqaf). The astronomical
// flag is accepted for callers' sake; the mean molad is always given.
void MoladTimeText(int year, int month, bool astronomical, std::string& text);
// On the last day of a month: "מולד <next month>: " + the time text of the
// next month's molad; on any other day "".
void NextMoladText(int year, int month, int day, bool astronomical, std::string& text);

}  // namespace tov
