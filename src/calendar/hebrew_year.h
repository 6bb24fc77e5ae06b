#pragma once
// The day records of a whole Hebrew year: dates, their texts, the weekly
// portion and the texts of the day (holidays, fasts, Omer, new month) by the
// custom of the Land of Israel, with the kinds of day those texts stand for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/day_kinds.h"
#include "calendar/evening.h"
#include "calendar/hdater.h"
#include "platform/date.h"

namespace tov {

// One day; a plain value, copied whole.
struct THDateRec {
  int32_t HDay = 0;  // 1..30
  HebrewMonth HMonth{};
  int32_t HYear = 0;
  int32_t GDay = 0;
  int32_t GMonth = 0;
  int32_t GYear = 0;
  double Date = 0;      // civil date serial, whole days
  Weekday DayOfWeek{};
  std::string HDayStr;    // HebrewDayLetters, no punctuation (at most 8 characters)
  std::string HMonthStr;  // HebrewMonthName ("אדר", "אדר א", "אדר ב", ...)
  std::string HYearStr;   // HebrewYearLetters, as תשפ"ו
  std::string DayName;    // "ראשון" .. "שבת"
  std::string Parasha;    // weekly portion of a Saturday, else empty
  std::string Holiday;
  std::string Omer;
  std::string RoshChodesh;
  DayKinds Kinds;  // what kind of day it is, set with Holiday
  TEvening Evening;  // the lighting and end lines of its evening (EveningOf it and the next day)
};

// What the evening rule reads of a day record.
inline TDayFacts FactsOf(const THDateRec& day) { return {day.Kinds, day.DayOfWeek}; }

// One Hebrew year in day order; index 0 is 1 Tishrei.
using THDateArray = std::vector<THDateRec>;
// Slot 0 Sunday .. slot 6 Saturday (slot = DayOfWeek - 1).
using THweekArray = std::array<THDateRec, 7>;
using TWeeks = std::vector<THweekArray>;

// Empties `days` and fills it with the records of the year, 1 Tishrei to
// 29 Elul, each with its evening (29 Elul's runs into the next year's
// 1 Tishrei). Uses the shared month-length table (HebrewMonthLengths), so two
// years must not be built at the same time.
void BuildHebrewYear(uint16_t year, THDateArray& days);

// The record of the civil day of `date` as its year's BuildHebrewYear makes
// it, its evening included. Builds that whole year, so, as there, not while
// another year is being built.
THDateRec DayRecordOf(TDateTime date);

}  // namespace tov
