#pragma once
// Hebrew lines in the order they are drawn, left to right: the runs of a
// line laid out last first, the right-to-left runs mirrored. Numbers, clock
// halves and Latin words keep their own order. Nothing here knows bidi
// classes beyond the few characters below; the documents need no more.
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// One run of a line: positions are 1-based characters of the line.
struct THeb {
  int Start = 0;
  int Stop = 0;
  std::u32string Text;  // the run's characters in logical order
  bool IsRtl = false;
};

// The runs of a line in order. A right-to-left run is the longest stretch of
// Hebrew letters, spaces and " ' , . :; any other character starts a
// left-to-right run, which goes on up to the next Hebrew letter, space,
// quote, apostrophe or colon (so "1,234" and "3.5" stay whole).
std::vector<THeb> SplitIntoRuns(std::u32string_view text);

// The UTF-8 line in drawing order, UTF-8 again.
std::string ToVisualOrder(std::string_view text);

}  // namespace tov
