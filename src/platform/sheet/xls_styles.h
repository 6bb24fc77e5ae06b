#pragma once
// Cell formats of an .xls workbook: one XF record for each pair of a cell
// style and a number format that cells use, the fonts they name, and a
// palette holding their colours.
#include <cstdint>
#include <vector>

#include "platform/sheet/workbook.h"
#include "platform/sheet/xls_biff.h"

namespace tov::xls {

enum class NumFmt : uint8_t { General, Integer, Date, Time, TimeSec };
constexpr int kNumFmtCount = 5;

// The default font; column widths are measured in its digit width.
constexpr const char* kDefaultFontName = "Arial";
constexpr uint16_t kDefaultFontTwips = 200;
constexpr int kDefaultDigitPixels = 7;

// A colour index of the palette (8..63) for each colour; more colours than
// the palette holds share the nearest one.
class XlsPalette {
public:
  static constexpr int kFirstIndex = 8;
  static constexpr int kSize = 56;

  // `colors` are 0x00BBGGRR, most wanted first.
  explicit XlsPalette(const std::vector<SheetColor>& colors);
  uint16_t IndexOf(SheetColor rgb) const;
  // The PALETTE record.
  void Append(BiffBuffer& out) const;

private:
  SheetColor slots_[kSize];
  std::vector<std::pair<SheetColor, uint16_t>> index_;
};

class XlsFormats {
public:
  explicit XlsFormats(const Workbook& book);

  // The XF index of cells of this style and number format, added on first use.
  // Throws SheetWriteError past the number of formats a workbook may hold.
  uint16_t Use(StyleId style, NumFmt fmt) {
    const size_t slot = Slot(style, fmt);
    if (slot >= xfOf_.size()) xfOf_.resize(slot + kNumFmtCount, 0);  // a style added since
    uint16_t& xf = xfOf_[slot];
    if (xf == 0) xf = Add(style, fmt);
    return xf;
  }
  // The XF index given by Use for the pair.
  uint16_t Xf(StyleId style, NumFmt fmt) const { return xfOf_[Slot(style, fmt)]; }

  // FONT, FORMAT, XF, STYLE and PALETTE records.
  void Append(BiffBuffer& out) const;

private:
  struct CellXf {
    StyleId Style;
    NumFmt Fmt;
  };
  static size_t Slot(StyleId style, NumFmt fmt) {
    return static_cast<size_t>(style) * kNumFmtCount + static_cast<size_t>(fmt);
  }
  uint16_t Add(StyleId style, NumFmt fmt);

  const Workbook& book_;
  std::vector<uint16_t> xfOf_;   // 0: not used (XF 0 is a style's, never a cell's)
  std::vector<CellXf> cellXfs_;  // from XF 15 on
};

}  // namespace tov::xls
