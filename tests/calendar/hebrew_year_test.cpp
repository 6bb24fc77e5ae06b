#include "calendar/hebrew_year.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/hdater.h"
#include "platform/date.h"

namespace tov {
namespace {

THDateArray Build(int year) {
  THDateArray days;
  BuildHebrewYear(static_cast<uint16_t>(year), days);
  return days;
}

const THDateRec& ByCivil(const THDateArray& days, int y, int m, int d) {
  const double serial = EncodeDate(y, m, d);
  for (const auto& r : days) {
    if (r.Date == serial) return r;
  }
  ADD_FAILURE() << "no record for " << y << '-' << m << '-' << d;
  static const THDateRec none;
  return none;
}

const THDateRec& ByHebrew(const THDateArray& days, int month, int day) {
  for (const auto& r : days) {
    if (r.HMonth == month && r.HDay == day) return r;
  }
  ADD_FAILURE() << "no record for " << month << '/' << day;
  static const THDateRec none;
  return none;
}

// The worked example of a year's first record.
TEST(HebrewYear, FirstDayOf5786WorkedExample) {
  const THDateArray days = Build(5786);
  ASSERT_EQ(days.size(), 354u);
  const THDateRec& r = days[0];
  EXPECT_EQ(r.Date, 45923);
  EXPECT_EQ(r.GYear * 10000 + r.GMonth * 100 + r.GDay, 20250923);
  EXPECT_EQ(r.DayOfWeek, 3);
  EXPECT_EQ(r.DayName, "שלישי");
  EXPECT_EQ(r.HDay, 1);
  EXPECT_EQ(r.HMonth, 1);
  EXPECT_EQ(r.HYear, 5786);
  EXPECT_EQ(r.HDayStr, "א");
  EXPECT_EQ(r.HMonthStr, "תשרי");
  EXPECT_EQ(r.HYearStr, "תשפ\"ו");
  EXPECT_EQ(r.Holiday, "א דר\"ה");
  EXPECT_EQ(r.RoshChodesh, "");
  EXPECT_EQ(days.back().HMonth, 13);
  EXPECT_EQ(days.back().HDay, 29);
  EXPECT_EQ(days.back().Holiday, "ערב דר\"ה");
  // The table of month lengths is left holding the year just built.
  EXPECT_EQ(HebrewMonthLengths[2], HebrewMonthLength(5786, 2));
}

struct TextCase {
  int y, m, d;  // civil date
  int hmonth, hday;
  std::string holiday;
};

void ExpectHolidays(const THDateArray& days, std::initializer_list<TextCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d) + " " + c.holiday);
    const THDateRec& r = ByCivil(days, c.y, c.m, c.d);
    EXPECT_EQ(r.HMonth, c.hmonth);
    EXPECT_EQ(r.HDay, c.hday);
    EXPECT_EQ(r.Holiday, c.holiday);
  }
}

// The days of 5786 as a printed calendar gives them, with the year's texts.
TEST(HebrewYear, Holidays5786FromThePrintedCalendar) {
  const THDateArray days = Build(5786);
  ExpectHolidays(days, {
      {2025, 9, 24, 1, 2, "ב דר\"ה"},
      {2025, 9, 25, 1, 3, "צום גדליה"},
      {2025, 10, 1, 1, 9, "ערב יו\"כ"},
      {2025, 10, 2, 1, 10, "יום הכיפורים"},
      {2025, 10, 6, 1, 14, "ערב סוכות"},
      {2025, 10, 7, 1, 15, "חג הסוכות"},
      {2025, 10, 8, 1, 16, "א דחוה\"מ סוכות"},
      {2025, 10, 12, 1, 20, "ה דחוה\"מ סוכות"},
      {2025, 10, 13, 1, 21, "הושענה רבא"},
      {2025, 10, 14, 1, 22, "שמיני עצרת\\שמחת תורה"},
      {2025, 10, 28, 2, 6, "מליל רביעי שואלים בא\"י טל ומטר בברכת השנים"},
      {2025, 12, 15, 3, 25, "נר ראשון של חנוכה"},
      {2025, 12, 16, 3, 26, "נר שני של חנוכה"},
      {2025, 12, 17, 3, 27, "נר שלישי של חנוכה"},
      {2025, 12, 18, 3, 28, "נר רביעי של חנוכה"},
      {2025, 12, 19, 3, 29, "נר חמישי של חנוכה"},
      {2025, 12, 20, 3, 30, "נר שישי של חנוכה"},
      {2025, 12, 21, 4, 1, "נר שביעי של חנוכה"},
      {2025, 12, 22, 4, 2, "נר שמיני של חנוכה"},
      {2025, 12, 30, 4, 10, "צום עשרה בטבת"},
      {2026, 2, 2, 5, 15, "ט\"ו בשבט"},
      {2026, 3, 2, 6, 13, "תענית אסתר"},
      {2026, 3, 3, 6, 14, "פורים דפרזים"},
      {2026, 3, 4, 6, 15, "פורים דמוקפין"},
      {2026, 3, 31, 8, 13, "בדיקת חמץ"},
      {2026, 4, 1, 8, 14, "ערב פסח"},
      {2026, 4, 2, 8, 15, "חג הפסח"},
      {2026, 4, 3, 8, 16, "א דחוה\"מ פסח"},
      {2026, 4, 6, 8, 19, "ד דחוה\"מ פסח"},
      {2026, 4, 7, 8, 20, "ערב דשביעי של פסח - ה דחוה\"מ פסח"},
      {2026, 4, 8, 8, 21, "שביעי של פסח"},
      {2026, 4, 9, 8, 22, ""},
      {2026, 5, 21, 10, 5, "ערב שבועות"},
      {2026, 5, 22, 10, 6, "חג השבועות"},
      {2026, 7, 2, 11, 17, "צום יז בתמוז"},
      {2026, 7, 23, 12, 9, "צום תשעה באב"},
      {2026, 9, 11, 13, 29, "ערב דר\"ה"},
  });
}

// The worked example of a leap year.
TEST(HebrewYear, LeapYear5787WorkedExample) {
  const THDateArray days = Build(5787);
  ASSERT_EQ(days.size(), 385u);
  EXPECT_EQ(ByHebrew(days, 6, 1).HMonthStr, "אדר א");
  EXPECT_EQ(ByHebrew(days, 7, 1).HMonthStr, "אדר ב");
  EXPECT_EQ(ByHebrew(days, 6, 14).Holiday, "פורים קטן");
  EXPECT_EQ(ByHebrew(days, 6, 13).Holiday, "");
  EXPECT_EQ(ByHebrew(days, 6, 15).Holiday, "");
  EXPECT_EQ(ByHebrew(days, 7, 13).Holiday, "תענית אסתר");
  EXPECT_EQ(ByHebrew(days, 7, 14).Holiday, "פורים דפרזים");
  EXPECT_EQ(ByHebrew(days, 7, 15).Holiday, "פורים דמוקפין");
  EXPECT_EQ(ByHebrew(days, 7, 14).HYearStr, "תשפ\"ז");
}

// Fasts that fall on the Sabbath: Esther's moves back to Thursday, the
// others forward to Sunday with "נדחה". The worked examples of the rule.
TEST(HebrewYear, FastsOffTheSabbathWorkedExamples) {
  ExpectHolidays(Build(5788), {
      {2028, 3, 9, 6, 11, "תענית אסתר מוקדם"},
      {2028, 3, 10, 6, 12, ""},
      {2028, 3, 11, 6, 13, ""},
      {2028, 3, 12, 6, 14, "פורים דפרזים"},
      {2028, 3, 13, 6, 15, "פורים דמוקפין"},
  });
  ExpectHolidays(Build(5789), {
      {2028, 9, 23, 1, 3, ""},
      {2028, 9, 24, 1, 4, "צום גדליה נדחה"},
      {2029, 6, 30, 11, 17, ""},
      {2029, 7, 1, 11, 18, "צום יז בתמוז נדחה"},
      {2029, 7, 21, 12, 9, ""},
      {2029, 7, 22, 12, 10, "צום תשעה באב נדחה"},
  });
  ExpectHolidays(Build(5785), {
      {2024, 10, 5, 1, 3, ""},
      {2024, 10, 6, 1, 4, "צום גדליה נדחה"},
  });
}

// When the eve of Pesach is a Sabbath the search for chametz is made on
// Thursday evening, never on the Sabbath's eve. Days worked out by hand.
TEST(HebrewYear, SearchForChametzBeforeASabbathEveByHand) {
  ExpectHolidays(Build(5785), {
      {2025, 4, 10, 8, 12, "בדיקת חמץ"},
      {2025, 4, 11, 8, 13, ""},
      {2025, 4, 12, 8, 14, "ערב פסח"},
      {2025, 4, 13, 8, 15, "חג הפסח"},
  });
  ExpectHolidays(Build(5805), {
      {2045, 3, 30, 8, 12, "בדיקת חמץ"},
      {2045, 3, 31, 8, 13, ""},
      {2045, 4, 1, 8, 14, "ערב פסח"},
  });
  ExpectHolidays(Build(5788), {
      {2028, 4, 8, 8, 12, ""},
      {2028, 4, 9, 8, 13, "בדיקת חמץ"},
  });
}

// By hand from the dates of Pesach and Shavuot 5786.
TEST(HebrewYear, OmerByHand) {
  const THDateArray days = Build(5786);
  struct Case { int y, m, d; std::string omer; } cases[] = {
      {2026, 4, 2, ""},
      {2026, 4, 3, "א' לעומר"},
      {2026, 4, 17, "ט\"ו לעומר"},
      {2026, 5, 5, "ל\"ג לעומר"},
      {2026, 5, 21, "מ\"ט לעומר"},
      {2026, 5, 22, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.omer);
    EXPECT_EQ(ByCivil(days, c.y, c.m, c.d).Omer, c.omer);
  }
  EXPECT_EQ(ByCivil(days, 2026, 5, 5).Holiday, "");  // no text of its own for Lag BaOmer
  EXPECT_EQ(ByCivil(days, 2026, 5, 21).Holiday, "ערב שבועות");
}

// By hand from the month lengths of 5786.
TEST(HebrewYear, NewMonthDaysByHand) {
  const THDateArray days = Build(5786);  // Cheshvan 29 days, Kislev 30
  EXPECT_EQ(ByHebrew(days, 1, 30).RoshChodesh, "א דראש חודש");
  EXPECT_EQ(ByHebrew(days, 2, 1).RoshChodesh, "ב דראש חודש");
  EXPECT_EQ(ByHebrew(days, 2, 2).RoshChodesh, "");
  EXPECT_EQ(ByHebrew(days, 2, 29).RoshChodesh, "");
  EXPECT_EQ(ByHebrew(days, 3, 1).RoshChodesh, "ראש חודש");
  EXPECT_EQ(ByHebrew(days, 3, 30).RoshChodesh, "א דראש חודש");
  EXPECT_EQ(ByHebrew(days, 4, 1).RoshChodesh, "ב דראש חודש");
  EXPECT_EQ(ByHebrew(days, 8, 1).RoshChodesh, "ראש חודש");  // after Adar of 29 days
  EXPECT_EQ(ByHebrew(days, 12, 30).RoshChodesh, "א דראש חודש");
  EXPECT_EQ(ByHebrew(days, 13, 1).RoshChodesh, "ב דראש חודש");
  EXPECT_EQ(days[0].RoshChodesh, "");
}

// Readings of 5786 as a printed calendar gives them.
TEST(HebrewYear, WeeklyPortionsFromThePrintedCalendar) {
  const THDateArray days = Build(5786);
  struct Case { int y, m, d; std::string parasha; } cases[] = {
      {2025, 10, 11, "חול המועד סוכות"},  // 19 Tishrei
      {2025, 10, 18, "בראשית"},
      {2026, 3, 28, "צו"},
      {2026, 4, 4, "חול המועד פסח"},     // 17 Nisan
      {2026, 4, 3, ""},                  // a Friday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parasha);
    EXPECT_EQ(ByCivil(days, c.y, c.m, c.d).Parasha, c.parasha);
  }
  // The table starts on Saturday 30 August 2025 and ends on 22 September 2125.
  const THDateArray first = Build(5785);
  EXPECT_EQ(ByCivil(first, 2025, 8, 23).Parasha, "");
  EXPECT_NE(ByCivil(first, 2025, 8, 30).Parasha, "");
  const THDateArray last = Build(5886);
  EXPECT_NE(ByCivil(Build(5885), 2125, 9, 22).Parasha, "");
  for (const auto& r : last) EXPECT_EQ(r.Parasha, "") << r.Date;
}

// Every year of the tables builds whole and consistent: consecutive civil
// days, the right length, and each text of the year exactly where it belongs.
TEST(HebrewYear, EveryYear5786To5885) {
  for (int year = 5786; year <= 5885; ++year) {
    SCOPED_TRACE(year);
    const THDateArray days = Build(year);
    const int n = static_cast<int>(days.size());
    ASSERT_EQ(n, HebrewYearLength(year));
    ASSERT_TRUE((n >= 353 && n <= 355) || (n >= 383 && n <= 385)) << n;
    ASSERT_EQ(days[0].Date, SerialFromFixed(HebrewNewYearFixed(year)));

    std::map<std::string, int> holidayCount;
    int omerDays = 0, newMonthDays = 0;
    for (int i = 0; i < n; ++i) {
      const THDateRec& r = days[i];
      ASSERT_EQ(r.Date, days[0].Date + i);
      int y, m, d;
      DecodeDate(r.Date, y, m, d);
      ASSERT_EQ(y * 10000 + m * 100 + d, r.GYear * 10000 + r.GMonth * 100 + r.GDay);
      ASSERT_EQ(r.DayOfWeek, DayOfWeek(r.Date));
      int hy, hm, hd;
      GregorianToHebrew(y, m, d, hy, hm, hd);
      ASSERT_EQ(hy * 10000 + hm * 100 + hd, r.HYear * 10000 + r.HMonth * 100 + r.HDay);
      // Every Sabbath of these years has its portion, festival weeks by name.
      ASSERT_EQ(r.Parasha.empty(), r.DayOfWeek != 7) << r.Date;
      ASSERT_NE(r.Parasha, "שבת חול המועד");
      if (!r.Holiday.empty()) ++holidayCount[r.Holiday];
      if (!r.Omer.empty()) ++omerDays;
      if (!r.RoshChodesh.empty()) ++newMonthDays;
      // Movable texts never land on the Sabbath.
      if (r.Holiday.find("נדחה") != std::string::npos) {
        ASSERT_EQ(r.DayOfWeek, 1);
      }
      if (r.Holiday.rfind("תענית אסתר", 0) == 0) {
        ASSERT_NE(r.DayOfWeek, 7);
      }
    }
    EXPECT_EQ(omerDays, 49);
    const int months = IsHebrewLeapYear(year) ? 13 : 12;
    int longMonths = 0;
    for (int m = 1; m <= 13; ++m) longMonths += HebrewMonthLength(year, m) == 30 ? 1 : 0;
    EXPECT_EQ(newMonthDays, months - 1 + longMonths) << "Tishrei has no new-month text";
    for (const auto& [text, count] : holidayCount) EXPECT_EQ(count, 1) << text;
    // 17 fixed days, the rain request, 4 fasts, 8 Chanukah lights, Esther and
    // two Purim days, 9 Pesach days; Purim Katan in a leap year.
    EXPECT_EQ(holidayCount.size(), IsHebrewLeapYear(year) ? 43u : 42u);
    // Chanukah ends on 2 Tevet after a full Kislev, on 3 Tevet after a short one.
    EXPECT_EQ(ByHebrew(days, 4, IsShortKislev(year) ? 3 : 2).Holiday, "נר שמיני של חנוכה");
  }
}

// The kinds of a day worked out again from its date alone, by the customs of
// the Land of Israel.
DayKinds KindsByDate(const THDateRec& r) {
  using enum DayKind;
  const int m = r.HMonth, d = r.HDay;
  const Weekday wd = r.DayOfWeek;
  const int adar = IsHebrewLeapYear(r.HYear) ? kAdarII : kAdar;
  auto is = [&](int month, int day) { return m == month && d == day; };
  // A fast that falls on a Sabbath is kept on the Sunday after it.
  auto fast = [&](int month, int day) {
    return (is(month, day) && wd != kSaturday) || (is(month, day + 1) && wd == kSunday);
  };
  DayKinds k;
  const bool festival = is(kTishrei, 1) || is(kTishrei, 2) || is(kTishrei, 10) || is(kTishrei, 15) ||
                        is(kTishrei, 22) || is(kNisan, 15) || is(kNisan, 21) || is(kSivan, 6);
  k.Set(Festival, festival);
  k.Set(FestivalEnd, festival && !is(kTishrei, 1));
  k.Set(FestivalEve, is(kElul, 29) || is(kTishrei, 9) || is(kTishrei, 14) || is(kTishrei, 21) ||
                         is(kNisan, 14) || is(kNisan, 20) || is(kSivan, 5));
  k.Set(CholHaMoed, (m == kTishrei && d >= 16 && d <= 21) || (m == kNisan && d >= 16 && d <= 20));
  // The fast of Esther moves back to Thursday instead.
  const bool esther = (is(adar, 13) && wd != kSaturday) || (is(adar, 11) && wd == kThursday);
  k.Set(Fast, fast(kTishrei, 3) || fast(kTevet, 10) || fast(kTammuz, 17) || fast(kAv, 9) || esther);
  k.Set(NinthOfAv, fast(kAv, 9));
  k.Set(Chanukah, (m == kKislev && d >= 25) || (m == kTevet && d <= (IsShortKislev(r.HYear) ? 3 : 2)));
  k.Set(Purim, is(adar, 14));
  k.Set(ShushanPurim, is(adar, 15));
  return k;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The kinds recorded with the texts: right by the dates, and in agreement with
// the texts that rules used to search for them.
TEST(HebrewYear, KindsOfEveryDay5786To5885) {
  using enum DayKind;
  for (int year = 5786; year <= 5885; ++year) {
    std::map<DayKind, int> count;
    for (const THDateRec& r : Build(year)) {
      SCOPED_TRACE(testing::Message() << year << ' ' << r.HDay << '/' << r.HMonth << ' ' << r.Holiday);
      ASSERT_TRUE(r.Kinds == KindsByDate(r));
      ASSERT_EQ(r.Kinds.Has(Fast), Contains(r.Holiday, "צום") || Contains(r.Holiday, "תענית"));
      ASSERT_EQ(r.Kinds.Has(NinthOfAv), Contains(r.Holiday, "תשעה"));
      ASSERT_EQ(r.Kinds.Has(Chanukah), Contains(r.Holiday, "חנוכה"));
      ASSERT_EQ(r.Kinds.Has(Purim) || r.Kinds.Has(ShushanPurim), Contains(r.Holiday, "פורים ד"));
      ASSERT_EQ(!r.RoshChodesh.empty(), (r.HDay == 1 && r.HMonth != kTishrei) || r.HDay == 30);
      for (DayKind k : {Festival, FestivalEnd, FestivalEve, CholHaMoed, Fast, NinthOfAv, Chanukah, Purim})
        count[k] += r.Kinds.Has(k);
    }
    SCOPED_TRACE(year);
    EXPECT_EQ(count[Festival], 8);
    EXPECT_EQ(count[FestivalEnd], 7);
    EXPECT_EQ(count[FestivalEve], 7);
    EXPECT_EQ(count[CholHaMoed], 11);
    EXPECT_EQ(count[Fast], 5);
    EXPECT_EQ(count[NinthOfAv], 1);
    EXPECT_EQ(count[Chanukah], 8);
    EXPECT_EQ(count[Purim], 1);
  }
}

// A date alone finds the record its year gives it, at any time of the day,
// across the turn of the year too.
TEST(HebrewYear, DayRecordOfADate) {
  struct Case {
    int y, m, d;
    double time;
    int year, hMonth, hDay;
  } cases[] = {
      {2025, 9, 22, 0.99, 5785, kElul, 29},   // its evening runs into 5786
      {2025, 9, 23, 0.0, 5786, kTishrei, 1},
      {2029, 5, 19, 0.5, 5789, kSivan, 5},    // the Sabbath before Shavuot
      {2026, 3, 19, 0.25, 5786, kNisan, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
    const THDateRec r = DayRecordOf(EncodeDate(c.y, c.m, c.d) + c.time);
    const THDateArray year = Build(c.year);
    const THDateRec& built = ByHebrew(year, c.hMonth, c.hDay);
    EXPECT_EQ(r.HYear, c.year);
    EXPECT_EQ(r.Date, EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(r.Date, built.Date);
    EXPECT_EQ(r.Holiday, built.Holiday);
    EXPECT_EQ(r.Kinds, built.Kinds);
    EXPECT_EQ(r.Evening, built.Evening);
  }
  EXPECT_EQ(DayRecordOf(EncodeDate(2025, 9, 22)).Evening.Lighting, EveningLighting::Festival);
  EXPECT_EQ(DayRecordOf(EncodeDate(2029, 5, 19)).Evening.Lighting, EveningLighting::AfterNightfall);
}

}  // namespace
}  // namespace tov
