#include "platform/text.h"

#include <array>
#include <cstdio>

namespace tov {
namespace {

// Unicode of bytes 0x80..0xFF; 0 where the byte has no character.
static constexpr char16_t kUpper[128] = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0000, 0x2039, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0000, 0x203A, 0x0000, 0x0000, 0x0000, 0x0000,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7,
    0x05B8, 0x05B9, 0x0000, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF,
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3,
    0x05F4, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,
    0x05E8, 0x05E9, 0x05EA, 0x0000, 0x0000, 0x200E, 0x200F, 0x0000,
};

constexpr char16_t kHighestUpper = [] {
  char16_t highest = 0;
  for (char16_t c : kUpper) highest = c > highest ? c : highest;
  return highest;
}();

// The byte of each character up to the highest of the upper half; 0 for none.
// Found at once rather than by a search of the 128, as whole pages go through it.
const std::array<unsigned char, kHighestUpper + 1>& UpperBytes() {
  static const auto bytes = [] {
    std::array<unsigned char, kHighestUpper + 1> b{};
    for (int i = 0; i < 128; ++i)
      if (kUpper[i] != 0) b[kUpper[i]] = static_cast<unsigned char>(0x80 + i);
    return b;
  }();
  return bytes;
}

char LookupByte(char32_t c, bool& ok) {
  ok = true;
  if (c < 0x80) return static_cast<char>(c);
  if (c <= kHighestUpper && UpperBytes()[c] != 0) return static_cast<char>(UpperBytes()[c]);
  ok = false;
  return '?';
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t NextUtf8(std::string_view s, size_t& i) {
  // The smallest code point each sequence length may carry: anything below is
  // an overlong form, which would let one character hide as another.
  static constexpr char32_t kMinOfLength[] = {0, 0x80, 0x800, 0x10000};
  const unsigned char b = static_cast<unsigned char>(s[i]);
  int extra;
  char32_t c;
  if (b < 0x80) { ++i; return b; }
  else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
  else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
  else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
  else { ++i; return U'\uFFFD'; }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { ++i; return U'\uFFFD'; }
    c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  if (c < kMinOfLength[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return U'\uFFFD'; }
  i += extra + 1;
  return c;
}

std::u32string Utf8ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out += NextUtf8(s, i);
  return out;
}

std::string U32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::string Cp1255ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else AppendUtf8(out, kUpper[b - 0x80] ? kUpper[b - 0x80] : U'\uFFFD');
  }
  return out;
}

std::string Utf8ToCp1255(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool ok;
  for (char32_t c : Utf8ToU32(utf8)) out += LookupByte(c, ok);
  return out;
}

bool HasCp1255Form(char32_t c) {
  bool ok;
  LookupByte(c, ok);
  return ok;
}

bool IsCp1255Representable(std::string_view utf8) {
  bool ok;
  for (char32_t c : Utf8ToU32(utf8)) {
    LookupByte(c, ok);
    if (!ok) return false;
  }
  return true;
}

UnmarkedText ReadByteOrderMark(std::string_view bytes) {
  UnmarkedText out;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    out.Bytes = bytes.substr(3);
    return out;
  }
  const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
  if (!little && !big) {
    out.Bytes = bytes;
    return out;
  }
  return FromUtf16(bytes.substr(2), little);
}

UnmarkedText FromUtf16(std::string_view bytes, bool littleEndian) {
  UnmarkedText out;
  out.FromUtf16 = true;
  out.Bytes.reserve(bytes.size());
  auto unit = [&](size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return littleEndian ? a | (b << 8) : (a << 8) | b;
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = U'\uFFFD';
      ++out.Damaged;
    }
    AppendUtf8(out.Bytes, c);
  }
  if (i < bytes.size()) {
    AppendUtf8(out.Bytes, U'\uFFFD');
    ++out.Damaged;
  }
  return out;
}

size_t Utf8Length(std::string_view utf8) {
  size_t n = 0;
  for (char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8Left(std::string_view utf8, size_t n) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (count == n) return std::string(utf8.substr(0, i));
      ++count;
    }
  }
  return std::string(utf8);
}

std::string Isolated(std::string_view text) {
  if (text.empty()) return {};
  return "\u2068" + std::string(text) + "\u2069";
}

std::string QuotedName(std::string_view name) { return Isolated("\"" + std::string(name) + "\""); }

namespace {

// "<0x1B>", in an isolate of its own so that the letters around it keep their order.
std::string CodeText(char32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "<0x%02X>", static_cast<unsigned>(code));
  return Isolated(hex);
}

void AppendPrintable(std::string& out, char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  const bool direction = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  if (control || direction)
    out += CodeText(c);
  else
    AppendUtf8(out, c);
}

}  // namespace

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : Utf8ToU32(utf8)) AppendPrintable(out, c);
  return out;
}

std::string PrintableCp1255Text(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    const char32_t c = b < 0x80 ? b : kUpper[b - 0x80];
    if (c == 0)
      out += CodeText(b);  // no character of the code page: the byte itself
    else
      AppendPrintable(out, c);
  }
  return out;
}

std::string ByteSizeText(uintmax_t bytes) {
  if (bytes == 1) return "בית אחד";
  if (bytes < 10'000) {
    std::string digits = std::to_string(bytes);
    if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
    return digits + " בתים";
  }
  struct Unit {
    uintmax_t size;
    const char* name;
  };
  static constexpr Unit kUnits[] = {{uintmax_t{1} << 30, "ג'יגה-בייט"}, {uintmax_t{1} << 20, "מגה-בייט"},
                                    {uintmax_t{1} << 10, "קילובייט"}};
  const Unit* unit = &kUnits[2];
  for (const Unit& u : kUnits)
    if (bytes >= u.size) {
      unit = &u;
      break;
    }
  // Tenths, rounded; a whole number drops its ".0".
  const uintmax_t whole = bytes / unit->size;
  const uintmax_t tenths = ((bytes % unit->size) * 10 + unit->size / 2) / unit->size;
  std::string text = tenths == 10 ? std::to_string(whole + 1) : std::to_string(whole);
  if (tenths != 0 && tenths != 10) text += "." + std::to_string(tenths);
  return text + " " + unit->name;
}

}  // namespace tov
