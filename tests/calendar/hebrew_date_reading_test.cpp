#include "calendar/hebrew_date_reading.h"

#include <gtest/gtest.h>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"

namespace tov {
namespace {

// Every day of a century of years, as this program writes it, reads back.
TEST(ReadHebrewDate, ReadsBackEveryDateFormatHebrewDateWrites) {
  for (int year = 5770; year <= 5870; ++year)
    for (int month = 1; month <= 13; ++month)
      for (int day = 1; day <= HebrewMonthLength(year, month); ++day) {
        const std::string text =
            FormatHebrewDate(static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year));
        ASSERT_EQ(ReadHebrewDate(text), (HebrewDate{year, month, day})) << text;
      }
}

TEST(ReadHebrewDate, EveryUsualSpelling) {
  struct Row { const char* text; HebrewDate date; };
  const Row rows[] = {
      {"ט\"ו בניסן ה׳תשפ״ו", {5786, kNisan, 15}},
      {"ט״ו בניסן ה'תשפ\"ו", {5786, kNisan, 15}},
      {"ט“ו בניסן ה’תשפ”ו", {5786, kNisan, 15}},
      {"טו בניסן התשפו", {5786, kNisan, 15}},
      {"טו ניסן תשפו", {5786, kNisan, 15}},
      {"\u200Fט\"ו בניסן, ה' תשפ\"ו\u200F", {5786, kNisan, 15}},
      {"15 בניסן 5786", {5786, kNisan, 15}},
      {"ג׳ בחשוון ה׳תשפ״ו", {5786, kCheshvan, 3}},
      {"ג' בחשון תשפ\"ו", {5786, kCheshvan, 3}},
      {"ג במרחשוון התשפו", {5786, kCheshvan, 3}},
      {"ג במר חשון התשפו", {5786, kCheshvan, 3}},
      {"ו' בסיון התשפ\"ו", {5786, kSivan, 6}},
      {"ו׳ בסיוון ה׳תשפ״ו", {5786, kSivan, 6}},
      {"א׳ באדר א׳ ה׳תשפ״ז", {5787, kAdar, 1}},
      {"א' באדר א' התשפ\"ז", {5787, kAdar, 1}},
      {"א באדר ראשון תשפז", {5787, kAdar, 1}},
      {"י״ד באדר ב׳ ה׳תשפ״ז", {5787, kAdarII, 14}},
      {"יד באדר שני התשפז", {5787, kAdarII, 14}},
      {"י\"ד באדר ה'תשפ\"ו", {5786, kAdar, 14}},
      {"כ\"ט באייר", {0, kIyar, 29}},
      {"י\"ד באדר", {0, kAdar, 14, true}},  // without a year: either Adar in a leap year
      {"י\"ד באדר א'", {0, kAdar, 14}},
      {"ט׳ באב ה׳תש״ה", {5705, kAv, 9}},
      {"ט' במנחם אב תשפ\"ו", {5786, kAv, 9}},
      {"ל' בכסליו תשפ\"ו", {5786, kKislev, 30}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(ReadHebrewDate(r.text), r.date);
  }
}

TEST(ReadHebrewDate, TextsThatAreNoDate) {
  for (const char* text : {
           "", "וילך", "שבת חול המועד", "כי תבוא", "ראש השנה", "18:07", "27/09/2025",
           "ל״א בתשרי ה׳תשפ״ו",        // no 31st
           "ל׳ באדר ה׳תשפ״ו",          // Adar of a common year has 29 days
           "ה׳ באדר ה׳תשפ״ז",          // a plain Adar in a leap year: which one?
           "ה׳ באדר ב׳ ה׳תשפ״ו",       // no Adar II in a common year
           "ה׳ בתשרי ה׳תשפ״ו ועוד",    // words after the year
           "ה׳ בירח האיתנים",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadHebrewDate(text));
  }
}

}  // namespace
}  // namespace tov
