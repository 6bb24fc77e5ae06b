#pragma once
// How much room a reader may need for a text it draws in a sheet's default
// face, worked out before any reader has seen the file. The default faces of
// the spreadsheet files have no Hebrew letters, so a reader draws those in a
// face of its own choosing, often a broad one: Hebrew is measured in such a
// face, everything else in the metrics of the .xlsx default face (a reader
// that lacks that face draws its columns wider by as much). Estimates on the
// generous side: a text they say fits, fits.
#include <string_view>

#include "platform/sheet/workbook.h"

namespace tov {

// The text size the estimates take for a style without a size of its own:
// the larger of the writers' default sizes.
constexpr double kDefaultTextPoints = 11;
// What a cell takes round its text, across, pixels.
constexpr double kCellPaddingPixels = 6;

// Width of `utf8` drawn at `points`, pixels at 96 an inch.
double TextPixels(std::string_view utf8, double points);
// The lines `utf8` takes in a cell `cellPixels` wide that wraps its text at
// spaces (and at line breaks); a word wider than the cell is broken where it
// must be, as readers break it. At least 1.
int WrappedLines(std::string_view utf8, double cellPixels, double points);
// The height of a row that shows `lines` lines of `points` text, pixels.
double RowPixelsForLines(int lines, double points);

// Widens every column whose Text cells, from the row `firstRow` on, hold a
// text wider than the column, to the widest of them: texts show whole,
// without wrapping, and the rows keep their heights.
void WidenColumnsToTexts(const Workbook& book, Sheet& sheet, int firstRow);
// Makes the row `row` as tall as the wrapping Text cells in it need in their
// columns' widths; a row whose texts all take one line is left as it is.
void FitRowToWrappedTexts(const Workbook& book, Sheet& sheet, int row);

}  // namespace tov
