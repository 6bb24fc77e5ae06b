#include "platform/sheet/xls_styles.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/sheet/save.h"
#include "platform/sheet/xls_strings.h"

namespace tov::xls {
namespace {

// The palette a reader assumes when a file has none, 0x00BBGGRR; slots no
// table colour needs keep these.
constexpr std::array<SheetColor, XlsPalette::kSize> kDefaultPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333,
};

constexpr uint16_t kAutomaticColor = 0x7FFF;  // a font's colour as the reader chooses
constexpr uint16_t kWindowText = 64;          // pattern colours of a cell without fill
constexpr uint16_t kWindowBackground = 65;

constexpr int kStyleXfCount = 15;
constexpr size_t kMaxXfCount = 4050;

// Custom number formats; 14 (the reader's short date) and 1 ("0") are built in.
constexpr uint16_t kFmtTime = 164;
constexpr uint16_t kFmtTimeSec = 165;

int Distance(SheetColor a, SheetColor b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

uint16_t FormatIndex(NumFmt fmt) {
  switch (fmt) {
    case NumFmt::General: return 0;
    case NumFmt::Integer: return 1;
    case NumFmt::Date: return 14;
    case NumFmt::Time: return kFmtTime;
    case NumFmt::TimeSec: return kFmtTimeSec;
  }
  return 0;
}

uint8_t HorizontalCode(HAlign a) {
  switch (a) {
    case HAlign::Default: return 0;  // general
    case HAlign::Left: return 1;
    case HAlign::Center: return 2;
    case HAlign::Right: return 3;
  }
  return 0;
}

uint8_t VerticalCode(VAlign a) {
  switch (a) {
    case VAlign::Top: return 0;
    case VAlign::Center: return 1;
    case VAlign::Default:
    case VAlign::Bottom: return 2;
  }
  return 2;
}

// Degrees counter-clockwise 0..90 as they are; clockwise ones as 91..180.
uint8_t RotationCode(int degrees) {
  degrees = std::clamp(degrees, -90, 90);
  return static_cast<uint8_t>(degrees >= 0 ? degrees : 90 - degrees);
}

bool HasLine(const CellBorder& b) {
  return FileLineStyle(b.Style) != 0;
}

struct FontSpec {
  std::u16string Name;
  uint16_t Twips;
  bool Bold;
  bool Italic;
  uint16_t Color;
  bool operator==(const FontSpec&) const = default;
};

FontSpec FontOf(const CellStyle& s, const XlsPalette& palette) {
  const auto [face, bold] = SplitBoldFace(s.FontName);
  const auto twips = static_cast<uint16_t>(
      s.FontSize > 0 ? std::clamp(s.FontSize * 20 + 0.5, 20.0, 8180.0) : kDefaultFontTwips);
  return {Utf16(face.empty() ? kDefaultFontName : face), twips, bold, false,
          s.HasFontColor ? palette.IndexOf(SheetRgb(s.FontColor)) : kAutomaticColor};
}

void AppendFont(BiffBuffer& out, const FontSpec& f) {
  out.Begin(rec::kFont);
  out.U16(f.Twips);
  out.U16(f.Italic ? 0x0002 : 0);
  out.U16(f.Color);
  out.U16(f.Bold ? 700 : 400);
  out.U16(0);  // no super- or subscript
  out.U8(0);   // no underline
  out.U8(0);   // family
  out.U8(0);   // character set
  out.U8(0);
  AppendShortString(out, f.Name);
  out.End();
}

struct XfFields {
  uint16_t Font = 0;
  uint16_t Format = 0;
  uint16_t Type = 0;
  uint8_t Align = 0x20;  // bottom
  uint8_t Rotation = 0;
  uint8_t Used = 0;
  uint32_t Border1 = 0;
  uint32_t Border2 = 0;
  uint16_t Fill = kWindowText | (kWindowBackground << 7);
};

void AppendXf(BiffBuffer& out, const XfFields& x) {
  out.Begin(rec::kXf);
  out.U16(x.Font);
  out.U16(x.Format);
  out.U16(x.Type);
  out.U8(x.Align);
  out.U8(x.Rotation);
  out.U8(0);  // indent, shrink, reading order
  out.U8(x.Used);
  out.U32(x.Border1);
  out.U32(x.Border2);
  out.U16(x.Fill);
  out.End();
}

}  // namespace

XlsPalette::XlsPalette(const std::vector<SheetColor>& colors) {
  std::copy(kDefaultPalette.begin(), kDefaultPalette.end(), slots_);
  bool taken[kSize] = {};
  std::vector<SheetColor> rest;
  // A colour the default palette has keeps its slot; the others take the
  // slots no wanted colour has.
  for (SheetColor c : colors) {
    if (std::any_of(index_.begin(), index_.end(), [c](const auto& e) { return e.first == c; }))
      continue;
    int slot = -1;
    for (int i = 0; i < kSize && slot < 0; ++i)
      if (!taken[i] && slots_[i] == c) slot = i;
    if (slot < 0) {
      if (std::find(rest.begin(), rest.end(), c) == rest.end()) rest.push_back(c);
      continue;
    }
    taken[slot] = true;
    index_.emplace_back(c, static_cast<uint16_t>(kFirstIndex + slot));
  }
  std::vector<SheetColor> left;
  int next = 0;
  for (SheetColor c : rest) {
    while (next < kSize && taken[next]) ++next;
    if (next == kSize) {
      left.push_back(c);
      continue;
    }
    slots_[next] = c;
    taken[next] = true;
    index_.emplace_back(c, static_cast<uint16_t>(kFirstIndex + next));
  }
  for (SheetColor c : left) {
    int best = 0;
    for (int i = 1; i < kSize; ++i)
      if (Distance(slots_[i], c) < Distance(slots_[best], c)) best = i;
    index_.emplace_back(c, static_cast<uint16_t>(kFirstIndex + best));
  }
}

uint16_t XlsPalette::IndexOf(SheetColor rgb) const {
  for (const auto& [color, index] : index_)
    if (color == rgb) return index;
  throw std::logic_error("colour missing from the palette");
}

void XlsPalette::Append(BiffBuffer& out) const {
  out.Begin(rec::kPalette);
  out.U16(kSize);
  for (SheetColor c : slots_) out.U32(c & 0x00FFFFFF);  // red, green, blue, unused
  out.End();
}

XlsFormats::XlsFormats(const Workbook& book)
    : book_(book), xfOf_(book.Styles().size() * kNumFmtCount, 0) {
  Use(0, NumFmt::General);  // XF 15, the default cell format
}

uint16_t XlsFormats::Add(StyleId style, NumFmt fmt) {
  if (kStyleXfCount + cellXfs_.size() >= kMaxXfCount)
    throw SheetWriteError("The workbook uses more cell formats than an .xls file holds (" +
                          std::to_string(kMaxXfCount) + ")");
  cellXfs_.push_back({style, fmt});
  return static_cast<uint16_t>(kStyleXfCount + cellXfs_.size() - 1);
}

void XlsFormats::Append(BiffBuffer& out) const {
  std::vector<SheetColor> colors;
  for (const CellXf& x : cellXfs_) {
    const CellStyle& s = book_.StyleOf(x.Style);
    if (s.HasFill) colors.push_back(SheetRgb(s.Fill));
    if (s.HasFontColor) colors.push_back(SheetRgb(s.FontColor));
    for (const CellBorder* b : {&s.Left, &s.Right, &s.Top, &s.Bottom})
      if (HasLine(*b)) colors.push_back(SheetRgb(b->Color));
  }
  const XlsPalette palette(colors);

  // Fonts 0-3 are the default face plain, bold, italic and bold italic; index 4
  // is never used, so the fifth record is font 5. Readers expect five at least:
  // the fifth is the plain default again, and the fonts of the cells follow.
  const std::u16string defaultName = Utf16(kDefaultFontName);
  std::vector<FontSpec> fonts;
  for (int i = 0; i < 5; ++i)
    fonts.push_back({defaultName, kDefaultFontTwips, (i & 1) != 0, (i & 2) != 0, kAutomaticColor});
  fonts[4] = fonts[0];
  std::vector<uint16_t> fontOfXf;
  for (const CellXf& x : cellXfs_) {
    const FontSpec f = FontOf(book_.StyleOf(x.Style), palette);
    auto it = std::find(fonts.begin(), fonts.end(), f);
    if (it == fonts.end()) it = fonts.insert(fonts.end(), f);
    const auto i = static_cast<uint16_t>(it - fonts.begin());
    fontOfXf.push_back(i < 4 ? i : i + 1);
  }
  for (const FontSpec& f : fonts) AppendFont(out, f);

  static constexpr std::pair<uint16_t, std::u16string_view> kFormats[] = {
      {kFmtTime, u"hh:mm"}, {kFmtTimeSec, u"hh:mm:ss"}};
  for (const auto& [index, code] : kFormats) {
    out.Begin(rec::kFormat);
    out.U16(index);
    AppendString(out, code);
    out.End();
  }

  // Style XFs: Normal, then the outline levels' (fonts 1 and 2 for the first
  // four, as readers expect).
  for (int i = 0; i < kStyleXfCount; ++i) {
    XfFields x;
    x.Type = 0xFFF5;  // locked, a style, no parent
    if (i > 0) {
      x.Used = 0xF4;
      x.Font = i <= 2 ? 1 : i <= 4 ? 2 : 0;
    }
    AppendXf(out, x);
  }
  for (size_t n = 0; n < cellXfs_.size(); ++n) {
    const CellStyle& s = book_.StyleOf(cellXfs_[n].Style);
    XfFields x;
    x.Font = fontOfXf[n];
    x.Format = FormatIndex(cellXfs_[n].Fmt);
    x.Type = 0x0001;  // locked, parent Normal
    x.Align = static_cast<uint8_t>(HorizontalCode(s.Horizontal) | (s.Wrap ? 0x08 : 0) |
                                   (VerticalCode(s.Vertical) << 4));
    x.Rotation = RotationCode(s.Rotation);
    x.Used = 0xFC;  // every attribute is the XF's own
    auto line = [](const CellBorder& b) -> uint32_t { return FileLineStyle(b.Style); };
    auto color = [&palette](const CellBorder& b) -> uint32_t {
      return HasLine(b) ? palette.IndexOf(SheetRgb(b.Color)) : 0;
    };
    x.Border1 = line(s.Left) | line(s.Right) << 4 | line(s.Top) << 8 | line(s.Bottom) << 12 |
                color(s.Left) << 16 | color(s.Right) << 23;
    x.Border2 = color(s.Top) | color(s.Bottom) << 7;
    if (s.HasFill) {
      x.Border2 |= 1u << 26;  // solid pattern
      x.Fill = static_cast<uint16_t>(palette.IndexOf(SheetRgb(s.Fill)) | (kWindowText << 7));
    }
    AppendXf(out, x);
  }

  out.Begin(rec::kStyle);
  out.U16(0x8000);  // built-in style of XF 0
  out.U8(0);        // Normal
  out.U8(0xFF);
  out.End();

  palette.Append(out);
}

}  // namespace tov::xls
