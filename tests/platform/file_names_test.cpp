#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace tov {
namespace {

TEST(FileNames, ForceExtension) {
  struct Case {
    const char* name;
    const char* in;
    const char* ext;
    const char* out;
  } cases[] = {
      {"folders keep their case", "/home/u/Docs/Diary.pdf", ".PDF", "/home/u/Docs/Diary.PDF"},
      {"a dot in a folder is not an extension", "/home/u/My.PDF files/Diary", ".PDF",
       "/home/u/My.PDF files/Diary.PDF"},
      {"a dotted folder, the name's own extension replaced", "/a.b/ערים.txt", ".CSV", "/a.b/ערים.CSV"},
      {"only the last extension goes", "/tmp/a.pdf.txt", ".PDF", "/tmp/a.pdf.PDF"},
      {"other extension replaced", "Styles.txt", ".Def", "Styles.Def"},
      {"no extension", "/tmp/לוח תשפו", ".Xlsx", "/tmp/לוח תשפו.Xlsx"},
      {"a leading dot is part of the name", "/tmp/.hidden", ".CSV", "/tmp/.hidden.CSV"},
      {"a trailing dot", "/tmp/name.", ".CSV", "/tmp/name.CSV"},
      {"the extension already there", "/tmp/x.CSV", ".CSV", "/tmp/x.CSV"},
      {"a bare extension in the folder only", "dir.d/file", ".XLSX", "dir.d/file.XLSX"},
      {"a workbook asked for as CSV", "/tmp/לוח תשפו.xlsx", ".CSV", "/tmp/לוח תשפו.CSV"},
      {"the wanted one in another case", "/tmp/Diary.pdf", ".PDF", "/tmp/Diary.PDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ForceExtension(c.in, c.ext), c.out);
  }
}

TEST(FileNames, StripQuoteRemovesOnlyTheFirst) {
  EXPECT_EQ(StripQuote("תשפ\"ו"), "תשפו");
  EXPECT_EQ(StripQuote("a\"b\"c"), "ab\"c");
  EXPECT_EQ(StripQuote("plain"), "plain");
  EXPECT_EQ(StripQuote(""), "");
}

}  // namespace
}  // namespace tov
