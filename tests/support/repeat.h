#pragma once
// A text written `n` times over, for the tests' long texts.
#include <string>

namespace tov {

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace tov
