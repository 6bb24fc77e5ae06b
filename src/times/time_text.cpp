#include "times/time_text.h"

#include <cstdio>

namespace tov {

std::string FormatHHMM(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", h % 100, m);
  return text;
}

}  // namespace tov
