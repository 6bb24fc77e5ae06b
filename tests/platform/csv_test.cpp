#include "platform/csv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

TEST(CsvQuote, Fields) {
  struct Case {
    const char* name;
    std::string in;
    char sep;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "abc", ',', "abc"},
      {"empty", "", ',', ""},
      {"comma", "a,b", ',', "\"a,b\""},
      {"comma under semicolon", "a,b", ';', "a,b"},
      {"semicolon under semicolon", "a;b", ';', "\"a;b\""},
      {"quote doubled", "ארה\"ב", ',', "\"ארה\"\"ב\""},
      {"lone quote", "\"", ',', "\"\"\"\""},
      {"leading space", " a", ',', "\" a\""},
      {"trailing space", "a ", ',', "\"a \""},
      {"inner space", "תל אביב", ',', "תל אביב"},
      {"only a space", " ", ',', "\" \""},
      {"line feed", "a\nb", ',', "\"a\nb\""},
      {"carriage return", "a\rb", ';', "\"a\rb\""},
      {"apostrophe", "ג'", ',', "ג'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CsvQuote(c.in, c.sep), c.out);
    EXPECT_EQ(CsvNeedsQuotes(c.in, c.sep), c.out != c.in || c.in == "\"");
  }
}

TEST(ListSeparator, FollowsTheDecimalSeparator) {
  EXPECT_EQ(ListSeparatorFor("."), ',');
  EXPECT_EQ(ListSeparatorFor(","), ';');
  EXPECT_EQ(ListSeparatorFor("٫"), ',');
}

TEST(CsvText, EveryLineHasOneFieldPerColumn) {
  CsvList list;
  list.Columns = {"", "קו רוחב", "שם, העיר"};
  list.Rows = {
      {"", "31.7780", "ירושלים"},
      {"", "1"},                          // short: the rest is empty
      {"x", "2", "c", "not written"},     // long: cut at the column count
      {},
  };
  EXPECT_EQ(CsvText(list, true, ','),
            ",קו רוחב,\"שם, העיר\"\r\n"
            ",31.7780,ירושלים\r\n"
            ",1,\r\n"
            "x,2,c\r\n"
            ",,\r\n");
  EXPECT_EQ(CsvText(list, false, ';'),
            ";31.7780;ירושלים\r\n"
            ";1;\r\n"
            "x;2;c\r\n"
            ";;\r\n");
}

TEST(CsvText, AListWithoutColumnsWritesTheCaptionOnly) {
  CsvList list;
  list.Rows = {{"a", "b"}, {"c,d"}};
  EXPECT_EQ(CsvText(list, true, ','), "\r\na\r\n\"c,d\"\r\n");
  EXPECT_EQ(CsvText(CsvList{}, false, ','), "");
}

using CsvFileTest = TempFolderTest;

TEST_F(CsvFileTest, WritesCodePage1255WithCrLf) {
  CsvList list;
  list.Columns = {"", "שם"};
  list.Rows = {{"", "ק\"ש – א׳"}, {"", "€ ✓"}};
  const fs::path file = folder_ / "places.csv";
  SaveCsvFile(file, list, true, ',');
  // The bytes are built by hand from the code page table: ש=F9 ם=ED ק=F7 en dash=96
  // geresh=D7 א=E0 euro=80; the check mark has no form and becomes '?'.
  EXPECT_EQ(ReadFile(file),
            ",\xF9\xED\r\n"
            ",\"\xF7\"\"\xF9 \x96 \xE0\xD7\"\r\n"
            ",\x80 ?\r\n");
}

TEST_F(CsvFileTest, AnUnwritableFileRaisesAndKeepsTheOldOne) {
  const fs::path file = folder_ / "keep.csv";
  { std::ofstream(file, std::ios::binary) << "old"; }
  CsvList list;
  list.Rows = {{"new"}};
  EXPECT_THROW(SaveCsvFile((folder_ / "no such folder" / "x.csv").string(), list, false, ','),
               FileCreateError);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(folder_.c_str(), W_OK) != 0) {  // root ignores the permission
    EXPECT_THROW(SaveCsvFile(file, list, false, ','), FileCreateError);
    EXPECT_EQ(ReadFile(file), "old");
  }
  fs::permissions(folder_, fs::perms::owner_all);
}

}  // namespace
}  // namespace tov
