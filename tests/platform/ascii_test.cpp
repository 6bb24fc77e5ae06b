#include "platform/ascii.h"

#include <gtest/gtest.h>

namespace tov {
namespace {

// Only a-z and A-Z change; digits, signs and every byte of a Hebrew letter stay.
TEST(AsciiCase, FoldsLatinLettersOnly) {
  struct Case {
    const char* name;
    std::string in, upper, lower;
  };
  const Case cases[] = {
      {"empty", "", "", ""},
      {"letters", "HttpS", "HTTPS", "https"},
      {"edges of the ranges", "@AZ[`az{", "@AZ[`AZ{", "@az[`az{"},
      {"hebrew and digits", "ירושלים 5786 Jer", "ירושלים 5786 JER", "ירושלים 5786 jer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UpperAscii(c.in), c.upper);
    EXPECT_EQ(LowerAscii(c.in), c.lower);
    EXPECT_TRUE(SameIgnoringAsciiCase(c.upper, c.lower));
  }
  EXPECT_FALSE(SameIgnoringAsciiCase("localhost", "localhos"));
  EXPECT_FALSE(SameIgnoringAsciiCase("א", "ב"));
}

}  // namespace
}  // namespace tov
