#include "platform/sheet/text_extent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/text.h"

namespace tov {
namespace {

// Advances in 1/2048 of the text size. Printable ASCII (U+0020..U+007E) as
// the .xlsx default face draws it, in the metrics of the face made to match it.
constexpr std::array<uint16_t, 95> kDefaultFaceAscii = {
    463,  667,  821,  1020, 1038, 1464, 1397, 452,  621,  621,  1020, 1020, 511,  627,  517,  791,
    1038, 1038, 1038, 1038, 1038, 1038, 1038, 1038, 1038, 1038, 548,  548,  1020, 1020, 1020, 949,
    1831, 1185, 1114, 1092, 1260, 1000, 941,  1292, 1276, 516,  653,  1064, 861,  1751, 1322, 1356,
    1058, 1378, 1112, 941,  998,  1314, 1162, 1822, 1063, 998,  959,  628,  791,  628,  1020, 1020,
    596,  981,  1076, 866,  1076, 1019, 625,  964,  1076, 470,  490,  931,  470,  1636, 1076, 1080,
    1076, 1076, 714,  801,  686,  1076, 925,  1464, 887,  927,  809,  644,  943,  644,  1020,
};
// The same in a broad sans face that has Hebrew letters too: the face a
// reader (LibreOffice) takes for the Hebrew, and for the spaces, digits and
// marks among Hebrew words, which it draws in the face of the words round them.
constexpr std::array<uint16_t, 95> kBroadFaceAscii = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
// The Hebrew letters א..ת (U+05D0..U+05EA), and the ligatures, geresh and
// gershayim after them (U+05F0..U+05F4), in the broad face.
constexpr std::array<uint16_t, 27> kHebrewLetterAdvances = {
    1369, 1184, 844,  1118, 1338, 558,  709,  1338, 1328, 458,  1100, 1083, 1164, 1359,
    1391, 558,  820,  1329, 1282, 1310, 1279, 1105, 1215, 1453, 1156, 1451, 1346,
};
constexpr std::array<uint16_t, 5> kHebrewMarkAdvances = {964, 866, 677, 851, 1320};
constexpr uint16_t kMaqafAdvance = 739;
constexpr uint16_t kDashAdvance = 1024;
// Anything else, on the broad side.
constexpr uint16_t kOtherAdvance = 1536;
constexpr double kUnitsPerEm = 2048;

bool IsAsciiLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsHebrew(char32_t c) { return c >= 0x0590 && c <= 0x05FF; }

// `amongHebrew`: the text has Hebrew letters, and the characters that are
// not letters take their face.
uint16_t Advance(char32_t c, bool amongHebrew) {
  if (c >= 0x20 && c <= 0x7E)
    return (amongHebrew && !IsAsciiLetter(c) ? kBroadFaceAscii : kDefaultFaceAscii)[c - 0x20];
  if (c >= 0x05D0 && c <= 0x05EA) return kHebrewLetterAdvances[c - 0x05D0];
  if (c >= 0x05F0 && c <= 0x05F4) return kHebrewMarkAdvances[c - 0x05F0];
  if (c == 0x05BE) return kMaqafAdvance;
  // Points and cantillation marks sit on their letters.
  if (c >= 0x0591 && c <= 0x05C7 && c != 0x05C0 && c != 0x05C3 && c != 0x05C6) return 0;
  // Direction marks and joiners take no room.
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2066 && c <= 0x2069) || (c >= 0x202A && c <= 0x202E)) return 0;
  if (c == 0x2013) return kDashAdvance;
  return kOtherAdvance;
}

double PixelsPerUnit(double points) { return points * 96 / 72 / kUnitsPerEm; }

double PointsOf(const CellStyle& style) { return style.FontSize > 0 ? style.FontSize : kDefaultTextPoints; }

// Line height and the room above and below a row's text, in text sizes.
constexpr double kLineSpacing = 1.25;
constexpr double kRowPadding = 0.15;

bool HasHebrew(std::u32string_view text) { return std::any_of(text.begin(), text.end(), IsHebrew); }

double Pixels(std::u32string_view text, bool amongHebrew, double points) {
  uint64_t units = 0;
  for (char32_t c : text) units += Advance(c, amongHebrew);
  return static_cast<double>(units) * PixelsPerUnit(points);
}

}  // namespace

double TextPixels(std::string_view utf8, double points) {
  const std::u32string text = Utf8ToU32(utf8);
  return Pixels(text, HasHebrew(text), points);
}

int WrappedLines(std::string_view utf8, double cellPixels, double points) {
  const std::u32string text = Utf8ToU32(utf8);
  const std::u32string_view all = text;
  const bool amongHebrew = HasHebrew(text);
  const double room = std::max(1.0, cellPixels - kCellPaddingPixels);
  const double space = Pixels(U" ", amongHebrew, points);
  int lines = 1;
  double line = 0;  // the width taken on the last line; 0 for none yet
  size_t start = 0;
  while (start <= all.size()) {
    const size_t end = std::min(all.find_first_of(U" \n", start), all.size());
    const double word = Pixels(all.substr(start, end - start), amongHebrew, points);
    if (line > 0 && line + space + word > room) {
      ++lines;
      line = 0;
    }
    double placed = line > 0 ? line + space + word : word;
    // A word wider than the cell takes whole lines of its own.
    while (placed > room) {
      ++lines;
      placed -= room;
    }
    line = placed;
    if (end < all.size() && all[end] == U'\n') {
      ++lines;
      line = 0;
    }
    start = end + 1;
  }
  return lines;
}

double RowPixelsForLines(int lines, double points) {
  return points * 96 / 72 * (kLineSpacing * std::max(lines, 1) + kRowPadding);
}

void WidenColumnsToTexts(const Workbook& book, Sheet& sheet, int firstRow) {
  // A text is measured once however often it stands: a year repeats its texts.
  std::vector<float> measured(book.Texts().size(), -1);
  std::vector<double> widest;
  const std::vector<SheetRow>& rows = sheet.Rows();
  for (size_t r = static_cast<size_t>(std::max(firstRow, 0)); r < rows.size(); ++r) {
    const std::vector<Cell>& cells = rows[r].Cells;
    if (widest.size() < cells.size()) widest.resize(cells.size(), 0);
    for (size_t c = 0; c < cells.size(); ++c) {
      const Cell& cell = cells[c];
      if (cell.Kind != CellKind::Text) continue;
      const double points = PointsOf(book.StyleOf(cell.Style));
      float& width = measured[cell.Text];
      // Texts of one size are the rule; another size is measured as it comes.
      const double pixels = points == kDefaultTextPoints && width >= 0 ? width
                                                                       : TextPixels(book.TextAt(cell.Text), points);
      if (points == kDefaultTextPoints) width = static_cast<float>(pixels);
      widest[c] = std::max(widest[c], pixels);
    }
  }
  const std::vector<double>& widths = sheet.ColumnWidths();
  for (size_t c = 0; c < widest.size(); ++c) {
    if (widest[c] <= 0) continue;
    const double needed = std::ceil(widest[c] + kCellPaddingPixels);
    const double width = c < widths.size() ? widths[c] : -1;
    if (width >= 0 && width < needed) sheet.SetColumnWidth(static_cast<int>(c), needed);
  }
}

void FitRowToWrappedTexts(const Workbook& book, Sheet& sheet, int row) {
  const std::vector<Cell>& cells = sheet.Rows().at(static_cast<size_t>(row)).Cells;
  const std::vector<double>& widths = sheet.ColumnWidths();
  double height = 0;
  bool wraps = false;
  for (size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    if (cell.Kind != CellKind::Text) continue;
    const CellStyle& style = book.StyleOf(cell.Style);
    if (!style.Wrap) continue;
    const double points = PointsOf(style);
    const double width = c < widths.size() && widths[c] >= 0 ? widths[c] : kDefaultColumnPixels;
    const int lines = WrappedLines(book.TextAt(cell.Text), width, points);
    wraps |= lines > 1;
    height = std::max(height, RowPixelsForLines(lines, points));
  }
  if (wraps) sheet.SetRowHeightAt(row, std::ceil(height));
}

}  // namespace tov
