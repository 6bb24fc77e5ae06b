#include "times/year_model.h"

#include <cstdio>

#include "calendar/hdater.h"
#include "calendar/month_names.h"

namespace tov {

void BuildYearModel(uint16_t y, TYearModel& model) {
  model = TYearModel{};
  model.Year = y;
  BuildHebrewYear(static_cast<uint16_t>(y - 1), model.PrevYearDays);
  BuildHebrewYear(y, model.YearDays);
  BuildHebrewYear(static_cast<uint16_t>(y + 1), model.NextYearDays);

  TWeeks& weeks = model.YearWeeks;
  weeks.emplace_back();
  for (const THDateRec& r : model.YearDays) {
    weeks.back()[r.DayOfWeek - 1] = r;
    if (r.DayOfWeek == kSaturday) weeks.emplace_back();
  }
  // 29 Elul is never a Saturday, so no empty week is left at the end.

  // Days before 1 Tishrei come from the end of the previous year.
  const int first = model.YearDays.front().DayOfWeek;  // 1..7
  for (int slot = first - 2, back = 0; slot >= 0; --slot, ++back)
    weeks.front()[slot] = model.PrevYearDays[model.PrevYearDays.size() - 1 - back];
  // Days after 29 Elul come from the start of the next year.
  const int last = model.YearDays.back().DayOfWeek;
  for (int slot = last, ahead = 0; slot <= 6; ++slot, ++ahead) weeks.back()[slot] = model.NextYearDays[ahead];
}

int HebrewYearOfToday() {
  int y, m, d, hy, hm, hd;
  DecodeDate(Now(), y, m, d);
  GregorianToHebrew(y, m, d, hy, hm, hd);
  return hy;
}

int WeekOfToday(const TYearModel& model) {
  int y, m, d;
  DecodeDate(Now(), y, m, d);
  for (size_t w = 0; w < model.YearWeeks.size(); ++w)
    for (const THDateRec& r : model.YearWeeks[w])
      if (r.GDay == d && r.GMonth == m && r.GYear == y) return static_cast<int>(w);
  return 0;
}

namespace {

// The first slot's text, joined by "-" to the first different one.
template <class TextOf>
std::string JoinTwoMonths(const THweekArray& week, TextOf text) {
  std::string t = text(week[0]);
  for (const THDateRec& r : week) {
    const std::string other = text(r);
    if (other != t) {
      t += "-" + other;
      break;
    }
  }
  return t;
}

}  // namespace

std::string WeekHebrewMonthCaption(const THweekArray& week) {
  return JoinTwoMonths(week, [](const THDateRec& r) { return r.HMonthStr; }) + " " + week[6].HYearStr;
}

std::string WeekGregorianMonthCaption(const THweekArray& week) {
  return JoinTwoMonths(week, [](const THDateRec& r) { return std::string(GregorianMonthNameHe(r.GMonth)); }) +
         " " + std::to_string(week[6].GYear);
}

}  // namespace tov
