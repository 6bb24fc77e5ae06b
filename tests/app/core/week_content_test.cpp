#include "app/core/week_content.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "calendar/hdater.h"
#include "platform/date.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/compute_day_info.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

class WeekContentTest : public testing::Test {
protected:
  static TWeekContent Week(const TYearModel& m, int n, uint8_t margin = 0, bool chazonIsh = false) {
    TWeekContent c = WeekContentAsBuilt();
    const TPlaceRec place = Jerusalem();
    FillWeekContent(m.YearWeeks[n], {&place, margin, chazonIsh}, c);
    return c;
  }
  // The week holding a civil date.
  static int WeekOf(const TYearModel& m, int y, int mo, int d) {
    for (int w = 0; w <= m.LastWeek(); ++w)
      for (const THDateRec& r : m.YearWeeks[w])
        if (r.GYear == y && r.GMonth == mo && r.GDay == d) return w;
    ADD_FAILURE() << "no week";
    return 0;
  }
  static std::string Hhmm(TDateTime t) { return FormatHHMM(t); }
  // Jerusalem as a new places file holds it.
  static TPlaceRec Jerusalem() { return DefaultPlaces()[0]; }
};

// Minutes of a "HH:MM" text.
int Minutes(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

// The lines of the week by hand from the days of a printed calendar; the times
// against the day-times record.
TEST_F(WeekContentTest, FirstWeekOf5786ByHand) {
  TYearModel m;
  BuildYearModel(5786, m);
  const TWeekContent c = Week(m, 0);
  struct Row {
    int day;
    const char* holiday;
    bool line;
    const char* caption;
  };
  const Row rows[] = {
      {0, "", false, ""},
      {1, "ערב דר\"ה", true, kFestivalCandlesCaption},
      {2, "א דר\"ה", true, kAfterNightfallCaption},
      {3, "ב דר\"ה", true, kFestivalEndCaption},
      {4, "צום גדליה", true, kFastEndCaption},
      {5, "", true, kSabbathCandlesCaption},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.day);
    const TDayRow& d = c.Rows[row.day];
    EXPECT_EQ(d.Holiday, row.holiday);
    EXPECT_EQ(d.CandlesOrEndVisible, row.line);
    if (row.line) {
      EXPECT_EQ(d.CandlesOrEndCaption, row.caption);
    }
  }
  EXPECT_TRUE(c.SabbathEndVisible);
  EXPECT_EQ(c.SabbathEndCaption, kSabbathEndCaption);
  EXPECT_FALSE(c.FridayFastEndVisible);
  EXPECT_EQ(c.Rows[2].HDay, "א");
  EXPECT_EQ(c.Rows[0].GDay, "21");
  EXPECT_EQ(c.HebrewMonths, "אלול-תשרי תשפ\"ו");
  EXPECT_EQ(c.GregorianMonths, "ספטמבר 2025");
  EXPECT_EQ(c.Parasha.substr(0, 1), " ");
  EXPECT_EQ(c.Rows[0].Daf.rfind(kDafPrefix, 0), 0u);

  // The times come from the day-times record, with the festival's extra minute.
  const TDateTime eve = EncodeDate(2025, 9, 22), secondDay = EncodeDate(2025, 9, 24);
  const TDateTime fast = EncodeDate(2025, 9, 25), friday = EncodeDate(2025, 9, 26);
  const TDateTime sabbath = EncodeDate(2025, 9, 27);
  EXPECT_EQ(c.Rows[1].CandlesOrEndTime, Hhmm(DayInfoForPlace(1, eve, Jerusalem()).CandleLighting));
  // The second night's candles wait for the first day's nightfall, as the
  // Sabbath's end gives it: no festival minute, rounded.
  EXPECT_EQ(c.Rows[2].CandlesOrEndTime,
            Hhmm(RoundToMinute(DayInfoForPlace(0, EncodeDate(2025, 9, 23), Jerusalem()).ShabbatEnd)));
  EXPECT_EQ(c.Rows[3].CandlesOrEndTime, Hhmm(DayInfoForPlace(1, secondDay, Jerusalem()).ShabbatEnd));
  EXPECT_EQ(c.Rows[4].CandlesOrEndTime, Hhmm(AddMinutesToTime(-1, FastEndTime(Jerusalem(), FastEndDepression::Usual, fast))));
  EXPECT_EQ(c.Rows[5].CandlesOrEndTime, Hhmm(DayInfoForPlace(0, friday, Jerusalem()).CandleLighting));
  EXPECT_EQ(c.SabbathEnd, Hhmm(RoundToMinute(DayInfoForPlace(0, sabbath, Jerusalem()).ShabbatEnd)));
  const TDayInfo sunday = DayInfoForPlace(0, EncodeDate(2025, 9, 21), Jerusalem());
  EXPECT_EQ(c.Rows[0].Netz, Hhmm(sunday.Netz));
  EXPECT_EQ(c.Rows[0].ShemaMga, Hhmm(sunday.ShemaMga));
  EXPECT_EQ(c.Rows[0].Sunset, Hhmm(sunday.Shkia));

  // The Chazon Ish end of the Sabbath and of the festival ignores the margin.
  const TWeekContent ci = Week(m, 0, 4, true);
  EXPECT_EQ(ci.SabbathEnd, Hhmm(TzeitChazonIsh(Jerusalem(), sabbath)));
  EXPECT_EQ(ci.Rows[3].CandlesOrEndTime, Hhmm(TzeitChazonIsh(Jerusalem(), secondDay)));
}

TEST_F(WeekContentTest, SafetyMargin) {
  TYearModel m;
  BuildYearModel(5786, m);
  const TWeekContent plain = Week(m, 0, 0), safe = Week(m, 0, 5);
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const TDayRow &a = plain.Rows[k], &b = safe.Rows[k];
    EXPECT_EQ(Minutes(b.Netz) - Minutes(a.Netz), 5);
    EXPECT_EQ(Minutes(b.MinchaGedola) - Minutes(a.MinchaGedola), 5);
    for (auto field : {&TDayRow::ShemaMga, &TDayRow::ShemaGra, &TDayRow::TefilaMga, &TDayRow::TefilaGra})
      EXPECT_EQ(Minutes(a.*field) - Minutes(b.*field), 5);
    EXPECT_EQ(b.Sunset, a.Sunset);
    EXPECT_EQ(b.Plag, a.Plag);
  }
  // Friday's candles 5 minutes earlier, a festival's 5 + 1; the Sabbath's end
  // and the festival's end later by as much.
  EXPECT_EQ(Minutes(plain.Rows[5].CandlesOrEndTime) - Minutes(safe.Rows[5].CandlesOrEndTime), 5);
  EXPECT_EQ(Minutes(plain.Rows[1].CandlesOrEndTime) - Minutes(safe.Rows[1].CandlesOrEndTime), 5);
  EXPECT_EQ(Minutes(safe.Rows[3].CandlesOrEndTime) - Minutes(plain.Rows[3].CandlesOrEndTime), 5);
  EXPECT_NEAR(Minutes(safe.SabbathEnd) - Minutes(plain.SabbathEnd), 5, 1);
  // The end of a fast moves with the margin on every weekday, not only on Thursday.
  EXPECT_EQ(Minutes(safe.Rows[4].CandlesOrEndTime) - Minutes(plain.Rows[4].CandlesOrEndTime), 5);
  int earlyInTheWeek = 0;  // the Tenth of Tevet 5786 is a Tuesday
  for (int w = 0; w <= m.LastWeek(); ++w)
    for (int k = 0; k < 4; ++k) {
      if (m.YearWeeks[w][k].Holiday.find("צום") == std::string::npos) continue;
      ++earlyInTheWeek;
      EXPECT_EQ(Minutes(Week(m, w, 3).Rows[k].CandlesOrEndTime) - Minutes(Week(m, w, 0).Rows[k].CandlesOrEndTime), 3);
    }
  EXPECT_GT(earlyInTheWeek, 0);
}

TEST_F(WeekContentTest, PesachWeeksOf5786) {
  TYearModel m;
  BuildYearModel(5786, m);
  // 13..17 Nisan: Tuesday 31 March .. Saturday 4 April 2026.
  const TWeekContent first = Week(m, WeekOf(m, 2026, 4, 1));
  EXPECT_EQ(first.Rows[2].Holiday, "בדיקת חמץ");
  EXPECT_FALSE(first.Rows[2].CandlesOrEndVisible);
  EXPECT_EQ(first.Rows[3].Holiday, "ערב פסח");
  EXPECT_EQ(first.Rows[3].CandlesOrEndCaption, kFestivalCandlesCaption);
  EXPECT_EQ(first.Rows[4].Holiday, "חג הפסח");
  EXPECT_EQ(first.Rows[4].CandlesOrEndCaption, kFestivalEndCaption);
  EXPECT_TRUE(first.Rows[4].CandlesOrEndVisible);
  EXPECT_TRUE(first.Rows[5].CandlesOrEndVisible);  // a Friday of Chol HaMoed lights for the Sabbath
  EXPECT_EQ(first.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
  EXPECT_TRUE(first.SabbathEndVisible);
  EXPECT_EQ(first.Rows[4].Omer, "");
  EXPECT_EQ(first.Rows[5].Omer, "א' לעומר");

  // 18..24 Nisan: the eve of the seventh day on Tuesday, the seventh day on Wednesday.
  const TWeekContent second = Week(m, WeekOf(m, 2026, 4, 7));
  EXPECT_EQ(second.Rows[2].Holiday, "ערב דשביעי של פסח - ה דחוה\"מ פסח");
  EXPECT_EQ(second.Rows[2].CandlesOrEndCaption, kFestivalCandlesCaption);
  EXPECT_EQ(second.Rows[2].CandlesOrEndTime, Hhmm(DayInfoForPlace(1, EncodeDate(2026, 4, 7), Jerusalem()).CandleLighting));
  EXPECT_EQ(second.Rows[3].Holiday, "שביעי של פסח");
  EXPECT_EQ(second.Rows[3].CandlesOrEndCaption, kFestivalEndCaption);
  EXPECT_TRUE(second.Rows[5].CandlesOrEndVisible);
}

TEST_F(WeekContentTest, FridayAndSabbathAroundFestivals) {
  // A year whose eve of the seventh day of Pesach is a Friday: the Sabbath
  // candles are lit that Friday, and the Sabbath, the festival itself, ends.
  bool found = false;
  for (int y = 5786; y < 5830 && !found; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    for (int w = 0; w <= m.LastWeek(); ++w) {
      const THweekArray& week = m.YearWeeks[w];
      if (week[5].Holiday.rfind("ערב דשביעי", 0) != 0) continue;
      found = true;
      SCOPED_TRACE(y);
      const TWeekContent c = Week(m, w);
      EXPECT_TRUE(c.Rows[5].CandlesOrEndVisible);
      EXPECT_EQ(c.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
      EXPECT_TRUE(c.SabbathEndVisible);
      break;
    }
  }
  EXPECT_TRUE(found);

  // Shavuot on a Friday lights the Sabbath's candles before sunset, as any
  // Friday, and does not end; its eve on Thursday lights the festival's. A
  // Sabbath that is the eve of a festival shows no end: its candles wait for
  // its nightfall.
  int shavuotFriday = 0, sabbathEve = 0;
  for (int y = 5786; y < 5830; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    for (int w = 0; w <= m.LastWeek(); ++w) {
      const THweekArray& week = m.YearWeeks[w];
      if (week[5].Holiday == "חג השבועות" && shavuotFriday++ == 0) {
        const TWeekContent c = Week(m, w);
        EXPECT_TRUE(c.Rows[5].CandlesOrEndVisible);
        EXPECT_EQ(c.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
        EXPECT_EQ(c.Rows[5].CandlesOrEndTime, Hhmm(DayInfoForPlace(0, week[5].Date, Jerusalem()).CandleLighting));
        EXPECT_EQ(c.Rows[4].CandlesOrEndCaption, kFestivalCandlesCaption);
        EXPECT_EQ(c.SabbathEndCaption, kSabbathEndCaption);
      }
      if (week[6].Holiday == "ערב פסח" && sabbathEve++ == 0) {
        const TWeekContent c = Week(m, w);
        EXPECT_TRUE(c.SabbathEndVisible);
        EXPECT_EQ(c.SabbathEndCaption, kAfterNightfallCaption);
        EXPECT_EQ(c.SabbathEnd, Hhmm(RoundToMinute(DayInfoForPlace(0, week[6].Date, Jerusalem()).ShabbatEnd)));
      }
    }
  }
  EXPECT_GT(shavuotFriday, 0);
  EXPECT_GT(sabbathEve, 0);
}

TEST_F(WeekContentTest, FastsOnFridayAndTheNinthOfAv) {
  bool friday = false;
  int ninths = 0, apartFromTheStringentEnd = 0;
  for (int y = 5786; y <= 5805; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    for (int w = 0; w <= m.LastWeek(); ++w) {
      const THweekArray& week = m.YearWeeks[w];
      if (!friday && week[5].Holiday == "צום עשרה בטבת") {
        friday = true;
        const TWeekContent c = Week(m, w, 2);
        EXPECT_TRUE(c.FridayFastEndVisible);
        EXPECT_EQ(c.FridayFastEnd, Hhmm(AddMinutesToTime(1, FastEndTime(Jerusalem(), FastEndDepression::Usual, week[5].Date))));
        EXPECT_TRUE(c.Rows[5].CandlesOrEndVisible);  // the Sabbath's candles stay
        EXPECT_EQ(c.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
      }
      for (int k = 0; k < 5; ++k) {
        if (week[k].Holiday.find("תשעה באב") == std::string::npos || week[k].HYear != y) continue;
        ++ninths;
        SCOPED_TRACE(y);
        const TWeekContent c = Week(m, w);
        EXPECT_EQ(c.Rows[k].CandlesOrEndCaption, kFastEndCaption);
        // Nine minutes after the usual end: eight after the sun is 4.9 degrees
        // down, near the time it is 6.45 down, which the tables give.
        const TDateTime usual = FastEndTime(Jerusalem(), FastEndDepression::Usual, week[k].Date);
        EXPECT_EQ(c.Rows[k].CandlesOrEndTime, Hhmm(AddMinutes(usual, 8)));
        apartFromTheStringentEnd +=
            c.Rows[k].CandlesOrEndTime != Hhmm(FastEndTime(Jerusalem(), FastEndDepression::Stringent, week[k].Date));
      }
    }
  }
  EXPECT_TRUE(friday);
  EXPECT_EQ(ninths, 20);
  EXPECT_GT(apartFromTheStringentEnd, 0);
}

TEST_F(WeekContentTest, NoLineOfTheWeekBeforeStays) {
  TYearModel m;
  BuildYearModel(5786, m);
  TWeekContent c = WeekContentAsBuilt();
  const TPlaceRec place = Jerusalem();
  FillWeekContent(m.YearWeeks[0], {&place, 0, false}, c);
  FillWeekContent(m.YearWeeks[2], {&place, 0, false}, c);  // 5..11 Oct, with Sukkot
  EXPECT_EQ(c.Rows[1].Holiday, "ערב סוכות");  // Monday 6 October
  EXPECT_EQ(c.Rows[1].CandlesOrEndCaption, kFestivalCandlesCaption);
  EXPECT_EQ(c.Rows[2].Holiday, "חג הסוכות");
  EXPECT_EQ(c.Rows[2].CandlesOrEndCaption, kFestivalEndCaption);
  EXPECT_FALSE(c.Rows[4].CandlesOrEndVisible);  // Thursday of Chol HaMoed: the week before's fast line is gone
  EXPECT_EQ(c.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
}

TEST_F(WeekContentTest, NoPlaceKeepsTheTextsOfTheDays) {
  TYearModel m;
  BuildYearModel(5786, m);
  TWeekContent c = WeekContentAsBuilt();
  EXPECT_THROW(FillWeekContent(m.YearWeeks[0], {nullptr, 0, false}, c), NoPlaceSelectedError);
  EXPECT_EQ(c.Rows[1].Holiday, "ערב דר\"ה");
  EXPECT_EQ(c.HebrewMonths, "אלול-תשרי תשפ\"ו");
  EXPECT_EQ(c.Rows[0].Netz, "00:00");
}

// The lines of every row against the festivals, Sabbaths and fasts of the Land
// of Israel worked out from the Hebrew dates (not from the holiday texts), and
// their minutes from the engine's own values.
bool IsFestival(const THDateRec& d) {
  const int m = d.HMonth, day = d.HDay;
  return (m == 1 && (day == 1 || day == 2 || day == 10 || day == 15 || day == 22)) ||
         (m == 8 && (day == 15 || day == 21)) || (m == 10 && day == 6);
}
enum FastKind { kNoFast, kFast, kNinthOfAv };
FastKind FastByDate(const THDateRec& d) {
  const int m = d.HMonth, day = d.HDay, wd = d.DayOfWeek;
  // A fast that falls on a Sabbath moves to the Sunday after it.
  auto on = [&](int month, int date) {
    return m == month && ((day == date && wd != 7) || (day == date + 1 && wd == 1));
  };
  const int adar = IsHebrewLeapYear(d.HYear) ? 7 : 6;
  if (on(1, 3) || (m == 4 && day == 10) || on(11, 17)) return kFast;
  // The fast of Esther moves back to Thursday instead.
  if (m == adar && ((day == 13 && wd != 7) || (day == 11 && wd == 5))) return kFast;
  if (on(12, 9)) return kNinthOfAv;
  return kNoFast;
}

// Every day of the model's three years by its day number, for the day after a row.
std::map<int, THDateRec> DaysOf(const TYearModel& m) {
  std::map<int, THDateRec> byDay;
  for (const THDateArray* days : {&m.PrevYearDays, &m.YearDays, &m.NextYearDays})
    for (const THDateRec& r : *days) byDay[SerialDay(r.Date)] = r;
  return byDay;
}

// The evening line a row must show, from whether the day and the next are
// days of rest and whether the day is a fast: candles before sunset on a
// weekday (any Friday) before a day of rest, after nightfall on a day of
// rest before another, an end where a day of rest meets a weekday. Its time
// from the engine's own values when `times` is set.
struct ExpectedLines {
  std::string caption, time;  // rows 0..4 and the Sabbath's line; Friday's candles
  bool fridayFast = false;    // a fast's end beside Friday's candles
  std::string fridayFastTime;
};
ExpectedLines Expect(int row, const THDateRec& d, bool rest, bool restNext, FastKind fast, const TPlaceRec& place,
                     uint8_t margin, bool chazonIsh, bool times) {
  std::string candles, festivalCandles, festivalEnd, sabbathEnd, fastEnd;
  if (times) {
    const TDayInfo e = ComputeDayInfo(place, d.Date);
    candles = FormatHHMM(AddMinutes(e.CandleLighting, -margin));
    festivalCandles = FormatHHMM(AddMinutes(e.CandleLighting, -margin - 1));
    festivalEnd = FormatHHMM(chazonIsh ? TzeitChazonIsh(place, d.Date) : AddMinutes(e.ShabbatEnd, margin + 1));
    sabbathEnd = FormatHHMM(chazonIsh ? TzeitChazonIsh(place, d.Date) : RoundToMinute(AddMinutes(e.ShabbatEnd, margin)));
    if (fast == kNinthOfAv) fastEnd = FormatHHMM(AddMinutes(FastEndTime(place, FastEndDepression::Usual, d.Date), margin + 8));
    if (fast == kFast) fastEnd = FormatHHMM(AddMinutes(FastEndTime(place, FastEndDepression::Usual, d.Date), margin - 1));
  }
  ExpectedLines x;
  if (row == 5) {
    x.caption = kSabbathCandlesCaption, x.time = candles;
    x.fridayFast = fast != kNoFast;
    x.fridayFastTime = fastEnd;
  } else if (row == 6) {
    x.caption = restNext ? kAfterNightfallCaption : kSabbathEndCaption, x.time = sabbathEnd;
  } else if (fast != kNoFast) {
    x.caption = kFastEndCaption, x.time = fastEnd;
  } else if (rest && !restNext) {
    x.caption = kFestivalEndCaption, x.time = festivalEnd;
  } else if (restNext) {
    x.caption = rest ? kAfterNightfallCaption : kFestivalCandlesCaption;
    x.time = rest ? sabbathEnd : festivalCandles;  // nightfall itself, after a festival too
  }
  return x;
}

void CheckRow(const TWeekContent& c, int row, const ExpectedLines& x, bool times) {
  if (row == 6) {
    ASSERT_TRUE(c.SabbathEndVisible);
    ASSERT_EQ(c.SabbathEndCaption, x.caption);
    if (times) {
      ASSERT_EQ(c.SabbathEnd, x.time);
    }
    return;
  }
  const TDayRow& r = c.Rows[row];
  ASSERT_EQ(r.CandlesOrEndVisible, !x.caption.empty());
  if (!x.caption.empty()) {
    ASSERT_EQ(r.CandlesOrEndCaption, x.caption);
    if (times) {
      ASSERT_EQ(r.CandlesOrEndTime, x.time);
    }
  }
  if (row == 5) {
    ASSERT_EQ(c.FridayFastEndVisible, x.fridayFast);
    if (times && x.fridayFast) {
      ASSERT_EQ(c.FridayFastEnd, x.fridayFastTime);
    }
  }
}

TEST_F(WeekContentTest, LinesFollowTheDatesOfTheYear) {
  const TPlaceRec place = Jerusalem();
  int fridayFestivals = 0, sabbathsBeforeFestivals = 0, fastsOnSunday = 0, afterNightfall = 0;
  for (int y = 5786; y <= 5805; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    const std::map<int, THDateRec> byDay = DaysOf(m);
    const uint8_t margin = y % 2 == 0 ? 0 : 3;
    const bool chazonIsh = y % 3 == 0;
    for (int w = 0; w <= m.LastWeek(); ++w) {
      const TWeekContent c = Week(m, w, margin, chazonIsh);
      for (int k = 0; k < 7; ++k) {
        const THDateRec& d = m.YearWeeks[w][k];
        const THDateRec& next = byDay.at(SerialDay(d.Date) + 1);
        SCOPED_TRACE(std::to_string(d.GYear) + "-" + std::to_string(d.GMonth) + "-" + std::to_string(d.GDay) +
                     " " + d.Holiday);
        const bool rest = IsFestival(d) || k == 6, restNext = IsFestival(next) || k == 5;
        const FastKind fast = FastByDate(d);
        fridayFestivals += k == 5 && rest;
        sabbathsBeforeFestivals += k == 6 && restNext;
        fastsOnSunday += k == 0 && fast != kNoFast;
        afterNightfall += rest && restNext && k != 5;
        CheckRow(c, k, Expect(k, d, rest, restNext, fast, place, margin, chazonIsh, true), true);
      }
    }
  }
  EXPECT_GT(fridayFestivals, 0);
  EXPECT_GT(sabbathsBeforeFestivals, 0);
  EXPECT_GT(fastsOnSunday, 0);
  EXPECT_GT(afterNightfall, 0);
}

// The days of rest and the fasts as the holiday texts tell them: the
// reference the recorded kinds of the days must agree with.
bool ContainsAny(const std::string& h, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (h.find(p) != std::string::npos) return true;
  return false;
}
bool FestivalByText(const std::string& h) {
  return h.find("ערב") == std::string::npos &&
         ContainsAny(h, {"חג", "שביעי של פסח", "שמחת תורה", "כיפור", "א דר\"ה", "ב דר\"ה"});
}
FastKind FastByText(const std::string& h) {
  if (!ContainsAny(h, {"צום", "תענית"})) return kNoFast;
  return h.find("תשעה") != std::string::npos ? kNinthOfAv : kFast;
}

TEST_F(WeekContentTest, LinesFollowTheTextRulesOf5786To5885) {
  int lightings = 0, ends = 0, afterNightfall = 0, fasts = 0;
  for (int y = 5786; y <= 5885; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    const std::map<int, THDateRec> byDay = DaysOf(m);
    for (int w = 0; w <= m.LastWeek(); ++w) {
      const TWeekContent c = Week(m, w);
      for (int k = 0; k < 7; ++k) {
        const THDateRec& d = m.YearWeeks[w][k];
        const THDateRec& next = byDay.at(SerialDay(d.Date) + 1);
        SCOPED_TRACE(testing::Message() << y << " week " << w << " row " << k << ' ' << d.Holiday);
        const bool rest = FestivalByText(d.Holiday) || k == 6, restNext = FestivalByText(next.Holiday) || k == 5;
        const ExpectedLines x = Expect(k, d, rest, restNext, FastByText(d.Holiday), Jerusalem(), 0, false, false);
        CheckRow(c, k, x, false);
        lightings += x.caption == kFestivalCandlesCaption;
        ends += x.caption == kFestivalEndCaption;
        afterNightfall += x.caption == kAfterNightfallCaption;
        fasts += x.caption == kFastEndCaption || x.fridayFast;
      }
    }
  }
  EXPECT_GT(lightings, 400);
  EXPECT_GT(ends, 400);
  EXPECT_GT(afterNightfall, 100);
  EXPECT_GT(fasts, 450);
}

TEST_F(WeekContentTest, EveryWeekOf5786To5790) {
  for (int y = 5786; y <= 5790; ++y) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(y), m);
    for (int w = 0; w <= m.LastWeek(); ++w) {
      TWeekContent c = WeekContentAsBuilt();
      const TPlaceRec place = Jerusalem();
      ASSERT_NO_THROW(FillWeekContent(m.YearWeeks[w], {&place, 9, w % 2 == 0}, c)) << y << " week " << w;
      for (const TDayRow& d : c.Rows) ASSERT_EQ(d.Netz.size(), 5u);
    }
  }
}

}  // namespace
}  // namespace tov
