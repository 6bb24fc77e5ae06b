#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/sheet/save.h"
#include "platform/text.h"
#include "sheet_test_util.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

constexpr double kTime = (12 * 60 + 34) / 1440.0 + 59.9 / 86400;  // 12:34:59.9

// Two sheets: a header with quotes and commas, then a row of every kind; the
// second row of the first sheet is shorter than the widest.
void BuildBook(Workbook& book) {
  Sheet& first = book.AddSheet("לוח");
  first.AddText("מולד \"שבת\"");
  first.AddText("חלקים, רגעים");
  first.AddText(" רווח");
  first.AddEmpty();
  first.AddText("x");
  first.AddText("a;b");
  first.AddRow();
  first.AddDate(46000.99);  // 9 Dec 2025, whatever the hour
  first.AddTime(kTime);
  first.AddTimeSec(kTime);
  first.AddNumber(2.5);
  first.AddNumber(-2.5);
  first.AddNumber(7.4);
  first.AddRow();
  first.AddNumber(-0.4);
  Sheet& second = book.AddSheet("שני");
  second.AddText("שורה");
  second.AddDate(2);  // 1 Jan 1900
}

TEST(CsvBytes, EveryKindInBothEncodings) {
  Workbook book;
  BuildBook(book);
  const std::string lines =
      "\"מולד \"\"שבת\"\"\",\"חלקים, רגעים\",\" רווח\",,x,a;b\r\n"
      "09/12/2025,12:34,12:34:59,3,-3,7\r\n"
      "0,,,,,\r\n"
      "שורה,01/01/1900\r\n";
  EXPECT_EQ(CsvBytes(book, {}), "\xEF\xBB\xBF" + lines);

  std::string lf = lines;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
  const std::string cp1255 = CsvBytes(book, {',', CsvEncoding::Cp1255, false});
  EXPECT_EQ(cp1255, Utf8ToCp1255(lf));
  EXPECT_EQ(cp1255.substr(0, 6), "\"\xEE\xE5\xEC\xE3 ");  // no byte-order mark; מולד in 1255
}

TEST(CsvBytes, OtherSeparator) {
  Workbook book;
  BuildBook(book);
  const std::string csv = CsvBytes(book, {';', CsvEncoding::Utf8Bom, true});
  EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3),
            "\"מולד \"\"שבת\"\"\";חלקים, רגעים;\" רווח\";;x;\"a;b\"");
}

TEST(CsvBytes, BadInputIsAClearError) {
  Workbook book;
  book.AddSheet("s").AddTime(std::numeric_limits<double>::quiet_NaN());
  try {
    CsvBytes(book, {});
    ADD_FAILURE() << "no error";
  } catch (const SheetWriteError& e) {
    EXPECT_STREQ(e.what(), "Sheet \"s\", row 1, column 1: the value is not a finite number");
  }
  Workbook plain;
  plain.AddSheet("s").AddText("x");
  for (char sep : {'"', '\n', '\r'}) EXPECT_THROW(CsvBytes(plain, {sep}), SheetWriteError);
}

class CsvAsker : public CsvOptionsAsker {
public:
  CsvAsker(bool accept, CsvOptions options) : accept_(accept), options_(options) {}
  bool Ask(CsvOptions& options) override {
    ++asked;
    if (accept_) options = options_;
    return accept_;
  }
  int asked = 0;

private:
  bool accept_;
  CsvOptions options_;
};

using SaveCsv = TempFolderTest;

TEST_F(SaveCsv, TheAnswerDecidesTheFile) {
  const fs::path file = folder_ / "לוח.Csv";
  std::ofstream(file, std::ios::binary) << "old";
  Workbook book;
  BuildBook(book);

  CsvAsker cancel(false, {});
  EXPECT_EQ(SaveWorkbook(book, file, &cancel), SaveResult::Cancelled);
  EXPECT_EQ(cancel.asked, 1);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(SaveWorkbook(book, folder_ / "new.csv", &cancel), SaveResult::Cancelled);
  EXPECT_FALSE(fs::exists(folder_ / "new.csv"));

  const CsvOptions options{';', CsvEncoding::Cp1255, false};
  CsvAsker accept(true, options);
  EXPECT_EQ(SaveWorkbook(book, file, &accept), SaveResult::Saved);
  EXPECT_EQ(ReadFile(file), CsvBytes(book, options));
  EXPECT_EQ(FilesIn(folder_), 1u);

  CsvAsker again(true, {});
  EXPECT_THROW(SaveWorkbook(book, folder_ / "missing" / "a.csv", &again), SheetWriteError);
  EXPECT_EQ(FilesIn(folder_), 1u);
}

}  // namespace
}  // namespace tov
