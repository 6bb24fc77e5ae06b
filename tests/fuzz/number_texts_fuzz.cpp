// The places editor's number texts on any text: what reads is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/place_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  double d = 0;
  if (tov::TryTextToFloat(text, separator, d) && !std::isfinite(d)) std::abort();
  int i = 0;
  (void)tov::TryTextToInt(text, i);
  return 0;
}
