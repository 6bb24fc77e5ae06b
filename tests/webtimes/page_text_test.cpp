#include "webtimes/page_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"
#include "support/stand_in_service.h"

namespace tov {
namespace {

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

// Which encoding a page is read in, and what it costs.
TEST(ReadPageText, ByTheMarkElseUtf8OrCodePage1255WhicheverDamagesLess) {
  const std::string hebrew = "<td>ט״ו בניסן – וילך</td>";
  const std::string cp1255 = Utf8ToCp1255(hebrew);
  ASSERT_NE(cp1255, hebrew);
  struct Row { const char* name; std::string in; std::string text; bool fromCp1255; size_t damaged; };
  const Row rows[] = {
      {"UTF-8", hebrew, hebrew, false, 0},
      {"code page 1255", cp1255, hebrew, true, 0},
      {"UTF-8 with one broken sequence", "<td>\xFF" "וילך</td>", "<td>?וילך</td>", false, 1},
      {"UTF-8 with a cut sequence", "<td>וילך\xD7</td>", "<td>וילך?</td>", false, 1},
      {"code page 1255 with a byte it has no character for", cp1255 + "\xFF", hebrew + "?", true, 1},
      {"ASCII and a stray byte either way", "a\xFF" "b", "a?b", false, 1},
      {"a replacement character is no damage", "a\uFFFD" "b", "a?b", false, 0},
      {"empty", "", "", false, 0},
      {"UTF-16 by its mark", std::string("\xFF\xFE<\0t\0d\0>\0\xD0\x05", 12), "<td>\u05D0", false, 0},
      {"UTF-16 with a lone surrogate", std::string("\xFE\xFF\xDC\x00\0a", 6), "?a", false, 1},
      {"UTF-8 after its mark", "\xEF\xBB\xBF" + hebrew, hebrew, false, 0},
      // Without a mark, by the NUL bytes beside the markup's characters.
      {"UTF-16 without a mark, little-endian", InUtf16(hebrew, false).substr(2), hebrew, false, 0},
      {"UTF-16 without a mark, big-endian", InUtf16(hebrew, true).substr(2), hebrew, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const PageText got = ReadPageText(r.in);
    EXPECT_EQ(got.Text, r.text);
    EXPECT_EQ(got.FromCp1255, r.fromCp1255);
    EXPECT_EQ(got.Damaged, r.damaged);
    EXPECT_FALSE(got.UnknownEncoding);
  }
  // Many NUL bytes in no pattern of UTF-16: no encoding read here.
  std::string utf32;
  for (char c : std::string("<table><tr><td>18:07</td></tr></table>")) utf32 += std::string(1, c) + std::string(3, '\0');
  EXPECT_TRUE(ReadPageText(utf32).UnknownEncoding);
}

TEST(ParseWebDate, DayMonthYear) {
  EXPECT_EQ(ParseWebDate("23/09/2025"), (CivilDate{2025, 9, 23}));
  EXPECT_EQ(ParseWebDate("3/9/2025"), (CivilDate{2025, 9, 3}));
  for (const char* bad : {"", "23/09", "23/09/25", "31/09/2025", "29/02/2025", "23/13/2025",
                          "123/09/2025", "23//2025", "23/09/2025/1", "0/09/2025"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWebDate(bad));
  }
}

TEST(DateDigitsOnly, DigitsAndSlashes) {
  struct Row { const char* in; const char* out; };
  const Row rows[] = {
      {"23/09/2025", "23/09/2025"},
      {" ג׳ 23/09/2025 ", "23/09/2025"},
      {"1223/09/2025", "23/09/2025"},  // twelve characters: the first two go
      {"3/9/2025", "3/9/2025"},
      {"", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(DateDigitsOnly(r.in), r.out);
  }
  EXPECT_EQ(CivilDateIn("יום ג׳ 23/09/2025"), (CivilDate{2025, 9, 23}));
  EXPECT_FALSE(CivilDateIn("18:07"));
  EXPECT_FALSE(CivilDateIn("ה׳ בתשרי"));
}

TEST(FindClockTime, TheFirstTimeNoDigitTouches) {
  struct Row { const char* in; std::optional<std::string_view> out; };
  const Row rows[] = {
      {"18:07", "18:07"},
      {"כניסה 17:31 (ר\"ת 19:12)", "17:31"},
      {"117:315 18:41", "18:41"},
      {"8:07", std::nullopt},
      {"18:2", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(FindClockTime(r.in), r.out);
  }
}

}  // namespace
}  // namespace tov
