#include "app/core/week_content.h"

#include <initializer_list>

#include "learning/bavli_daf.h"
#include "platform/date.h"
#include "times/evening_times.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/places.h"

namespace tov {
namespace {

// The week lights a festival a minute earlier, and ends it a minute later,
// than the margin alone gives; a festival's end is cut to the minute there,
// the Sabbath's rounded. Every fast's end takes the margin, and the Ninth of
// Av ends nine minutes after the usual end.
TEveningStyle WeekEveningStyle(const TWeekSettings& s) {
  TEveningStyle style;
  style.FestivalExtraMinutes = 1;
  style.ChazonIsh = s.ChazonIsh;
  style.RoundFestivalEnd = false;
  style.FastEndMargin = s.Margin;
  style.NinthOfAvEnd = {kUsualFastEnd.Depression, static_cast<int8_t>(kUsualFastEnd.Minutes + 9)};
  return style;
}

const char* LightingCaption(EveningLighting lighting) {
  switch (lighting) {
    case EveningLighting::Sabbath: return kSabbathCandlesCaption;
    case EveningLighting::Festival: return kFestivalCandlesCaption;
    case EveningLighting::AfterNightfall: return kAfterNightfallCaption;
    case EveningLighting::None: break;
  }
  return "";
}

const char* EndCaption(EveningEnd end) {
  switch (end) {
    case EveningEnd::Sabbath: return kSabbathEndCaption;
    case EveningEnd::Festival: return kFestivalEndCaption;
    case EveningEnd::Fast: return kFastEndCaption;
    case EveningEnd::None: break;
  }
  return "";
}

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

  // A row has one evening line under its holiday; the Sabbath's is its own
  // line, and a Friday's fast ends on a line beside the Sabbath's candles.
  const TEveningTimes evening = EveningTimesOf(day, info, place, WeekEveningStyle(s));
  const TEvening lines = evening.Lines;
  std::string caption, time;
  if (lines.End != EveningEnd::None && (lines.End != EveningEnd::Fast || lines.Lighting == EveningLighting::None)) {
    caption = EndCaption(lines.End);
    time = FormatHHMM(evening.End);
  } else if (lines.Lighting != EveningLighting::None) {
    caption = LightingCaption(lines.Lighting);
    time = FormatHHMM(evening.Lighting);
  }
  if (day.DayOfWeek == kFriday) {
    out.FridayFastEndVisible = lines.End == EveningEnd::Fast && lines.Lighting != EveningLighting::None;
    if (out.FridayFastEndVisible) out.FridayFastEnd = FormatHHMM(evening.End);
  }
  if (day.DayOfWeek == kSaturday) {
    out.SabbathEndVisible = !caption.empty();
    out.SabbathEndCaption = caption.empty() ? kSabbathEndCaption : caption;
    if (!time.empty()) out.SabbathEnd = time;
    return;
  }
  r.CandlesOrEndVisible = !caption.empty();
  if (!caption.empty()) {
    r.CandlesOrEndCaption = caption;
    r.CandlesOrEndTime = time;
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
    r.CandlesOrEndVisible = row == kFriday - 1;
  }
  c.FridayFastEnd = "00:00";
  c.SabbathEndCaption = kSabbathEndCaption;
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
  const TPlaceRec& place = SelectedPlaceOrError(settings.Place);
  for (int row = 0; row < 7; ++row) FillTimes(week[row], row, place, settings, out);
}

}  // namespace tov
