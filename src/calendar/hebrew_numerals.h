#pragma once
// Hebrew numerals and date texts.
//
// One letter rule (hundreds, tens, units; 15 and 16 as ט with ו or ז) in
// several variants that differ in range, in the hundreds above 400, in the
// form of 15 and 16 and in punctuation. The variants are not interchangeable:
// each feeds texts that users read or that other programs match byte for byte,
// so every caller names the one it needs.
//
// ASCII ' and " differ from the Hebrew geresh ׳ and gershayim ״ here.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace tov {

// Day of month 1..30, no punctuation ("טו", "ל"); other values give "".
std::string HebrewDayLetters(int n);
// n mod 1000 with ASCII punctuation: 5786 -> תשפ"ו, 5001 -> א', 5000 -> "".
std::string HebrewYearLetters(int n);
// HebrewYearLetters with the thousands in front, for where they cannot be
// left to the reader: 6784 -> ו'תשפ"ד, 5786 -> ה'תשפ"ו, 6000 -> ו'. Values
// outside 1000..9999 give HebrewYearLetters.
std::string HebrewYearLettersWithThousands(int n);
// As HebrewYearLetters without punctuation: 1786 -> תשפו.
std::string StudyCycleNumeral(int n);
// No reduction mod 1000; a ת for each 400 while five or more hundreds
// remain: 500 -> תק, 900 -> תתק. 0 or less gives "".
std::string ChapterNumeral(int n);
// 1..9999, ת for each full 400; other values give "".
std::string YerushalmiNumeral(int n);
// 1..99, no punctuation; other values give "".
std::string MishnaNumeral(int n);
// 1..99 with ASCII punctuation, but ט״ו and ט״ז with the gershayim;
// other values give "".
std::string ParshaNumeral(int n);
// 1..99 with ׳ and ״, but ט"ו and ט"ז with the ASCII quotation mark;
// other values give "".
std::string PureHebrewNumeral(int n);
// "ה׳" + hundreds + PureHebrewNumeral of the last two digits: 5786 -> ה׳תשפ״ו.
std::string PureHebrewYear(int year);

// "" stays ""; one character gets ' appended; a longer text gets "
// before its last character.
std::string AddHebrewPunctuation(std::string_view text);

// Month name as stored in the day records ("אדר", "אדר א", "אדר ב");
// "" for month 7 of a common year and for numbers outside 1..13.
std::string HebrewMonthName(int year, int month);

// "ראשון" .. "שבת".
std::string_view HebrewWeekdayName(Weekday day);

// Full date text, e.g. ט"ו בניסן ה׳תשפ״ו or א׳ באדר א׳ ה׳תשפ״ז. Other programs
// write their rows with exactly this text, so its form must not drift.
std::string FormatHebrewDate(uint8_t day, uint8_t month, uint16_t year);

// Rewrites a reading reference: a run of digits becomes its ParshaNumeral,
// "-" an en dash, ":" a space ("ב:12-3" -> ב י"ב–ג'). A run worth more than
// 99 has no such numeral and stays as written.
std::string HebrewizeDigits(std::string_view text);

}  // namespace tov
