#include "calendar/omer_sentences.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

TEST(OmerSentences, PublishedExamples) {
  const struct {
    int day;
    const char* text;
  } rows[] = {
      {1, "היום יום אחד בעומר"},
      {10, "היום עשרה ימים שהם שבוע אחד ושלושה ימים בעומר"},
      {12, "היום שנים עשר יום שהם שבוע אחד וחמישה ימים בעומר"},
      {33, "היום שלושה ושלושים יום שהם ארבעה שבועות וחמישה ימים בעומר"},
      {49, "היום תשעה וארבעים יום שהם שבעה שבועות בעומר"},
      // The other shapes of the rule: a count below a week, a whole week, twenty.
      {2, "היום שני ימים בעומר"},
      {7, "היום שבעה ימים שהם שבוע אחד בעומר"},
      {20, "היום עשרים יום שהם שני שבועות ושישה ימים בעומר"},
      {21, "היום אחד ועשרים יום שהם שלושה שבועות בעומר"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.day);
    EXPECT_EQ(OmerSentence(row.day), row.text);
  }
}

TEST(OmerSentences, OutsideTheCountIsEmpty) {
  for (int day : {-1, 0, 50}) EXPECT_EQ(OmerSentence(day), "") << day;
}

}  // namespace
}  // namespace tov
