#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/hdater.h"
#include "calendar/parshiot.h"

namespace tov {
namespace {

int SaturdayOnOrBefore(int fixed) { return fixed - FixedWeekday(fixed) % 7; }

bool IsNewMoonDay(int fixed) {
  int y, m, d;
  HebrewFromFixed(fixed, y, m, d);
  return (d == 30 || d == 1) && !(m == 1 && d == 1);
}

// The label of a Saturday worked out from the days it stands before, as the
// synagogue reckons them, independently of the day-number ranges.
std::string ExpectedLabel(int sat) {
  int hy, hm, hd;
  HebrewFromFixed(sat, hy, hm, hd);
  const int adar = IsHebrewLeapYear(hy) ? 7 : 6;
  const int purim = FixedFromHebrew(hy, adar, 14);
  const int nisan1 = FixedFromHebrew(hy, 8, 1);
  const int pesach = FixedFromHebrew(hy, 8, 15);
  const int newYear = FixedFromHebrew(hy, 1, 1);
  const int sukkot = FixedFromHebrew(hy, 1, 15);
  const int chanukah = FixedFromHebrew(hy, 3, 25);
  const int fast17Tammuz = FixedFromHebrew(hy, 11, 17);

  if (sat == SaturdayOnOrBefore(FixedFromHebrew(hy, adar, 1))) return "שקלים";
  if (sat == SaturdayOnOrBefore(purim - 1)) return "זכור";
  if (sat == SaturdayOnOrBefore(nisan1) - 7) return "פרה";
  if (sat == SaturdayOnOrBefore(nisan1)) return "החודש";
  if (sat >= chanukah && sat < chanukah + 8) return sat - 7 >= chanukah ? "שבת חנוכה ב" : "שבת חנוכה";
  if (sat == SaturdayOnOrBefore(pesach - 1)) return "שבת הגדול";
  if (sat > newYear && sat < newYear + 9) return "שבת שובה";
  if (sat > pesach && sat < pesach + 6) return "שבת חול המועד פסח";
  if (sat == pesach + 6) return "שביעי של פסח";
  if (sat > sukkot && sat < sukkot + 7) return "שבת חול המועד סוכות";
  if (sat == sukkot + 7) return "שמחת תורה";
  if (sat > fast17Tammuz && sat <= fast17Tammuz + 7) return "אחרי י״ז בתמוז";
  // The readings of affliction and consolation stand until the new year.
  if (sat >= fast17Tammuz) return "";
  if (IsNewMoonDay(sat)) return "שבת ראש חודש";
  if (IsNewMoonDay(sat + 1)) return "שבת מחר חודש";
  return "";
}

TEST(SpecialShabbat, EverySaturdayOf5786To5885) {
  std::map<std::string, int> counts;
  for (int sat = SaturdayOnOrBefore(HebrewNewYearFixed(5786) + 6); sat < HebrewNewYearFixed(5886); sat += 7) {
    int hy, hm, hd;
    HebrewFromFixed(sat, hy, hm, hd);
    SCOPED_TRACE(testing::Message() << hd << '/' << hm << '/' << hy);
    const std::string label = SpecialShabbatName(hd, hm, hy);
    ASSERT_EQ(label, ExpectedLabel(sat));
    ++counts[label];
  }
  // Once a year: the four portions, the great Sabbath and the Sabbath of return.
  for (const char* once : {"שקלים", "זכור", "פרה", "החודש", "שבת הגדול", "שבת שובה"}) {
    SCOPED_TRACE(once);
    EXPECT_EQ(counts[once], 100);
  }
  for (const char* some : {"שבת חנוכה", "שבת חנוכה ב", "שבת חול המועד פסח", "שביעי של פסח",
                           "שבת חול המועד סוכות", "שמחת תורה", "אחרי י״ז בתמוז", "שבת ראש חודש",
                           "שבת מחר חודש"}) {
    SCOPED_TRACE(some);
    EXPECT_GT(counts[some], 0);
  }
  EXPECT_EQ(counts["שבת חנוכה"], 100);  // each year has a first Saturday of Chanukah
}

// Labels worked out by hand from the synagogue's reckoning, the worked
// examples among them.
TEST(SpecialShabbat, DatesAndPrecedenceByHand) {
  // 5786 common (Kislev 30 days); 5787 leap; 5790 leap with a 29-day Kislev.
  ASSERT_FALSE(IsHebrewLeapYear(5786));
  ASSERT_TRUE(IsHebrewLeapYear(5787));
  ASSERT_EQ(HebrewMonthLength(5786, 3), 30);
  ASSERT_EQ(HebrewMonthLength(5790, 3), 29);
  struct Case { const char* name; int day, month, hyear; const char* label; } cases[] = {
      {"30 Shevat, common year: Shekalim before the new moon", 30, 5, 5786, "שקלים"},
      {"24 Shevat, common year: a week before Shekalim", 24, 5, 5786, ""},
      {"1 Adar: Shekalim before the new moon", 1, 6, 5786, "שקלים"},
      {"leap year, 24 Shevat", 24, 5, 5787, ""},
      {"leap year, 24 Adar I", 24, 6, 5787, ""},
      {"leap year, 25 Adar I", 25, 6, 5787, "שקלים"},
      {"leap year, 1 Adar II", 1, 7, 5787, "שקלים"},
      {"leap year, 13 Adar I is no Zachor", 13, 6, 5787, ""},
      {"13 Adar", 13, 6, 5786, "זכור"},
      {"29 Adar: HaChodesh before the new moon", 29, 6, 5786, "החודש"},
      {"1 Nisan", 1, 8, 5786, "החודש"},
      {"7 Nisan", 7, 8, 5786, ""},
      {"8 Nisan", 8, 8, 5786, "שבת הגדול"},
      {"14 Nisan", 14, 8, 5786, "שבת הגדול"},
      {"20 Nisan", 20, 8, 5786, "שבת חול המועד פסח"},
      {"21 Nisan", 21, 8, 5786, "שביעי של פסח"},
      {"22 Nisan", 22, 8, 5786, ""},
      {"1 Tishrei", 1, 1, 5786, ""},
      {"3 Tishrei", 3, 1, 5786, "שבת שובה"},
      {"21 Tishrei", 21, 1, 5786, "שבת חול המועד סוכות"},
      {"22 Tishrei", 22, 1, 5786, "שמחת תורה"},
      {"30 Tishrei", 30, 1, 5786, "שבת ראש חודש"},
      {"10 Cheshvan", 10, 2, 5786, ""},
      {"29 Cheshvan", 29, 2, 5786, "שבת מחר חודש"},
      {"25 Kislev", 25, 3, 5786, "שבת חנוכה"},
      {"30 Kislev, new moon in Chanukah", 30, 3, 5786, "שבת חנוכה"},
      {"1 Tevet, new moon in Chanukah", 1, 4, 5786, "שבת חנוכה"},
      {"2 Tevet after a full Kislev: eighth day", 2, 4, 5786, "שבת חנוכה ב"},
      {"3 Tevet after a full Kislev: Chanukah is over", 3, 4, 5786, ""},
      {"2 Tevet after a short Kislev", 2, 4, 5790, "שבת חנוכה"},
      {"3 Tevet after a short Kislev: eighth day", 3, 4, 5790, "שבת חנוכה ב"},
      {"24 Kislev", 24, 3, 5786, ""},
      {"29 Sivan", 29, 10, 5786, "שבת מחר חודש"},
      {"1 Tammuz", 1, 11, 5786, "שבת ראש חודש"},
      {"18 Tammuz", 18, 11, 5786, "אחרי י״ז בתמוז"},
      {"29 Tammuz: no Machar Chodesh in the three weeks", 29, 11, 5786, ""},
      {"1 Av", 1, 12, 5786, ""},
      {"30 Av", 30, 12, 5786, ""},
      {"1 Elul", 1, 13, 5786, ""},
      {"29 Elul", 29, 13, 5786, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SpecialShabbatName(c.day, c.month, c.hyear), c.label);
  }
}

}  // namespace
}  // namespace tov
