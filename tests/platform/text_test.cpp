#include "platform/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace tov {
namespace {

// glibc's own code page 1255 table is the independent reference.
std::string IconvToUtf8(unsigned char b) {
  iconv_t cd = iconv_open("UTF-8", "CP1255");
  char in[1] = {static_cast<char>(b)};
  char out[16];
  char* ip = in;
  char* op = out;
  size_t il = 1, ol = sizeof out;
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv(cd, nullptr, nullptr, &op, &ol);  // flush a held-back letter
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "\xEF\xBF\xBD";
  return std::string(out, op - out);
}

TEST(Cp1255, EveryByteMatchesIconvAndRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    std::string one(1, static_cast<char>(b));
    std::string utf8 = Cp1255ToUtf8(one);
    EXPECT_EQ(utf8, IconvToUtf8(static_cast<unsigned char>(b)));
    if (utf8 != "\xEF\xBF\xBD") {
      EXPECT_EQ(Utf8ToCp1255(utf8), one);
    }
  }
}

TEST(Cp1255, HebrewMarksAndSubstitution) {
  EXPECT_EQ(Utf8ToCp1255("\u05F3\u05F4\u05BE\u2013"), "\xD7\xD8\xCE\x96");
  EXPECT_EQ(Utf8ToCp1255("\u05D0\u05EA"), "\xE0\xFA");
  EXPECT_EQ(Utf8ToCp1255("a\u4E2Db"), "a?b");     // no form in the code page
  EXPECT_EQ(Utf8ToCp1255("a\xFF" "b"), "a?b");    // malformed UTF-8
  EXPECT_FALSE(IsCp1255Representable("\u4E2D"));
  EXPECT_TRUE(IsCp1255Representable("ירושלים 2"));
}

TEST(Utf8, LengthAndLeft) {
  EXPECT_EQ(Utf8Length("ירושלים"), 7u);
  EXPECT_EQ(Utf8Left("ירושלים", 3), "ירו");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
  EXPECT_EQ(U32ToUtf8(Utf8ToU32("שלום!")), "שלום!");
  EXPECT_EQ(Utf8ToU32("\xE0\x80"), U"\uFFFD\uFFFD");  // truncated sequence
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

TEST(Utf8, InvalidFormsAreNotCharacters) {
  struct Case {
    const char* name;
    std::string in;
    std::u32string out;
  } cases[] = {
      {"overlong A", "\xC1\x81", U"\uFFFD\uFFFD"},
      {"overlong slash", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"last valid", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"smallest two-byte", "\xC2\x80", U"\u0080"},
      {"alef", "\xD7\x90", U"\u05D0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToU32(c.in), c.out);
  }
  EXPECT_EQ(Utf8ToCp1255("\xC1\x81"), "??");  // never "A"
}

TEST(Isolated, WrapsInFirstStrongIsolateAndLeavesEmptyAlone) {
  EXPECT_EQ(Isolated("-12"), "\u2068-12\u2069");
  EXPECT_EQ(Isolated("/home/user/a b.xlsx"), "\u2068/home/user/a b.xlsx\u2069");
  EXPECT_EQ(Isolated(""), "");
}

TEST(ByteSizeText, SaysSizesAsASentenceDoes) {
  struct Row {
    uintmax_t bytes;
    const char* text;
  };
  const Row rows[] = {
      {0, "0 בתים"},
      {1, "בית אחד"},
      {38, "38 בתים"},
      {2000, "2,000 בתים"},
      {9999, "9,999 בתים"},
      {10000, "9.8 קילובייט"},
      {64 * 1024, "64 קילובייט"},
      {1536 * 1024, "1.5 מגה-בייט"},
      {8388608, "8 מגה-בייט"},
      {(uintmax_t{1} << 20) - 1, "1024 קילובייט"},  // rounded up within its unit
      {uintmax_t{3} << 30, "3 ג'יגה-בייט"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes);
    EXPECT_EQ(ByteSizeText(row.bytes), row.text);
  }
}

TEST(ReadByteOrderMark, UnicodeByItsMarkOtherBytesAsTheyAre) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
    bool utf16;
    size_t damaged;
  };
  const Case cases[] = {
      {"UTF-8 mark", "\xEF\xBB\xBFhttps://a", "https://a", false, 0},
      {"UTF-16, little end first", std::string("\xFF\xFEh\0\xD0\x05\x3D\xD8\x00\xDE", 10), "h\u05D0\U0001F600",
       true, 0},
      {"UTF-16, big end first", std::string("\xFE\xFF\0h\x05\xD0", 6), "h\u05D0", true, 0},
      {"UTF-16 with a lone surrogate and an odd byte", std::string("\xFF\xFE\x00\xD8h\0x", 7),
       "\uFFFDh\uFFFD", true, 2},
      {"only the mark", "\xFF\xFE", "", true, 0},
      {"no mark", "\xD7\x90 \xFF", "\xD7\x90 \xFF", false, 0},
      {"a mark not at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UnmarkedText got = ReadByteOrderMark(c.in);
    EXPECT_EQ(got.Bytes, c.out);
    EXPECT_EQ(got.FromUtf16, c.utf16);
    EXPECT_EQ(got.Damaged, c.damaged);
  }
}

TEST(QuotedName, QuotesInsideTheIsolate) {
  EXPECT_EQ(QuotedName("/proc/a.Xlsx"), "\u2068\"/proc/a.Xlsx\"\u2069");
}

// A code as a message shows it: isolated, so that it reads the same in a Hebrew name.
std::string Code(const char* hex) { return Isolated(std::string("<0x") + hex + ">"); }

TEST(PrintableText, ControlsStandAsTheirCodesAndDirectionsStayPut) {
  struct Row {
    const char* name;
    std::string text, printable;
  };
  const Row rows[] = {
      {"plain Hebrew, marks and Latin stay", "ירושלים ק\"ש Haifa ״׳", "ירושלים ק\"ש Haifa ״׳"},
      {"controls read from a file", std::string("a\x11" "b\x1B" "c\0d", 7),
       "a" + Code("11") + "b" + Code("1B") + "c" + Code("00") + "d"},
      {"line breaks and tabs", "שם\r\nשני\tג", "שם" + Code("0D") + Code("0A") + "שני" + Code("09") + "ג"},
      {"delete and C1 controls", "x\x7F\u0085y", "x" + Code("7F") + Code("85") + "y"},
      {"a replaced character stays marked", "a\uFFFDb", "a\uFFFDb"},
      {"embeddings, overrides and isolates", "\u202Eabc\u2066d\u2069",
       Code("202E") + "abc" + Code("2066") + "d" + Code("2069")},
      {"marks of direction do no harm inside an isolate", "\u200Fא\u200E", "\u200Fא\u200E"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrintableText(row.text), row.printable);
  }
}

// Bytes of a file in code page 1255: a byte the code page does not define is
// no character, and stands as its own code; the rest as PrintableText has them.
TEST(PrintableText, Cp1255BytesWithoutACharacterStandAsTheirCodes) {
  struct Row {
    const char* name;
    std::string bytes, printable;
  };
  const Row rows[] = {
      {"letters, a maqaf and an en dash", "\xF9\xEC\xE5\xED\xCE\x96", "שלום־–"},
      {"bytes without a character", "\xE0\x81\xE1\xFB\xFF", "א" + Code("81") + "ב" + Code("FB") + Code("FF")},
      {"controls", std::string("\xE0\x1B\n\0", 4), "א" + Code("1B") + Code("0A") + Code("00")},
      {"marks of direction", "\xFD\xE0\xFE", "\u200Eא\u200F"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrintableCp1255Text(row.bytes), row.printable);
  }
  // Every byte gives a character or a code, never U+FFFD or a control.
  for (int b = 0; b < 256; ++b) {
    const std::string text = PrintableCp1255Text(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(text.find("\uFFFD"), std::string::npos) << b;
    for (char32_t c : Utf8ToU32(text)) EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << b;
  }
}

}  // namespace
}  // namespace tov
