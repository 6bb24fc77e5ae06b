#include "learning/tanach_yomi.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "calendar/hdater.h"

namespace tov {
namespace {

// The rest days, from the day's own Hebrew date.
bool IsRestDay(int fixed) {
  int y, m, d;
  HebrewFromFixed(fixed, y, m, d);
  const Weekday weekday = FixedWeekday(fixed);
  if (weekday == kSaturday) return true;
  if (m == 1 && (d == 1 || d == 2 || d == 10 || d == 15 || d == 22)) return true;
  if ((m == 8 && (d == 15 || d == 21)) || (m == 10 && d == 6)) return true;
  if (m == (IsHebrewLeapYear(y) ? 7 : 6) && d == 14) return true;
  if (m == 12 && ((d == 9 && weekday != kSaturday) || (d == 10 && weekday == kSunday))) return true;
  if (m == 9) {
    const Weekday fifth = FixedWeekday(fixed - d + 5);
    switch (fifth) {
      case kFriday:
        return d == 4;  // Friday: Thursday before
      case kSaturday:
        return d == 3;  // Saturday: Thursday before
      case kMonday:
        return d == 6;  // Monday: Tuesday
      default:
        return d == 5;
    }
  }
  return false;
}

TEST(TanachYomi, NoStudyExactlyOnTheRestDays) {
  const auto days = TanachDays();
  ASSERT_EQ(days.size(), static_cast<size_t>(kStudyDays));
  int rest = 0;
  for (int i = 0; i < kStudyDays; ++i) {
    ASSERT_EQ(days[i] == 0, IsRestDay(FixedFromSerial(kStudyFirstSerial + i))) << i;
    rest += days[i] == 0;
  }
  EXPECT_EQ(rest, 6163);
}

struct Book {
  std::string_view name;
  int sedarim;
};
constexpr Book kYear[] = {{"יהושע", 14},  {"שופטים", 14},      {"שמואל", 34},     {"מלכים", 35},
                          {"ישעיהו", 26}, {"ירמיהו", 31},      {"יחזקאל", 29},    {"תרי עשר", 21},
                          {"תהלים", 19},  {"משלי", 8},         {"איוב", 8},       {"שיר השירים", 1},
                          {"רות", 1},     {"איכה", 1},         {"קהלת", 4},       {"אסתר", 5},
                          {"דניאל", 7},   {"עזרא ונחמיה", 10}, {"דברי הימים", 25}};

// The year's sedarim when it has `spare` study days beyond its structure.
std::vector<std::pair<std::string_view, int>> Expected(bool leap, int spare) {
  std::vector<std::pair<std::string_view, int>> seq;
  for (const Book& b : kYear) {
    if ((b.name == "רות" && spare >= 1) || (b.name == "שיר השירים" && spare >= 2)) {
      seq.push_back({b.name, 11});
      seq.push_back({b.name, 12});
      continue;
    }
    for (int s = 1; s <= b.sedarim; ++s) {
      seq.push_back({b.name, s});
      if ((b.name == "ירמיהו" && s == 9 && spare >= 3) || (b.name == "יהושע" && s == 4 && spare >= 4))
        seq.push_back({b.name, s});
    }
  }
  if (leap)
    for (int s = 1; s <= 25; ++s) seq.push_back({"דברי הימים", s});
  return seq;
}

TEST(TanachYomi, EveryYearReadsItsProgramme) {
  const auto days = TanachDays();
  int spareYears[5] = {};
  for (int y = kStudyFirstHebrewYear - 1; y <= kStudyLastHebrewYear; ++y) {
    SCOPED_TRACE(y);
    const int start = SerialFromFixed(FixedFromHebrew(y, 1, 23)) - kStudyFirstSerial;
    const int end = SerialFromFixed(FixedFromHebrew(y + 1, 1, 22)) - kStudyFirstSerial;
    std::vector<std::pair<std::string_view, int>> read;
    for (int i = std::max(start, 0); i <= std::min(end, kStudyDays - 1); ++i)
      if (days[i] != 0) read.push_back({TanachBooks[StudyCellName(days[i]) - 1], StudyCellNumber(days[i])});
    bool matched = false;
    for (int spare = 0; spare <= 4 && !matched; ++spare) {
      const auto expected = Expected(IsHebrewLeapYear(y), spare);
      if (start < 0) {  // the first days of the tables end the year before
        matched = read.size() <= expected.size() &&
                  std::equal(read.begin(), read.end(), expected.end() - static_cast<long>(read.size()));
      } else if (end >= kStudyDays) {
        matched = read.size() <= expected.size() && std::equal(read.begin(), read.end(), expected.begin());
      } else if (read == expected) {
        matched = true;
        ++spareYears[spare];
      }
    }
    EXPECT_TRUE(matched);
  }
  // Every way of spending spare days occurs.
  for (int spare = 0; spare <= 4; ++spare) EXPECT_GT(spareYears[spare], 0) << spare;
}

TEST(TanachYomi, TextOfASplitSeder) {
  const auto days = TanachDays();
  for (int i = 1; i < kStudyDays; ++i) {
    if (days[i] == 0 || days[i] != days[i - 1]) continue;
    std::string a, b;
    a = GetTanachYomi(kStudyFirstSerial + i - 1);
    b = GetTanachYomi(kStudyFirstSerial + i);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a == "ירמיהו סדר ט" || a == "יהושע סדר ד") << a;
  }
}

}  // namespace
}  // namespace tov
