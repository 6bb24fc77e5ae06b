#include "webtimes/page_text.h"

#include <algorithm>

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

// The bytes of malformed sequences (NextUtf8 moves one byte on each); a U+FFFD
// on the page is a well-formed character.
size_t MalformedUtf8Bytes(std::string_view bytes) {
  size_t n = 0;
  for (size_t i = 0; i < bytes.size();) {
    const size_t start = i;
    n += NextUtf8(bytes, i) == U'\uFFFD' && i - start == 1;
  }
  return n;
}

// The NUL bytes at even and at odd places among a page's first bytes.
struct NulBytes {
  size_t Even = 0, Odd = 0, Pairs = 0;
};
NulBytes NulBytesOf(std::string_view bytes) {
  NulBytes n;
  n.Pairs = std::min<size_t>(bytes.size(), 4096) / 2;
  for (size_t i = 0; i < 2 * n.Pairs; ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? n.Even : n.Odd);
  return n;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view bytes) {
  // In one pass: a character with a form in the code page keeps its bytes.
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t start = i;
    const char32_t c = NextUtf8(bytes, i);
    if (HasCp1255Form(c)) out.append(bytes.substr(start, i - start));
    else out += '?';
  }
  return out;
}

PageText ReadPageText(std::string_view page) {
  const UnmarkedText unmarked = ReadByteOrderMark(page);
  if (unmarked.FromUtf16) return {Utf8ToAnsi(unmarked.Bytes), false, false, unmarked.Damaged};
  const std::string_view bytes = unmarked.Bytes;
  // Markup is mostly ASCII: in UTF-16 every other byte of it is NUL, in the
  // high half of each unit; a page of UTF-8 or code page 1255 has none.
  const NulBytes nul = NulBytesOf(bytes);
  const bool little = nul.Odd * 4 >= nul.Pairs && nul.Even * 16 <= nul.Odd;
  const bool big = nul.Even * 4 >= nul.Pairs && nul.Odd * 16 <= nul.Even;
  if (nul.Pairs >= 8 && (little || big)) {
    const UnmarkedText utf16 = FromUtf16(bytes, little);
    return {Utf8ToAnsi(utf16.Bytes), false, false, utf16.Damaged};
  }
  // Many NUL bytes in no such pattern (UTF-32, or no text at all).
  const bool unknown = (nul.Even + nul.Odd) * 16 > 2 * nul.Pairs;
  const size_t asUtf8 = MalformedUtf8Bytes(bytes);
  if (asUtf8 > 0) {
    const std::string fromCp1255 = Cp1255ToUtf8(bytes);  // U+FFFD for a byte without a character
    const size_t asCp1255 = Occurrences(fromCp1255, kReplacement);
    if (asCp1255 < asUtf8) return {Utf8ToAnsi(fromCp1255), true, unknown, asCp1255};
  }
  return {Utf8ToAnsi(bytes), false, unknown, asUtf8};
}

std::string_view TrimText(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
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

std::string DateDigitsOnly(std::string_view s) {
  std::string out;
  for (char c : s)
    if (IsAsciiDigit(c) || c == '/') out += c;
  if (out.size() > 10) out.erase(0, 2);
  return out;
}

std::optional<CivilDate> CivilDateIn(std::string_view text) { return ParseWebDate(DateDigitsOnly(text)); }

std::optional<std::string_view> FindClockTime(std::string_view text) {
  for (size_t i = 0; i + 5 <= text.size(); ++i) {
    if (text[i + 2] != ':' || !IsAsciiDigit(text[i]) || !IsAsciiDigit(text[i + 1]) || !IsAsciiDigit(text[i + 3]) ||
        !IsAsciiDigit(text[i + 4]))
      continue;
    if ((i > 0 && IsAsciiDigit(text[i - 1])) || (i + 5 < text.size() && IsAsciiDigit(text[i + 5]))) continue;
    return text.substr(i, 5);
  }
  return std::nullopt;
}

}  // namespace tov
