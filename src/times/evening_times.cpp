#include "times/evening_times.h"

#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

TDateTime EndOfRest(bool sabbath, const THDateRec& day, const TDayInfo& info, const TPlaceRec& place,
                    const TEveningStyle& s) {
  if (s.ChazonIsh) return TzeitChazonIsh(place, day.Date);
  if (sabbath) return s.RoundSabbathEnd ? RoundToMinute(info.ShabbatEnd) : info.ShabbatEnd;
  const TDateTime end = AddMinutesToTime(s.FestivalExtraMinutes, info.ShabbatEnd);
  return s.RoundFestivalEnd ? RoundToMinute(end) : end;
}

}  // namespace

TDateTime FastEnd(const THDateRec& day, const TPlaceRec& place, uint8_t margin) {
  if (day.Kinds.Has(DayKind::NinthOfAv))
    return AddMinutesToTime(margin, FastEndTime(place, FastEndDepression::Stringent, day.Date));
  return AddMinutesToTime(margin - 1, FastEndTime(place, FastEndDepression::Usual, day.Date));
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
      t.Lighting = EndOfRest(day.DayOfWeek == kSaturday, day, info, place, style);
      break;
  }
  switch (t.Lines.End) {
    case EveningEnd::None: break;
    case EveningEnd::Sabbath: t.End = EndOfRest(true, day, info, place, style); break;
    case EveningEnd::Festival: t.End = EndOfRest(false, day, info, place, style); break;
    case EveningEnd::Fast: {
      const TDateTime end = FastEnd(day, place, style.Margin);
      t.End = style.RoundNinthOfAvEnd && day.Kinds.Has(DayKind::NinthOfAv) ? RoundToMinute(end) : end;
      break;
    }
  }
  return t;
}

}  // namespace tov
