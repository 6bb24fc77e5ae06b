#include "export/day_predicates.h"

#include <span>

namespace tov {
namespace {

// A run of days of one month (kAnyMonth: of every month) on which the
// prayer is left out.
struct TDaysWithout {
  uint8_t Month;
  uint8_t FromDay;
  uint8_t ToDay;
};

constexpr uint8_t kAnyMonth = 0;

constexpr TDaysWithout kTachanunOmitted[] = {
    {kNisan, 1, 30},
    {kTishrei, 1, 12},
    {kTishrei, 15, 21},
    {kKislev, 25, 30},
    {kTevet, 1, 3},
    {kShevat, 15, 15},
    {kAdar, 14, 15},    // Purim and Shushan Purim, also Purim Katan
    {kAdarII, 14, 15},
    {kAv, 15, 15},
    {kAnyMonth, 1, 1},
    {kAnyMonth, 29, 30},
    {kSivan, 6, 7},     // Shavuot and the day after
};

constexpr TDaysWithout kTzidkatchaOmitted[] = {
    {kNisan, 14, 14},
    {kNisan, 16, 21},
    {kTishrei, 14, 14},
    {kTishrei, 16, 21},
    {kSivan, 5, 5},
    {kElul, 29, 29},
    {kAnyMonth, 1, 1},
    {kAnyMonth, 30, 30},
    {kKislev, 25, 30},
    {kTevet, 1, 3},
    {kAdar, 14, 15},
    {kAdarII, 14, 15},
    {kAv, 15, 15},
};

bool Listed(std::span<const TDaysWithout> rows, HebrewMonth month, uint8_t day) {
  for (const TDaysWithout& r : rows) {
    if ((r.Month == kAnyMonth || r.Month == month) && day >= r.FromDay && day <= r.ToDay)
      return true;
  }
  return false;
}

}  // namespace

bool IsTachanunSaid(HebrewMonth month, uint8_t day_of_month) {
  return !Listed(kTachanunOmitted, month, day_of_month);
}

bool IsTzidkatchaSaid(HebrewMonth month, uint8_t day_of_month) {
  return !Listed(kTzidkatchaOmitted, month, day_of_month);
}

// The tables write times only: candles lit after nightfall have no time in
// them, the evening's line says so in the week and the calendar.
bool IsCandleLightingDay(const THDateRec& day) {
  return day.Evening.Lighting == EveningLighting::Sabbath || day.Evening.Lighting == EveningLighting::Festival;
}

bool IsHolidayEndDay(const THDateRec& day) {
  return day.Evening.End == EveningEnd::Sabbath || day.Evening.End == EveningEnd::Festival;
}

bool IsFastDay(const THDateRec& day) { return day.Evening.End == EveningEnd::Fast; }

}  // namespace tov
