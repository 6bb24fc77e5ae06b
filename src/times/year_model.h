#pragma once
// The shown Hebrew year: the day records of the year and of its neighbours,
// cut into weeks of Sunday to Saturday, and the texts that head a week.
#include <array>
#include <cstdint>
#include <string>

#include "calendar/hebrew_year.h"
#include "platform/date.h"

namespace tov {

struct TYearModel {
  int Year = 0;
  THDateArray PrevYearDays;  // the year before, 1 Tishrei .. 29 Elul
  THDateArray YearDays;      // the shown year: the rows of every yearly export
  THDateArray NextYearDays;  // the year after
  // Slot k of every week holds the day whose DayOfWeek is k + 1; the first
  // and last weeks are completed from the neighbouring years.
  TWeeks YearWeeks;

  bool IsBuilt() const { return !YearWeeks.empty(); }
  int LastWeek() const { return static_cast<int>(YearWeeks.size()) - 1; }
  bool HasWeek(int n) const { return n >= 0 && n <= LastWeek(); }
};

// Rebuilds the whole model for Hebrew year y.
void BuildYearModel(uint16_t y, TYearModel& model);

// The Hebrew year of the clock's current date (tov::Now()).
int HebrewYearOfToday();
// The week holding the clock's current date; 0 when the model holds no such week.
int WeekOfToday(const TYearModel& model);

// "תשרי תשפ"ו", or "תשרי-חשון תשפ"ו" for a week across two months; the year
// letters are the Saturday's.
std::string WeekHebrewMonthCaption(const THweekArray& week);
// "ספטמבר-אוקטובר 2025"; the year is the Saturday's.
std::string WeekGregorianMonthCaption(const THweekArray& week);

}  // namespace tov
