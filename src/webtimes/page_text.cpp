#include "webtimes/page_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/ascii.h"
#include "platform/date.h"
#include "platform/text.h"

namespace tov {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

size_t Occurrences(std::string_view s, std::string_view sub) {
  size_t n = 0;
  for (size_t at = s.find(sub); at != std::string_view::npos; at = s.find(sub, at + sub.size())) ++n;
  return n;
}

// Utf8ToU32 puts a U+FFFD for each byte of a malformed sequence; a U+FFFD on the
// page is a well-formed character.
size_t MalformedUtf8Bytes(std::string_view bytes) {
  size_t n = 0;
  for (char32_t c : Utf8ToU32(bytes)) n += c == U'\uFFFD';
  return n - Occurrences(bytes, kReplacement);
}

// The character of a numeric reference, `rest` being what follows its "&":
// "#" and decimal digits, or "#x" and hex digits, then ";". The character and
// the length of the reference after the "&"; nothing when `rest` is no such
// reference. Digits past what a character needs only keep the number too large.
std::optional<std::pair<char32_t, size_t>> NumericReference(std::string_view rest) {
  if (rest.size() < 3 || rest[0] != '#') return std::nullopt;
  const bool hex = rest[1] == 'x' || rest[1] == 'X';
  size_t i = hex ? 2 : 1;
  const size_t firstDigit = i;
  uint32_t value = 0;
  for (; i < rest.size(); ++i) {
    const char c = rest[i];
    int digit = -1;
    if (IsAsciiDigit(c)) digit = c - '0';
    else if (hex && AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f') digit = AsciiLower(c) - 'a' + 10;
    if (digit < 0) break;
    value = std::min<uint32_t>(value * (hex ? 16 : 10) + static_cast<uint32_t>(digit), 0x110000);
  }
  if (i == firstDigit || i == rest.size() || rest[i] != ';') return std::nullopt;
  return std::pair{static_cast<char32_t>(value), i + 1};
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view s) {
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"quot;", '"'}, {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"apos;", '\''}, {"nbsp;", ' '}};
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  for (size_t amp = s.find('&'); amp != std::string_view::npos; amp = s.find('&', i)) {
    out.append(s.substr(i, amp - i));
    const std::string_view rest = s.substr(amp + 1);
    i = amp + 1;
    const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                    [&](const auto& n) { return rest.starts_with(n.first); });
    if (named != std::end(kNamed)) {
      out += named->second;
      i += named->first.size();
    } else if (const auto numeric = NumericReference(rest)) {
      const char32_t c = numeric->first;
      i += numeric->second;
      if (c == U'\u00A0') {
        out += ' ';
      } else if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        out += '?';
      } else {
        std::string utf8;
        AppendUtf8(utf8, c);
        out += Utf8ToAnsi(utf8);
      }
    } else {
      out += '&';
    }
  }
  out.append(s.substr(i));
  return out;
}

std::string Utf8ToAnsi(std::string_view bytes) {
  return Cp1255ToUtf8(Utf8ToCp1255(bytes));
}

PageText ReadPageText(std::string_view page) {
  const UnmarkedText unmarked = ReadByteOrderMark(page);
  if (unmarked.FromUtf16) return {Utf8ToAnsi(unmarked.Bytes), false, unmarked.Damaged};
  const std::string_view bytes = unmarked.Bytes;
  const size_t asUtf8 = MalformedUtf8Bytes(bytes);
  if (asUtf8 > 0) {
    const std::string fromCp1255 = Cp1255ToUtf8(bytes);  // U+FFFD for a byte without a character
    const size_t asCp1255 = Occurrences(fromCp1255, kReplacement);
    if (asCp1255 < asUtf8) return {Utf8ToAnsi(fromCp1255), true, asCp1255};
  }
  return {Utf8ToAnsi(bytes), false, asUtf8};
}

std::string_view TrimText(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string StripTags(std::string_view s) {
  // One pass: once a tag is cut, nothing before it holds a "<", so the next tag
  // is the next "<" after the cut.
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t lt = s.find('<', i);
    if (lt == std::string_view::npos) break;
    size_t gt = s.find('>', lt + 1);
    if (gt == std::string_view::npos) break;
    out.append(s.substr(i, lt - i));
    i = gt + 1;
  }
  out.append(s.substr(i));
  return std::string(TrimText(out));
}

std::optional<CivilDate> ParseWebDate(std::string_view dateDigits) {
  int part[3] = {0, 0, 0};
  size_t width[3] = {0, 0, 0};
  size_t k = 0;
  for (char c : dateDigits) {
    if (c == '/') {
      if (++k == 3) return std::nullopt;
    } else if (IsAsciiDigit(c)) {
      if (++width[k] > 4) return std::nullopt;
      part[k] = part[k] * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (k != 2 || width[0] == 0 || width[0] > 2 || width[1] == 0 || width[1] > 2 || width[2] != 4)
    return std::nullopt;
  CivilDate d{part[2], part[1], part[0]};
  if (!IsValidDate(d.Year, d.Month, d.Day)) return std::nullopt;
  return d;
}

}  // namespace tov
