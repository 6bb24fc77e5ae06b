#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "platform/sheet/save.h"
#include "sheet_test_util.h"
#include "support/repeat.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

// Pixels of a stored column width, as the format's reference computes them (maximum digit width 7).
int WidthPixels(double width) {
  return static_cast<int>(std::floor((256 * width + std::floor(128.0 / 7)) / 256 * 7));
}

constexpr double kWidths[] = {100, 13, 12, 255.6, 3, 64, 40.4};
constexpr const char* kColumns[] = {"A", "B", "C", "D", "E", "F", "G"};
constexpr double kSerial = 46000;                          // 9 Dec 2025
constexpr double kTime = (12 * 60 + 34) / 1440.0 + 0.0004;  // 12:34:34.56

// A right-to-left table of every cell kind and style feature, in rows:
// 1 header, 2 values, 3 a merged rotated cell, 4 every border line, 5 more alignments.
void BuildTable(Workbook& book) {
  CellStyle header;
  header.HasFill = true;
  header.Fill = 0x00C9F2FF;  // blue, green, red
  header.HasFontColor = true;
  header.FontColor = 0;  // black
  header.Horizontal = HAlign::Center;
  header.FontName = "David Bold";
  header.FontSize = 14;
  CellStyle link;
  link.HasFill = true;
  link.Fill = clHotLight;
  link.HasFontColor = true;
  link.FontColor = clHotLight;
  link.Horizontal = HAlign::Right;
  link.FontName = "Arial";
  CellStyle merged;
  merged.HasFill = true;
  merged.Fill = 0x0000FF;
  merged.Rotation = 90;
  merged.Wrap = true;
  merged.Vertical = VAlign::Center;
  merged.Left = {LineStyle::Thin, 0x0000FF};
  merged.Right = {LineStyle::None, 0x0000FF};
  merged.Bottom = {LineStyle::Double, 0xFF0000};
  CellStyle down;
  down.Rotation = -45;
  down.Horizontal = HAlign::Left;
  down.Vertical = VAlign::Top;
  down.FontSize = 9;
  down.FontName = " Bold";

  Sheet& sheet = book.AddSheet("לוח ירושלים");
  for (size_t i = 0; i < std::size(kWidths); ++i) sheet.SetColumnWidth(static_cast<int>(i), kWidths[i]);
  sheet.AddRow();
  sheet.AddText("תאריך", book.AddStyle(header));
  sheet.AddText("זמן \"אמת\"", book.AddStyle(link));
  sheet.AddRow();
  sheet.AddDate(kSerial + 0.75, book.AddStyle(header));
  sheet.AddTime(kTime);
  sheet.AddTimeSec(kTime);
  sheet.AddNumber(2.6);
  sheet.AddEmpty();
  sheet.AddText("א,ב");
  sheet.AddRow();
  sheet.SetRowHeight(30);
  sheet.AddText("ממוזג", book.AddStyle(merged));
  sheet.AddText("covered");
  sheet.AddEmpty();
  sheet.AddNumber(7);
  sheet.Merge(2, 0, 2, 2);
  sheet.AddRow();
  for (int code = 0; code <= 14; ++code) {
    CellStyle line;
    line.Bottom = {static_cast<LineStyle>(code), 0x00FF00};
    sheet.AddText(std::to_string(code), book.AddStyle(line));
  }
  sheet.AddRow();
  sheet.SetRowHeight(17.3);
  sheet.AddText("down", book.AddStyle(down));

  book.AddSheet("a/b").AddText("x");
  book.AddSheet("לוח ירושלים").AddNumber(1);
  std::string tav40;
  for (int i = 0; i < 40; ++i) tav40 += "ת";
  book.AddSheet(tav40);
}

class XlsxTable : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = MakeTempFolder();
    Workbook book;
    BuildTable(book);
    // The extension counts without regard to case.
    ASSERT_EQ(SaveWorkbook(book, folder_ / "table.XLSX", nullptr), SaveResult::Saved);
    facts_ = ReadXlsx(folder_ / "table.XLSX");
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  static std::string Fact(const std::string& key) { return FactOrNone(facts_, key); }

  static fs::path folder_;
  static std::map<std::string, std::string> facts_;
};
fs::path XlsxTable::folder_;
std::map<std::string, std::string> XlsxTable::facts_;

TEST_F(XlsxTable, SheetsAreNamedValidlyAndRightToLeft) {
  std::string tav31;
  for (int i = 0; i < 31; ++i) tav31 += "ת";
  const std::string names[] = {"לוח ירושלים", "a-b", "לוח ירושלים (2)", tav31};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Fact("S" + std::to_string(n) + ".name"), names[n]);
    EXPECT_EQ(Fact("S" + std::to_string(n) + ".rtl"), "1");
    EXPECT_EQ(Fact("S" + std::to_string(n) + ".fit"), "");
  }
  EXPECT_EQ(Fact("S4.name"), "<none>");
}

TEST_F(XlsxTable, ValuesKeepTheirKindAndNumberFormat) {
  struct Case {
    const char* cell;
    const char* type;
    std::string value;
    const char* numfmt;
  };
  const Case cases[] = {
      {"A1", "text", "תאריך", "General"},
      {"B1", "text", "זמן \"אמת\"", "General"},
      {"A2", "datetime", "46000", "mm-dd-yy"},  // built-in format 14; the day only
      {"D2", "number", "2.6", "0"},
      {"F2", "text", "א,ב", "<none>"},
      {"D3", "number", "7.0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::string key = std::string("S0!") + c.cell;
    EXPECT_EQ(Fact(key + ".type"), c.type);
    EXPECT_EQ(Fact(key + ".value").substr(0, c.value.size()), c.value);
    EXPECT_EQ(Fact(key + ".numfmt"), c.numfmt);
  }
  EXPECT_EQ(Fact("S0!A2.value"), "46000.0");
  for (const char* cell : {"B2", "C2"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(Fact(std::string("S0!") + cell + ".type"), "datetime");
    EXPECT_NEAR(std::stod(Fact(std::string("S0!") + cell + ".value")), kTime, 1e-6);
  }
  EXPECT_EQ(Fact("S0!B2.numfmt"), "hh:mm");
  EXPECT_EQ(Fact("S0!C2.numfmt"), "hh:mm:ss");
}

TEST_F(XlsxTable, EmptyCellsHoldNothing) {
  EXPECT_EQ(Fact("S0!E2.type"), "<none>");
  // A text cell of the plain style has no format either.
  EXPECT_EQ(Fact("S0!F2.styled"), "0");
}

TEST_F(XlsxTable, StylesAsWritten) {
  struct Case {
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"A1.fill", "solid FFFFF2C9"},
      {"A1.font", "David|1|14|FF000000"},  // " Bold" names the bold face
      {"A1.align", "center||0|0"},
      {"B1.fill", "solid FF0066CC"},  // the system colour resolved
      {"B1.font", "Arial|0|11|FF0066CC"},
      {"B1.align", "right||0|0"},
      {"A3.fill", "solid FFFF0000"},
      {"A3.align", "|center|90|1"},
      {"A3.border.left", "thin FFFF0000"},
      {"A3.border.right", ""},
      {"A3.border.top", ""},
      {"A3.border.bottom", "double FF0000FF"},
      {"A5.align", "left|top|135|0"},  // -45 degrees is stored as 90 + 45
      {"A5.font", "Calibri|1|9|theme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Fact(std::string("S0!") + c.key), c.value);
  }
}

TEST_F(XlsxTable, LineCodesBecomeBorderStyles) {
  const char* styles[] = {"-",      "-",         "thin",         "medium",        "dashed",
                          "dotted", "thick",     "double",       "hair",          "mediumDashed",
                          "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"};
  for (int code = 0; code <= 14; ++code) {
    SCOPED_TRACE(code);
    const std::string cell = std::string(1, static_cast<char>('A' + code)) + "4";
    if (code < 2) {  // no border: nothing else sets the cell apart
      EXPECT_EQ(Fact("S0!" + cell + ".styled"), "0");
      continue;
    }
    EXPECT_EQ(Fact("S0!" + cell + ".border.bottom"), std::string(styles[code]) + " FF00FF00");
    EXPECT_EQ(Fact("S0!" + cell + ".border.top"), "");
  }
}

TEST_F(XlsxTable, WidthsAndHeightsInPixels) {
  for (size_t i = 0; i < std::size(kWidths); ++i) {
    SCOPED_TRACE(kColumns[i]);
    const std::string width = Fact(std::string("S0.width.") + kColumns[i]);
    ASSERT_NE(width, "<none>");
    EXPECT_LE(std::abs(WidthPixels(std::stod(width)) - kWidths[i]), 1.0);
  }
  EXPECT_NEAR(std::stod(Fact("S0.height.3")) * 4 / 3, 30, 0.5);
  EXPECT_NEAR(std::stod(Fact("S0.height.5")) * 4 / 3, 17.3, 0.5);
  EXPECT_EQ(Fact("S0.height.1"), "<none>");
}

TEST_F(XlsxTable, MergedRangeTakesTheTopLeftCell) {
  EXPECT_EQ(Fact("S0.merges"), "A3:C3");
  EXPECT_EQ(Fact("S0!A3.value"), "ממוזג");
  for (const char* cell : {"B3", "C3"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(Fact(std::string("S0!") + cell + ".type"), "none");
    EXPECT_EQ(Fact(std::string("S0!") + cell + ".fill"), "solid FFFF0000");
    EXPECT_EQ(Fact(std::string("S0!") + cell + ".border.bottom"), "double FF0000FF");
  }
}

using XlsxGrid = TempFolderTest;

// A grid: a month name down three rows beside three rows of days.
TEST_F(XlsxGrid, MergesAcrossRowsKeepTheRowsAround) {
  Workbook book;
  CellStyle month;
  month.HasFill = true;
  month.Fill = 0x00FFFF;
  month.Rotation = 90;
  Sheet& sheet = book.AddSheet("לוח שנה");
  for (int r = 0; r < 3; ++r) {
    sheet.AddRow();
    if (r == 0)
      sheet.AddText("ניסן", book.AddStyle(month));
    else
      sheet.AddEmpty();
    for (int d = 1; d <= 3; ++d) sheet.AddNumber(r * 3 + d);
  }
  sheet.Merge(0, 0, 2, 0);
  sheet.Merge(3, 1, 4, 2);  // below the data: an empty merged block
  sheet.AddRow();
  sheet.AddText("אייר");
  WriteXlsx(book, folder_ / "grid.xlsx");
  const auto facts = ReadXlsx(folder_ / "grid.xlsx");
  auto fact = [&facts](const std::string& key) { return FactOrNone(facts, key); };
  EXPECT_EQ(fact("S0.merges"), "A1:A3 B4:C5");
  EXPECT_EQ(fact("S0!A1.value"), "ניסן");
  EXPECT_EQ(fact("S0!A3.fill"), "solid FFFFFF00");  // 0x00FFFF is red and green
  EXPECT_EQ(fact("S0!A3.type"), "none");
  EXPECT_EQ(fact("S0!B1.value"), "1.0");
  EXPECT_EQ(fact("S0!D3.value"), "9.0");
  EXPECT_EQ(fact("S0!A4.value"), "אייר");
  EXPECT_EQ(fact("S0!B4.type"), "<none>");  // neither value nor style
}

// The sheet's default border: the sides a cell's style leaves open take it,
// from the moment it is set until it is set again. And a sheet printed on one page.
TEST_F(XlsxGrid, DefaultBorderAndOnePagePrint) {
  Workbook book;
  Sheet& sheet = book.AddSheet("גבולות");
  CellStyle right;
  right.Right = {LineStyle::Medium, 0x0000FF};
  CellStyle noBottom;
  noBottom.Bottom = {LineStyle::None, 0};
  CellStyle month;
  month.Rotation = 90;
  sheet.AddText("before");
  sheet.SetDefaultBorder({LineStyle::Thin, 0xD58D53});
  sheet.AddText("plain");
  sheet.AddText("right", book.AddStyle(right));
  sheet.AddText("no bottom", book.AddStyle(noBottom));
  sheet.AddEmpty();
  sheet.AddRow();
  sheet.AddText("ניסן", book.AddStyle(month));
  sheet.AddRow();
  sheet.AddEmpty();
  sheet.Merge(1, 0, 2, 0);
  sheet.SetDefaultBorder({});
  sheet.AddNumber(1);
  sheet.SetPrintOnOnePage(true);
  WriteXlsx(book, folder_ / "borders.xlsx");
  const auto facts = ReadXlsx(folder_ / "borders.xlsx");

  const std::string thin = "thin FF538DD5";
  struct Case {
    const char* cell;
    std::string left, right, top, bottom;
  } cases[] = {
      {"A1", "<none>", "<none>", "<none>", "<none>"},  // unstyled: no format at all
      {"B1", thin, thin, thin, thin},
      {"C1", thin, "medium FFFF0000", thin, thin},
      {"D1", thin, thin, thin, ""},
      {"A2", thin, thin, thin, thin},
      {"A3", thin, thin, thin, thin},  // inside the merged range
      {"B3", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    auto fact = [&](const char* side) {
      return FactOrNone(facts, std::string("S0!") + c.cell + ".border." + side);
    };
    EXPECT_EQ(fact("left"), c.left);
    EXPECT_EQ(fact("right"), c.right);
    EXPECT_EQ(fact("top"), c.top);
    EXPECT_EQ(fact("bottom"), c.bottom);
  }
  EXPECT_EQ(facts.count("S0!E1.type"), 0u);  // an Empty cell is still not written
  EXPECT_EQ(facts.at("S0!A2.align"), "||90|0");
  EXPECT_EQ(facts.at("S0.fit"), "1x1");
}

TEST_F(XlsxGrid, PageSetupAsWritten) {
  Workbook book;
  AddPageSetupSheets(book);
  // Row by row as the year tables are written, and whole.
  for (const bool streamed : {true, false}) {
    SCOPED_TRACE(streamed ? "a sheet at a time" : "whole");
    const fs::path file = folder_ / "pages.xlsx";
    if (streamed) {
      auto writer = OpenXlsxWriter(file, false);
      for (const Sheet& sheet : book.Sheets()) writer->AddSheet(book, sheet);
      writer->Finish(book);
    } else {
      WriteXlsx(book, file);
    }
    const auto facts = ReadXlsx(file);
    for (size_t i = 0; i < PageSetupCases().size(); ++i) {
      const PageSetupCase& c = PageSetupCases()[i];
      SCOPED_TRACE(c.Name);
      const std::string s = "S" + std::to_string(i);
      EXPECT_EQ(facts.at(s + ".rtl"), "1");
      if (c.Setup == PageSetup{}) {
        EXPECT_EQ(facts.at(s + ".fit"), "");
        EXPECT_EQ(facts.at(s + ".print"), "None None 0 ");
        continue;
      }
      // The sheet's side margins; the default top and bottom.
      char margins[64];
      std::snprintf(margins, sizeof margins, "%g %g 0.75 0.75", c.Setup.SideMarginInches, c.Setup.SideMarginInches);
      EXPECT_EQ(facts.at(s + ".margins"), margins);
      std::string breaks;
      for (const int row : PlanPrint(book, book.Sheets()[i], {11, 20}).RowBreaks)
        breaks += (breaks.empty() ? "" : ",") + std::to_string(row);
      EXPECT_EQ(facts.at(s + ".rowbreaks"), breaks);
      EXPECT_EQ(breaks.empty(), !c.Setup.EvenPagesDown);
      EXPECT_EQ(FactOrNone(facts, s + ".header"), c.Setup.Header.empty() ? "<none>" : c.Setup.Header);
      EXPECT_EQ(FactOrNone(facts, s + ".footer"), c.Setup.Footer.empty() ? "<none>" : c.Setup.Footer);
      const bool fits = c.Setup.FitPagesWide > 0 && c.Setup.ReadablePoints == 0;
      EXPECT_EQ(facts.at(s + ".fit"),
                fits ? std::to_string(c.Setup.FitPagesWide) + "x" + std::to_string(c.Setup.FitPagesTall) : "");
      EXPECT_EQ(facts.at(s + ".scale"), c.ScaleXlsx == 100 ? "" : std::to_string(c.ScaleXlsx));
      const std::string titles = c.Setup.RepeatRows ? "$1:$" + std::to_string(c.Setup.RepeatRows) : "";
      EXPECT_EQ(facts.at(s + ".print"), std::string("9 ") + (c.Landscape ? "landscape" : "portrait") + " " +
                                            (c.Setup.CenterHorizontally ? "1" : "0") + " " + titles);
      const std::string titleColumns =
          c.Setup.RepeatColumns ? std::string("$A:$") + static_cast<char>('A' + c.Setup.RepeatColumns - 1) : "";
      EXPECT_EQ(facts.at(s + ".titlecols"), titleColumns);
      EXPECT_EQ(facts.at(s + ".order"), c.Setup.AcrossThenDown ? "overThenDown" : "");
      if (c.Setup.CellsOnly) {
        ASSERT_EQ(c.Columns, 40);
        EXPECT_EQ(facts.at(s + ".area"), "$A$1:$AN$" + std::to_string(c.Rows));
      } else {
        EXPECT_EQ(facts.at(s + ".area"), "");
      }
    }
  }
}

// 255 characters are the most a header or footer holds, counted as
// characters, not as the bytes of their UTF-8.
TEST_F(XlsxGrid, TheLongestPageHeaderIsWritten) {
  Workbook book;
  PageSetup page;
  page.Header = Repeat("א", 255);
  page.Footer = page.Header;
  book.AddSheet("s").SetPageSetup(page);
  const fs::path file = folder_ / "header.xlsx";
  WriteXlsx(book, file);
  const auto facts = ReadXlsx(file);
  EXPECT_EQ(facts.at("S0.header"), page.Header);
  EXPECT_EQ(facts.at("S0.footer"), page.Footer);
}

class XlsxSaveFailure : public TempFolderTest {
protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    target_ = folder_ / "table.xlsx";
    std::ofstream(target_, std::ios::binary) << "old";
  }

  // Saving fails with a message holding `part`; the old file stays, nothing else is left.
  void ExpectFailure(const Workbook& book, const fs::path& target, const std::string& part) {
    try {
      SaveWorkbook(book, target, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const SheetWriteError& e) {
      EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(target_), "old");
    EXPECT_EQ(FilesIn(folder_), 1u);
  }

  fs::path target_;
};

TEST_F(XlsxSaveFailure, BadCellsAreNamed) {
  struct Case {
    const char* name;
    void (*build)(Workbook&);
    const char* message;
  };
  const Case cases[] = {
      {"not a number",
       [](Workbook& b) { b.AddSheet("s").AddNumber(std::numeric_limits<double>::quiet_NaN()); },
       "Sheet \"s\", row 1, column 1: the value is not a finite number"},
      {"infinite date",
       [](Workbook& b) { b.AddSheet("s").AddDate(std::numeric_limits<double>::infinity()); },
       "not a finite number"},
      {"overlapping merges",
       [](Workbook& b) {
         Sheet& s = b.AddSheet("s");
         s.Merge(0, 0, 1, 1);
         s.Merge(1, 1, 2, 2);
       },
       "overlaps another merged range"},
      {"rotation",
       [](Workbook& b) {
         CellStyle st;
         st.Rotation = 180;
         b.AddSheet("s").AddText("x", b.AddStyle(st));
       },
       "text rotation 180"},
      {"unknown style", [](Workbook& b) { b.AddSheet("s").AddText("x", 7); }, "unknown cell style"},
      {"merge past the last column",
       [](Workbook& b) { b.AddSheet("s").Merge(0, 0, 0, 70000); },
       "Sheet \"s\", size: more than 1048576 rows or 16384 columns"},
      {"width past the last column", [](Workbook& b) { b.AddSheet("s").SetColumnWidth(16384, 10); },
       "16384 columns"},
      {"a page header over 255 characters",
       [](Workbook& b) {
         PageSetup page;
         page.Header = Repeat("א", 256);
         b.AddSheet("s").SetPageSetup(page);
       },
       "Sheet \"s\", the page header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    c.build(book);
    ExpectFailure(book, target_, c.message);
  }
}

TEST_F(XlsxSaveFailure, MissingFolderAndUnknownType) {
  Workbook book;
  book.AddSheet("s").AddText("x");
  ExpectFailure(book, folder_ / "missing" / "table.xlsx", "התיקייה אינה קיימת. יש לבחור תיקייה קיימת");
  ExpectFailure(book, folder_ / "table.ods", "must be .xlsx, .xls or .csv");
  // A folder in the way: the rename onto it fails.
  fs::create_directories(folder_ / "busy.xlsx" / "inside");
  try {
    SaveWorkbook(book, folder_ / "busy.xlsx", nullptr);
    ADD_FAILURE() << "no error";
  } catch (const SheetWriteError&) {
  }
  EXPECT_TRUE(fs::is_directory(folder_ / "busy.xlsx" / "inside"));
  EXPECT_EQ(FilesIn(folder_), 2u);
}

// Without the system's spreadsheet library the user is told in Hebrew which
// file was not saved and what to install; the old file stays.
TEST_F(XlsxSaveFailure, AMissingLibraryIsNamedInHebrew) {
  try {
    SaveWorkbookAsBuilt(target_, nullptr, [](Workbook&, const SheetDone&) -> bool {
      throw SheetLibraryError("ספריית הגיליונות של המערכת לא נטענה");
    });
    ADD_FAILURE() << "no error";
  } catch (const SheetWriteError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("לא ניתן לשמור את הקובץ ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("table.xlsx"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("ספריית הגיליונות של המערכת לא נטענה"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadFile(target_), "old");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(XlsxSaveFailure, ASuccessfulSaveReplacesTheFile) {
  Workbook book;
  book.AddSheet("s").AddText("new");
  EXPECT_EQ(SaveWorkbook(book, target_, nullptr), SaveResult::Saved);
  EXPECT_EQ(ReadFile(target_).substr(0, 2), "PK");
  EXPECT_EQ(FilesIn(folder_), 1u);
  EXPECT_EQ(ReadXlsx(target_)["S0!A1.value"], "new");
}

}  // namespace
}  // namespace tov
