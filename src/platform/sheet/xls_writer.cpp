// The Excel 97-2003 writer: a compound file whose "Workbook" stream holds the
// workbook globals (formats, sheet list, shared strings) and then one
// substream per sheet. Each sheet's records go to an unnamed file as the sheet
// is added, so neither the workbook nor the file is ever held whole in memory;
// Finish writes the globals, which must come first, and copies the sheets
// after them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/sheet/compound_file.h"
#include "platform/sheet/save.h"
#include "platform/sheet/xls_biff.h"
#include "platform/sheet/xls_strings.h"
#include "platform/sheet/xls_styles.h"
#include "platform/text.h"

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

// A cell's record and format, found before its row is written.
struct CellPlan {
  CellRecord Kind;
  uint16_t Xf;
};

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

// Page setup, printed at A4 with the margins the orientation is chosen by.
constexpr uint16_t kPaperA4 = 9;
constexpr double kTopBottomMargin = 0.75, kHeaderFooterMargin = 0.3;
constexpr size_t kMaxHeaderFooter = 255;
// Built-in names: the cells printed, and the rows and columns printed on every page.
constexpr uint8_t kPrintArea = 0x06;
constexpr uint8_t kPrintTitles = 0x07;
// Formula tokens of the name: a 3-D area, the union of two references, and
// the reference expression that holds the union.
constexpr uint8_t kArea3d = 0x3B;
constexpr uint16_t kArea3dSize = 11;
constexpr uint8_t kUnion = 0x10;
constexpr uint8_t kMemFunc = 0x29;

// Record sizes, header included, that bound a sheet's size.
constexpr uint64_t kRowRecordBytes = 20;
constexpr uint64_t kNumberRecordBytes = 18;
constexpr uint64_t kLabelRecordBytes = 14;
constexpr uint64_t kColInfoRecordBytes = 16;
constexpr uint64_t kDbCellBytes = 4 + 4 + 2 * kRowsPerBlock;
// BOF, INDEX without its list, the sizes, page setup, DIMENSIONS, WINDOW2 and
// EOF, and the sheet's BOUNDSHEET, name and reference in the globals.
constexpr uint64_t kSheetRecordsBytes = 512;
// A page header and footer of the most characters, two bytes each, and
// the page breaks between rows of the most rows.
constexpr uint64_t kPageTitlesBytes = 2 * (4 + 3 + 2 * kMaxHeaderFooter);
constexpr uint64_t kPageBreaksBytes = 4 + 2 + 6 * kMaxRowBreaks;

// What a written sheet's INDEX must say once the sheets' place in the stream is
// known; positions are from the start of the sheets.
struct SheetIndex {
  uint64_t Bof = 0;
  uint64_t IndexData = 0;  // where the INDEX record's fields are
  uint32_t FirstRow = 0, EndRow = 0;
  uint64_t DefColWidth = 0;
  std::vector<uint64_t> DbCells;
  int RepeatRows = 0, RepeatColumns = 0;
  int PrintRows = 0, PrintColumns = 0;  // the printed cells; 0 for no limit
};

class XlsWriter : public SheetFileWriter {
public:
  XlsWriter(const std::filesystem::path& path, const std::filesystem::path& cellsFolder)
      : path_(path), cells_(SheetOutputFile::Unnamed(cellsFolder)) {}

  void AddSheet(const Workbook& book, const Sheet& sheet) override {
    if (!formats_) formats_.emplace(book);
    if (sheets_.size() >= 0xFFFF) throw SheetWriteError("An .xls workbook holds 65,535 sheets at most");
    CheckLimits(sheet);
    FindRowSpans(book, sheet);
    sheets_.push_back({});
    names_.push_back(Utf16(sheet.Name()));
    AppendSheet(book, sheet, sheets_.size() == 1, sheets_.back());
    FlushCells();
    // Stops a workbook that has passed the limit before it fills the disk.
    if (cellsSize_ > kMaxXlsBytes) throw XlsTooLarge(cellsSize_);
  }

  void Finish(const Workbook& book) override {
    if (sheets_.empty()) throw SheetWriteError("A workbook without sheets cannot be saved");
    BiffBuffer globals;
    std::vector<size_t> sheetPositions;
    AppendGlobals(book, globals, sheetPositions);
    const uint64_t base = globals.Size();
    if (base + cellsSize_ > kMaxXlsBytes) throw XlsTooLarge(base + cellsSize_);
    for (size_t i = 0; i < sheets_.size(); ++i)
      PutLE<uint32_t>(globals.At(sheetPositions[i]), static_cast<uint32_t>(base + sheets_[i].Bof));

    CompoundFileWriter file(path_, "Workbook");
    file.Append(globals.Data(), globals.Size());
    file.AppendFrom(cells_, 0, cellsSize_);
    for (const SheetIndex& sheet : sheets_) {
      BiffBuffer index;
      index.U32(0);
      index.U32(sheet.FirstRow);
      index.U32(sheet.EndRow);
      index.U32(static_cast<uint32_t>(base + sheet.DefColWidth));
      for (uint64_t dbCell : sheet.DbCells) index.U32(static_cast<uint32_t>(base + dbCell));
      file.Overwrite(base + sheet.IndexData, index.Data(), index.Size());
    }
    file.Finish();
  }

private:
  // An empty text with a style of its own, or a value that is not a number,
  // leaves a formatted cell without a value.
  static CellRecord RecordOf(const Workbook& book, const Cell& c) {
    switch (c.Kind) {
      case CellKind::Empty: return CellRecord::None;
      case CellKind::Text:
        if (!book.TextAt(c.Text).empty()) return CellRecord::Label;
        return c.Style != 0 ? CellRecord::Blank : CellRecord::None;
      default: return std::isfinite(c.Value) ? CellRecord::Number : CellRecord::Blank;
    }
  }

  static void CheckLimits(const Sheet& sheet) {
    const auto rows = sheet.Rows().size();
    if (rows > kMaxRows) TooLarge(sheet, "has " + std::to_string(rows) + " rows; an .xls sheet holds 65,536");
    const size_t columns = std::max<size_t>(sheet.ColumnCount(), sheet.ColumnWidths().size());
    if (columns > kMaxColumns)
      TooLarge(sheet, "has " + std::to_string(columns) + " columns; an .xls sheet holds 256");
    for (const MergedRange& m : sheet.Merges())
      if (m.LastRow >= kMaxRows || m.LastCol >= kMaxColumns)
        TooLarge(sheet, "has a merged range beyond the 65,536 rows and 256 columns of an .xls sheet");
    if (sheet.Page().RepeatRows > kMaxRows) TooLarge(sheet, "repeats more rows on every page than it can hold");
    if (sheet.Page().RepeatColumns > kMaxColumns)
      TooLarge(sheet, "repeats more columns on every page than it can hold");
    const PageSetup& page = sheet.Page();
    for (const auto& [text, what] : {std::pair{&page.Header, "header"}, std::pair{&page.Footer, "footer"}}) {
      const size_t length = Utf16(*text).size();
      if (length > kMaxHeaderFooter)
        TooLarge(sheet, std::string("has a page ") + what + " of " + std::to_string(length) +
                            " characters; an .xls sheet's holds 255");
    }
  }

  // The first and last column of a row's written cells; first -1 for none.
  struct RowSpan {
    int First = -1, Last = -1;
    bool HasRecord = false;  // cells or a height of its own
  };

  // Finds the row spans and each cell's record, format and shared string.
  void FindRowSpans(const Workbook& book, const Sheet& sheet) {
    const std::vector<SheetRow>& rows = sheet.Rows();
    spans_.assign(rows.size(), RowSpan{});
    records_.clear();
    if (sstIndex_.size() < book.Texts().size()) sstIndex_.resize(book.Texts().size(), kNotShared);
    for (size_t r = 0; r < rows.size(); ++r) {
      RowSpan& span = spans_[r];
      const std::vector<Cell>& cells = rows[r].Cells;
      for (size_t c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        const CellRecord kind = RecordOf(book, cell);
        records_.push_back({kind, kind == CellRecord::None ? uint16_t{0} : formats_->Use(cell.Style, FormatOf(cell.Kind))});
        if (kind == CellRecord::None) continue;
        if (kind == CellRecord::Label) {
          ++textCells_;
          uint32_t& sst = sstIndex_[cell.Text];
          if (sst == kNotShared) {
            sst = static_cast<uint32_t>(sstTexts_.size());
            sstTexts_.push_back(cell.Text);
          }
        }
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

  // Where the next byte goes, from the start of the sheets.
  uint64_t Position() const { return cellsSize_ + out_.Size(); }

  void FlushCells() {
    cells_.WriteAt(cellsSize_, out_.Data(), out_.Size());
    cellsSize_ += out_.Size();
    out_.Clear();
  }

  void AppendBof(BiffBuffer& out, uint16_t kind) {
    out.Begin(rec::kBof);
    out.U16(0x0600);  // BIFF8
    out.U16(kind);
    out.U16(0x0DBB);  // build
    out.U16(0x07CC);  // year
    out.U32(0);       // file history
    out.U32(0x06);    // lowest version that can read the file
    out.End();
  }

  void AppendGlobals(const Workbook& book, BiffBuffer& out, std::vector<size_t>& sheetPositions) {
    AppendBof(out, 0x0005);
    out.Begin(rec::kCodePage);
    out.U16(1200);  // UTF-16
    out.End();

    out.Begin(rec::kWindow1);
    out.U16(0);       // left, twips
    out.U16(0);       // top
    out.U16(0x4000);  // width
    out.U16(0x2000);  // height
    out.U16(0x0038);  // scroll bars and sheet tabs shown
    out.U16(0);       // active sheet
    out.U16(0);       // first tab shown
    out.U16(1);       // sheets selected
    out.U16(600);     // tab bar width, per mille
    out.End();

    out.Begin(rec::kDateMode);
    out.U16(0);  // serials count from 1900
    out.End();

    formats_->Append(out);

    for (const std::u16string& name : names_) {
      out.Begin(rec::kBoundSheet);
      sheetPositions.push_back(out.Size());
      out.U32(0);  // the sheet's position, set once the globals' size is known
      out.U8(0);   // visible
      out.U8(0);   // worksheet
      AppendShortString(out, name);
      out.End();
    }
    AppendPrintNames(out);

    std::vector<std::string_view> texts;
    texts.reserve(sstTexts_.size());
    for (uint32_t t : sstTexts_) texts.push_back(book.TextAt(t));
    AppendSharedStrings(out, texts, textCells_);
    out.Empty(rec::kEof);
  }

  // The cells each sheet prints and the rows and columns it prints on every
  // page: built-in names of the sheet over a reference to the workbook's own sheets.
  void AppendPrintNames(BiffBuffer& out) const {
    std::vector<uint16_t> sheets;
    for (size_t i = 0; i < sheets_.size(); ++i)
      if (sheets_[i].RepeatRows > 0 || sheets_[i].RepeatColumns > 0 || sheets_[i].PrintRows > 0)
        sheets.push_back(static_cast<uint16_t>(i));
    if (sheets.empty()) return;
    out.Begin(rec::kSupBook);
    out.U16(static_cast<uint16_t>(sheets_.size()));
    out.U16(0x0401);  // this workbook
    out.End();
    // One reference a sheet; a record holds 1,370 of them, the rest go on in CONTINUE records.
    out.Begin(rec::kExternSheet);
    out.U16(static_cast<uint16_t>(sheets.size()));
    for (uint16_t s : sheets) {
      if (out.RecordDataSize() + 6 > kMaxRecordData) {
        out.End();
        out.Begin(rec::kContinue);
      }
      out.U16(0);  // the SUPBOOK above
      out.U16(s);
      out.U16(s);
    }
    out.End();
    for (size_t ref = 0; ref < sheets.size(); ++ref) {
      const SheetIndex& sheet = sheets_[sheets[ref]];
      BiffBuffer formula;
      const auto area = [&formula, ref](int firstRow, int lastRow, int firstCol, int lastCol) {
        formula.U8(kArea3d);
        formula.U16(static_cast<uint16_t>(ref));
        formula.U16(static_cast<uint16_t>(firstRow));
        formula.U16(static_cast<uint16_t>(lastRow));
        formula.U16(static_cast<uint16_t>(firstCol));  // absolute references
        formula.U16(static_cast<uint16_t>(lastCol));
      };
      if (sheet.PrintRows > 0) {
        area(0, sheet.PrintRows - 1, 0, sheet.PrintColumns - 1);
        AppendBuiltInName(out, kPrintArea, sheets[ref], formula);
        formula.Clear();
      }
      if (sheet.RepeatRows == 0 && sheet.RepeatColumns == 0) continue;
      // A 3-D area of whole columns, one of whole rows, or both joined in a union.
      const bool both = sheet.RepeatRows > 0 && sheet.RepeatColumns > 0;
      if (both) {
        formula.U8(kMemFunc);
        formula.U16(2 * kArea3dSize + 1);  // the size of the union that follows
      }
      if (sheet.RepeatColumns > 0) area(0, kMaxRows - 1, 0, sheet.RepeatColumns - 1);
      if (sheet.RepeatRows > 0) area(0, sheet.RepeatRows - 1, 0, kMaxColumns - 1);
      if (both) formula.U8(kUnion);
      AppendBuiltInName(out, kPrintTitles, sheets[ref], formula);
    }
  }

  // A NAME record of a built-in name of the sheet `sheet` (0-based).
  static void AppendBuiltInName(BiffBuffer& out, uint8_t name, uint16_t sheet, const BiffBuffer& formula) {
    out.Begin(rec::kName);
    out.U16(0x0020);  // built in
    out.U8(0);        // no shortcut key
    out.U8(1);        // the name is one character, its code
    out.U16(static_cast<uint16_t>(formula.Size()));
    out.U16(0);
    out.U16(static_cast<uint16_t>(sheet + 1));  // the sheet's own name
    out.U32(0);       // no menu, description, help or status texts
    out.U8(0);        // one-byte characters
    out.U8(name);
    out.Bytes(formula.Data(), formula.Size());
    out.End();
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

  void AppendPageSetup(const Workbook& book, const Sheet& sheet) {
    const PageSetup& page = sheet.Page();
    const bool set = !(page == PageSetup{});
    const SheetDefaults defaults{kDefaultFontTwips / 20.0, kDefaultRowTwips / 15.0};
    const PrintPlan plan = set ? PlanPrint(book, sheet, defaults) : PrintPlan{};
    out_.Begin(rec::kWsBool);
    // Automatic page breaks, summary rows below and columns right, outline
    // symbols; 0x0100 scales the sheet to the pages of SETUP.
    out_.U16(static_cast<uint16_t>(0x04C1 | (plan.FitPagesWide > 0 ? 0x0100 : 0)));
    out_.End();
    if (!set) return;
    if (!plan.RowBreaks.empty()) {
      out_.Begin(rec::kHorizontalPageBreaks);
      out_.U16(static_cast<uint16_t>(plan.RowBreaks.size()));
      for (const int row : plan.RowBreaks) {
        out_.U16(static_cast<uint16_t>(row));  // the first row of a page
        out_.U16(0);                           // across every column
        out_.U16(kMaxColumns - 1);
      }
      out_.End();
    }
    for (const auto& [type, text] : {std::pair{rec::kHeader, &page.Header}, std::pair{rec::kFooter, &page.Footer}}) {
      if (text->empty()) continue;
      out_.Begin(type);
      AppendString(out_, Utf16(*text));
      out_.End();
    }
    out_.Begin(rec::kHCenter);
    out_.U16(page.CenterHorizontally ? 1 : 0);
    out_.End();
    const std::pair<uint16_t, double> margins[] = {{rec::kLeftMargin, page.SideMarginInches},
                                                   {rec::kRightMargin, page.SideMarginInches},
                                                   {rec::kTopMargin, kTopBottomMargin},
                                                   {rec::kBottomMargin, kTopBottomMargin}};
    for (const auto& [type, inches] : margins) {
      out_.Begin(type);
      out_.F64(inches);
      out_.End();
    }
    out_.Begin(rec::kSetup);
    out_.U16(kPaperA4);
    out_.U16(static_cast<uint16_t>(plan.ScalePercent));  // per cent, when not fitted to pages
    out_.U16(1);    // first page number
    out_.U16(static_cast<uint16_t>(std::clamp(plan.FitPagesWide, 0, 0x7FFF)));
    out_.U16(static_cast<uint16_t>(std::clamp(plan.FitPagesTall, 0, 0x7FFF)));
    // Paper, scale and orientation are given (no 0x04); 0x02 is portrait;
    // 0x01 prints the pages across before down.
    out_.U16(static_cast<uint16_t>((plan.Orientation == PageOrientation::Landscape ? 0x0000 : 0x0002) |
                                   (page.AcrossThenDown ? 0x0001 : 0x0000)));
    out_.U16(600);  // resolution, dots an inch
    out_.U16(600);
    out_.F64(kHeaderFooterMargin);
    out_.F64(kHeaderFooterMargin);
    out_.U16(1);  // copies
    out_.End();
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

  void AppendCells(int r, const SheetRow& row, const CellPlan* plan) {
    for (size_t c = 0; c < row.Cells.size(); ++c) {
      const Cell& cell = row.Cells[c];
      const CellRecord kind = plan[c].Kind;
      if (kind == CellRecord::None) continue;
      const uint16_t size = kind == CellRecord::Label ? 10 : kind == CellRecord::Number ? 14 : 6;
      uint8_t* p = out_.Grow(4 + size);
      PutLE<uint16_t>(p, kind == CellRecord::Label    ? rec::kLabelSst
                         : kind == CellRecord::Number ? rec::kNumber
                                                      : rec::kBlank);
      PutLE<uint16_t>(p + 2, size);
      PutLE<uint16_t>(p + 4, static_cast<uint16_t>(r));
      PutLE<uint16_t>(p + 6, static_cast<uint16_t>(c));
      PutLE<uint16_t>(p + 8, plan[c].Xf);
      if (kind == CellRecord::Label)
        PutLE<uint32_t>(p + 10, sstIndex_[cell.Text]);
      else if (kind == CellRecord::Number)  // a date is the whole day
        PutDoubleLE(p + 10, cell.Kind == CellKind::Date ? std::floor(cell.Value) : cell.Value);
    }
  }

  void AppendSheet(const Workbook& book, const Sheet& sheet, bool first, SheetIndex& index) {
    const std::vector<SheetRow>& rows = sheet.Rows();
    const int rowCount = static_cast<int>(rows.size());
    const UsedRange used = FindUsedRange();
    int blocks = 0;
    for (int block = 0; block < rowCount; block += kRowsPerBlock)
      for (int r = block; r < std::min(rowCount, block + kRowsPerBlock); ++r)
        if (spans_[r].HasRecord) {
          ++blocks;
          break;
        }

    const bool any = used.FirstRow >= 0;
    index.Bof = Position();
    index.RepeatRows = sheet.Page().RepeatRows;
    index.RepeatColumns = sheet.Page().RepeatColumns;
    if (sheet.Page().CellsOnly && rowCount > 0 && sheet.ColumnCount() > 0) {
      index.PrintRows = rowCount;
      index.PrintColumns = sheet.ColumnCount();
    }
    index.FirstRow = any ? static_cast<uint32_t>(used.FirstRow) : 0;
    index.EndRow = any ? static_cast<uint32_t>(used.LastRow + 1) : 0;
    AppendBof(out_, 0x0010);
    // INDEX: where each block's DBCELL is, filled in once the sheets' place is known.
    out_.Begin(rec::kIndex);
    index.IndexData = Position();
    const size_t indexSize = 16 + 4 * static_cast<size_t>(blocks);
    std::memset(out_.Grow(indexSize), 0, indexSize);
    out_.End();

    index.DefColWidth = Position();
    out_.Begin(rec::kDefColWidth);
    out_.U16(8);  // characters
    out_.End();
    out_.Begin(rec::kDefaultRowHeight);
    out_.U16(0);
    out_.U16(kDefaultRowTwips);
    out_.End();
    AppendPageSetup(book, sheet);
    AppendColumnWidths(sheet);

    out_.Begin(rec::kDimensions);
    out_.U32(index.FirstRow);
    out_.U32(index.EndRow);
    out_.U16(static_cast<uint16_t>(any ? used.FirstCol : 0));
    out_.U16(static_cast<uint16_t>(any ? used.LastCol + 1 : 0));
    out_.U16(0);
    out_.End();

    // Rows in blocks of 32: their ROW records, their cells, and a DBCELL that
    // points back at both.
    const CellPlan* plan = records_.data();
    std::vector<const CellPlan*> rowPlans(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      rowPlans[r] = plan;
      plan += rows[r].Cells.size();
    }
    std::vector<uint16_t> cellOffsets;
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
      cellOffsets.clear();
      for (int r = block; r < end; ++r) {
        if (!spans_[r].HasRecord) continue;
        const uint64_t cellsPos = Position();
        cellOffsets.push_back(static_cast<uint16_t>(cellsPos - previous));
        previous = cellsPos;
        AppendCells(r, rows[r], rowPlans[r]);
      }
      index.DbCells.push_back(Position());
      out_.Begin(rec::kDbCell);
      out_.U32(static_cast<uint32_t>(index.DbCells.back() - firstRowPos));
      for (uint16_t offset : cellOffsets) out_.U16(offset);
      out_.End();
      if (out_.Size() >= kFlushSize) FlushCells();
    }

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

  static constexpr uint32_t kNotShared = UINT32_MAX;

  std::filesystem::path path_;
  SheetOutputFile cells_;  // the sheets' records, until Finish
  uint64_t cellsSize_ = 0;
  BiffBuffer out_;         // records not yet in cells_
  std::optional<XlsFormats> formats_;
  std::vector<SheetIndex> sheets_;
  std::vector<std::u16string> names_;
  std::vector<uint32_t> sstIndex_;   // by the workbook's text index
  std::vector<uint32_t> sstTexts_;   // the workbook's text index of each shared string, in order
  uint32_t textCells_ = 0;
  // Of the sheet being written:
  std::vector<RowSpan> spans_;
  std::vector<CellPlan> records_;  // each cell's, row after row
};

}  // namespace

std::unique_ptr<SheetFileWriter> OpenXlsWriter(const std::filesystem::path& path,
                                               const std::filesystem::path& cellsFolder) {
  return std::make_unique<XlsWriter>(path, cellsFolder);
}

void WriteXls(const Workbook& book, const std::filesystem::path& path) {
  XlsWriter writer(path, path.parent_path());
  for (const Sheet& sheet : book.Sheets()) writer.AddSheet(book, sheet);
  writer.Finish(book);
}

uint64_t XlsSheetBytesAtMost(const std::vector<CellKind>& columns, size_t rows) {
  uint64_t row = kRowRecordBytes;
  for (CellKind kind : columns)
    row += kind == CellKind::Text ? kLabelRecordBytes : kind == CellKind::Empty ? 0 : kNumberRecordBytes;
  const uint64_t blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
  return kSheetRecordsBytes + kPageTitlesBytes + kPageBreaksBytes + columns.size() * kColInfoRecordBytes + rows * row +
         blocks * (kDbCellBytes + 4);
}

SheetWriteError XlsTooLarge(uint64_t bytes) {
  const uint64_t megabytes = (bytes + (1u << 20) - 1) >> 20;
  return SheetWriteError("חוברת העבודה גדולה מדי לקובץ " + Isolated(".xls") + ": היא תגיע ל-" +
                         Isolated(std::to_string(megabytes) + " MB") + ", וקובץ " + Isolated(".xls") +
                         " מחזיק " + Isolated("2 GB") + " לכל היותר. יש לייצא פחות מקומות.");
}

}  // namespace tov
