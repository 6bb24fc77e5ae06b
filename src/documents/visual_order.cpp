#include "documents/visual_order.h"

#include <algorithm>

#include "platform/text.h"

namespace tov {
namespace {

bool IsHebrewLetter(char32_t c) { return c >= U'\u05D0' && c <= U'\u05EA'; }

// Characters that read right to left inside a Hebrew line.
bool IsRtl(char32_t c) {
  return IsHebrewLetter(c) || c == U' ' || c == U'"' || c == U'\'' || c == U',' || c == U'.' ||
         c == U':';
}

// Characters that end a left-to-right run; the comma and the point do not,
// so that they stay inside a number.
bool EndsLtr(char32_t c) { return IsRtl(c) && c != U',' && c != U'.'; }

}  // namespace

std::vector<THeb> SplitIntoRuns(std::u32string_view text) {
  std::vector<THeb> runs;
  size_t i = 0;
  while (i < text.size()) {
    const bool rtl = IsRtl(text[i]);
    size_t j = i + 1;
    while (j < text.size() && (rtl ? IsRtl(text[j]) : !EndsLtr(text[j]))) ++j;
    runs.push_back(
        {static_cast<int>(i + 1), static_cast<int>(j), std::u32string(text.substr(i, j - i)), rtl});
    i = j;
  }
  return runs;
}

std::string ToVisualOrder(std::string_view text) {
  const std::u32string line = Utf8ToU32(text);
  std::u32string out;
  out.reserve(line.size());
  std::vector<THeb> runs = SplitIntoRuns(line);
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (run->IsRtl) std::reverse(run->Text.begin(), run->Text.end());
    out += run->Text;
  }
  return U32ToUtf8(out);
}

}  // namespace tov
