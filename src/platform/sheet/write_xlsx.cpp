// The .xlsx writer over libxlsxwriter.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/date.h"
#include "platform/file_io.h"
#include "platform/leftover_temporaries.h"
#include "platform/save_failure.h"
#include "platform/sheet/save.h"
#include "platform/sheet/xlsx_readback.h"
#include "platform/sheet/xlsxwriter_library.h"

static_assert(LXW_VERSION_ID >= 110, "libxlsxwriter 1.1 or newer is needed");

namespace tov {
namespace {

// The number formats a cell kind needs on top of its style.
enum NumberFormat : uint8_t { kGeneral, kDateFormat, kInteger, kHourMinute, kHourMinuteSecond, kFormatCount };

NumberFormat NumberFormatOf(CellKind kind) {
  switch (kind) {
    case CellKind::Date: return kDateFormat;
    case CellKind::Number: return kInteger;
    case CellKind::Time: return kHourMinute;
    case CellKind::TimeSec: return kHourMinuteSecond;
    case CellKind::Text:
    case CellKind::Empty: break;
  }
  return kGeneral;
}

lxw_color_t LxwColor(SheetColor color) {
  const SheetColor bgr = SheetRgb(color);
  const lxw_color_t rgb = ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
  return rgb == 0 ? lxw_color_t{LXW_COLOR_BLACK} : rgb;  // to the library 0 means "no colour"
}

static_assert(LXW_BORDER_NONE == 0 && LXW_BORDER_THIN == FileLineStyle(LineStyle::Thin) &&
                  LXW_BORDER_SLANT_DASH_DOT == FileLineStyle(LineStyle::SlantDashDot),
              "the library numbers border styles as the files do");

std::string CellName(int row, int col) {
  return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
}

struct WorkbookFree {
  void operator()(lxw_workbook* wb) const { Xlsx().lxw_workbook_free(wb); }
};

// Where in a sheet a failure happened: a cell's name, made only when it is needed.
struct CellAtFault {
  int Row, Col;
};
std::string Where(const std::string& where) { return where; }
std::string Where(CellAtFault cell) { return CellName(cell.Row, cell.Col); }

constexpr uint8_t kPaperA4 = 9;
// The library's default font, Calibri of 11 points, in rows of 15 points.
constexpr double kDefaultFontPoints = 11;
constexpr double kDefaultRowPixels = 20;

// The library's failures to write the file or its temporary files; it leaves
// the system's reason in errno.
bool IsFileError(lxw_error err) {
  switch (err) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return true;
    default: return false;
  }
}

class XlsxWriter : public SheetFileWriter {
public:
  XlsxWriter(const std::filesystem::path& path, bool mergesAcrossRows, const std::filesystem::path& tempFolder)
      : path_(path.string()), mergesAcrossRows_(mergesAcrossRows) {
    // The library's temporary files beside the target, where a clean-up after a kill finds them.
    try {
      tempFolder_.emplace(tempFolder.string());
    } catch (const std::system_error& e) {
      throw SheetFileError(e.code().value(), CannotSaveText(path_, e.code().value()));
    }
    // Constant memory keeps one row of cells in the library at a time, but
    // cannot merge across rows: only books with such merges pay for the whole tree.
    lxw_workbook_options options{};
    options.constant_memory = !mergesAcrossRows;
    options.tmpdir = const_cast<char*>(tempFolder_->Name().c_str());
    errno = 0;
    wb_.reset(lib_.workbook_new_opt(path.c_str(), &options));
    if (!wb_) FailWriting("The workbook", errno != 0 ? LXW_ERROR_CREATING_TMPFILE : LXW_ERROR_MEMORY_MALLOC_FAILED);
  }

  void AddSheet(const Workbook& book, const Sheet& sheet) override { WriteSheet(book, sheet); }

  void Finish(const Workbook&) override {
    // workbook_close frees the workbook whatever it returns.
    errno = 0;
    const lxw_error err = lib_.workbook_close(wb_.release());
    if (err != LXW_NO_ERROR) FailWriting("The file could not be written", err);
    NoteWriteFailure();
    CheckWritten();
  }

private:
  // The library does not check its writes of its own temporary files: a disk
  // that fills up meanwhile leaves sheets short in a file it says it wrote.
  // So the file read back must hold every row and value that was written
  // before it takes the place of the user's.
  void CheckWritten() const {
    const std::optional<XlsxContents> back = ReadBackXlsx(path_);
    if (!back) return;  // a file its owner may not read: there is nothing to go by
    if (!back->Damage.empty() || back->Sheets != written_ || back->SharedStrings != sharedTexts_.size())
      FailNotWhole(*back);
  }

  [[noreturn]] void FailNotWhole(const XlsxContents& back) const { FailForTheSystemsReason(0, WholeBytesGuess(back)); }

  // A failure to write is told as the system's reason for it (a full disk,
  // say), read from errno right after the failed call; the library's own
  // words only for what is no failure to write.
  [[noreturn]] void FailWriting(const std::string& what, lxw_error err) const {
    const int sysErr = errno;
    if (!IsFileError(err)) Fail(what, err);
    FailForTheSystemsReason(sysErr, WholeBytesGuess({}));
  }

  // A write that failed, or a file that came out short, is told by `err`
  // when the system gave one; else by the reason a write of the library's
  // left in errno before; else, where the disk cannot now hold what the save
  // takes (the library's temporary files, twice the parts inflated to
  // `wholeBytes`, and the file), by the disk's; else as not written whole.
  [[noreturn]] void FailForTheSystemsReason(int err, uint64_t wholeBytes) const {
    if (err == 0) err = writeFailure_;
    if (err == 0) {
      std::error_code ec;
      const uintmax_t file = std::filesystem::file_size(path_, ec);
      err = WhyNoRoomFor(tempFolder_->Name() + "/room", 2 * wholeBytes + (ec ? 0 : file));
    }
    throw SheetFileError(err, err != 0 ? CannotSaveText(path_, err) : CannotSaveWholeText(path_));
  }

  // The parts' bytes the whole file would inflate to: those read back, the
  // sheets' grown by the share of the values that did not come back, at most
  // as many as the values written take.
  uint64_t WholeBytesGuess(const XlsxContents& back) const {
    uint64_t wrote = 0, came = 0;
    for (const SheetCount& s : written_) wrote += s.Values;
    for (const SheetCount& s : back.Sheets) came += s.Values;
    const uint64_t most = std::max<uint64_t>(back.Inflated, wrote * kBytesPerValue);
    if (came == 0 || came >= wrote) return most;
    const double grown = static_cast<double>(back.SheetBytes) * static_cast<double>(wrote) / static_cast<double>(came);
    return std::min<uint64_t>(back.Inflated - back.SheetBytes + static_cast<uint64_t>(grown), most);
  }
  static constexpr uint64_t kBytesPerValue = 64;  // "<c r=\"AB123\" s=\"12\"><v>0.25</v></c>"

  // Keeps the first reason for a failed write that the library's calls left in errno.
  void NoteWriteFailure() {
    if (writeFailure_ == 0 && IsWriteFailure(errno)) writeFailure_ = errno;
  }

  // Messages name the place in the workbook; the saver names the file.
  [[noreturn]] static void Fail(const std::string& what, lxw_error err) {
    throw SheetWriteError(what + ": " + Xlsx().lxw_strerror(err));
  }
  template <typename Place>
  static void Check(lxw_error err, const Sheet& sheet, const Place& where) {
    if (err != LXW_NO_ERROR) [[unlikely]]
      Fail("Sheet \"" + sheet.Name() + "\", " + Where(where), err);
  }
  [[noreturn]] static void Invalid(const Sheet& sheet, const std::string& where, const std::string& why) {
    throw SheetWriteError("Sheet \"" + sheet.Name() + "\", " + where + ": " + why);
  }

  // nullptr for a plain cell of no number format.
  lxw_format* Format(const Workbook& book, const Sheet& sheet, int row, int col, StyleId id, NumberFormat number) {
    if (id == 0 && number == kGeneral) return nullptr;
    const size_t slot = static_cast<size_t>(id) * kFormatCount + number;
    if (slot < formats_.size() && formats_[slot]) return formats_[slot];
    if (id >= book.Styles().size()) Invalid(sheet, CellName(row, col), "unknown cell style");
    // Styles may be added while the sheets are written.
    if (formats_.size() < book.Styles().size() * kFormatCount) formats_.resize(book.Styles().size() * kFormatCount);
    return formats_[slot] = MakeFormat(sheet, row, col, book.StyleOf(id), number);
  }

  lxw_format* MakeFormat(const Sheet& sheet, int row, int col, const CellStyle& s, NumberFormat number) {
    if (s.Rotation < -90 || s.Rotation > 90)
      Invalid(sheet, CellName(row, col), "text rotation " + std::to_string(s.Rotation) +
                                             " is outside -90..90 degrees");
    lxw_format* f = lib_.workbook_add_format(wb_.get());
    if (!f) Fail("A cell format", LXW_ERROR_MEMORY_MALLOC_FAILED);
    switch (number) {
      case kDateFormat: lib_.format_set_num_format_index(f, 14); break;  // the reader's short date
      case kInteger: lib_.format_set_num_format_index(f, 1); break;      // "0"
      case kHourMinute: lib_.format_set_num_format(f, "hh:mm"); break;
      case kHourMinuteSecond: lib_.format_set_num_format(f, "hh:mm:ss"); break;
      case kGeneral:
      case kFormatCount: break;
    }
    if (s.HasFill) {
      lib_.format_set_pattern(f, LXW_PATTERN_SOLID);
      lib_.format_set_bg_color(f, LxwColor(s.Fill));
    }
    if (s.HasFontColor) lib_.format_set_font_color(f, LxwColor(s.FontColor));
    switch (s.Horizontal) {
      case HAlign::Left: lib_.format_set_align(f, LXW_ALIGN_LEFT); break;
      case HAlign::Center: lib_.format_set_align(f, LXW_ALIGN_CENTER); break;
      case HAlign::Right: lib_.format_set_align(f, LXW_ALIGN_RIGHT); break;
      case HAlign::Default: break;
    }
    switch (s.Vertical) {
      case VAlign::Top: lib_.format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
      case VAlign::Center: lib_.format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
      case VAlign::Bottom: lib_.format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM); break;
      case VAlign::Default: break;
    }
    if (s.Rotation != 0) lib_.format_set_rotation(f, static_cast<int16_t>(s.Rotation));
    if (s.Wrap) lib_.format_set_text_wrap(f);
    const auto [face, bold] = SplitBoldFace(s.FontName);
    if (bold) lib_.format_set_bold(f);
    if (!face.empty()) lib_.format_set_font_name(f, std::string(face).c_str());
    if (s.FontSize > 0) lib_.format_set_font_size(f, s.FontSize);
    SetBorder(f, s.Left, lib_.format_set_left, lib_.format_set_left_color);
    SetBorder(f, s.Right, lib_.format_set_right, lib_.format_set_right_color);
    SetBorder(f, s.Top, lib_.format_set_top, lib_.format_set_top_color);
    SetBorder(f, s.Bottom, lib_.format_set_bottom, lib_.format_set_bottom_color);
    return f;
  }

  static void SetBorder(lxw_format* f, const CellBorder& b, void (*setStyle)(lxw_format*, uint8_t),
                        void (*setColor)(lxw_format*, lxw_color_t)) {
    const uint8_t style = FileLineStyle(b.Style);
    if (style == LXW_BORDER_NONE) return;
    setStyle(f, style);
    setColor(f, LxwColor(b.Color));
  }

  // Merges that overlap would make the file unreadable; a one-cell merge is no merge.
  std::vector<MergedRange> SortedMerges(const Sheet& sheet) const {
    std::vector<MergedRange> merges;
    for (const MergedRange& m : sheet.Merges())
      if (m.LastRow > m.FirstRow || m.LastCol > m.FirstCol) merges.push_back(m);
    std::stable_sort(merges.begin(), merges.end(),
                     [](const MergedRange& a, const MergedRange& b) { return a.FirstRow < b.FirstRow; });
    for (size_t i = 0; i < merges.size(); ++i)
      for (size_t j = i + 1; j < merges.size() && merges[j].FirstRow <= merges[i].LastRow; ++j)
        if (merges[j].FirstCol <= merges[i].LastCol && merges[i].FirstCol <= merges[j].LastCol)
          Invalid(sheet, "merged cells at " + CellName(merges[j].FirstRow, merges[j].FirstCol),
                  "the range overlaps another merged range");
    return merges;
  }

  static const Cell* CellAt(const Sheet& sheet, int row, int col) {
    if (row >= static_cast<int>(sheet.Rows().size())) return nullptr;
    const std::vector<Cell>& cells = sheet.Rows()[row].Cells;
    return col < static_cast<int>(cells.size()) ? &cells[col] : nullptr;
  }

  void SetPage(lxw_worksheet* ws, const Workbook& book, const Sheet& sheet) {
    const PageSetup& page = sheet.Page();
    if (page == PageSetup{}) return;
    const PrintPlan plan = PlanPrint(book, sheet, {kDefaultFontPoints, kDefaultRowPixels});
    lib_.worksheet_set_paper(ws, kPaperA4);
    if (plan.Orientation == PageOrientation::Landscape)
      lib_.worksheet_set_landscape(ws);
    else
      lib_.worksheet_set_portrait(ws);
    if (plan.FitPagesWide > 0)
      lib_.worksheet_fit_to_pages(ws, static_cast<uint16_t>(plan.FitPagesWide), static_cast<uint16_t>(plan.FitPagesTall));
    else if (plan.ScalePercent != 100)
      lib_.worksheet_set_print_scale(ws, static_cast<uint16_t>(plan.ScalePercent));
    if (!plan.RowBreaks.empty()) {
      std::vector<lxw_row_t> breaks(plan.RowBreaks.begin(), plan.RowBreaks.end());
      breaks.push_back(0);  // the end of the list
      Check(lib_.worksheet_set_h_pagebreaks(ws, breaks.data()), sheet, "the page breaks");
    }
    if (page.CenterHorizontally) lib_.worksheet_center_horizontally(ws);
    if (page.AcrossThenDown) lib_.worksheet_print_across(ws);
    if (page.RepeatRows > 0)
      Check(lib_.worksheet_repeat_rows(ws, 0, static_cast<lxw_row_t>(page.RepeatRows - 1)), sheet,
            "rows printed on every page");
    if (page.RepeatColumns > 0)
      Check(lib_.worksheet_repeat_columns(ws, 0, static_cast<lxw_col_t>(page.RepeatColumns - 1)), sheet,
            "columns printed on every page");
    // The library's default margins are those the orientation is chosen by,
    // but for the sheet's own side margins.
    if (page.SideMarginInches != kDefaultSideMarginInches)
      lib_.worksheet_set_margins(ws, page.SideMarginInches, page.SideMarginInches, -1, -1);
    if (!page.Header.empty())
      Check(lib_.worksheet_set_header(ws, page.Header.c_str()), sheet, "the page header");
    if (!page.Footer.empty())
      Check(lib_.worksheet_set_footer(ws, page.Footer.c_str()), sheet, "the page footer");
    if (page.CellsOnly && !sheet.Rows().empty() && sheet.ColumnCount() > 0)
      Check(lib_.worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(sheet.Rows().size() - 1),
                                      static_cast<lxw_col_t>(sheet.ColumnCount() - 1)),
            sheet, "the printed cells");
  }

  void WriteSheet(const Workbook& book, const Sheet& sheet) {
    if (!mergesAcrossRows_)
      for (const MergedRange& m : sheet.Merges())
        if (m.LastRow > m.FirstRow) throw std::logic_error("A sheet written row by row cannot merge across rows");
    errno = 0;
    lxw_worksheet* ws = lib_.workbook_add_worksheet(wb_.get(), sheet.Name().c_str());
    if (!ws) {
      const int sysErr = errno;
      const lxw_error why = lib_.workbook_validate_sheet_name(wb_.get(), sheet.Name().c_str());
      if (why != LXW_NO_ERROR) Fail("Sheet \"" + sheet.Name() + "\"", why);
      errno = sysErr;  // the sheet's temporary file could not be made
      FailWriting("Sheet \"" + sheet.Name() + "\"", LXW_ERROR_CREATING_TMPFILE);
    }
    lib_.worksheet_right_to_left(ws);
    SetPage(ws, book, sheet);
    // Column numbers past the limit would wrap round in the library's 16-bit type.
    int lastCol = std::max<int>(sheet.ColumnCount(), static_cast<int>(sheet.ColumnWidths().size()));
    int rows = static_cast<int>(sheet.Rows().size());
    for (const MergedRange& m : sheet.Merges()) {
      lastCol = std::max(lastCol, m.LastCol + 1);
      rows = std::max(rows, m.LastRow + 1);
    }
    if (lastCol > LXW_COL_MAX || rows > LXW_ROW_MAX)
      Invalid(sheet, "size", "more than " + std::to_string(LXW_ROW_MAX) + " rows or " +
                                 std::to_string(LXW_COL_MAX) + " columns");

    const std::vector<double>& widths = sheet.ColumnWidths();
    for (size_t col = 0; col < widths.size(); ++col) {
      if (widths[col] < 0) continue;
      const auto pixels = static_cast<uint32_t>(std::lround(std::min(widths[col], 1e6)));
      Check(lib_.worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                        pixels, nullptr),
            sheet, "width of column " + std::to_string(col + 1));
    }

    const std::vector<MergedRange> merges = SortedMerges(sheet);
    const int rowCount = static_cast<int>(sheet.Rows().size());
    const int lastRow = std::max(rowCount - 1, merges.empty() ? -1 : merges.back().FirstRow);
    std::vector<const MergedRange*> active;  // the merges that cover the row
    size_t nextMerge = 0;
    // What the file must hold of the sheet: the rows the library was given
    // anything for, and the cells with a value.
    int rowsTo = lastRow;
    for (const MergedRange& m : merges) rowsTo = std::max(rowsTo, m.LastRow);
    std::vector<bool> touched(static_cast<size_t>(rowsTo + 1));
    SheetCount& count = written_.emplace_back();
    // Row by row in order, as constant memory asks.
    for (int r = 0; r <= lastRow; ++r) {
      if (r < rowCount && sheet.Rows()[r].Height >= 0) {
        Check(lib_.worksheet_set_row(ws, static_cast<lxw_row_t>(r), sheet.Rows()[r].Height * 0.75, nullptr),
              sheet, "height of row " + std::to_string(r + 1));
        touched[r] = true;
      }
      std::erase_if(active, [r](const MergedRange* m) { return m->LastRow < r; });
      for (; nextMerge < merges.size() && merges[nextMerge].FirstRow == r; ++nextMerge) {
        const MergedRange& m = merges[nextMerge];
        // The whole range takes the top-left cell's format, so its fill and borders
        // draw; the library fills it with blanks, and the top-left cell is written below.
        const Cell* topLeft = CellAt(sheet, m.FirstRow, m.FirstCol);
        lxw_format* format = topLeft ? Format(book, sheet, r, m.FirstCol, topLeft->Style, NumberFormatOf(topLeft->Kind))
                                     : nullptr;
        Check(lib_.worksheet_merge_range(ws, m.FirstRow, static_cast<lxw_col_t>(m.FirstCol), m.LastRow,
                                    static_cast<lxw_col_t>(m.LastCol), "", format),
              sheet, "merged cells at " + CellName(m.FirstRow, m.FirstCol));
        // Blanks of no format are left out.
        if (format != nullptr) std::fill(touched.begin() + m.FirstRow, touched.begin() + m.LastRow + 1, true);
        active.push_back(&m);
      }
      if (r >= rowCount) continue;
      const std::vector<Cell>& cells = sheet.Rows()[r].Cells;
      for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        bool covered = false;
        for (const MergedRange* m : active)
          if (c >= m->FirstCol && c <= m->LastCol && (r != m->FirstRow || c != m->FirstCol)) covered = true;
        if (!covered && WriteCell(book, ws, sheet, r, c, cells[c], count)) touched[r] = true;
      }
    }
    count.Rows = static_cast<uint64_t>(std::count(touched.begin(), touched.end(), true));
    NoteWriteFailure();
  }

  // Writes the cell; whether the file then holds it (the library leaves out
  // empty texts of no format). `count` counts the values.
  bool WriteCell(const Workbook& book, lxw_worksheet* ws, const Sheet& sheet, int r, int c, const Cell& cell,
                 SheetCount& count) {
    if (cell.Kind == CellKind::Empty) return false;
    lxw_format* format = Format(book, sheet, r, c, cell.Style, NumberFormatOf(cell.Kind));
    const auto row = static_cast<lxw_row_t>(r);
    const auto col = static_cast<lxw_col_t>(c);
    lxw_error err;
    bool value = true;
    if (cell.Kind == CellKind::Text) {
      // The library reads a text to its first NUL.
      const std::string_view text = book.TextAt(cell.Text).c_str();
      err = lib_.worksheet_write_string(ws, row, col, text.data(), format);
      value = !text.empty();
      if (value && mergesAcrossRows_) sharedTexts_.emplace(text);
    } else {
      // The library would write "nan" or "inf" into the file as it is.
      if (!std::isfinite(cell.Value)) Invalid(sheet, CellName(r, c), "the value is not a finite number");
      double number = cell.Value;
      if (cell.Kind == CellKind::Date) {
        try {
          number = DateOf(number);
        } catch (const ConvertError& e) {
          Invalid(sheet, CellName(r, c), e.what());
        }
      }
      err = lib_.worksheet_write_number(ws, row, col, number, format);
    }
    Check(err, sheet, CellAtFault{r, c});
    count.Values += value;
    return value || format != nullptr;
  }

  const XlsxLibrary& lib_ = Xlsx();  // loaded before the workbook is made
  std::string path_;
  bool mergesAcrossRows_;
  std::optional<TemporaryFolder> tempFolder_;  // declared before the workbook: it goes after it
  std::unique_ptr<lxw_workbook, WorkbookFree> wb_;
  std::vector<lxw_format*> formats_;  // by style and number format; owned by the workbook
  std::vector<SheetCount> written_;   // what each sheet given to the library holds
  // Outside constant memory the library keeps each text once, in a shared table.
  std::unordered_set<std::string> sharedTexts_;
  int writeFailure_ = 0;              // the first reason for a failed write seen in errno
};

}  // namespace

std::unique_ptr<SheetFileWriter> OpenXlsxWriter(const std::filesystem::path& path, bool mergesAcrossRows,
                                                const std::filesystem::path& tempFolder) {
  return std::make_unique<XlsxWriter>(path, mergesAcrossRows, tempFolder.empty() ? path.parent_path() : tempFolder);
}

void WriteXlsx(const Workbook& book, const std::filesystem::path& path) {
  bool mergesAcrossRows = false;
  for (const Sheet& sheet : book.Sheets())
    for (const MergedRange& m : sheet.Merges()) mergesAcrossRows |= m.LastRow > m.FirstRow;
  XlsxWriter writer(path, mergesAcrossRows, path.parent_path());
  for (const Sheet& sheet : book.Sheets()) writer.AddSheet(book, sheet);
  writer.Finish(book);
}

}  // namespace tov
