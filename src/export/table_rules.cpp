#include "export/table_rules.h"

#include "calendar/hebrew_numerals.h"
#include "calendar/molad.h"
#include "calendar/parshiot.h"
#include "learning/text_replace.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Drops the last UTF-8 character.
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;  // the lead byte (or an ASCII byte) ends the character
  }
}

// Whether a Hebrew letter (U+05D0..U+05EA: D7 90..D7 AA) starts at `pos`.
bool LetterAt(std::string_view text, size_t pos) {
  return pos + 1 < text.size() && static_cast<unsigned char>(text[pos]) == 0xD7 &&
         static_cast<unsigned char>(text[pos + 1]) >= 0x90 && static_cast<unsigned char>(text[pos + 1]) <= 0xAA;
}

// Replaces every occurrence of `sought` that no Hebrew letter follows, so a
// numeral is matched whole: "פרקים י–י" is not found in "פרקים י–יא".
void ReplaceWhole(std::string& text, std::string_view sought, std::string_view replacement) {
  for (size_t at = text.find(sought); at != std::string::npos; at = text.find(sought, at)) {
    if (LetterAt(text, at + sought.size())) {
      at += sought.size();
      continue;
    }
    text.replace(at, sought.size(), replacement);
    at += replacement.size();
  }
}

}  // namespace

TableReadings ReadingsOf(const THDateRec& day) {
  TableReadings r;
  if (day.DayOfWeek != kSaturday) return r;
  r.Special = SpecialShabbatName(day.HDay, day.HMonth, day.HYear);
  FindHaftara(day.Parasha, r.Special, r.Haftara);
  if (r.Special == "אחרי י״ז בתמוז") r.Special.clear();
  return r;
}

RambamTableTexts RambamTextsOf(const TLearnRec& learning) {
  const TRambamOneRec& one = learning.RambamOne;
  RambamTableTexts t;
  t.One = one.Book + " " + one.Halachot + " " + ChapterNumeral(one.Chapter);
  t.Three = RambamThreeText(learning.RambamThree);

  ReplaceAll(t.Three, "הַלְכוֹת ", "");
  if (!Contains(t.One, "הלכות")) {
    // A row of one chapter without halachot: its chapter numeral goes.
    ReplaceAll(t.One, "פרק", "");
    ReplaceAll(t.One, ";", "");
    DropLastCharacter(t.One);
  }
  // A segment of one chapter reads "פרק ח" rather than "פרקים ח–ח". Only a
  // whole numeral counts: chapters 10 to 11 ("פרקים י–יא") are no segment of
  // chapter 10, and stay a range like every other.
  for (int n = 100; n >= 1; --n) {
    const std::string numeral = ChapterNumeral(n);
    const std::string range = "פרקים " + numeral + "–" + numeral;
    ReplaceWhole(t.Three, range, "פרק " + numeral);
  }
  if (!Contains(t.Three, "הלכות")) {
    ReplaceAll(t.Three, "פרקים –", "");
    ReplaceAll(t.Three, ";", "");
    ReplaceAll(t.Three, "א'", "");
    ReplaceAll(t.Three, "פרק א", "");
  }
  return t;
}

std::string MoladTableText(const THDateRec& day) {
  std::string text = NextMoladText(day.HYear, day.HMonth, day.HDay);
  if (text.empty()) return text;
  // The weekday of the molad itself: the month's last day is that weekday
  // only in about half of the months.
  const Weekday moladDay = NextMonthMolad(day.HYear, day.HMonth).Day;
  ReplaceFirst(text, ":", ": " + std::string(HebrewWeekdayName(moladDay)) + ",");
  ReplaceFirst(text, "  ", " ");
  return text;
}

std::string_view ClockChangeText(TDateTime date) {
  const int day = SerialDay(date);
  int y, m, d;
  DecodeDate(date, y, m, d);
  if (day == SerialDay(SummerTimeEnd(y))) return "תחילת שעון חורף";
  if (day == SerialDay(SummerTimeStart(y))) return "תחילת שעון קיץ";
  return {};
}

std::string_view ClockText(TDateTime date) { return IsIsraelSummerTime(date) ? "קיץ" : "חורף"; }

TDateTime CutToMinute(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  return EncodeTime(h, m, 0, 0);
}

}  // namespace tov
