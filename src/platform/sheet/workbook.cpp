#include "platform/sheet/workbook.h"

#include <array>
#include <functional>
#include <stdexcept>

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

}  // namespace

SheetColor SheetRgb(SheetColor color) {
  if (!(color & kSystemColorBit)) return color & 0x00FFFFFFu;
  const uint32_t index = color & 0xFFu;
  if (index >= kSystemColorsRgb.size()) return 0;
  const uint32_t rgb = kSystemColorsRgb[index];
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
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

void Sheet::AddRow() { rows_.emplace_back(); }

int Sheet::NextColumn() const {
  return rows_.empty() ? 0 : static_cast<int>(rows_.back().Cells.size());
}

Cell& Sheet::Append(CellKind kind, StyleId style) {
  if (kind != CellKind::Empty && defaultBorder_.Style != LineStyle::Automatic) style = WithDefaultBorder(style);
  if (rows_.empty()) AddRow();
  std::vector<Cell>& cells = rows_.back().Cells;
  cells.push_back(Cell{kind, style, 0, 0});
  if (static_cast<int>(cells.size()) > columns_) columns_ = static_cast<int>(cells.size());
  return cells.back();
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
  auto [it, added] = textIndex_.try_emplace(std::string(utf8), static_cast<uint32_t>(texts_.size()));
  if (added) texts_.emplace_back(utf8);
  return it->second;
}

}  // namespace tov
