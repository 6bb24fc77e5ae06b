#pragma once
// The rules of the yearly tables' text columns and of their shared time
// columns, each a small pure function of the day.
#include <string>
#include <string_view>

#include "calendar/haftarot.h"
#include "calendar/hebrew_year.h"
#include "learning/rambam.h"
#include "platform/date.h"

namespace tov {

// The day's readings: on a Sabbath its special-Sabbath label and the haftara
// of the portion or the label; the label after 17 Tammuz chooses the haftara
// but is not written. Empty texts on other days.
struct TableReadings {
  std::string Special;
  THaftaraRec Haftara;
};
TableReadings ReadingsOf(const THDateRec& day);

// The Rambam texts as the tables write them: the one-chapter text
// (book, halachot, chapter) and the three-chapter text, tidied.
struct RambamTableTexts {
  std::string One;
  std::string Three;
};
RambamTableTexts RambamTextsOf(const TLearnRec& learning);

// On the last day of a month the next month's molad, with its weekday after
// the month's name: "מולד תשרי: שישי, שעה 20:59 ו־1 חלקים"; else empty.
std::string MoladTableText(const THDateRec& day);

// "תחילת שעון קיץ" or "תחילת שעון חורף" on the days the clocks change, else empty.
std::string_view ClockChangeText(TDateTime date);
// "קיץ" or "חורף": the clock of the day.
std::string_view ClockText(TDateTime date);

// The time of day cut to the whole minute (the seconds dropped), without date.
TDateTime CutToMinute(TDateTime t);

}  // namespace tov
