#include "webtimes/page_text.h"

#include "platform/text.h"

namespace tov {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

}  // namespace

std::string Utf8ToAnsi(std::string_view bytes) {
  return Cp1255ToUtf8(Utf8ToCp1255(bytes));
}

PageText ReadPageText(std::string_view bytes) {
  const size_t asUtf8 = MalformedUtf8Bytes(bytes);
  if (asUtf8 > 0) {
    const std::string fromCp1255 = Cp1255ToUtf8(bytes);  // U+FFFD for a byte without a character
    const size_t asCp1255 = Occurrences(fromCp1255, kReplacement);
    if (asCp1255 < asUtf8) return {Utf8ToAnsi(fromCp1255), true, asCp1255};
  }
  return {Utf8ToAnsi(bytes), false, asUtf8};
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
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

size_t Utf8TailStart(std::string_view s, size_t count) {
  size_t pos = s.size();
  for (size_t n = 0; n < count && pos > 0; ++n) {
    --pos;
    while (pos > 0 && IsContinuation(s[pos])) --pos;
  }
  return pos;
}

}  // namespace tov
