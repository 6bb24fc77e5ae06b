#include "platform/sheet/workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "support/repeat.h"

namespace tov {
namespace {

TEST(ValidSheetName, Names) {
  struct Case {
    const char* name;
    std::string in;
    std::vector<std::string> taken;
    std::string out;
  };
  const std::string alef = "א";
  const Case cases[] = {
      {"plain Hebrew", "לוח ירושלים", {}, "לוח ירושלים"},
      {"replaced characters", "a\\b/c:d*e?f\"g", {}, "a-b-c-d-e-f-g"},
      {"brackets", "[x]", {}, "(x)"},
      {"outer apostrophes go", "''שם'", {}, "שם"},
      {"inner apostrophe stays", "ג'ו", {}, "ג'ו"},
      {"only apostrophes", "''", {}, "Sheet"},
      {"empty", "", {}, "Sheet"},
      {"cut to 31 characters, not bytes", Repeat(alef, 40), {}, Repeat(alef, 31)},
      {"31 characters kept", Repeat("b", 31), {}, Repeat("b", 31)},
      {"duplicate", "לוח", {"לוח"}, "לוח (2)"},
      {"duplicate ignoring case", "sheet", {"Sheet"}, "sheet (2)"},
      {"next free number", "a", {"A", "a (2)"}, "a (3)"},
      {"suffix fits in 31", Repeat(alef, 31), {Repeat(alef, 31)}, Repeat(alef, 27) + " (2)"},
      {"empty and taken", "", {"sheet"}, "Sheet (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = ValidSheetName(c.in, c.taken);
    EXPECT_EQ(out, c.out);
    EXPECT_LE(Utf8Length(out), 31u);
  }
}

TEST(Workbook, SheetsGetValidDistinctNames) {
  Workbook book;
  book.AddSheet("לוח: ירושלים");
  book.AddSheet("לוח- ירושלים");
  book.AddSheet("");
  ASSERT_EQ(book.Sheets().size(), 3u);
  EXPECT_EQ(book.Sheets()[0].Name(), "לוח- ירושלים");
  EXPECT_EQ(book.Sheets()[1].Name(), "לוח- ירושלים (2)");
  EXPECT_EQ(book.Sheets()[2].Name(), "Sheet");
}

TEST(Workbook, StylesAndTextsAreShared) {
  Workbook book;
  CellStyle red;
  red.HasFill = true;
  red.Fill = 0x0000FF;
  CellStyle bold = red;
  bold.FontName = "David Bold";
  EXPECT_EQ(book.AddStyle(CellStyle{}), 0);
  const StyleId r = book.AddStyle(red);
  const StyleId b = book.AddStyle(bold);
  EXPECT_NE(r, 0);
  EXPECT_NE(r, b);
  EXPECT_EQ(book.AddStyle(red), r);
  EXPECT_EQ(book.StyleOf(b).FontName, "David Bold");
  EXPECT_EQ(book.Styles().size(), 3u);

  Sheet& sheet = book.AddSheet("s");
  sheet.AddText("שבת", r);
  sheet.AddText("שבת");
  EXPECT_EQ(sheet.Rows()[0].Cells[0].Text, sheet.Rows()[0].Cells[1].Text);
  EXPECT_EQ(book.Texts().size(), 1u);
}

TEST(Workbook, RowsCellsWidthsAndMerges) {
  Workbook book;
  Sheet& sheet = book.AddSheet("s");
  sheet.AddText("first row starts itself");
  sheet.AddRow();
  sheet.AddDate(46000);
  sheet.AddEmpty();
  sheet.AddTime(0.5);
  sheet.SetRowHeight(30);
  EXPECT_EQ(sheet.CurrentRow(), 1);
  EXPECT_EQ(sheet.NextColumn(), 3);
  EXPECT_EQ(sheet.ColumnCount(), 3);
  EXPECT_EQ(sheet.Rows()[0].Height, -1);
  EXPECT_EQ(sheet.Rows()[1].Height, 30);
  EXPECT_EQ(sheet.Rows()[1].Cells[1].Kind, CellKind::Empty);
  // A row added before is given its height by its index.
  sheet.SetRowHeightAt(0, 40);
  EXPECT_EQ(sheet.Rows()[0].Height, 40);
  EXPECT_EQ(sheet.Rows()[1].Height, 30);
  EXPECT_THROW(sheet.SetRowHeightAt(2, 10), std::out_of_range);
  EXPECT_THROW(sheet.SetRowHeightAt(-1, 10), std::out_of_range);
  // Widths are the columns' own: cells, empty ones included, set none.
  EXPECT_TRUE(sheet.ColumnWidths().empty());
  sheet.SetColumnWidth(2, 80);
  sheet.SetColumnWidth(2, 64.5);
  EXPECT_EQ(sheet.ColumnWidths(), (std::vector<double>{-1, -1, 64.5}));
  EXPECT_THROW(sheet.SetColumnWidth(-1, 10), std::out_of_range);

  sheet.Merge(0, 0, 1, 1);
  EXPECT_EQ(sheet.Merges().size(), 1u);
  EXPECT_THROW(sheet.Merge(2, 0, 1, 0), std::out_of_range);
  EXPECT_THROW(sheet.Merge(0, -1, 0, 0), std::out_of_range);
}

// Both writers read the bold face and the border lines through these.
TEST(CellStyleParts, BoldFaceAndFileLineStyle) {
  struct Case {
    const char* name;
    std::string_view face;
    bool bold;
  };
  const std::pair<const char*, Case> cases[] = {
      {"", {"default face", "", false}},
      {"David Bold", {"bold face", "David", true}},
      {" Bold", {"bold default face", "", true}},
      {"Bold", {"a face named Bold", "Bold", false}},
      {"David bold", {"case counts", "David bold", false}},
      {"Frank Bold Bold", {"one suffix only", "Frank Bold", true}},
  };
  for (const auto& [name, c] : cases) {
    SCOPED_TRACE(c.name);
    const FontFace split = SplitBoldFace(name);
    EXPECT_EQ(split.Face, c.face);
    EXPECT_EQ(split.Bold, c.bold);
  }
  EXPECT_EQ(FileLineStyle(LineStyle::Automatic), 0);
  EXPECT_EQ(FileLineStyle(LineStyle::None), 0);
  EXPECT_EQ(FileLineStyle(LineStyle::Thin), 1);
  EXPECT_EQ(FileLineStyle(LineStyle::SlantDashDot), 13);
  EXPECT_EQ(FileLineStyle(static_cast<LineStyle>(15)), 0);
}

// A text shown in a page header as it is: an ampersand there begins a field
// (&P the page), so a text's own ampersands are doubled.
TEST(PageTitleText, DoublesAmpersandsOnly) {
  EXPECT_EQ(PageTitleText(""), "");
  EXPECT_EQ(PageTitleText("לוח רגיל גר\"א\\רמ\"א"), "לוח רגיל גר\"א\\רמ\"א");
  EXPECT_EQ(PageTitleText("A & B&&C"), "A && B&&&&C");
  EXPECT_EQ(PageTitleText("&P"), "&&P");
}

// A readable sheet of many rows shares them out over its pages down: each
// page's rows, with the header rows repeated on it, fit the page at the
// planned scale; they differ by one row at most; and no more pages are used
// than full pages would take, and one.
TEST(PlanPrint, RowsAreSharedEvenlyOverThePagesDown) {
  struct Case {
    const char* name;
    int columns, rows;
    SheetDefaults defaults;
  };
  const Case cases[] = {
      {"portrait, unscaled, rows of 20 pixels", 3, 300, {11, 20}},
      {"portrait, unscaled, rows of 17 pixels", 3, 300, {10, 17}},
      {"landscape at 64 %", 40, 355, {11, 20}},
      {"a year on one page down", 40, 20, {11, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    Sheet& sheet = book.AddSheet("s");
    for (int r = 0; r < c.rows; ++r) {
      sheet.AddRow();
      for (int col = 0; col < c.columns; ++col) sheet.AddNumber(col);
      if (r == 0) sheet.SetRowHeight(60);  // a header row of wrapped captions
    }
    for (int col = 0; col < c.columns; ++col) sheet.SetColumnWidth(col, 100);
    PageSetup page;
    page.RepeatRows = 1;
    page.ReadablePoints = 7;
    page.AcrossThenDown = true;
    sheet.SetPageSetup(page);
    EXPECT_TRUE(PlanPrint(book, sheet, c.defaults).RowBreaks.empty()) << "only when asked";

    page.EvenPagesDown = true;
    sheet.SetPageSetup(page);
    const PrintPlan plan = PlanPrint(book, sheet, c.defaults);
    const bool landscape = plan.Orientation == PageOrientation::Landscape;
    const double pageTall = ((landscape ? 210 : 297) / 25.4 - 1.5) * 96 * 100 / plan.ScalePercent;
    const double row = c.defaults.RowPixels;
    std::vector<int> starts = {1};
    starts.insert(starts.end(), plan.RowBreaks.begin(), plan.RowBreaks.end());
    starts.push_back(c.rows);
    int least = c.rows, most = 0;
    for (size_t i = 1; i < starts.size(); ++i) {
      const int rows = starts[i] - starts[i - 1];
      least = std::min(least, rows);
      most = std::max(most, rows);
    }
    EXPECT_LE(60 + most * row, pageTall);
    EXPECT_LE(most - least, 1);
    const int fullPages = static_cast<int>(std::ceil((c.rows - 1) * row / (pageTall - 60)));
    EXPECT_LE(static_cast<int>(starts.size()) - 1, fullPages + 1);
    if (c.rows < 40) {
      EXPECT_TRUE(plan.RowBreaks.empty());
    }
  }
}

TEST(SheetRgb, PlainAndSystemColours) {
  EXPECT_EQ(SheetRgb(0x00C9F2FF), 0x00C9F2FFu);
  EXPECT_EQ(SheetRgb(0x12345678), 0x00345678u);  // the top byte is not a colour
  EXPECT_EQ(SheetRgb(clHotLight), 0x00CC6600u);  // 0066CC as red, green, blue
  EXPECT_EQ(SheetRgb(0x800000FF), 0u);           // no such system colour
}

}  // namespace
}  // namespace tov
