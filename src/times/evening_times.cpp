#include "times/evening_times.h"

#include "zmanim/timeops.h"

namespace tov {
namespace {

// Nightfall as the output ends the Sabbath with it.
TDateTime Nightfall(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place, const TEveningStyle& s) {
  if (s.ChazonIsh) return TzeitChazonIsh(place, day.Date);
  return s.RoundSabbathEnd ? RoundToMinute(info.ShabbatEnd) : info.ShabbatEnd;
}

TDateTime EndOfRest(bool sabbath, const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                    const TEveningStyle& s) {
  if (sabbath || s.ChazonIsh) return Nightfall(day, info, place, s);
  const TDateTime end = AddMinutesToTime(s.FestivalExtraMinutes, info.ShabbatEnd);
  return s.RoundFestivalEnd ? RoundToMinute(end) : end;
}

}  // namespace

TDateTime FastEnd(const THDateRec& day, const TPlaceRec& place, const TEveningStyle& style) {
  const TFastEndRule& rule = day.Kinds.Has(DayKind::NinthOfAv) ? style.NinthOfAvEnd : kUsualFastEnd;
  const TDateTime end =
      AddMinutesToTime(rule.Minutes + style.FastEndMargin, FastEndTime(place, rule.Depression, day.Date));
  return rule.Round ? RoundToMinute(end) : end;
}

TDateTime StringentFastEnd(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                           const TEveningStyle& style) {
  if (day.Kinds.Has(DayKind::NinthOfAv)) return info.Tzeit85;
  return AddMinutesToTime(10, FastEnd(day, place, style));
}

TEveningTimes EveningTimesOf(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                             const TEveningStyle& style) {
  TEveningTimes t;
  t.Lines = day.Evening;
  switch (t.Lines.Lighting) {
    case EveningLighting::None: break;
    case EveningLighting::Sabbath: t.Lighting = info.CandleLighting; break;
    case EveningLighting::Festival:
      t.Lighting = AddMinutesToTime(-style.FestivalExtraMinutes, info.CandleLighting);
      break;
    case EveningLighting::AfterNightfall:
      // The candles wait for nightfall itself, whichever day of rest ends:
      // a festival's extra minute and its cut belong to its end line alone,
      // and would set one night's candles a minute apart between outputs.
      t.Lighting = Nightfall(day, info, place, style);
      break;
  }
  switch (t.Lines.End) {
    case EveningEnd::None: break;
    case EveningEnd::Sabbath: t.End = EndOfRest(true, day, info, place, style); break;
    case EveningEnd::Festival: t.End = EndOfRest(false, day, info, place, style); break;
    case EveningEnd::Fast: t.End = FastEnd(day, place, style); break;
  }
  return t;
}

}  // namespace tov
