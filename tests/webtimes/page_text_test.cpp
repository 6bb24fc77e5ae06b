#include "webtimes/page_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace tov {
namespace {

TEST(StripTags, CutsTagsAndTrims) {
  struct Row { const char* name; const char* in; const char* out; };
  const Row rows[] = {
      {"plain", "  12:05 \r\n", "12:05"},
      {"nested tags", "<b><a href=\"x\">ברכות</a> ב</b>", "ברכות ב"},
      {"gt before the first lt stays", "a>b<i>c</i>", "a>bc"},
      {"lt without gt keeps the rest", "x<b>y<z", "xy<z"},
      {"lt inside a tag", "a<<b>c>d", "ac>d"},
      {"only a tag", "<br/>", ""},
      {"empty", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(StripTags(r.in), r.out);
  }
}

TEST(Utf8ToAnsi, KeepsCodePageCharactersAndMarksTheRest) {
  struct Row { const char* name; std::string in; std::string out; };
  const Row rows[] = {
      {"hebrew and marks", "ט״ו בניסן ה׳תשפ״ו – ₪", "ט״ו בניסן ה׳תשפ״ו – ₪"},
      {"no form in the code page", "a\u4E2Db", "a?b"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"cut sequence", "ab\xD7", "ab?"},
      {"invalid lead byte", "\xFF<td>", "?<td>"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Utf8ToAnsi(r.in), r.out);
  }
}

TEST(SplitLines, EveryLineEnd) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(Utf8TailStart, CountsCharactersNotBytes) {
  const std::string s = "ab" "\u05D0\u05D1";  // 2 ASCII + 2 two-byte letters
  EXPECT_EQ(Utf8TailStart(s, 1), 4u);
  EXPECT_EQ(Utf8TailStart(s, 2), 2u);
  EXPECT_EQ(Utf8TailStart(s, 3), 1u);
  EXPECT_EQ(Utf8TailStart(s, 13), 0u);
  EXPECT_EQ(Utf8TailStart("\x80\x80\x80", 2), 0u);  // no lead byte: no reading before the start
}

}  // namespace
}  // namespace tov
