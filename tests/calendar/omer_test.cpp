#include "calendar/omer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tov {
namespace {

// By hand; the worked examples among them.
TEST(OmerDays, DayOfDateByHand) {
  struct Case {
    uint8_t day;
    HebrewMonth month;
    int expected;
  } cases[] = {
      {15, kNisan, -1}, {16, kNisan, 1}, {30, kNisan, 15}, {1, kIyar, 16}, {29, kIyar, 44},
      {1, kSivan, 45}, {5, kSivan, 49}, {6, kSivan, -1}, {1, kNisan, -1}, {16, kTishrei, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.day) << '/' << int(c.month));
    EXPECT_EQ(OmerDayOf(c.day, c.month), c.expected);
  }
}

// By hand from the counting rule; days 1, 10, 12, 33 and 49 are its worked
// examples.
TEST(OmerSentences, KnownDaysByHand) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {
      {1, "היום יום אחד בעומר"},
      {2, "היום שני ימים בעומר"},
      {7, "היום שבעה ימים שהם שבוע אחד בעומר"},
      {10, "היום עשרה ימים שהם שבוע אחד ושלושה ימים בעומר"},
      {11, "היום אחד עשר יום שהם שבוע אחד וארבעה ימים בעומר"},
      {12, "היום שנים עשר יום שהם שבוע אחד וחמישה ימים בעומר"},
      {14, "היום ארבעה עשר יום שהם שני שבועות בעומר"},
      {20, "היום עשרים יום שהם שני שבועות ושישה ימים בעומר"},
      {21, "היום אחד ועשרים יום שהם שלושה שבועות בעומר"},
      {22, "היום שנים ועשרים יום שהם שלושה שבועות ויום אחד בעומר"},
      {30, "היום שלושים יום שהם ארבעה שבועות ושני ימים בעומר"},
      {33, "היום שלושה ושלושים יום שהם ארבעה שבועות וחמישה ימים בעומר"},
      {40, "היום ארבעים יום שהם חמישה שבועות וחמישה ימים בעומר"},
      {49, "היום תשעה וארבעים יום שהם שבעה שבועות בעומר"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(OmerSentence(c.n), c.text);
  }
}

TEST(OmerSentences, EveryDayHasItsOwnSentenceAndNothingOutside) {
  std::set<std::string> seen;
  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    std::string s(OmerSentence(n));
    EXPECT_EQ(s.rfind("היום ", 0), 0u);
    EXPECT_TRUE(s.ends_with(" בעומר"));
    EXPECT_EQ(s.find("  "), std::string::npos);
    EXPECT_EQ(s.find("שהם") != std::string::npos, n >= 7);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 49u);
  for (int n : {-1, 0, 50}) EXPECT_TRUE(OmerSentence(n).empty()) << n;
}

}  // namespace
}  // namespace tov
