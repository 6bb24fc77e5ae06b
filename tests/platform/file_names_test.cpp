#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace tov {
namespace {

// A name that ends in the extension in any case is written as chosen; any other gets the
// extension appended, never a changed one: names that differ in case are different files.
TEST(FileNames, NameWithExtension) {
  struct Case {
    const char* name;
    const char* in;
    const char* ext;
    const char* out;
  } cases[] = {
      {"no extension", "/tmp/לוח תשפו", ".Xlsx", "/tmp/לוח תשפו.Xlsx"},
      {"the extension as the program spells it", "/tmp/x.CSV", ".CSV", "/tmp/x.CSV"},
      {"the extension in another case stays", "/home/u/Docs/c.pdf", ".PDF", "/home/u/Docs/c.pdf"},
      {"mixed case stays", "/tmp/All.XlS", ".Xls", "/tmp/All.XlS"},
      {"another extension is kept and the wanted one added", "Styles.txt", ".Def", "Styles.txt.Def"},
      {"a workbook asked for as CSV", "/tmp/לוח תשפו.xlsx", ".CSV", "/tmp/לוח תשפו.xlsx.CSV"},
      {".xls is not .xlsx", "/tmp/a.xls", ".Xlsx", "/tmp/a.xls.Xlsx"},
      {".xlsx is not .xls", "/tmp/a.xlsx", ".Xls", "/tmp/a.xlsx.Xls"},
      {"a dot in a folder is not an extension", "/home/u/My.PDF files/Diary", ".PDF",
       "/home/u/My.PDF files/Diary.PDF"},
      {"a leading dot is part of the name", "/tmp/.hidden", ".CSV", "/tmp/.hidden.CSV"},
      {"a trailing dot", "/tmp/name.", ".CSV", "/tmp/name..CSV"},
      {"the extension without its dot", "/tmp/notpdf", ".PDF", "/tmp/notpdf.PDF"},
      {"a name shorter than the extension", "a", ".STS", "a.STS"},
      {"the extension alone is a hidden file's name", "/tmp/.pdf", ".PDF", "/tmp/.pdf.PDF"},
      {"so is the extension of the kind in its own spelling", ".Xlsx", ".Xlsx", ".Xlsx.Xlsx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameWithExtension(c.in, c.ext), c.out);
    // Written names stay as they are: a second save of the same name writes the same file.
    EXPECT_EQ(NameWithExtension(c.out, c.ext), c.out);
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
