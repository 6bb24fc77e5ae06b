// The settings reader on any bytes: what it keeps is always in range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int placeCount = data[0];  // the list's length varies with the places file
  std::vector<std::string> names;
  for (int i = 0; i < placeCount; ++i) names.push_back(i == 40 ? "ירושלים" : std::to_string(i));
  const tov::TSettingsLoad load = tov::DecodeSettingsFile(
      std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), names);
  const tov::TSettingsRec& r = load.Rec;
  if (r.Margin > 9) std::abort();
  if (r.Zoom != 100 && r.Zoom != 125 && r.Zoom != 150 && r.Zoom != 200) std::abort();
  if (r.PlaceIndex < -1 || r.PlaceIndex >= placeCount) std::abort();
  return 0;
}
