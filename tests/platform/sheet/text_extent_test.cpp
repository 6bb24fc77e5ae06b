#include "platform/sheet/text_extent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/repeat.h"

namespace tov {
namespace {

// Hebrew is measured in a broad face, and so are the digits, spaces and
// marks among Hebrew words, which a reader draws in the same face; Latin
// letters, and texts without Hebrew, in the narrower default face.
TEST(TextPixels, HebrewAndWhatStandsAmongItAreMeasuredBroad) {
  const double digits = TextPixels("4.6", 11);
  EXPECT_GT(TextPixels("צאה\"כ 4.6", 11), TextPixels("צאה\"כ", 11) + TextPixels(" ", 11) + digits)
      << "the number among Hebrew is wider than alone";
  EXPECT_DOUBLE_EQ(TextPixels("Tishrei שבת", 11), TextPixels("Tishrei", 11) + TextPixels(" שבת", 11))
      << "Latin letters keep the default face among Hebrew";
  // A Hebrew letter is broader than a digit of the default face: 4 letters of
  // the broad face against the 7 pixels of an 11-point digit.
  EXPECT_GT(TextPixels("תשרי", 11), 4 * 7.5);
  EXPECT_NEAR(TextPixels("2026", 11), 4 * 7.43, 0.05);
  // Sizes scale; points and direction marks take no room.
  EXPECT_DOUBLE_EQ(TextPixels("עמוד 3", 22), 2 * TextPixels("עמוד 3", 11));
  EXPECT_DOUBLE_EQ(TextPixels("הַלְכוֹת", 11), TextPixels("הלכות", 11));
  EXPECT_DOUBLE_EQ(TextPixels("\u200Eעמוד\u200F", 11), TextPixels("עמוד", 11));
  EXPECT_EQ(TextPixels("", 11), 0);
}

TEST(WrappedLines, CaptionsInTheirColumns) {
  struct Case {
    const char* name;
    std::string text;
    double cell;
    int lines;
  };
  const Case cases[] = {
      {"a word that fits", "פרשה", 60, 1},
      {"two words wider than their column", "עלות השחר א", 80, 2},
      {"the same in a wide column", "עלות השחר א", 120, 1},
      {"three lines", "צאה\"כ גאונים 16.875", 80, 3},
      {"a line break", "Day\nיום", 200, 2},
      // 20 alefs, about 190 pixels, in 54 pixels of room: broken over 4 lines.
      {"a word wider than the cell", Repeat("א", 20), 60, 4},
      {"nothing", "", 60, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrappedLines(c.text, c.cell, 11), c.lines);
  }
}

TEST(RowPixelsForLines, GrowsALineAtATime) {
  // One line of 11 points is a row of 20.5 pixels, about the 20 a reader gives
  // a row of its 11-point default text.
  EXPECT_NEAR(RowPixelsForLines(1, 11), 20.5, 0.1);
  EXPECT_NEAR(RowPixelsForLines(3, 11) - RowPixelsForLines(2, 11), 11 * 96 / 72.0 * 1.25, 1e-9);
  EXPECT_EQ(RowPixelsForLines(0, 11), RowPixelsForLines(1, 11));
}

class SheetFit : public testing::Test {
protected:
  void SetUp() override {
    CellStyle wrap;
    wrap.Wrap = true;
    wrapping_ = book_.AddStyle(wrap);
    CellStyle large;
    large.FontSize = 22;
    large_ = book_.AddStyle(large);
  }
  Workbook book_;
  StyleId wrapping_ = 0, large_ = 0;
};

// Text columns narrower than their widest text are widened to it; numbers,
// wide columns, columns without a width and the rows above `firstRow` are left.
TEST_F(SheetFit, ColumnsAreWidenedToTheirTexts) {
  Sheet& sheet = book_.AddSheet("s");
  const std::string holiday = "מליל ראשון שואלים בא\"י טל ומטר בברכת השנים";
  sheet.AddText("כותרת ארוכה מאוד של עמודה צרה", wrapping_);
  sheet.AddText("x");
  sheet.AddText("x");
  sheet.AddText("x");
  sheet.AddText("x");
  sheet.AddRow();
  sheet.AddText("חג");
  sheet.AddNumber(123456789012.0);
  sheet.AddText(holiday);
  sheet.AddText(holiday);
  sheet.AddText("סוכות", large_);
  sheet.AddRow();
  sheet.AddText(holiday);
  sheet.AddEmpty();
  for (int c = 0; c < 4; ++c) sheet.SetColumnWidth(c, 60);
  sheet.SetColumnWidth(3, 500);
  sheet.SetColumnWidth(4, 20);
  sheet.SetColumnWidth(5, 60);
  WidenColumnsToTexts(book_, sheet, 1);

  const double widest = TextPixels(holiday, 11) + kCellPaddingPixels;
  EXPECT_NEAR(sheet.ColumnWidths()[0], widest, 1) << "the longest text below the header";
  EXPECT_EQ(sheet.ColumnWidths()[1], 60) << "numbers";
  EXPECT_NEAR(sheet.ColumnWidths()[2], widest, 1);
  EXPECT_EQ(sheet.ColumnWidths()[3], 500) << "wide enough";
  EXPECT_NEAR(sheet.ColumnWidths()[4], TextPixels("סוכות", 22) + kCellPaddingPixels, 1) << "at its own size";
  EXPECT_EQ(sheet.ColumnWidths()[5], 60) << "no text below the header";
  EXPECT_EQ(sheet.Rows()[1].Height, -1) << "rows keep their heights";
}

// The header row grows to the most lines a wrapping caption takes in its
// column; a caption that does not wrap, or one line everywhere, leaves it.
TEST_F(SheetFit, ARowIsAsTallAsItsWrappedCaptions) {
  Sheet& sheet = book_.AddSheet("s");
  sheet.AddText("צאה\"כ גאונים 16.875", wrapping_);
  sheet.AddText("עלות השחר א", wrapping_);
  sheet.AddText("שקיעה כאילו במישור בגובה", 0);
  sheet.AddRow();
  sheet.AddText("עלות השחר א", wrapping_);
  sheet.AddText("יום", wrapping_);
  for (int c = 0; c < 3; ++c) sheet.SetColumnWidth(c, 80);
  FitRowToWrappedTexts(book_, sheet, 0);
  FitRowToWrappedTexts(book_, sheet, 1);
  EXPECT_EQ(sheet.Rows()[0].Height, std::ceil(RowPixelsForLines(3, 11)));
  EXPECT_EQ(sheet.Rows()[1].Height, std::ceil(RowPixelsForLines(2, 11)));

  sheet.SetColumnWidth(0, 300);
  sheet.SetColumnWidth(1, 300);
  sheet.SetRowHeightAt(1, -1);
  FitRowToWrappedTexts(book_, sheet, 1);
  EXPECT_EQ(sheet.Rows()[1].Height, -1) << "one line: the reader's own height";
}

}  // namespace
}  // namespace tov
