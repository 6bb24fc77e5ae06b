#pragma once
// A UTF-8 text in UTF-16 code units, pairs beyond the first 65536, as the
// files and pages the tests read or serve hold it.
#include <string>
#include <string_view>

#include "platform/text.h"

namespace tov {

inline std::u16string Utf16Of(std::string_view utf8) {
  std::u16string out;
  for (char32_t c : Utf8ToU32(utf8)) {
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

}  // namespace tov
