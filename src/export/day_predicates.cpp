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

bool IsCandleLightingDay(const THDateRec& day) {
  // The tables show no candle lighting on a Sabbath, even before a festival.
  if (day.DayOfWeek == kSaturday) return false;
  return day.DayOfWeek == kFriday || day.Kinds.Has(DayKind::FestivalEve);
}

bool IsHolidayEndDay(const THDateRec& day) {
  return day.DayOfWeek == kSaturday || day.Kinds.Has(DayKind::FestivalEnd);
}

bool IsFastDay(const THDateRec& day) { return day.Kinds.Has(DayKind::Fast); }

}  // namespace tov
