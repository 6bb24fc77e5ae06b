#include "app/core/week_content.h"

#include <initializer_list>
#include <string_view>

#include "learning/bavli_daf.h"
#include "times/place_day_times.h"
#include "times/time_text.h"
#include "times/year_model.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  for (std::string_view p : parts)
    if (text.find(p) != std::string_view::npos) return true;
  return false;
}

// The holiday texts of the day records decide the lines of a row.
bool IsLastDay(std::string_view h) {
  return ContainsAny(h, {"חג", "שביעי של פסח", "שמחת תורה", "כיפור", "ב דר\"ה"});
}
bool IsEve(std::string_view h) { return ContainsAny(h, {"ערב", "הושענה רבא"}); }
// A Friday that is a festival lights no Sabbath candles of its own. The eve of
// the seventh day of Pesach only mentions that day: it is a Friday of Chol
// HaMoed and keeps them.
bool IsFridayFeast(std::string_view h) {
  if (h.find("ערב") != std::string_view::npos) return false;
  return ContainsAny(h, {"חג", "שביעי של פסח", "שמחת תורה", "כיפור", "א דר\"ה"});
}
bool IsSabbathEve(std::string_view h) { return ContainsAny(h, {"ערב", "הושענה רבא", "א דר\"ה"}); }
bool IsFast(std::string_view h) { return ContainsAny(h, {"צום", "תענית"}); }
bool IsNinthOfAv(std::string_view h) { return h.find("תשעה") != std::string_view::npos; }

void FillTimes(const THDateRec& day, int row, const TPlaceRec& place, const TWeekSettings& s,
               TWeekContent& out) {
  TDayRow& r = out.Rows[row];
  const TDateTime date = day.Date;
  const std::string_view h = r.Holiday;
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

  if (row == 5) r.YTime = FormatHHMM(info.CandleLighting);
  if (row == 6)
    out.SabbathEnd = FormatHHMM(s.ChazonIsh ? TzeitChazonIsh(place, date) : RoundToMinute(info.ShabbatEnd));

  // Every line that a row can show or hide is set anew.
  if (row <= 4) {
    r.TlVisible = false;
    r.YTimeVisible = false;
  } else if (row == 5) {
    r.TlVisible = true;
    r.TlCaption = kSabbathCandlesCaption;
    r.YTimeVisible = true;
    out.FastFriVisible = false;
  } else {
    out.SabbathEndVisible = true;
  }

  // Festivals on weekdays: one minute more of margin than the Sabbath's.
  if (row <= 4 && (IsLastDay(h) || IsEve(h))) {
    const TDayInfo festival = DayInfoForPlace(static_cast<uint8_t>(s.Margin + 1), date, place);
    if (IsLastDay(h)) {
      r.TlVisible = r.YTimeVisible = true;
      r.TlCaption = kFestivalEndCaption;
      r.YTime = FormatHHMM(s.ChazonIsh ? TzeitChazonIsh(place, date) : festival.ShabbatEnd);
    }
    if (IsEve(h)) {
      r.TlVisible = r.YTimeVisible = true;
      r.TlCaption = kFestivalCandlesCaption;
      r.YTime = FormatHHMM(festival.CandleLighting);
    }
  }
  if (row == 5 && IsFridayFeast(h)) r.TlVisible = r.YTimeVisible = false;
  if (row == 6 && IsSabbathEve(h)) out.SabbathEndVisible = false;

  // Fasts end a minute before the 4.9-degree time, later by the safety margin
  // on every day; the Ninth of Av nine minutes later still.
  if (row <= 5 && IsFast(h)) {
    TDateTime end = AddMinutesToTime(-1, FastEndTime(place, 1, date));
    end = AddMinutesToTime(s.Margin, end);
    if (IsNinthOfAv(h)) end = AddMinutesToTime(9, end);
    if (row <= 4) {
      r.TlVisible = r.YTimeVisible = true;
      r.TlCaption = kFastEndCaption;
      r.YTime = FormatHHMM(end);
    } else {
      out.FastFriVisible = true;
      out.FastFriTime = FormatHHMM(end);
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
                           &r.Plag, &r.Sunset, &r.YTime})
      *t = "00:00";
    r.TlCaption = kSabbathCandlesCaption;
    r.TlVisible = r.YTimeVisible = row == 5;
  }
  c.FastFriTime = "00:00";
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
