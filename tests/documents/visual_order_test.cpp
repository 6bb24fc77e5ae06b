#include "documents/visual_order.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace tov {
namespace {

TEST(ToVisualOrder, Cases) {
  struct Case {
    const char* name;
    const char* text;
    const char* visual;
  } cases[] = {
      {"empty", "", ""},
      {"Latin stays", "abc", "abc"},
      {"Hebrew word mirrored", "שלום", "םולש"},
      {"final point once, on the left", "שלום.", ".םולש"},
      {"number with a comma stays whole", "1,234", "1,234"},
      {"decimal point stays inside the number", "3.5", "3.5"},
      {"label and clock", "שקיעת החמה: 40:18", "18:40 :המחה תעיקש"},
      {"a swapped clock reads hh:mm again", "נץ החמה: 42:05", "05:42 :המחה ץנ"},
      {"apostrophe splits a Latin word", "don't", "t'don"},
      {"Hebrew numeral with ASCII quotes", "תשפ\"ו", "ו\"פשת"},
      {"Hebrew with digits", "הדף היומי: ברכות 12", "12 תוכרב :ימויה ףדה"},
      {"mixed Latin in Hebrew", "לוח PDF שנה", "הנש PDF חול"},
      {"slash joins two Hebrew words", "בעומר/לעומר", "רמועל/רמועב"},
      {"row number and bar", "07  |", "|  07"},
      {"date keeps its slashes", "07/04/2026", "07/04/2026"},
      {"hyphen between two years", "תשפ\"ו-תשפ\"ז", "ז\"פשת-ו\"פשת"},
      {"Hebrew geresh is not a separator", "ט״ו", "ו״ט"},
      {"parentheses are not mirrored", "(שבת)", ")תבש("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToVisualOrder(c.text), c.visual);
  }
}

TEST(ToVisualOrder, EveryCharacterOnceInRunsThatCoverTheLine) {
  const std::u32string line = Utf8ToU32("היום 3,5 abc: יום (x) \"ב\" 12:30.");
  const auto runs = SplitIntoRuns(line);
  ASSERT_FALSE(runs.empty());
  int next = 1;
  std::u32string joined;
  for (const THeb& r : runs) {
    EXPECT_EQ(r.Start, next);
    EXPECT_EQ(r.Stop - r.Start + 1, static_cast<int>(r.Text.size()));
    next = r.Stop + 1;
    joined += r.Text;
  }
  EXPECT_EQ(joined, line);
  const std::u32string visual = Utf8ToU32(ToVisualOrder(U32ToUtf8(line)));
  EXPECT_EQ(visual.size(), line.size());
  EXPECT_TRUE(std::is_permutation(visual.begin(), visual.end(), line.begin()));
}

}  // namespace
}  // namespace tov
