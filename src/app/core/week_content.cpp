#include "app/core/week_content.h"

#include <initializer_list>

#include "learning/bavli_daf.h"
#include "platform/date.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// The kinds of the day decide the lines of a row.
bool IsLastDay(const THDateRec& d) { return d.Kinds.Has(DayKind::FestivalEnd); }
bool IsEve(const THDateRec& d) { return d.Kinds.Has(DayKind::FestivalEve); }
// A Friday that is a festival lights no Sabbath candles of its own; the
// second day of Rosh Hashana on a Friday keeps them, as the view always did.
bool IsFridayFeast(const THDateRec& d) {
  return d.Kinds.Has(DayKind::Festival) && !(d.HMonth == kTishrei && d.HDay == 2);
}
// The Sabbath runs into a festival: an eve, or the first day of Rosh Hashana.
bool IsSabbathEve(const THDateRec& d) {
  return IsEve(d) || (d.Kinds.Has(DayKind::Festival) && !d.Kinds.Has(DayKind::FestivalEnd));
}
bool IsFast(const THDateRec& d) { return d.Kinds.Has(DayKind::Fast); }
bool IsNinthOfAv(const THDateRec& d) { return d.Kinds.Has(DayKind::NinthOfAv); }

void FillTimes(const THDateRec& day, int row, const TPlaceRec& place, const TWeekSettings& s,
               TWeekContent& out) {
  TDayRow& r = out.Rows[row];
  const TDateTime date = day.Date;
  const TDayInfo info = DayInfoForPlace(s.Margin, date, place);

  r.ShemaMga = FormatHHMM(info.ShemaMga);
  r.ShemaGra = FormatHHMM(info.ShemaGra);
  r.TefilaMga = FormatHHMM(info.TefilaMga);
  r.TefilaGra = FormatHHMM(info.TefilaGra);
  r.Netz = FormatHHMM(info.Netz);
  r.MinchaGedola = FormatHHMM(info.MinchaGedola);
  r.Plag = FormatHHMM(info.Plag);
  r.Sunset = FormatHHMM(info.Shkia);

  r.Daf = kDafPrefix + GetBavliDaf(date);

  if (row == 5) r.CandlesOrEndTime = FormatHHMM(info.CandleLighting);
  if (row == 6)
    out.SabbathEnd = FormatHHMM(s.ChazonIsh ? TzeitChazonIsh(place, date) : RoundToMinute(info.ShabbatEnd));

  // Every line that a row can show or hide is set anew.
  if (row <= 4) {
    r.CandlesOrEndCaptionVisible = false;
    r.CandlesOrEndTimeVisible = false;
  } else if (row == 5) {
    r.CandlesOrEndCaptionVisible = true;
    r.CandlesOrEndCaption = kSabbathCandlesCaption;
    r.CandlesOrEndTimeVisible = true;
    out.FridayFastEndVisible = false;
  } else {
    out.SabbathEndVisible = true;
  }

  // Festivals on weekdays: one minute more of margin than the Sabbath's.
  if (row <= 4 && (IsLastDay(day) || IsEve(day))) {
    const TDayInfo festival = DayInfoForPlace(static_cast<uint8_t>(s.Margin + 1), date, place);
    if (IsLastDay(day)) {
      r.CandlesOrEndCaptionVisible = r.CandlesOrEndTimeVisible = true;
      r.CandlesOrEndCaption = kFestivalEndCaption;
      r.CandlesOrEndTime = FormatHHMM(s.ChazonIsh ? TzeitChazonIsh(place, date) : festival.ShabbatEnd);
    }
    if (IsEve(day)) {
      r.CandlesOrEndCaptionVisible = r.CandlesOrEndTimeVisible = true;
      r.CandlesOrEndCaption = kFestivalCandlesCaption;
      r.CandlesOrEndTime = FormatHHMM(festival.CandleLighting);
    }
  }
  if (row == 5 && IsFridayFeast(day)) r.CandlesOrEndCaptionVisible = r.CandlesOrEndTimeVisible = false;
  if (row == 6 && IsSabbathEve(day)) out.SabbathEndVisible = false;

  // Fasts end a minute before the 4.9-degree time, later by the safety margin
  // on every day; the Ninth of Av nine minutes later still.
  if (row <= 5 && IsFast(day)) {
    TDateTime end = AddMinutesToTime(-1, FastEndTime(place, 1, date));
    end = AddMinutesToTime(s.Margin, end);
    if (IsNinthOfAv(day)) end = AddMinutesToTime(9, end);
    if (row <= 4) {
      r.CandlesOrEndCaptionVisible = r.CandlesOrEndTimeVisible = true;
      r.CandlesOrEndCaption = kFastEndCaption;
      r.CandlesOrEndTime = FormatHHMM(end);
    } else {
      out.FridayFastEndVisible = true;
      out.FridayFastEnd = FormatHHMM(end);
    }
  }
}

}  // namespace

TWeekContent WeekContentAsBuilt() {
  TWeekContent c;
  for (int row = 0; row < 7; ++row) {
    TDayRow& r = c.Rows[row];
    r.Daf = "הדף היומי:";
    for (std::string* t : {&r.ShemaMga, &r.ShemaGra, &r.TefilaMga, &r.TefilaGra, &r.Netz, &r.MinchaGedola,
                           &r.Plag, &r.Sunset, &r.CandlesOrEndTime})
      *t = "00:00";
    r.CandlesOrEndCaption = kSabbathCandlesCaption;
    r.CandlesOrEndCaptionVisible = r.CandlesOrEndTimeVisible = row == 5;
  }
  c.FridayFastEnd = "00:00";
  c.SabbathEnd = "00:00";
  return c;
}

void FillWeekContent(const THweekArray& week, const TWeekSettings& settings, TWeekContent& out) {
  for (int row = 0; row < 7; ++row) {
    const THDateRec& d = week[row];
    TDayRow& r = out.Rows[row];
    r.HDay = d.HDayStr;
    r.GDay = std::to_string(d.GDay);
    r.Omer = d.Omer;
    r.Holiday = d.Holiday;
    r.RoshChodesh = d.RoshChodesh;
  }
  out.HebrewMonths = WeekHebrewMonthCaption(week);
  out.GregorianMonths = WeekGregorianMonthCaption(week);
  out.Parasha = " " + week[6].Parasha;
  const TPlaceRec place = ResolvePlace(settings.Place);
  for (int row = 0; row < 7; ++row) FillTimes(week[row], row, place, settings, out);
}

}  // namespace tov
