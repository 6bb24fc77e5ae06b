#include "export/derived_times.h"

#include <stdexcept>

#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {

double MinutesBetween(TDateTime a, TDateTime b) { return (a - b) * 1440.0; }

TDateTime FoldPastNoon(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  if (h < 12) return t;
  return DateOf(t) + EncodeTime(h - 12, m, s, ms);
}

TDateTime KSMgaB(const TDayInfo& info) {
  // Both dawns carry the margin, so their difference carries none.
  return AddMinutes(info.ShemaMga, MinutesBetween(info.Alot16013, info.Alot1975) / 2);
}

TDateTime MisheyakirSefaradim(const TDayInfo& info, uint8_t margin) {
  return AddMinutesToTime(
      margin, AddMinutes(info.AlotSephardi, MinutesBetween(info.MisheyakirStrict, info.Misheyakir)));
}

TDateTime KSMgaSefaradi(const TDayInfo& info, uint8_t margin) {
  // AlotSephardi keeps its date while Alot1975 has lost it: half of their
  // difference moves the sum by whole days, or by whole days and twelve
  // hours on an odd day number, which the fold takes off again.
  return AddMinutesToTime(
      -margin,
      FoldPastNoon(AddMinutes(info.ShemaMga, MinutesBetween(info.AlotSephardi, info.Alot1975) / 2)));
}

TDateTime KSGraSefaradi(const TDayInfo& info, uint8_t margin) {
  return AddMinutesToTime(
      -margin, AddMinutes(info.ShemaMga, MinutesBetween(info.Netz, info.Alot1975) / 2.05));
}

TDateTime STMgaB(const TDayInfo& info, uint8_t margin) {
  return AddMinutesToTime(
      -margin, AddMinutes(info.TefilaMga, MinutesBetween(info.Alot16013, info.Alot1975) / 3));
}

TDateTime RuleTime(TimeRule rule, const TPlaceRec& place, TDateTime date) {
  switch (rule) {
    case TimeRule::ShemaMgaStrict: return ShemaMgaStrict(place, date);
    case TimeRule::LateSunset: return LateSunset(place, date);
    case TimeRule::TzeitChazonIsh: return TzeitChazonIsh(place, date);
    case TimeRule::RabbenuTamDegrees: return RabbenuTamDegrees(place, date);
  }
  throw std::logic_error("Unknown time rule");
}

}  // namespace tov
