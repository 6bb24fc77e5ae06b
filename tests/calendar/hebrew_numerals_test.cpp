#include "calendar/hebrew_numerals.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

using NumeralFn = std::string (*)(int);

struct NumeralCase {
  const char* variant;
  NumeralFn fn;
  int n;
  std::string expected;
};

// Written out by hand from the numeral rules, the worked examples of each
// variant among them. ASCII ' and " against Hebrew ׳ and ״ are the point of
// most rows.
TEST(HebrewNumerals, EveryVariantByHand) {
  const NumeralCase cases[] = {
      {"DayLetters", HebrewDayLetters, 1, "א"},
      {"DayLetters", HebrewDayLetters, 15, "טו"},
      {"DayLetters", HebrewDayLetters, 16, "טז"},
      {"DayLetters", HebrewDayLetters, 21, "כא"},
      {"DayLetters", HebrewDayLetters, 30, "ל"},
      {"DayLetters", HebrewDayLetters, 31, ""},
      {"DayLetters", HebrewDayLetters, 0, ""},

      {"YearLetters", HebrewYearLetters, 5786, "תשפ\"ו"},
      {"YearLetters", HebrewYearLetters, 5800, "ת\"ת"},
      {"YearLetters", HebrewYearLetters, 5015, "ט\"ו"},
      {"YearLetters", HebrewYearLetters, 5016, "ט\"ז"},
      {"YearLetters", HebrewYearLetters, 5001, "א'"},
      {"YearLetters", HebrewYearLetters, 5000, ""},
      {"YearLetters", HebrewYearLetters, 5400, "ת'"},
      {"YearLetters", HebrewYearLetters, 5885, "תתפ\"ה"},
      {"YearLetters", HebrewYearLetters, 5999, "תתקצ\"ט"},
      {"YearLetters", HebrewYearLetters, 49, "מ\"ט"},
      {"YearLetters", HebrewYearLetters, 33, "ל\"ג"},

      {"WithThousands", HebrewYearLettersWithThousands, 5786, "ה'תשפ\"ו"},
      {"WithThousands", HebrewYearLettersWithThousands, 6784, "ו'תשפ\"ד"},
      {"WithThousands", HebrewYearLettersWithThousands, 6000, "ו'"},
      {"WithThousands", HebrewYearLettersWithThousands, 6001, "ו'א'"},
      {"WithThousands", HebrewYearLettersWithThousands, 9999, "ט'תתקצ\"ט"},
      {"WithThousands", HebrewYearLettersWithThousands, 1000, "א'"},
      {"WithThousands", HebrewYearLettersWithThousands, 999, "תתקצ\"ט"},
      {"WithThousands", HebrewYearLettersWithThousands, 10000, ""},

      {"StudyCycle", StudyCycleNumeral, 1786, "תשפו"},
      {"StudyCycle", StudyCycleNumeral, 115, "קטו"},
      {"StudyCycle", StudyCycleNumeral, 5885, "תתפה"},
      {"StudyCycle", StudyCycleNumeral, 1, "א"},
      {"StudyCycle", StudyCycleNumeral, 1000, ""},

      {"Chapter", ChapterNumeral, 500, "תק"},
      {"Chapter", ChapterNumeral, 900, "תתק"},
      {"Chapter", ChapterNumeral, 800, "תת"},
      {"Chapter", ChapterNumeral, 400, "ת"},
      {"Chapter", ChapterNumeral, 1000, "תתר"},  // no reduction mod 1000
      {"Chapter", ChapterNumeral, 116, "קטז"},
      {"Chapter", ChapterNumeral, 0, ""},
      {"Chapter", ChapterNumeral, -3, ""},

      {"Yerushalmi", YerushalmiNumeral, 1, "א"},
      {"Yerushalmi", YerushalmiNumeral, 15, "טו"},
      {"Yerushalmi", YerushalmiNumeral, 315, "שטו"},
      {"Yerushalmi", YerushalmiNumeral, 1000, "תתר"},
      {"Yerushalmi", YerushalmiNumeral, 0, ""},
      {"Yerushalmi", YerushalmiNumeral, 10000, ""},

      {"Mishna", MishnaNumeral, 15, "טו"},
      {"Mishna", MishnaNumeral, 99, "צט"},
      {"Mishna", MishnaNumeral, 10, "י"},
      {"Mishna", MishnaNumeral, 0, ""},
      {"Mishna", MishnaNumeral, 100, ""},

      {"Parsha", ParshaNumeral, 14, "י\"ד"},
      {"Parsha", ParshaNumeral, 15, "ט״ו"},
      {"Parsha", ParshaNumeral, 16, "ט״ז"},
      {"Parsha", ParshaNumeral, 1, "א'"},
      {"Parsha", ParshaNumeral, 20, "כ'"},
      {"Parsha", ParshaNumeral, 0, ""},

      {"Pure", PureHebrewNumeral, 3, "ג׳"},
      {"Pure", PureHebrewNumeral, 21, "כ״א"},
      {"Pure", PureHebrewNumeral, 30, "ל׳"},
      {"Pure", PureHebrewNumeral, 15, "ט\"ו"},
      {"Pure", PureHebrewNumeral, 16, "ט\"ז"},
      {"Pure", PureHebrewNumeral, 0, ""},

      {"PureYear", PureHebrewYear, 5786, "ה׳תשפ״ו"},
      {"PureYear", PureHebrewYear, 5800, "ה׳תת"},
      {"PureYear", PureHebrewYear, 6000, "ה׳"},
      {"PureYear", PureHebrewYear, 5915, "ה׳תתקט\"ו"},
      {"PureYear", PureHebrewYear, 5005, "ה׳ה׳"},
      {"PureYear", PureHebrewYear, 5110, "ה׳קי׳"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.n));
    EXPECT_EQ(c.fn(c.n), c.expected);
  }
  std::string tav24;
  for (int k = 0; k < 24; ++k) tav24 += "ת";
  EXPECT_EQ(YerushalmiNumeral(9999), tav24 + "שצט");
}

TEST(HebrewNumerals, AddHebrewPunctuation) {
  EXPECT_EQ(AddHebrewPunctuation(""), "");
  EXPECT_EQ(AddHebrewPunctuation("ה"), "ה'");
  EXPECT_EQ(AddHebrewPunctuation("תשפו"), "תשפ\"ו");
  EXPECT_EQ(AddHebrewPunctuation("ab"), "a\"b");
}

// The month names by hand.
TEST(HebrewNumerals, MonthNamesByHand) {
  struct Case { int year, month; std::string name; } cases[] = {
      {5786, 1, "תשרי"}, {5786, 2, "חשון"},  {5786, 6, "אדר"},  {5786, 7, ""},
      {5787, 6, "אדר א"}, {5787, 7, "אדר ב"}, {5787, 8, "ניסן"}, {5786, 10, "סיון"},
      {5786, 13, "אלול"}, {5786, 0, ""},      {5786, 14, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
    EXPECT_EQ(HebrewMonthName(c.year, c.month), c.name);
  }
}

// By hand; the first two rows are worked examples.
TEST(HebrewNumerals, FormatHebrewDateByHand) {
  struct Case { int day, month, year; std::string text; } cases[] = {
      {15, 8, 5786, "ט\"ו בניסן ה׳תשפ״ו"},
      {1, 6, 5787, "א׳ באדר א׳ ה׳תשפ״ז"},
      {14, 7, 5787, "י״ד באדר ב׳ ה׳תשפ״ז"},
      {14, 6, 5786, "י״ד באדר ה׳תשפ״ו"},
      {1, 7, 5786, "א׳ ב? ה׳תשפ״ו"},  // no Adar II in a common year
      {30, 2, 5785, "ל׳ בחשוון ה׳תשפ״ה"},
      {16, 10, 5800, "ט\"ז בסיוון ה׳תת"},
      {29, 13, 5786, "כ״ט באלול ה׳תשפ״ו"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatHebrewDate(c.day, c.month, c.year), c.text);
  }
}

// By hand; the first row is a worked example.
TEST(HebrewNumerals, HebrewizeDigitsByHand) {
  struct Case { std::string in, out; } cases[] = {
      {"ב:12-3", "ב י\"ב–ג'"},
      {"הושע יד:ב-י; יואל ב:יא-כז", "הושע יד ב–י; יואל ב יא–כז"},
      {"ישעיהו מ״ב ה – מ״ג י", "ישעיהו מ״ב ה – מ״ג י"},
      {"15:16", "ט״ו ט״ז"},
      {"07", "ז'"},
      {"", ""},
      // Above 99 there is no numeral of this kind: the digits stay.
      {"פרק 120", "פרק 120"},
      {"99999999999999999999", "99999999999999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(HebrewizeDigits(c.in), c.out);
  }
}

}  // namespace
}  // namespace tov
