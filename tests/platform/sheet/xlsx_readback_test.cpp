#include "platform/sheet/xlsx_readback.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/save_failure.h"
#include "platform/sheet/save.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

TEST(XmlFault, WellFormedTextsPassAndOthersNameTheFault) {
  struct Case {
    const char* name;
    std::string xml;
    bool whole;
  } cases[] = {
      {"a whole part", R"(<?xml version="1.0"?><a x='1' y="a>b"><!-- <b> --><![CDATA[<c>]]><b/></a>)", true},
      {"an empty text", "", false},
      {"cut inside a tag", R"(<worksheet><row r="1"><c r="A)", false},
      {"a closing tag out of order", "<a><b></a></b>", false},
      {"an attribute twice", R"(<a><c r="M75" t="B198" t="inlineStr"/></a>)", false},
      {"a second root", "<a/><b/>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fault = XmlFault(c.xml);
    EXPECT_EQ(fault.empty(), c.whole) << fault;
  }
}

TEST(CountSheetPart, RowsAndTheCellsThatHoldAValue) {
  const std::string xml =
      R"(<worksheet><sheetData><row r="1" spans="1:3"><c r="A1" t="inlineStr"><is><t>&lt;c &lt;row </t></is></c>)"
      R"(<c r="B1" s="2"/><c r="C1" s="1"><v>45000</v></c></row><row r="4" ht="20" customHeight="1"/>)"
      R"(<row r="5"><c r="A5" t="s"><v>3</v></c></row></sheetData></worksheet>)";
  EXPECT_EQ(CountSheetPart(xml), (SheetCount{3, 3}));
}

// Workbooks of what the tables hold: texts, times, cells of a style and no
// value, empty texts, rows of a height alone, merges of one row and of many;
// and texts with a NUL, which the library ends there.
void FillTable(Workbook& book, bool mergeAcrossRows) {
  Sheet& sheet = book.AddSheet("לוח");
  CellStyle filled;
  filled.HasFill = true;
  filled.Fill = 0x00C9F2FF;
  const StyleId style = book.AddStyle(filled);
  sheet.AddText("כותרת", style);
  sheet.AddText("", style);
  sheet.AddText("");
  sheet.AddText(std::string_view("\0b", 2));
  sheet.AddText(std::string_view("a\0b", 3));
  sheet.AddText(std::string_view("a\0c", 3));
  sheet.Merge(0, 0, 0, 1);
  for (int r = 1; r < 120; ++r) {
    sheet.AddRow();
    if (r % 10 == 0) {
      sheet.SetRowHeight(30);
      continue;
    }
    sheet.AddDate(46000 + r, style);
    sheet.AddText(r % 7 == 0 ? "שבת" : "יום " + std::to_string(r % 7));
    sheet.AddTime(0.25 + r * 0.001);
    sheet.AddEmpty();
    sheet.AddText("", r % 2 ? style : StyleId{0});
  }
  if (mergeAcrossRows) sheet.Merge(3, 5, 6, 6);
  Sheet& second = book.AddSheet("שני");
  second.AddNumber(1);
}

using ReadBackXlsxTest = TempFolderTest;

TEST_F(ReadBackXlsxTest, AWrittenFileHoldsWhatWasWrittenAndAChangedOneIsDamaged) {
  for (bool acrossRows : {false, true}) {
    SCOPED_TRACE(acrossRows ? "the whole book in memory" : "a row at a time");
    Workbook book;
    FillTable(book, acrossRows);
    const fs::path file = folder_ / "t.xlsx";
    // The writer's own check would refuse the file if it held other counts than these.
    WriteXlsx(book, file);
    const std::optional<XlsxContents> back = ReadBackXlsx(file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Damage, "");
    ASSERT_EQ(back->Sheets.size(), 2u);
    // 108 rows of three values, 11 of a height alone, the header's three; one number.
    EXPECT_EQ(back->Sheets[0], (SheetCount{120, 108 * 3 + 3}));
    EXPECT_EQ(back->Sheets[1], (SheetCount{1, 1}));
    // Outside constant memory, each text once: the header, "a", "שבת" and six weekdays.
    EXPECT_EQ(back->SharedStrings, acrossRows ? 9u : 0u);
  }

  const fs::path file = folder_ / "t.xlsx";
  const std::string whole = ReadFile(file);
  const size_t sheetData = whole.find("xl/worksheets/sheet1.xml") + 100;  // inside its stream
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a byte of the sheet changed", [&] {
         std::string b = whole;
         b[sheetData] ^= 0x55;
         return b;
       }()},
      {"cut short", whole.substr(0, whole.size() - 30)},
      {"not a zip", "just text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    const std::optional<XlsxContents> back = ReadBackXlsx(file.string());
    ASSERT_TRUE(back);
    EXPECT_NE(back->Damage, "");
  }
  // A file that cannot be opened is no whole file, but one that may not be
  // read leaves nothing to go by (root reads it all the same).
  const std::optional<XlsxContents> missing = ReadBackXlsx((folder_ / "missing.xlsx").string());
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->Damage, "");
  fs::permissions(file, fs::perms::owner_write);
  // Checked where the tests run as a plain user (CI runs them so too).
  if (::access(file.c_str(), R_OK) != 0) {
    EXPECT_FALSE(ReadBackXlsx(file.string()));
  }
}

// The library writes the sheet to temporary files of its own without
// checking the writes. Here no file may grow past a limit: one cuts the sheet
// among its rows; one cuts it a few bytes short, after its last row, so that
// it loses only its page setup and its end. The file itself, a fraction of
// the sheet, is written whole. Each save is refused for the system's reason,
// and the file that was there stays.
TEST_F(ReadBackXlsxTest, ASheetCutShortInTheLibrarysTemporaryFilesReplacesNothing) {
  Workbook book;
  Sheet& sheet = book.AddSheet("לוח");
  for (int r = 0; r < 400; ++r) {
    sheet.AddRow();
    for (int c = 0; c < 60; ++c) sheet.AddTime((r * 60 + c) % 1440 / 1440.0);
  }
  sheet.SetPageSetup({0, 0, PageOrientation::Fitting, false, 1, 2, 7, true, true});
  const fs::path file = folder_ / "t.xlsx";
  WriteXlsx(book, file);
  const size_t sheetPart = XlsxParts(file)["xl/worksheets/sheet1.xml"].size();
  ASSERT_GT(sheetPart, 4 * fs::file_size(file));
  for (const size_t limit : {size_t{300} << 10, sheetPart - 20}) {
    SCOPED_TRACE("files of at most " + std::to_string(limit) + " bytes");
    std::ofstream(file, std::ios::trunc) << "old";
    const std::string message = InChildProcess([&]() -> std::string {
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
      const rlimit most{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &most) != 0) return "no limit";
      try {
        SaveWorkbook(book, file, nullptr);
      } catch (const SheetWriteError& e) {
        return e.what();
      }
      return "saved";
    });
    EXPECT_EQ(message, CannotSaveText(file.string(), EFBIG));
    EXPECT_TRUE(ReadFile(file) == "old") << "the old file was replaced";
    EXPECT_EQ(FilesIn(folder_), 1u);
  }
}

TEST(SheetFrameFault, TheRowsAreLeftToTheCountAndTheRestMustBeWhole) {
  const std::string head = R"(<worksheet><sheetViews/><sheetData>)";
  const std::string rows = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
  const std::string tail = R"(</sheetData><pageMargins left="0.7"/><pageSetup paperSize="9"/></worksheet>)";
  EXPECT_EQ(SheetFrameFault(head + rows + tail), "");
  EXPECT_EQ(SheetFrameFault("<worksheet><sheetData/><pageMargins/></worksheet>"), "");
  EXPECT_NE(SheetFrameFault(head + rows + tail.substr(0, tail.size() - 20)), "");
  EXPECT_NE(SheetFrameFault(head + rows), "");
  EXPECT_NE(SheetFrameFault(head.substr(8) + rows + tail), "");
}

}  // namespace
}  // namespace tov
