#include "webtimes/page_text.h"

#include "platform/text.h"

namespace tov {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Utf8ToAnsi(std::string_view bytes) {
  return Cp1255ToUtf8(Utf8ToCp1255(bytes));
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
