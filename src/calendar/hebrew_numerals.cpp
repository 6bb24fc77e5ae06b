#include "calendar/hebrew_numerals.h"

#include "calendar/hdater.h"
#include "platform/date.h"

namespace tov {
namespace {

constexpr std::string_view kUnits[] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
constexpr std::string_view kTens[] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
constexpr std::string_view kHundreds[] = {"", "ק", "ר", "ש", "ת"};

constexpr std::string_view kGeresh = "׳";
constexpr std::string_view kGershayim = "״";

// Tens and units of n in [0, 99]; 15 and 16 take the variant's own forms
// (never יה and יו).
std::string TensUnits(int n, std::string_view fifteen, std::string_view sixteen) {
  if (n == 15) return std::string(fifteen);
  if (n == 16) return std::string(sixteen);
  std::string out;
  out += kTens[n / 10];
  out += kUnits[n % 10];
  return out;
}

// ת for each full 400, then one of ש ר ק; r >= 0. Returns the rest, [0, 99].
int AppendHundreds(int r, std::string& out) {
  while (r >= 400) {
    out += kHundreds[4];
    r -= 400;
  }
  if (r >= 100) {
    out += kHundreds[r / 100];
    r %= 100;
  }
  return r;
}

// Byte offset of the last UTF-8 character of a non-empty text.
size_t LastCharOffset(std::string_view text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

// `single` after a one-character text, `dbl` before the last character of a
// longer one.
std::string Punctuate(std::string_view text, std::string_view single, std::string_view dbl) {
  std::string out(text);
  if (text.empty()) return out;
  const size_t last = LastCharOffset(text);
  if (last == 0) {
    out += single;
  } else {
    out.insert(last, dbl);
  }
  return out;
}

std::string YearRule(int n) {
  std::string out;
  const int rest = AppendHundreds(FloorMod(n, 1000), out);
  out += TensUnits(rest, "טו", "טז");
  return out;
}

}  // namespace

std::string AddHebrewPunctuation(std::string_view text) { return Punctuate(text, "'", "\""); }

std::string HebrewDayLetters(int n) {
  if (n < 1 || n > 30) return {};
  return TensUnits(n, "טו", "טז");
}

std::string HebrewYearLetters(int n) { return AddHebrewPunctuation(YearRule(n)); }

std::string HebrewYearLettersWithThousands(int n) {
  if (n < 1000 || n > 9999) return HebrewYearLetters(n);
  return std::string(kUnits[n / 1000]) + "'" + HebrewYearLetters(n);
}

std::string StudyCycleNumeral(int n) { return YearRule(n); }

std::string ChapterNumeral(int n) {
  if (n <= 0) return {};
  std::string out;
  int h = n / 100;
  while (h >= 5) {
    out += kHundreds[4];
    h -= 4;
  }
  out += kHundreds[h];  // h in [0, 4]
  out += TensUnits(n % 100, "טו", "טז");
  return out;
}

std::string YerushalmiNumeral(int n) {
  if (n < 1 || n > 9999) return {};
  std::string out;
  const int rest = AppendHundreds(n, out);
  out += TensUnits(rest, "טו", "טז");
  return out;
}

std::string MishnaNumeral(int n) {
  if (n < 1 || n > 99) return {};
  return TensUnits(n, "טו", "טז");
}

std::string ParshaNumeral(int n) {
  if (n < 1 || n > 99) return {};
  if (n == 15) return "ט״ו";
  if (n == 16) return "ט״ז";
  return AddHebrewPunctuation(TensUnits(n, "", ""));
}

std::string PureHebrewNumeral(int n) {
  if (n < 1 || n > 99) return {};
  if (n == 15) return "ט\"ו";
  if (n == 16) return "ט\"ז";
  return Punctuate(TensUnits(n, "", ""), kGeresh, kGershayim);
}

std::string PureHebrewYear(int year) {
  static constexpr std::string_view kYearHundreds[] = {"",   "ק",  "ר",  "ש",  "ת",
                                                       "תק", "תר", "תש", "תת", "תתק"};
  int y = year;
  if (y > 4999) y -= 5000;
  std::string out = "ה׳";
  const int h = y / 100;
  if (h >= 1 && h <= 9) out += kYearHundreds[h];
  if (y % 100 != 0) out += PureHebrewNumeral(y % 100);
  return out;
}

std::string HebrewMonthName(int year, int month) {
  static constexpr std::string_view kNames[] = {"",     "תשרי", "חשון", "כסלו", "טבת",
                                                "שבט",  "",     "",     "ניסן", "אייר",
                                                "סיון", "תמוז", "אב",   "אלול"};
  if (month < 1 || month > 13) return {};
  const bool leap = IsHebrewLeapYear(year);
  if (month == kAdar) return leap ? "אדר א" : "אדר";
  if (month == kAdarII) return leap ? "אדר ב" : "";
  return std::string(kNames[month]);
}

std::string_view HebrewWeekdayName(Weekday day) {
  static constexpr std::string_view kNames[] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"};
  return kNames[(static_cast<int>(day) + 6) % 7];
}

std::string FormatHebrewDate(uint8_t day, uint8_t month, uint16_t year) {
  // The spelling differs from HebrewMonthName (חשוון, סיוון, geresh after Adar).
  static constexpr std::string_view kCommon[] = {"",      "תשרי", "חשוון", "כסלו", "טבת",
                                                 "שבט",   "אדר",  "?",     "ניסן", "אייר",
                                                 "סיוון", "תמוז", "אב",    "אלול"};
  std::string out = PureHebrewNumeral(day);
  out += " ב";
  if (month >= 1 && month <= 13) {
    if (IsHebrewLeapYear(year) && month == kAdar) {
      out += "אדר א׳";
    } else if (IsHebrewLeapYear(year) && month == kAdarII) {
      out += "אדר ב׳";
    } else {
      out += kCommon[month];
    }
  }
  out += " ";
  out += PureHebrewYear(year);
  return out;
}

std::string HebrewizeDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      const size_t start = i;
      int value = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (value <= 99) value = value * 10 + (text[i] - '0');  // capped: only 1..99 matter
        ++i;
      }
      const std::string_view run = text.substr(start, i - start);
      if (value > 99) {
        out += run;  // no numeral for it; keep the reference readable
      } else {
        out += ParshaNumeral(value);
      }
    } else {
      if (c == '-') {
        out += "–";
      } else if (c == ':') {
        out += ' ';
      } else {
        out += c;
      }
      ++i;
    }
  }
  return out;
}

}  // namespace tov
