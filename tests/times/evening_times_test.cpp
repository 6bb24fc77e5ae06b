#include "times/evening_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/date.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"

namespace tov {
namespace {

using L = EveningLighting;
using E = EveningEnd;

const TPlaceRec kJerusalem = DefaultPlaces()[0];
// One summer day's sun serves every row (Thursday 23 July 2026, the Ninth of Av 5786).
const TDateTime kDate = EncodeDate(2026, 7, 23);

TDateTime At(int h, int m, int s) { return EncodeTime(h, m, s, 0); }
TDateTime Plus(TDateTime t, double minutes) { return t + minutes / 1440; }
TDateTime Rounded(TDateTime t) { return std::round(t * 1440) / 1440; }
// A time of day to the second; exactly 0 is no time.
std::string Shown(TDateTime t) { return t == 0 ? "none" : FormatHHMMSS(t); }

// The day's times as DayInfoForPlace gives them, the seconds on either side of
// the half minute.
TDayInfo Info() {
  TDayInfo i;
  i.CandleLighting = At(19, 20, 40);
  i.ShabbatEnd = At(20, 25, 35);
  i.Tzeit85 = At(20, 30, 10);
  return i;
}

THDateRec Day(TEvening lines, Weekday weekday, DayKinds kinds = {}) {
  THDateRec d;
  d.Date = kDate;
  d.DayOfWeek = weekday;
  d.Kinds = kinds;
  d.Evening = lines;
  return d;
}

// The parameters one at a time, and together as the week sets them.
TEveningStyle Plain() { return {}; }
TEveningStyle Unrounded() {
  TEveningStyle s;
  s.RoundSabbathEnd = s.RoundFestivalEnd = false;
  return s;
}
TEveningStyle ChazonIsh() {
  TEveningStyle s;
  s.ChazonIsh = true;
  s.FestivalExtraMinutes = 1;
  return s;
}
TEveningStyle FastMargin3() {
  TEveningStyle s;
  s.FastEndMargin = 3;
  return s;
}
TEveningStyle NinthOfAvRounded() {
  TEveningStyle s;
  s.NinthOfAvEnd.Round = true;
  return s;
}
TEveningStyle Week() {
  TEveningStyle s;
  s.FestivalExtraMinutes = 1;
  s.RoundFestivalEnd = false;
  s.FastEndMargin = 3;
  s.NinthOfAvEnd = {FastEndDepression::Usual, 8};
  return s;
}

TEST(EveningTimesOf, EachLineByEachParameter) {
  const TDateTime usual = FastEndTime(kJerusalem, FastEndDepression::Usual, kDate);
  const TDateTime stringent = FastEndTime(kJerusalem, FastEndDepression::Stringent, kDate);
  const TDateTime chazonIsh = TzeitChazonIsh(kJerusalem, kDate);
  const DayKinds fast{DayKind::Fast}, ninthOfAv{DayKind::Fast, DayKind::NinthOfAv};
  struct Row {
    const char* name;
    THDateRec day;
    TEveningStyle style;
    TDateTime lighting, end;  // 0: none
  } rows[] = {
      {"no lines", Day({}, kTuesday), Week(), 0, 0},
      {"Sabbath candles", Day({L::Sabbath, E::None}, kFriday), Week(), At(19, 20, 40), 0},
      {"festival candles", Day({L::Festival, E::None}, kSunday), Plain(), At(19, 20, 40), 0},
      {"festival candles a minute earlier", Day({L::Festival, E::None}, kSunday), Week(), At(19, 19, 40), 0},
      {"Sabbath end rounded", Day({L::None, E::Sabbath}, kSaturday), Plain(), 0, At(20, 26, 0)},
      {"Sabbath end as computed", Day({L::None, E::Sabbath}, kSaturday), Unrounded(), 0, At(20, 25, 35)},
      {"Sabbath end with no festival minute", Day({L::None, E::Sabbath}, kSaturday), Week(), 0, At(20, 26, 0)},
      {"festival end rounded", Day({L::None, E::Festival}, kMonday), Plain(), 0, At(20, 26, 0)},
      {"festival end as computed", Day({L::None, E::Festival}, kMonday), Unrounded(), 0, At(20, 25, 35)},
      {"festival end a minute later, cut", Day({L::None, E::Festival}, kMonday), Week(), 0, At(20, 26, 35)},
      {"Sabbath end by the Chazon Ish", Day({L::None, E::Sabbath}, kSaturday), ChazonIsh(), 0, chazonIsh},
      {"festival end by the Chazon Ish", Day({L::None, E::Festival}, kMonday), ChazonIsh(), 0, chazonIsh},
      {"after the Sabbath's nightfall", Day({L::AfterNightfall, E::None}, kSaturday), Week(), At(20, 26, 0), 0},
      // Nightfall itself, not the festival's end a minute later: one minute in every output.
      {"after a festival's nightfall", Day({L::AfterNightfall, E::None}, kTuesday), Week(), At(20, 26, 0), 0},
      {"after a festival's nightfall as computed", Day({L::AfterNightfall, E::None}, kTuesday), Unrounded(),
       At(20, 25, 35), 0},
      {"after nightfall by the Chazon Ish", Day({L::AfterNightfall, E::None}, kTuesday), ChazonIsh(), chazonIsh,
       0},
      {"fast", Day({L::None, E::Fast}, kThursday, fast), Plain(), 0, Plus(usual, -1)},
      {"fast with the margin", Day({L::None, E::Fast}, kThursday, fast), FastMargin3(), 0, Plus(usual, 2)},
      {"fast by the Chazon Ish style", Day({L::None, E::Fast}, kThursday, fast), ChazonIsh(), 0, Plus(usual, -1)},
      {"fast not rounded", Day({L::None, E::Fast}, kThursday, fast), NinthOfAvRounded(), 0, Plus(usual, -1)},
      {"Ninth of Av", Day({L::None, E::Fast}, kThursday, ninthOfAv), Plain(), 0, stringent},
      {"Ninth of Av with the margin", Day({L::None, E::Fast}, kThursday, ninthOfAv), FastMargin3(), 0,
       Plus(stringent, 3)},
      {"Ninth of Av rounded", Day({L::None, E::Fast}, kThursday, ninthOfAv), NinthOfAvRounded(), 0,
       Rounded(stringent)},
      {"Ninth of Av nine minutes after the usual end", Day({L::None, E::Fast}, kThursday, ninthOfAv), Week(), 0,
       Plus(usual, 8 + 3)},
      {"fast on a Friday", Day({L::Sabbath, E::Fast}, kFriday, fast), Week(), At(19, 20, 40), Plus(usual, 2)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TEveningTimes t = EveningTimesOf(r.day, Info(), kJerusalem, r.style);
    EXPECT_EQ(t.Lines, r.day.Evening);
    EXPECT_EQ(Shown(t.Lighting), Shown(r.lighting));
    EXPECT_EQ(Shown(t.End), Shown(r.end));
  }
}

// The stringent end beside the fast's end: nightfall at 8.5 degrees on the
// Ninth of Av, whatever the style, else ten minutes after the end.
TEST(EveningTimesOf, StringentFastEnd) {
  const TDateTime usual = FastEndTime(kJerusalem, FastEndDepression::Usual, kDate);
  const THDateRec fast = Day({L::None, E::Fast}, kThursday, {DayKind::Fast});
  const THDateRec ninthOfAv = Day({L::None, E::Fast}, kThursday, {DayKind::Fast, DayKind::NinthOfAv});
  EXPECT_EQ(Shown(StringentFastEnd(fast, Info(), kJerusalem, Plain())), Shown(Plus(usual, 9)));
  EXPECT_EQ(Shown(StringentFastEnd(fast, Info(), kJerusalem, FastMargin3())), Shown(Plus(usual, 12)));
  for (const TEveningStyle& s : {Plain(), FastMargin3(), Week()})
    EXPECT_EQ(StringentFastEnd(ninthOfAv, Info(), kJerusalem, s), At(20, 30, 10));
}

}  // namespace
}  // namespace tov
