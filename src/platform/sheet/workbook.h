#pragma once
// A workbook in memory: named sheets of rows of typed, styled cells, written
// out by one of the savers (xlsx, xls, csv). Tables append rows and cells in
// order; a saver takes the sheets whole, or one at a time as each is complete
// (which lets a long workbook drop each sheet's cells once they are written).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tov {

// What a reader shows for a column without a width of its own, pixels.
constexpr double kDefaultColumnPixels = 64;

// Colours as 0x00BBGGRR (the low byte is red). A value with the top bit set
// is a system colour whose low byte is its index; SheetRgb resolves it.
using SheetColor = uint32_t;
constexpr SheetColor kSystemColorBit = 0x80000000u;
constexpr SheetColor clHotLight = 0x8000001Au;
// 0x00BBGGRR of a colour; a system colour by our own table of their usual
// values (unknown indexes give black).
SheetColor SheetRgb(SheetColor color);

enum class CellKind : uint8_t { Text, Date, Number, Time, TimeSec, Empty };
enum class HAlign : uint8_t { Default, Left, Center, Right };
enum class VAlign : uint8_t { Default, Top, Center, Bottom };
// Border line codes, as the styles window offers them.
enum class LineStyle : uint8_t {
  Automatic = 0, None = 1, Thin = 2, Medium = 3, Dashed = 4, Dotted = 5, Thick = 6,
  Double = 7, Hair = 8, MediumDashed = 9, DashDot = 10, MediumDashDot = 11, DashDotDot = 12,
  MediumDashDotDot = 13, SlantDashDot = 14,
};

struct CellBorder {
  LineStyle Style = LineStyle::Automatic;  // Automatic: no border of the cell's own
  SheetColor Color = 0;
  bool operator==(const CellBorder&) const = default;
};

// The border style of the spreadsheet files, 0 for no line: the line codes
// from Thin on, shifted down by one.
constexpr uint8_t FileLineStyle(LineStyle style) {
  const int code = static_cast<int>(style);
  if (code <= static_cast<int>(LineStyle::None) || code > static_cast<int>(LineStyle::SlantDashDot))
    return 0;
  return static_cast<uint8_t>(code - 1);
}

// Everything but the value. A default member means "as the reader shows it".
struct CellStyle {
  bool HasFill = false;
  SheetColor Fill = 0;
  bool HasFontColor = false;
  SheetColor FontColor = 0;
  HAlign Horizontal = HAlign::Default;
  VAlign Vertical = VAlign::Default;
  std::string FontName;  // empty: the default face; a trailing " Bold" names a bold face
  double FontSize = 0;   // points; 0: the default size
  int Rotation = 0;      // degrees, -90..90
  bool Wrap = false;
  CellBorder Left, Right, Top, Bottom;
  bool operator==(const CellStyle&) const = default;
};

// A style's font name split into the face and whether it is bold: "David Bold"
// names the bold face of David, " Bold" the bold default face (empty Face).
struct FontFace {
  std::string_view Face;
  bool Bold = false;
};
constexpr FontFace SplitBoldFace(std::string_view fontName) {
  constexpr std::string_view kBold = " Bold";
  if (!fontName.ends_with(kBold)) return {fontName, false};
  return {fontName.substr(0, fontName.size() - kBold.size()), true};
}

using StyleId = uint16_t;  // index into the workbook's styles; 0 is the plain style

struct Cell {
  CellKind Kind = CellKind::Empty;
  StyleId Style = 0;
  uint32_t Text = 0;  // Text cells: index into the workbook's strings
  double Value = 0;   // Date, Number, Time, TimeSec: the date serial or number
};

struct SheetRow {
  std::vector<Cell> Cells;
  double Height = -1;  // pixels; negative: the default height
};

// A rectangle of merged cells, 0-based and inclusive.
struct MergedRange {
  int FirstRow, FirstCol, LastRow, LastCol;
};

// Fitting: the orientation that prints the sheet on fewer pages, or at the
// larger scale when both take as many (BetterOrientation).
enum class PageOrientation : uint8_t { Portrait, Landscape, Fitting };

// The left and right margins of a printed page unless a sheet sets its own, inches.
constexpr double kDefaultSideMarginInches = 0.7;

// How a sheet prints, on A4 paper once anything is set.
struct PageSetup {
  int FitPagesWide = 0;  // scaled down to this many pages across; 0: not scaled
  int FitPagesTall = 0;  // with FitPagesWide: this many pages down; 0: as many as needed
  PageOrientation Orientation = PageOrientation::Portrait;
  bool CenterHorizontally = false;
  int RepeatRows = 0;     // the top rows printed again at the top of every page
  int RepeatColumns = 0;  // the leading columns printed again at the side of every page
  // Above 0: the sheet is printed at a scale that keeps its smallest text at
  // this many points or more, whatever the fit and orientation above say. A
  // sheet that fits one page wide at that size or larger prints one page wide
  // (portrait when it fits so); a wider one prints in landscape at that size
  // on as many pages across as it needs.
  double ReadablePoints = 0;
  // Pages across first: the pages of the top rows are printed side after
  // side before the rows under them.
  bool AcrossThenDown = false;
  // Printed no further than its rows and columns: a text that runs on past
  // the last column would otherwise start pages of its own.
  bool CellsOnly = false;
  // With ReadablePoints: the rows below the repeated ones are shared out
  // evenly over the pages down, by page breaks, rather than filling each page
  // and leaving a few rows to the last. Pages of a few rows may hold nothing
  // in some of their columns, and readers print such a page blank, or drop it
  // and still count it.
  bool EvenPagesDown = false;
  // Printed at the top and the bottom of every page, in the files' own code:
  // &L, &C and &R begin the left, centre and right parts, &P is the page's
  // number, &N the number of pages and && an ampersand (PageTitleText writes
  // a text so). Empty: none. At most 255 characters each.
  std::string Header{}, Footer{};
  double SideMarginInches = kDefaultSideMarginInches;
  bool operator==(const PageSetup&) const = default;
};

// `text` as a page header or footer shows it: its ampersands doubled.
std::string PageTitleText(std::string_view text);

// What a writer puts in the file for a sheet: its page setup with the
// orientation and the scale decided.
struct PrintPlan {
  PageOrientation Orientation = PageOrientation::Portrait;  // never Fitting
  int ScalePercent = 100;  // when the sheet is not fitted to pages
  int FitPagesWide = 0, FitPagesTall = 0;
  // The rows (0-based) that begin a page, the first excepted; at most kMaxRowBreaks.
  std::vector<int> RowBreaks;
};
// The most page breaks between rows a sheet may have in either file.
constexpr size_t kMaxRowBreaks = 1023;

class Workbook;

class Sheet {
public:
  const std::string& Name() const { return name_; }

  // A new row at the end of the sheet; cells are appended to the last row.
  void AddRow();
  // Each appends one cell to the last row (a row is started when there is none).
  void AddText(std::string_view utf8, StyleId style = 0);
  void AddDate(double serial, StyleId style = 0);  // the whole day counts
  void AddNumber(double value, StyleId style = 0);
  void AddTime(double serial, StyleId style = 0);     // shown hh:mm
  void AddTimeSec(double serial, StyleId style = 0);  // shown hh:mm:ss
  void AddEmpty();
  // Appends a cell as it stands in a sheet of this workbook (style and text
  // already the workbook's; the sheet's default border is not applied again).
  void AddCell(const Cell& cell);
  // Width of a column in pixels; the last call for a column stands.
  void SetColumnWidth(int col, double pixels);
  // Height of the last row in pixels.
  void SetRowHeight(double pixels);
  // Height of the row `row` (0-based, already added) in pixels.
  void SetRowHeightAt(int row, double pixels);
  // Merges the cells of a range; the value and style are those of its top-left cell.
  void Merge(int firstRow, int firstCol, int lastRow, int lastCol);
  // The sheet's default cell border: every cell appended from now on (Empty
  // cells aside) takes this line on each side its own style leaves Automatic.
  // A default of Automatic adds nothing; cells already appended keep theirs.
  void SetDefaultBorder(const CellBorder& border);
  const CellBorder& DefaultBorder() const { return defaultBorder_; }
  // How the sheet prints (the .xlsx and .xls writers honour it; CSV has no pages).
  void SetPageSetup(const PageSetup& setup) { pageSetup_ = setup; }
  const PageSetup& Page() const { return pageSetup_; }
  // Printed on one page, scaled down as needed and centred across it.
  void SetPrintOnOnePage(bool on) { pageSetup_ = on ? PageSetup{1, 1, PageOrientation::Portrait, true, 0} : PageSetup{}; }
  bool PrintsOnOnePage() const { return pageSetup_.FitPagesWide == 1 && pageSetup_.FitPagesTall == 1; }

  const std::vector<SheetRow>& Rows() const { return rows_; }
  // Column widths by column; negative where none was set.
  const std::vector<double>& ColumnWidths() const { return widths_; }
  const std::vector<MergedRange>& Merges() const { return merges_; }
  int ColumnCount() const { return columns_; }
  // The row and column the next appended cell goes to (0-based).
  int CurrentRow() const { return static_cast<int>(rows_.size()) - 1; }
  int NextColumn() const;

  // Frees the rows, widths and merges once the sheet is written; the name stays.
  void DropCells();

private:
  friend class Workbook;
  Sheet(Workbook& book, std::string name) : book_(&book), name_(std::move(name)) {}
  Cell& Append(CellKind kind, StyleId style);
  StyleId WithDefaultBorder(StyleId style);

  Workbook* book_;
  std::string name_;
  std::vector<SheetRow> rows_;
  std::vector<double> widths_;
  std::vector<MergedRange> merges_;
  int columns_ = 0;
  CellBorder defaultBorder_;
  PageSetup pageSetup_;
  std::unordered_map<StyleId, StyleId> bordered_;  // a style and its form under the default border
};

class Workbook {
public:
  Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // A new sheet at the end. The name is made valid for every format: \ / : * ?
  // and " become "-", [ and ] become "(" and ")", a leading or trailing apostrophe
  // goes, an empty name becomes "Sheet", the name is cut to 31 characters, and a
  // name already taken (compared without regard to case) gets " (2)", " (3)", ...
  Sheet& AddSheet(std::string_view name);
  const std::deque<Sheet>& Sheets() const { return sheets_; }

  // The id of a style, the same id for an equal style.
  StyleId AddStyle(const CellStyle& style);
  const std::vector<CellStyle>& Styles() const { return styles_; }
  const CellStyle& StyleOf(StyleId id) const { return styles_.at(id); }

  // Text cells share one table of strings; the index of a text, the same for an equal text.
  uint32_t InternText(std::string_view utf8);
  const std::string& TextAt(uint32_t index) const { return texts_.at(index); }
  const std::vector<std::string>& Texts() const { return texts_; }

private:
  struct StyleHash {
    size_t operator()(const CellStyle& style) const noexcept;
  };

  std::deque<Sheet> sheets_;  // stable addresses
  std::vector<CellStyle> styles_;
  std::unordered_map<CellStyle, StyleId, StyleHash> styleIndex_;
  // Looked up by a string_view without making a string of it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
  };

  std::vector<std::string> texts_;
  std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> textIndex_;
};

// The orientation of the two that prints the sheet, scaled to its page setup's
// width in pages, on fewer A4 pages; on as many, the one of the larger scale;
// portrait when the sheet fits either unscaled on as many pages.
PageOrientation BetterOrientation(const Sheet& sheet);
// The size of the sheet's smallest text in points: of the styles of its cells
// that show something, a style without a size of its own counting as
// `defaultPoints` (the writer's default font).
double SmallestTextPoints(const Workbook& book, const Sheet& sheet, double defaultPoints);
// How a file's cells and rows are when they have no size of their own.
struct SheetDefaults {
  double Points;     // the default font's size
  double RowPixels;  // a row's height
};
// How the sheet prints in a file of these defaults.
PrintPlan PlanPrint(const Workbook& book, const Sheet& sheet, const SheetDefaults& defaults);

// The sheet name AddSheet would give `name` among `taken` names.
std::string ValidSheetName(std::string_view name, const std::vector<std::string>& taken);

}  // namespace tov
