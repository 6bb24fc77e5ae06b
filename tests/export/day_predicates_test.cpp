#include "export/day_predicates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/hebrew_year.h"

namespace tov {
namespace {

// By hand from the customs of the prayer book, the worked examples among them.
TEST(DayPredicates, TachanunAndTzidkatchaByHand) {
  struct Case {
    const char* name;
    HebrewMonth month;
    uint8_t day;
    bool tachanun, tzidkatcha;
  } cases[] = {
      {"Nisan 1", kNisan, 1, false, false},
      {"Nisan 13", kNisan, 13, false, true},
      {"Erev Pesach", kNisan, 14, false, false},
      {"Pesach", kNisan, 15, false, true},
      {"Chol HaMoed Pesach", kNisan, 16, false, false},
      {"last day of Pesach", kNisan, 21, false, false},
      {"Isru Chag Pesach", kNisan, 22, false, true},
      {"Nisan 30", kNisan, 30, false, false},
      {"Rosh Hashana", kTishrei, 1, false, false},
      {"Tishrei 12", kTishrei, 12, false, true},
      {"Tishrei 13", kTishrei, 13, true, true},
      {"Erev Sukkot", kTishrei, 14, true, false},
      {"Sukkot", kTishrei, 15, false, true},
      {"Chol HaMoed Sukkot", kTishrei, 16, false, false},
      {"Hoshana Rabba", kTishrei, 21, false, false},
      {"Shemini Atzeret", kTishrei, 22, true, true},
      {"Kislev 24", kKislev, 24, true, true},
      {"Chanukah", kKislev, 25, false, false},
      {"Kislev 30", kKislev, 30, false, false},
      {"Tevet 3", kTevet, 3, false, false},
      {"Tevet 4", kTevet, 4, true, true},
      {"Tu BiShvat", kShevat, 15, false, true},
      {"Shevat 16", kShevat, 16, true, true},
      {"Adar 13", kAdar, 13, true, true},
      {"Purim (Adar, Adar I)", kAdar, 14, false, false},
      {"Shushan Purim (Adar, Adar I)", kAdar, 15, false, false},
      {"Adar 16", kAdar, 16, true, true},
      {"Purim (Adar II)", kAdarII, 14, false, false},
      {"Shushan Purim (Adar II)", kAdarII, 15, false, false},
      {"Iyar 5", kIyar, 5, true, true},
      {"Iyar 6", kIyar, 6, true, true},
      {"Iyar 7", kIyar, 7, true, true},
      {"Iyar 29", kIyar, 29, false, true},
      {"Erev Shavuot", kSivan, 5, true, false},
      {"Shavuot", kSivan, 6, false, true},
      {"Isru Chag Shavuot", kSivan, 7, false, true},
      {"Sivan 8", kSivan, 8, true, true},
      {"Av 14", kAv, 14, true, true},
      {"Tu BeAv", kAv, 15, false, false},
      {"Av 16", kAv, 16, true, true},
      {"Elul 14", kElul, 14, true, true},
      {"Elul 15", kElul, 15, true, true},
      {"Erev Rosh Hashana", kElul, 29, false, false},
      {"Cheshvan 1", kCheshvan, 1, false, false},
      {"Cheshvan 28", kCheshvan, 28, true, true},
      {"Cheshvan 29", kCheshvan, 29, false, true},
      {"Cheshvan 30", kCheshvan, 30, false, false},
      {"Tammuz 2", kTammuz, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsTachanunSaid(c.month, c.day), c.tachanun);
    EXPECT_EQ(IsTzidkatchaSaid(c.month, c.day), c.tzidkatcha);
  }
}

// Every day of 5786 against the dates of its days of rest: candles before
// sunset on a Friday or a weekday before a day of rest, an end where a day of
// rest is followed by a weekday.
TEST(DayPredicates, CandlesAndEndsOver5786) {
  const std::set<std::pair<int, int>> festivals = {
      {1, 1}, {1, 2}, {1, 10}, {1, 15}, {1, 22}, {8, 15}, {8, 21}, {10, 6}};
  THDateArray year;
  BuildHebrewYear(5786, year);
  ASSERT_EQ(year.size(), 354u);
  auto rest = [&](const THDateRec& d) { return d.DayOfWeek == kSaturday || festivals.count({d.HMonth, d.HDay}); };
  int candles = 0, endings = 0;
  for (size_t i = 0; i + 1 < year.size(); ++i) {
    const THDateRec& d = year[i];
    SCOPED_TRACE(testing::Message() << d.HDay << '/' << d.HMonth << ' ' << d.Holiday);
    const bool candle = rest(year[i + 1]) && (d.DayOfWeek == kFriday || !rest(d));
    const bool end = rest(d) && !rest(year[i + 1]);
    EXPECT_EQ(IsCandleLightingDay(d), candle);
    EXPECT_EQ(IsHolidayEndDay(d), end);
    candles += candle;
    endings += end;
  }
  EXPECT_GT(candles, 50);
  EXPECT_GT(endings, 50);
  // Shavuot 5786 is a Friday: the Sabbath's candles, and no end.
  const THDateRec& shavuot = *std::find_if(year.begin(), year.end(),
                                           [](const THDateRec& d) { return d.HMonth == kSivan && d.HDay == 6; });
  EXPECT_EQ(shavuot.DayOfWeek, kFriday);
  EXPECT_TRUE(IsCandleLightingDay(shavuot));
  EXPECT_FALSE(IsHolidayEndDay(shavuot));
}

// Every day of the Hebrew years 5786..5885.
const std::vector<THDateRec>& HundredYears() {
  static const std::vector<THDateRec> days = [] {
    std::vector<THDateRec> all;
    THDateArray year;
    for (int y = 5786; y <= 5885; ++y) {
      BuildHebrewYear(static_cast<uint16_t>(y), year);
      all.insert(all.end(), year.begin(), year.end());
    }
    return all;
  }();
  return days;
}

// By hand from the kind of each day.
TEST(DayPredicates, CandlesEndsAndFastsOnChosenDaysByHand) {
  struct Case {
    const char* name;
    HebrewMonth month;
    int day;
    Weekday weekday;
    const char* holiday;
    bool candle, end, fast;
  } cases[] = {
      {"Friday, festival eve", kTishrei, 14, kFriday, "ערב סוכות", true, false, false},
      {"Saturday, eve of Pesach", kNisan, 14, kSaturday, "ערב פסח", false, false, false},
      {"Saturday, eve of Shavuot", kSivan, 5, kSaturday, "ערב שבועות", false, false, false},
      {"Saturday, first day of Rosh Hashana", kTishrei, 1, kSaturday, "א דר\"ה", false, false, false},
      {"Sunday, second day of Rosh Hashana", kTishrei, 2, kSunday, "ב דר\"ה", false, true, false},
      {"Friday, second day of Rosh Hashana", kTishrei, 2, kFriday, "ב דר\"ה", true, false, false},
      {"Friday, Shavuot", kSivan, 6, kFriday, "חג השבועות", true, false, false},
      {"Friday, seventh day of Pesach", kNisan, 21, kFriday, "שביעי של פסח", true, false, false},
      {"Saturday, Pesach", kNisan, 15, kSaturday, "חג הפסח", false, true, false},
      {"20 Nisan on a Tuesday", kNisan, 20, kTuesday, "ערב דשביעי של פסח - ה דחוה\"מ פסח", true, false, false},
      {"21 Nisan on a Wednesday", kNisan, 21, kWednesday, "שביעי של פסח", false, true, false},
      {"eve of Rosh Hashana on a Wednesday", kElul, 29, kWednesday, "ערב דר\"ה", true, false, false},
      {"first day of Rosh Hashana", kTishrei, 1, kThursday, "א דר\"ה", false, false, false},
      {"second day of Rosh Hashana", kTishrei, 2, kTuesday, "ב דר\"ה", false, true, false},
      {"Simchat Torah", kTishrei, 22, kTuesday, "שמיני עצרת\\שמחת תורה", false, true, false},
      {"Yom Kippur", kTishrei, 10, kMonday, "יום הכיפורים", false, true, false},
      {"Hoshana Rabba", kTishrei, 21, kSunday, "הושענה רבא", true, false, false},
      {"Chanukah on a Tuesday", kKislev, 26, kTuesday, "נר שני של חנוכה", false, false, false},
      {"Shavuot", kSivan, 6, kMonday, "חג השבועות", false, true, false},
      {"Fast of Gedaliah postponed", kTishrei, 4, kSunday, "צום גדליה נדחה", false, false, true},
      {"Tenth of Tevet on a Friday", kTevet, 10, kFriday, "צום עשרה בטבת", true, false, true},
      {"Fast of Esther brought forward", kAdar, 11, kThursday, "תענית אסתר מוקדם", false, false, true},
      {"Ninth of Av on a Saturday", kAv, 9, kSaturday, "", false, true, false},
      {"Ninth of Av postponed", kAv, 10, kSunday, "צום תשעה באב נדחה", false, false, true},
      {"Purim", kAdar, 14, kFriday, "פורים דפרזים", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& days = HundredYears();
    const auto d = std::find_if(days.begin(), days.end(), [&](const THDateRec& r) {
      return r.HMonth == c.month && r.HDay == c.day && r.DayOfWeek == c.weekday && r.Holiday == c.holiday;
    });
    ASSERT_NE(d, days.end()) << "no such day in 5786..5885";
    EXPECT_EQ(IsCandleLightingDay(*d), c.candle);
    EXPECT_EQ(IsHolidayEndDay(*d), c.end);
    EXPECT_EQ(IsFastDay(*d), c.fast);
  }
}

// The days of rest as the holiday texts tell them, and the predicates
// written again over them and the next day: the reference the recorded
// evenings must agree with.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool RestByText(const THDateRec& d) {
  return d.DayOfWeek == kSaturday || Contains(d.Holiday, "חג") || Contains(d.Holiday, "שמחת תורה") ||
         d.Holiday == "א דר\"ה" || d.Holiday == "ב דר\"ה" || Contains(d.Holiday, "כיפור") || d.Holiday == "שביעי של פסח";
}
bool CandlesByText(const THDateRec& d, const THDateRec& next) {
  return RestByText(next) && (d.DayOfWeek == kFriday || !RestByText(d));
}
bool EndByText(const THDateRec& d, const THDateRec& next) { return RestByText(d) && !RestByText(next); }
bool FastByText(const THDateRec& d) { return Contains(d.Holiday, "צום") || Contains(d.Holiday, "תענית"); }

TEST(DayPredicates, EveningsGiveWhatTheTextsGive) {
  int candles = 0, ends = 0, fasts = 0;
  const std::vector<THDateRec>& days = HundredYears();
  for (size_t i = 0; i + 1 < days.size(); ++i) {
    const THDateRec& d = days[i];
    SCOPED_TRACE(testing::Message() << d.HYear << ' ' << d.HDay << '/' << d.HMonth << ' ' << d.Holiday);
    ASSERT_EQ(IsCandleLightingDay(d), CandlesByText(d, days[i + 1]));
    ASSERT_EQ(IsHolidayEndDay(d), EndByText(d, days[i + 1]));
    ASSERT_EQ(IsFastDay(d), FastByText(d));
    candles += IsCandleLightingDay(d);
    ends += IsHolidayEndDay(d);
    fasts += IsFastDay(d);
  }
  EXPECT_EQ(fasts, 500);  // five fasts a year
  EXPECT_GT(candles, 5200);
  EXPECT_GT(ends, 5200);
}

}  // namespace
}  // namespace tov
