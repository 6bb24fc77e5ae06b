// The Excel 97-2003 writer: a compound file whose "Workbook" stream holds the
// workbook globals (formats, sheet list, shared strings) and then one
// substream per sheet. Records go to disk a megabyte at a time as they are
// made, so the file is never held whole in memory.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/sheet/compound_file.h"
#include "platform/sheet/save.h"
#include "platform/sheet/xls_biff.h"
#include "platform/sheet/xls_strings.h"
#include "platform/sheet/xls_styles.h"

namespace tov {
namespace {

using namespace xls;

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr int kRowsPerBlock = 32;
constexpr size_t kFlushSize = size_t{1} << 20;
constexpr uint16_t kDefaultRowTwips = 255;  // the default font's row: 12.75 points
constexpr size_t kMergesPerRecord = 1026;

enum class CellRecord : uint8_t { None, Label, Number, Blank };

NumFmt FormatOf(CellKind kind) {
  switch (kind) {
    case CellKind::Number: return NumFmt::Integer;
    case CellKind::Date: return NumFmt::Date;
    case CellKind::Time: return NumFmt::Time;
    case CellKind::TimeSec: return NumFmt::TimeSec;
    case CellKind::Text:
    case CellKind::Empty: return NumFmt::General;
  }
  return NumFmt::General;
}

// Column widths in 1/256 of the default font's digit width, the cell padding
// counted in, as the reader stores a width set in pixels.
uint16_t ColumnWidthUnits(double pixels) {
  if (!(pixels > 0)) return 0;
  return static_cast<uint16_t>(std::min(std::trunc(pixels * 256 / kDefaultDigitPixels), 65535.0));
}

uint16_t RowHeightTwips(double pixels) {
  return static_cast<uint16_t>(std::clamp(std::round(pixels * 15), 2.0, 8192.0));
}

[[noreturn]] void TooLarge(const Sheet& sheet, const std::string& what) {
  throw SheetWriteError("The sheet \"" + sheet.Name() + "\" " + what);
}

class XlsWriter {
public:
  XlsWriter(const Workbook& book, const std::filesystem::path& path)
      : book_(book), formats_(book), path_(path) {}

  void Write() {
    Scan();  // before the file is touched
    file_.emplace(path_, "Workbook");
    AppendGlobals();
    Flush();
    std::vector<uint32_t> sheetPos;
    for (size_t i = 0; i < book_.Sheets().size(); ++i) {
      sheetPos.push_back(static_cast<uint32_t>(Position()));
      AppendSheet(book_.Sheets()[i], i == 0);
    }
    Flush();
    for (size_t i = 0; i < sheetPos.size(); ++i) {
      uint8_t pos[4];
      PutLE<uint32_t>(pos, sheetPos[i]);
      Patch(boundSheetPos_[i], pos, sizeof pos);
    }
    file_->Finish();
  }

private:
  // An empty text with a style of its own, or a value that is not a number,
  // leaves a formatted cell without a value.
  CellRecord RecordOf(const Cell& c) const {
    switch (c.Kind) {
      case CellKind::Empty: return CellRecord::None;
      case CellKind::Text:
        if (!book_.TextAt(c.Text).empty()) return CellRecord::Label;
        return c.Style != 0 ? CellRecord::Blank : CellRecord::None;
      default: return std::isfinite(c.Value) ? CellRecord::Number : CellRecord::Blank;
    }
  }

  // Checks the limits of the format and finds the cell formats and the number
  // of shared-text cells.
  void Scan() {
    if (book_.Sheets().empty()) throw SheetWriteError("A workbook without sheets cannot be saved");
    const std::vector<std::string>& texts = book_.Texts();
    constexpr uint32_t kUnused = UINT32_MAX;
    sstIndex_.assign(texts.size(), kUnused);

    for (const Sheet& sheet : book_.Sheets()) {
      const auto rows = sheet.Rows().size();
      if (rows > kMaxRows)
        TooLarge(sheet, "has " + std::to_string(rows) + " rows; an .xls sheet holds 65,536");
      const size_t columns = std::max<size_t>(sheet.ColumnCount(), sheet.ColumnWidths().size());
      if (columns > kMaxColumns)
        TooLarge(sheet, "has " + std::to_string(columns) + " columns; an .xls sheet holds 256");
      for (const MergedRange& m : sheet.Merges())
        if (m.LastRow >= kMaxRows || m.LastCol >= kMaxColumns)
          TooLarge(sheet,
                   "has a merged range beyond the 65,536 rows and 256 columns of an .xls sheet");

      for (const SheetRow& row : sheet.Rows()) {
        for (const Cell& cell : row.Cells) {
          const CellRecord kind = RecordOf(cell);
          if (kind == CellRecord::None) continue;
          formats_.Use(cell.Style, FormatOf(cell.Kind));
          if (kind == CellRecord::Label) {
            ++textCells_;
            sstIndex_[cell.Text] = 0;
          }
        }
      }
    }
    // The table holds the texts cells show, in the workbook's order.
    for (size_t i = 0; i < sstIndex_.size(); ++i) {
      if (sstIndex_[i] == kUnused) continue;
      sstIndex_[i] = static_cast<uint32_t>(sstTexts_.size());
      sstTexts_.push_back(texts[i]);
    }
  }

  void Flush() {
    file_->Append(out_.Data(), out_.Size());
    out_.Clear();
  }

  void AppendBof(uint16_t kind) {
    out_.Begin(rec::kBof);
    out_.U16(0x0600);  // BIFF8
    out_.U16(kind);
    out_.U16(0x0DBB);  // build
    out_.U16(0x07CC);  // year
    out_.U32(0);       // file history
    out_.U32(0x06);    // lowest version that can read the file
    out_.End();
  }

  void AppendGlobals() {
    AppendBof(0x0005);
    out_.Begin(rec::kCodePage);
    out_.U16(1200);  // UTF-16
    out_.End();

    out_.Begin(rec::kWindow1);
    out_.U16(0);       // left, twips
    out_.U16(0);       // top
    out_.U16(0x4000);  // width
    out_.U16(0x2000);  // height
    out_.U16(0x0038);  // scroll bars and sheet tabs shown
    out_.U16(0);       // active sheet
    out_.U16(0);       // first tab shown
    out_.U16(1);       // sheets selected
    out_.U16(600);     // tab bar width, per mille
    out_.End();

    out_.Begin(rec::kDateMode);
    out_.U16(0);  // serials count from 1900
    out_.End();

    formats_.Append(out_);

    for (const Sheet& sheet : book_.Sheets()) {
      out_.Begin(rec::kBoundSheet);
      boundSheetPos_.push_back(Position());
      out_.U32(0);  // the sheet's position, set when it is written
      out_.U8(0);   // visible
      out_.U8(0);   // worksheet
      AppendShortString(out_, Utf16(sheet.Name()));
      out_.End();
    }

    AppendSharedStrings(out_, sstTexts_, textCells_);
    out_.Empty(rec::kEof);
  }

  void AppendColumnWidths(const Sheet& sheet) {
    const std::vector<double>& widths = sheet.ColumnWidths();
    for (size_t first = 0; first < widths.size();) {
      if (widths[first] < 0) {
        ++first;
        continue;
      }
      const uint16_t units = ColumnWidthUnits(widths[first]);
      size_t last = first;
      while (last + 1 < widths.size() && widths[last + 1] >= 0 &&
             ColumnWidthUnits(widths[last + 1]) == units)
        ++last;
      out_.Begin(rec::kColInfo);
      out_.U16(static_cast<uint16_t>(first));
      out_.U16(static_cast<uint16_t>(last));
      out_.U16(units);
      out_.U16(15);  // the default cell format
      out_.U16(0);   // shown
      out_.U16(0);
      out_.End();
      first = last + 1;
    }
  }

  // The first and last column of a row's written cells; first -1 for none.
  struct RowSpan {
    int First = -1, Last = -1;
    bool HasRecord = false;  // cells or a height of its own
  };
  void FindRowSpans(const Sheet& sheet) {
    const std::vector<SheetRow>& rows = sheet.Rows();
    spans_.assign(rows.size(), RowSpan{});
    for (size_t r = 0; r < rows.size(); ++r) {
      RowSpan& span = spans_[r];
      const std::vector<Cell>& cells = rows[r].Cells;
      for (size_t c = 0; c < cells.size(); ++c) {
        if (RecordOf(cells[c]) == CellRecord::None) continue;
        if (span.First < 0) span.First = static_cast<int>(c);
        span.Last = static_cast<int>(c);
      }
      span.HasRecord = span.First >= 0 || rows[r].Height >= 0;
    }
  }

  // The rows and columns of the sheet's written cells, from its row spans;
  // FirstRow -1 for none.
  struct UsedRange {
    int FirstRow = -1, LastRow = -1, FirstCol = -1, LastCol = -1;
  };
  UsedRange FindUsedRange() const {
    UsedRange used;
    for (int r = 0; r < static_cast<int>(spans_.size()); ++r) {
      const RowSpan& span = spans_[r];
      if (span.First < 0) continue;
      if (used.FirstRow < 0) used = {r, r, span.First, span.Last};
      used.LastRow = r;
      used.FirstCol = std::min(used.FirstCol, span.First);
      used.LastCol = std::max(used.LastCol, span.Last);
    }
    return used;
  }

  void AppendRow(int r, const SheetRow& row) {
    const RowSpan& span = spans_[r];
    const bool customHeight = row.Height >= 0;
    uint8_t* p = out_.Grow(20);
    PutLE<uint16_t>(p, rec::kRow);
    PutLE<uint16_t>(p + 2, 16);
    PutLE<uint16_t>(p + 4, static_cast<uint16_t>(r));
    PutLE<uint16_t>(p + 6, static_cast<uint16_t>(span.First < 0 ? 0 : span.First));
    PutLE<uint16_t>(p + 8, static_cast<uint16_t>(span.Last + 1));
    PutLE<uint16_t>(p + 10, customHeight ? RowHeightTwips(row.Height) : kDefaultRowTwips);
    PutLE<uint32_t>(p + 12, 0);
    PutLE<uint32_t>(p + 16, customHeight ? 0x0140 : 0x0100);  // 0x40: the height is the row's own
  }

  void AppendCells(int r, const SheetRow& row) {
    for (size_t c = 0; c < row.Cells.size(); ++c) {
      const Cell& cell = row.Cells[c];
      const CellRecord kind = RecordOf(cell);
      if (kind == CellRecord::None) continue;
      const uint16_t xf = formats_.Xf(cell.Style, FormatOf(cell.Kind));
      const uint16_t size = kind == CellRecord::Label ? 10 : kind == CellRecord::Number ? 14 : 6;
      uint8_t* p = out_.Grow(4 + size);
      PutLE<uint16_t>(p, kind == CellRecord::Label    ? rec::kLabelSst
                         : kind == CellRecord::Number ? rec::kNumber
                                                      : rec::kBlank);
      PutLE<uint16_t>(p + 2, size);
      PutLE<uint16_t>(p + 4, static_cast<uint16_t>(r));
      PutLE<uint16_t>(p + 6, static_cast<uint16_t>(c));
      PutLE<uint16_t>(p + 8, xf);
      if (kind == CellRecord::Label)
        PutLE<uint32_t>(p + 10, sstIndex_[cell.Text]);
      else if (kind == CellRecord::Number)  // a date is the whole day
        PutDoubleLE(p + 10, cell.Kind == CellKind::Date ? std::floor(cell.Value) : cell.Value);
    }
  }

  uint64_t Position() const { return file_->StreamSize() + out_.Size(); }

  // Replaces bytes already written, whether still held or on disk.
  void Patch(uint64_t pos, const uint8_t* data, size_t size) {
    const uint64_t held = file_->StreamSize();
    if (pos < held) {
      const size_t onDisk = static_cast<size_t>(std::min<uint64_t>(size, held - pos));
      file_->Overwrite(pos, data, onDisk);
      pos += onDisk;
      data += onDisk;
      size -= onDisk;
    }
    if (size) std::memcpy(out_.At(static_cast<size_t>(pos - held)), data, size);
  }

  void AppendSheet(const Sheet& sheet, bool first) {
    const std::vector<SheetRow>& rows = sheet.Rows();
    const int rowCount = static_cast<int>(rows.size());
    FindRowSpans(sheet);
    const UsedRange used = FindUsedRange();
    int blocks = 0;
    for (int block = 0; block < rowCount; block += kRowsPerBlock)
      for (int r = block; r < std::min(rowCount, block + kRowsPerBlock); ++r)
        if (spans_[r].HasRecord) {
          ++blocks;
          break;
        }

    const bool any = used.FirstRow >= 0;
    AppendBof(0x0010);
    // INDEX: where each block's DBCELL is, filled in once the blocks are written.
    out_.Begin(rec::kIndex);
    out_.U32(0);
    out_.U32(any ? used.FirstRow : 0);
    out_.U32(any ? used.LastRow + 1 : 0);
    const uint64_t defColWidthPos = Position() + 4 + 4 * blocks;
    out_.U32(static_cast<uint32_t>(defColWidthPos));
    const uint64_t dbCellListPos = Position();
    out_.Grow(4 * blocks);
    out_.End();

    out_.Begin(rec::kDefColWidth);
    out_.U16(8);  // characters
    out_.End();
    out_.Begin(rec::kDefaultRowHeight);
    out_.U16(0);
    out_.U16(kDefaultRowTwips);
    out_.End();
    AppendColumnWidths(sheet);

    out_.Begin(rec::kDimensions);
    out_.U32(any ? used.FirstRow : 0);
    out_.U32(any ? used.LastRow + 1 : 0);
    out_.U16(static_cast<uint16_t>(any ? used.FirstCol : 0));
    out_.U16(static_cast<uint16_t>(any ? used.LastCol + 1 : 0));
    out_.U16(0);
    out_.End();

    // Rows in blocks of 32: their ROW records, their cells, and a DBCELL that
    // points back at both.
    std::vector<uint8_t> dbCells;
    for (int block = 0; block < rowCount; block += kRowsPerBlock) {
      const int end = std::min(rowCount, block + kRowsPerBlock);
      const uint64_t firstRowPos = Position();
      int rowRecords = 0;
      for (int r = block; r < end; ++r)
        if (spans_[r].HasRecord) {
          AppendRow(r, rows[r]);
          ++rowRecords;
        }
      if (rowRecords == 0) continue;
      uint64_t previous = firstRowPos + 20;  // the end of the first ROW record
      std::vector<uint16_t> cellOffsets;
      for (int r = block; r < end; ++r) {
        if (!spans_[r].HasRecord) continue;
        const uint64_t cellsPos = Position();
        cellOffsets.push_back(static_cast<uint16_t>(cellsPos - previous));
        previous = cellsPos;
        AppendCells(r, rows[r]);
      }
      const uint64_t dbCellPos = Position();
      out_.Begin(rec::kDbCell);
      out_.U32(static_cast<uint32_t>(dbCellPos - firstRowPos));
      for (uint16_t offset : cellOffsets) out_.U16(offset);
      out_.End();
      uint8_t pos[4];
      PutLE<uint32_t>(pos, static_cast<uint32_t>(dbCellPos));
      dbCells.insert(dbCells.end(), pos, pos + 4);
      if (out_.Size() >= kFlushSize) Flush();
    }
    if (!dbCells.empty()) Patch(dbCellListPos, dbCells.data(), dbCells.size());

    out_.Begin(rec::kWindow2);
    // Grid, headers, zeros, automatic grid colour, right to left, outline
    // symbols; the first sheet is the selected and shown one.
    out_.U16(static_cast<uint16_t>(0x00F6 | (first ? 0x0600 : 0)));
    out_.U16(0);   // top row shown
    out_.U16(0);   // left column shown
    out_.U16(64);  // grid colour: automatic
    out_.U16(0);
    out_.U16(0);  // zoom in page break preview: default
    out_.U16(0);  // zoom: default
    out_.U32(0);
    out_.End();

    const std::vector<MergedRange>& merges = sheet.Merges();
    for (size_t m = 0; m < merges.size(); m += kMergesPerRecord) {
      const size_t n = std::min(kMergesPerRecord, merges.size() - m);
      out_.Begin(rec::kMergedCells);
      out_.U16(static_cast<uint16_t>(n));
      for (size_t i = m; i < m + n; ++i) {
        out_.U16(static_cast<uint16_t>(merges[i].FirstRow));
        out_.U16(static_cast<uint16_t>(merges[i].LastRow));
        out_.U16(static_cast<uint16_t>(merges[i].FirstCol));
        out_.U16(static_cast<uint16_t>(merges[i].LastCol));
      }
      out_.End();
    }
    out_.Empty(rec::kEof);
  }

  const Workbook& book_;
  XlsFormats formats_;
  std::filesystem::path path_;
  std::optional<CompoundFileWriter> file_;
  BiffBuffer out_;
  std::vector<uint32_t> sstIndex_;  // by the workbook's text index
  std::vector<std::string_view> sstTexts_;
  std::vector<uint64_t> boundSheetPos_;
  std::vector<RowSpan> spans_;  // of the sheet being written
  uint32_t textCells_ = 0;
};

}  // namespace

void WriteXls(const Workbook& book, const std::filesystem::path& path) {
  XlsWriter(book, path).Write();
}

}  // namespace tov
