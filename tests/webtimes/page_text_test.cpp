#include "webtimes/page_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"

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

TEST(DecodeCharacterReferences, TheCharactersTheyStandFor) {
  struct Row { const char* name; const char* in; const char* out; };
  const Row rows[] = {
      {"named", "ב&quot;ב &amp; &lt;b&gt; &apos;א&apos;", "ב\"ב & <b> 'א'"},
      {"no-break space is a space", "18:07&nbsp;&#160;&#xA0;|", "18:07   |"},
      {"decimal and hex", "&#1493;&#x5D9;&#X5DC;&#x5d3;", "וילד"},
      {"gershayim by number", "ט&#1524;ו", "ט״ו"},
      {"each reference once: &amp;quot; is the text &quot;", "&amp;quot;", "&quot;"},
      {"no form in the code page", "a&#x4E2D;b", "a?b"},
      {"no character", "a&#0;b&#xD800;c&#1114112;d&#99999999999999999999;e", "a?b?c?d?e"},
      {"not references", "a & b &quot &#; &#x; &#12a; &unknown; &QUOT; &", "a & b &quot &#; &#x; &#12a; &unknown; &QUOT; &"},
      {"at the very end", "x&#", "x&#"},
      {"empty", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DecodeCharacterReferences(r.in), r.out);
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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const PageText got = ReadPageText(r.in);
    EXPECT_EQ(got.Text, r.text);
    EXPECT_EQ(got.FromCp1255, r.fromCp1255);
    EXPECT_EQ(got.Damaged, r.damaged);
  }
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

}  // namespace
}  // namespace tov
