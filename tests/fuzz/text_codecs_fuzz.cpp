// The text codecs on any bytes: decoding yields valid UTF-8, and what the
// code page holds comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = tov::Cp1255ToUtf8(bytes);
  if (tov::U32ToUtf8(tov::Utf8ToU32(utf8)) != utf8) std::abort();  // always well formed

  const std::u32string chars = tov::Utf8ToU32(bytes);
  for (char32_t c : chars)
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) std::abort();
  const std::string cp = tov::Utf8ToCp1255(bytes);
  if (cp.size() != chars.size()) std::abort();  // one byte per character
  if (tov::IsCp1255Representable(bytes) && tov::Utf8ToCp1255(tov::Cp1255ToUtf8(cp)) != cp)
    std::abort();
  if (tov::Utf8Length(tov::U32ToUtf8(chars)) != chars.size()) std::abort();
  return 0;
}
