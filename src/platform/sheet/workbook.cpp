#include "platform/sheet/workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/ascii.h"
#include "platform/text.h"

namespace tov {
namespace {

// The usual values of the desktop's system colours, written 0xRRGGBB as
// colour pickers show them; SheetRgb turns them round.
constexpr std::array<uint32_t, 31> kSystemColorsRgb = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

constexpr size_t kMaxSheetName = 31;

// An A4 page at 96 pixels an inch, less the margins the writers set (the
// sheet's side margins, 0.75 inch at top and bottom).
constexpr double kPixelsPerInch = 96;
constexpr double kA4ShortInches = 210 / 25.4;
constexpr double kA4LongInches = 297 / 25.4;
constexpr double kTopBottomMarginsInches = 2 * 0.75;
// What a reader shows for a row without a height of its own.
constexpr double kDefaultRowPixels = 17;

struct PrintFit {
  double Pages;
  double Scale;
};

PrintFit FitOnPage(const PageSetup& setup, double width, double height, double pageWidth, double pageHeight) {
  double scale = 1;
  if (setup.FitPagesWide > 0) {
    scale = std::min(scale, setup.FitPagesWide * pageWidth / width);
    if (setup.FitPagesTall > 0) scale = std::min(scale, setup.FitPagesTall * pageHeight / height);
  }
  constexpr double kSlack = 1e-9;  // a sheet exactly a page wide takes one page
  const double across = std::max(1.0, std::ceil(width * scale / pageWidth - kSlack));
  const double down = std::max(1.0, std::ceil(height * scale / pageHeight - kSlack));
  return {across * down, scale};
}

}  // namespace

SheetColor SheetRgb(SheetColor color) {
  if (!(color & kSystemColorBit)) return color & 0x00FFFFFFu;
  const uint32_t index = color & 0xFFu;
  if (index >= kSystemColorsRgb.size()) return 0;
  const uint32_t rgb = kSystemColorsRgb[index];
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::string PageTitleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string ValidSheetName(std::string_view name, const std::vector<std::string>& taken) {
  std::string s;
  for (char c : name) {
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': s += '-'; break;
      case '[': s += '('; break;
      case ']': s += ')'; break;
      default: s += c;
    }
  }
  while (!s.empty() && s.front() == '\'') s.erase(s.begin());
  while (!s.empty() && s.back() == '\'') s.pop_back();
  if (s.empty()) s = "Sheet";
  if (Utf8Length(s) > kMaxSheetName) s = Utf8Left(s, kMaxSheetName);

  auto isTaken = [&taken](const std::string& candidate) {
    for (const std::string& t : taken)
      if (SameIgnoringAsciiCase(t, candidate)) return true;
    return false;
  };
  if (!isTaken(s)) return s;
  for (int n = 2;; ++n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    std::string candidate = Utf8Left(s, kMaxSheetName - Utf8Length(suffix)) + suffix;
    if (!isTaken(candidate)) return candidate;
  }
}

void Sheet::AddRow() {
  // Rows of a table are as wide as the widest so far: one allocation each.
  rows_.emplace_back().Cells.reserve(static_cast<size_t>(columns_));
}

void Sheet::DropCells() {
  std::vector<SheetRow>().swap(rows_);
  std::vector<double>().swap(widths_);
  std::vector<MergedRange>().swap(merges_);
}

int Sheet::NextColumn() const {
  return rows_.empty() ? 0 : static_cast<int>(rows_.back().Cells.size());
}

Cell& Sheet::Append(CellKind kind, StyleId style) {
  if (kind != CellKind::Empty && defaultBorder_.Style != LineStyle::Automatic) style = WithDefaultBorder(style);
  AddCell(Cell{kind, style, 0, 0});
  return rows_.back().Cells.back();
}

void Sheet::AddText(std::string_view utf8, StyleId style) {
  Append(CellKind::Text, style).Text = book_->InternText(utf8);
}
void Sheet::AddDate(double serial, StyleId style) { Append(CellKind::Date, style).Value = serial; }
void Sheet::AddNumber(double value, StyleId style) {
  Append(CellKind::Number, style).Value = value;
}
void Sheet::AddTime(double serial, StyleId style) { Append(CellKind::Time, style).Value = serial; }
void Sheet::AddTimeSec(double serial, StyleId style) {
  Append(CellKind::TimeSec, style).Value = serial;
}
void Sheet::AddEmpty() { Append(CellKind::Empty, 0); }

void Sheet::AddCell(const Cell& cell) {
  if (rows_.empty()) AddRow();
  std::vector<Cell>& cells = rows_.back().Cells;
  cells.push_back(cell);
  if (static_cast<int>(cells.size()) > columns_) columns_ = static_cast<int>(cells.size());
}

void Sheet::SetDefaultBorder(const CellBorder& border) {
  if (border == defaultBorder_) return;
  defaultBorder_ = border;
  bordered_.clear();
}

StyleId Sheet::WithDefaultBorder(StyleId style) {
  if (auto it = bordered_.find(style); it != bordered_.end()) return it->second;
  CellStyle s = book_->StyleOf(style);
  for (CellBorder* side : {&s.Left, &s.Right, &s.Top, &s.Bottom})
    if (side->Style == LineStyle::Automatic) *side = defaultBorder_;
  const StyleId id = book_->AddStyle(s);
  bordered_.emplace(style, id);
  return id;
}

void Sheet::SetColumnWidth(int col, double pixels) {
  if (col < 0) throw std::out_of_range("column index");
  if (static_cast<int>(widths_.size()) <= col) widths_.resize(col + 1, -1.0);
  widths_[col] = pixels;
}

void Sheet::SetRowHeight(double pixels) {
  if (rows_.empty()) AddRow();
  rows_.back().Height = pixels;
}

void Sheet::SetRowHeightAt(int row, double pixels) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) throw std::out_of_range("row index");
  rows_[row].Height = pixels;
}

void Sheet::Merge(int firstRow, int firstCol, int lastRow, int lastCol) {
  if (firstRow < 0 || firstCol < 0 || lastRow < firstRow || lastCol < firstCol)
    throw std::out_of_range("merged range");
  merges_.push_back({firstRow, firstCol, lastRow, lastCol});
}

size_t Workbook::StyleHash::operator()(const CellStyle& s) const noexcept {
  size_t h = std::hash<std::string>{}(s.FontName);
  auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2); };
  mix(s.HasFill | s.HasFontColor << 1 | s.Wrap << 2 | static_cast<size_t>(s.Horizontal) << 3 |
      static_cast<size_t>(s.Vertical) << 5);
  mix(s.Fill);
  mix(s.FontColor);
  mix(std::hash<double>{}(s.FontSize));
  mix(static_cast<size_t>(s.Rotation));
  for (const CellBorder* b : {&s.Left, &s.Right, &s.Top, &s.Bottom})
    mix(static_cast<size_t>(b->Style) | static_cast<size_t>(b->Color) << 8);
  return h;
}

Workbook::Workbook() {
  styles_.emplace_back();
  styleIndex_.emplace(styles_.front(), 0);
}

Sheet& Workbook::AddSheet(std::string_view name) {
  std::vector<std::string> taken;
  taken.reserve(sheets_.size());
  for (const Sheet& s : sheets_) taken.push_back(s.Name());
  sheets_.push_back(Sheet(*this, ValidSheetName(name, taken)));
  return sheets_.back();
}

StyleId Workbook::AddStyle(const CellStyle& style) {
  // Tables ask for a style per cell: a map keeps that cheap.
  if (auto it = styleIndex_.find(style); it != styleIndex_.end()) return it->second;
  if (styles_.size() >= 0xFFFF) throw std::length_error("too many cell styles");
  const auto id = static_cast<StyleId>(styles_.size());
  styles_.push_back(style);
  styleIndex_.emplace(style, id);
  return id;
}

uint32_t Workbook::InternText(std::string_view utf8) {
  if (auto it = textIndex_.find(utf8); it != textIndex_.end()) return it->second;
  const auto index = static_cast<uint32_t>(texts_.size());
  texts_.emplace_back(utf8);
  textIndex_.emplace(texts_.back(), index);
  return index;
}

namespace {

// The printable width and height of an A4 page, pixels at 100 %.
struct PageArea {
  double Wide, Tall;
};
PageArea Printable(const PageSetup& page, PageOrientation orientation) {
  const bool landscape = orientation == PageOrientation::Landscape;
  const double across = landscape ? kA4LongInches : kA4ShortInches;
  const double down = landscape ? kA4ShortInches : kA4LongInches;
  return {(across - 2 * page.SideMarginInches) * kPixelsPerInch, (down - kTopBottomMarginsInches) * kPixelsPerInch};
}

struct SheetSize {
  double Width = 0, Height = 0;  // pixels
};

SheetSize SizeOf(const Sheet& sheet) {
  const std::vector<double>& widths = sheet.ColumnWidths();
  const size_t columns = std::max(static_cast<size_t>(sheet.ColumnCount()), widths.size());
  SheetSize size;
  for (size_t c = 0; c < columns; ++c)
    size.Width += c < widths.size() && widths[c] >= 0 ? widths[c] : kDefaultColumnPixels;
  for (const SheetRow& row : sheet.Rows()) size.Height += row.Height >= 0 ? row.Height : kDefaultRowPixels;
  return size;
}

// The scale, per cent, that prints `pixels` across `pageWidth`, at most 100.
int ScaleAcross(double pixels, double pageWidth) {
  if (pixels <= 0) return 100;
  return static_cast<int>(std::min(std::floor(100 * pageWidth / pixels), 100.0));
}

}  // namespace

PageOrientation BetterOrientation(const Sheet& sheet) {
  const SheetSize size = SizeOf(sheet);
  if (size.Width <= 0 || size.Height <= 0) return PageOrientation::Portrait;
  const PageArea p = Printable(sheet.Page(), PageOrientation::Portrait);
  const PageArea l = Printable(sheet.Page(), PageOrientation::Landscape);
  const PrintFit portrait = FitOnPage(sheet.Page(), size.Width, size.Height, p.Wide, p.Tall);
  const PrintFit landscape = FitOnPage(sheet.Page(), size.Width, size.Height, l.Wide, l.Tall);
  if (landscape.Pages != portrait.Pages)
    return landscape.Pages < portrait.Pages ? PageOrientation::Landscape : PageOrientation::Portrait;
  return landscape.Scale > portrait.Scale ? PageOrientation::Landscape : PageOrientation::Portrait;
}

double SmallestTextPoints(const Workbook& book, const Sheet& sheet, double defaultPoints) {
  std::vector<bool> seen(book.Styles().size());
  double smallest = 0;
  for (const SheetRow& row : sheet.Rows())
    for (const Cell& cell : row.Cells) {
      if (cell.Kind == CellKind::Empty || cell.Style >= seen.size() || seen[cell.Style]) continue;
      seen[cell.Style] = true;
      const double size = book.StyleOf(cell.Style).FontSize;
      const double points = size > 0 ? size : defaultPoints;
      if (smallest == 0 || points < smallest) smallest = points;
    }
  return smallest > 0 ? smallest : defaultPoints;
}

PrintPlan PlanPrint(const Workbook& book, const Sheet& sheet, const SheetDefaults& defaults) {
  const PageSetup& page = sheet.Page();
  if (page.ReadablePoints <= 0) {
    const PageOrientation o = page.Orientation == PageOrientation::Fitting ? BetterOrientation(sheet) : page.Orientation;
    return {o, 100, page.FitPagesWide, page.FitPagesTall, {}};
  }
  // The least scale at which the smallest text keeps its size on paper (a
  // spreadsheet's scales go from 10 to 400 per cent).
  const double smallest = SmallestTextPoints(book, sheet, defaults.Points);
  constexpr double kSlack = 1e-9;  // 7 points of 7-point text is 100 %, not 101
  const int readable = static_cast<int>(std::clamp(std::ceil(100 * page.ReadablePoints / smallest - kSlack), 10.0, 400.0));
  // Some readers draw a column a few pixels wider than its width and round
  // widths to units of their own: a sheet that just fits the page here would
  // leave its last column to a page of its own there.
  constexpr double kColumnPadding = 5, kRounding = 0.98;
  const double columns = std::max<double>(sheet.ColumnCount(), static_cast<double>(sheet.ColumnWidths().size()));
  const double width = SizeOf(sheet).Width + kColumnPadding * columns;
  PrintPlan plan{PageOrientation::Landscape, readable, 0, 0, {}};
  for (const PageOrientation orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
    const int across = ScaleAcross(width, kRounding * Printable(page, orientation).Wide);
    if (across >= readable) {
      plan.Orientation = orientation;
      plan.ScalePercent = across;
      break;
    }
  }
  if (page.EvenPagesDown) {
    // As many rows as fit a page at the heights the file gives them.
    const auto heightOf = [&defaults](const SheetRow& row) {
      return row.Height >= 0 ? row.Height : defaults.RowPixels;
    };
    const std::vector<SheetRow>& rows = sheet.Rows();
    const int first = std::min(page.RepeatRows, static_cast<int>(rows.size()));
    double room = kRounding * Printable(page, plan.Orientation).Tall * 100 / plan.ScalePercent;
    for (int r = 0; r < first; ++r) room -= heightOf(rows[r]);
    double tallest = 0;
    for (size_t r = static_cast<size_t>(first); r < rows.size(); ++r) tallest = std::max(tallest, heightOf(rows[r]));
    const int perPage = tallest > 0 ? std::max(1, static_cast<int>(room / tallest)) : 1;
    const int64_t below = static_cast<int64_t>(rows.size()) - first;
    const int64_t pages = std::min<int64_t>((below + perPage - 1) / perPage, kMaxRowBreaks + 1);
    // Page p begins after p/pages of the rows, rounded up: no page holds more than perPage.
    for (int64_t p = 1; p < pages; ++p)
      plan.RowBreaks.push_back(first + static_cast<int>((below * p + pages - 1) / pages));
  }
  return plan;
}

}  // namespace tov
