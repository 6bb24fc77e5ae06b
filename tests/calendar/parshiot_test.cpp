#include "calendar/parshiot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "calendar/hdater.h"
#include "platform/date.h"

namespace tov {
namespace {

const char* const kPortionNames[] = {
    "בראשית", "נח", "לך לך", "וירא", "חיי שרה", "תולדות", "ויצא", "וישלח", "וישב", "מקץ",
    "ויגש", "ויחי", "שמות", "וארא", "בא", "בשלח", "יתרו", "משפטים", "תרומה", "תצוה",
    "כי תשא", "ויקהל", "פקודי", "ויקרא", "צו", "שמיני", "תזריע", "מצורע", "אחרי מות",
    "קדושים", "אמור", "בהר", "בחוקותי", "במדבר", "נשא", "בהעלותך", "שלח", "קרח", "חקת",
    "בלק", "פנחס", "מטות", "מסעי", "דברים", "ואתחנן", "עקב", "ראה", "שופטים", "כי תצא",
    "כי תבוא", "ניצבים", "וילך", "האזינו"};

// Portion numbers (first, last) of every reading that is not a festival text.
const std::map<std::string, std::pair<int, int>>& Readings() {
  static const auto* readings = [] {
    auto* r = new std::map<std::string, std::pair<int, int>>;
    for (int n = 1; n <= 53; ++n) (*r)[kPortionNames[n - 1]] = {n, n};
    (*r)["ויקהל פקודי"] = {22, 23};
    (*r)["תזריע מצורע"] = {27, 28};
    (*r)["אחרי מות קדושים"] = {29, 30};
    (*r)["בהר בחוקותי"] = {32, 33};
    (*r)["מטות מסעי"] = {42, 43};
    (*r)["ניצבים וילך"] = {51, 52};
    (*r)["נצבים"] = {51, 51};
    return r;
  }();
  return *readings;
}

int Serial(int y, int m, int d) { return SerialDay(EncodeDate(y, m, d)); }
int SerialOfHebrew(int hy, int hm, int hd) { return SerialFromFixed(FixedFromHebrew(hy, hm, hd)); }
int SaturdayOnOrBefore(int serial) { return serial - DayOfWeek(serial) % 7; }

std::string ReadingOn(int serial) {
  const int16_t index = FindParashaIndex(serial);
  return index < 0 ? std::string("<none>") : AParasha[index].Parasha;
}

// The festival a Saturday's date calls for, or empty.
std::string FestivalOn(int hm, int hd) {
  if (hm == 1 && hd == 1) return "ראש השנה";
  if (hm == 1 && hd == 10) return "יום כיפור";
  if (hm == 1 && hd == 15) return "סוכות";
  if (hm == 1 && hd >= 16 && hd <= 21) return "שבת חול המועד";
  if (hm == 1 && hd == 22) return "שמחת תורה";
  if (hm == 8 && hd == 15) return "פסח";
  if (hm == 8 && hd >= 16 && hd <= 20) return "שבת חול המועד";
  if (hm == 8 && hd == 21) return "שביעי של פסח";
  return "";
}

// The first and last rows are the worked examples; the rest are lookups by hand.
TEST(ParashaTable, FindParashaIndexWorkedExamples) {
  EXPECT_EQ(FindParashaIndex(Serial(2025, 8, 30)), 0);
  EXPECT_EQ(FindParashaIndex(Serial(2125, 9, 22)), 5221);
  EXPECT_EQ(FindParashaIndex(Serial(2025, 9, 6) + 0.75), 1);  // the time of day is cut off
  EXPECT_EQ(FindParashaIndex(Serial(2025, 9, 6) + 0.999999), 1);
  EXPECT_EQ(FindParashaIndex(Serial(2025, 9, 5)), -1);  // Friday
  EXPECT_EQ(FindParashaIndex(Serial(2025, 8, 23)), -1);  // before the table
  EXPECT_EQ(FindParashaIndex(Serial(2125, 9, 29)), -1);  // after it
  EXPECT_EQ(FindParashaIndex(0), -1);
  EXPECT_EQ(FindParashaIndex(-45899), -1);
  EXPECT_EQ(FindParashaIndex(std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(FindParashaIndex(std::numeric_limits<double>::infinity()), -1);
  EXPECT_EQ(FindParashaIndex(1e300), -1);
  for (int i = 0; i < kParashaCount; ++i) ASSERT_EQ(FindParashaIndex(AParasha[i].ADate), i);
}

TEST(ParashaTable, ShapeAndTexts) {
  ASSERT_EQ(AParasha.size(), 5222u);
  EXPECT_EQ(AParasha[0].ADate, 45899);
  EXPECT_EQ(AParasha[5221].ADate, 82446);
  std::set<std::string> texts;
  for (int i = 0; i < kParashaCount; ++i) {
    ASSERT_EQ(DayOfWeek(AParasha[i].ADate), 7) << i;
    if (i > 0) {
      ASSERT_EQ(AParasha[i].ADate - AParasha[i - 1].ADate, 7) << i;
    }
    texts.insert(AParasha[i].Parasha);
  }
  // Every text of the cycle occurs, and nothing else.
  std::set<std::string> expected;
  for (const auto& [text, portions] : Readings()) expected.insert(text);
  for (const char* f : {"ראש השנה", "יום כיפור", "סוכות", "שבת חול המועד", "שמחת תורה", "פסח",
                        "שביעי של פסח"})
    expected.insert(f);
  EXPECT_EQ(expected.size(), 67u);
  EXPECT_EQ(texts, expected);
}

// Every row against the reading cycle: festivals by date, then portions 1..53
// in order from the Saturday after Simchat Torah, with joins only where the
// anchors (the Saturday before Pesach, the one on or before 9 Av, the one
// before the new year) leave fewer Saturdays than portions, in the fixed order
// of preference.
TEST(ParashaTable, EveryRowFollowsTheCycle) {
  int expectedNext = 0;  // next portion number, 0 before the first cycle starts
  int cycleYear = 0;
  std::vector<std::pair<int, int>> joinsAfterPesach;
  auto checkJoins = [&](int hyear) {
    // The joins after Pesach are the first ones of the order of preference.
    const std::vector<std::pair<int, int>> order =
        IsHebrewLeapYear(hyear) ? std::vector<std::pair<int, int>>{{42, 43}}
                                : std::vector<std::pair<int, int>>{{27, 28}, {29, 30}, {42, 43}, {32, 33}};
    ASSERT_LE(joinsAfterPesach.size(), order.size()) << hyear;
    std::vector<std::pair<int, int>> sorted(order.begin(), order.begin() + joinsAfterPesach.size());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(joinsAfterPesach, sorted) << hyear;
    joinsAfterPesach.clear();
  };

  for (int i = 0; i < kParashaCount; ++i) {
    const TypeTParashaDate& row = AParasha[i];
    SCOPED_TRACE(testing::Message() << "row " << i << " serial " << row.ADate << " " << row.Parasha);
    int hy, hm, hd;
    HebrewFromFixed(FixedFromSerial(row.ADate), hy, hm, hd);
    const std::string festival = FestivalOn(hm, hd);
    if (!festival.empty()) {
      ASSERT_EQ(row.Parasha, festival);
      continue;
    }
    const auto found = Readings().find(row.Parasha);
    ASSERT_NE(found, Readings().end());
    const auto [first, last] = found->second;

    // "נצבים" is the spelling of one row only.
    ASSERT_EQ(row.Parasha == "נצבים", row.ADate == Serial(2025, 9, 20));

    // A cycle begins on the first Saturday after Simchat Torah.
    const bool afterSimchatTorah = hm == 1 && hd > 22 && hd <= 29;
    ASSERT_EQ(first == 1, afterSimchatTorah);
    if (first == 1) {
      ASSERT_TRUE(expectedNext == 0 || expectedNext == 54) << expectedNext;
      if (cycleYear != 0) checkJoins(cycleYear);
      joinsAfterPesach.clear();
      cycleYear = hy;
    } else if (expectedNext != 0) {
      ASSERT_EQ(first, expectedNext);
    }
    expectedNext = last + 1;

    const int pesach = SerialOfHebrew(hm == 1 ? hy - 1 : hy, 8, 15);
    const int nextNewYear = SerialOfHebrew(hm == 1 ? hy : hy + 1, 1, 1);
    const bool leap = IsHebrewLeapYear(hm == 1 ? hy - 1 : hy);
    if (first == 22 && last == 23) {
      EXPECT_FALSE(leap);
      EXPECT_LT(row.ADate, pesach);
    } else if (first == 51 && last == 52) {
      EXPECT_EQ(row.ADate, SaturdayOnOrBefore(nextNewYear - 1));
    } else if (last != first) {
      EXPECT_GT(row.ADate, pesach);
      joinsAfterPesach.push_back({first, last});
    }

    // Anchors.
    if (row.ADate == SaturdayOnOrBefore(pesach - 1)) {
      if (leap) {
        EXPECT_TRUE(row.Parasha == "מצורע" || row.Parasha == "אחרי מות");
      } else {
        EXPECT_EQ(row.Parasha, "צו");
      }
    }
    if (hm >= 8 && row.ADate == SaturdayOnOrBefore(SerialOfHebrew(hy, 12, 9))) {
      EXPECT_EQ(row.Parasha, "דברים");
    }
    if (row.ADate == SaturdayOnOrBefore(nextNewYear - 1)) {
      // One ordinary Saturday in Tishrei (new year on Thursday or Saturday)
      // takes "וילך" along with "ניצבים".
      const int wd = DayOfWeek(nextNewYear);
      EXPECT_EQ(first, 51);
      EXPECT_EQ(last, (wd == 5 || wd == 7) ? 52 : 51);
    }
    if (first == 53) {
      // The last Saturday before Sukkot that is not Yom Kippur.
      int beforeSukkot = SaturdayOnOrBefore(nextNewYear + 13);
      if (beforeSukkot == nextNewYear + 9) beforeSukkot -= 7;
      EXPECT_EQ(row.ADate, beforeSukkot);
    }
  }
  EXPECT_EQ(cycleYear, 5885);
  checkJoins(cycleYear);
}

// Readings as printed calendars give them; 2 May 2043 is also a worked example.
TEST(ParashaTable, DatesFromThePrintedCalendar) {
  struct Case { int y, m, d; const char* reading; } cases[] = {
      {2025, 8, 30, "שופטים"},
      {2025, 9, 20, "נצבים"},
      {2025, 9, 27, "וילך"},
      {2025, 10, 4, "האזינו"},
      {2025, 10, 11, "שבת חול המועד"},
      {2025, 10, 18, "בראשית"},
      {2025, 12, 20, "מקץ"},
      {2026, 3, 14, "ויקהל פקודי"},
      {2026, 3, 28, "צו"},
      {2026, 4, 4, "שבת חול המועד"},
      {2026, 4, 11, "שמיני"},
      {2026, 9, 12, "ראש השנה"},
      {2026, 10, 3, "שמחת תורה"},
      {2026, 10, 10, "בראשית"},
      {2043, 5, 2, "אחרי מות"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
    EXPECT_EQ(ReadingOn(Serial(c.y, c.m, c.d)), c.reading);
  }
}

// Readings of one Hebrew year's stretch from Tishrei to Elul, in order.
std::vector<std::string> YearReadings(int hyear) {
  std::vector<std::string> out;
  for (int s = SaturdayOnOrBefore(SerialOfHebrew(hyear + 1, 1, 1) - 1);
       s >= SerialOfHebrew(hyear, 1, 1); s -= 7)
    out.insert(out.begin(), ReadingOn(s));
  return out;
}

bool Reads(const std::vector<std::string>& year, const std::string& text) {
  return std::find(year.begin(), year.end(), text) != year.end();
}

TEST(ParashaTable, YearsThatSplitPairs) {
  // Common years of 355 days beginning on Thursday read "ויקהל" and "פקודי" singly.
  for (int hy : {5805, 5832, 5883}) {
    SCOPED_TRACE(hy);
    const auto year = YearReadings(hy);
    EXPECT_TRUE(Reads(year, "ויקהל") && Reads(year, "פקודי"));
    EXPECT_FALSE(Reads(year, "ויקהל פקודי"));
  }
  int commonPesachOnSaturday = 0, leapPesachOnSaturday = 0;
  for (int hy = 5786; hy <= 5885; ++hy) {
    SCOPED_TRACE(hy);
    const int pesach = SerialOfHebrew(hy, 8, 15);
    if (DayOfWeek(pesach) != 7) continue;
    const auto year = YearReadings(hy);
    EXPECT_EQ(ReadingOn(pesach - 7), IsHebrewLeapYear(hy) ? "מצורע" : "צו");
    if (!IsHebrewLeapYear(hy)) {
      ++commonPesachOnSaturday;
      EXPECT_TRUE(Reads(year, "בהר") && Reads(year, "בחוקותי"));
      EXPECT_EQ(ReadingOn(pesach + 7), "שמיני");
    } else {
      ++leapPesachOnSaturday;
      EXPECT_EQ(ReadingOn(pesach + 7), "אחרי מות");
      EXPECT_EQ(ReadingOn(SaturdayOnOrBefore(SerialOfHebrew(hy, 10, 6) - 1)), "נשא");
      EXPECT_TRUE(Reads(year, "מטות") && Reads(year, "מסעי"));
      EXPECT_FALSE(Reads(year, "מטות מסעי"));
    }
  }
  EXPECT_GT(commonPesachOnSaturday, 0);
  EXPECT_GT(leapPesachOnSaturday, 0);
  // The years the worked examples name for these cases.
  EXPECT_TRUE(Reads(YearReadings(5789), "בהר"));
  EXPECT_EQ(ReadingOn(Serial(2043, 5, 2)), "אחרי מות");
  EXPECT_EQ(ReadingOn(SerialOfHebrew(5803, 8, 15) - 7), "מצורע");
  EXPECT_TRUE(Reads(YearReadings(5803), "מסעי"));
}

}  // namespace
}  // namespace tov
