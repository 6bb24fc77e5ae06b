// The places file reader on any bytes: every record it keeps passes the check.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/places_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tov::TPlacesFileContent content =
      tov::DecodePlacesFile(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const tov::TPlaceRec& place : content.Places)
    if (!tov::PlaceProblem(place).empty()) std::abort();
  if (content.Messages.size() > 2) std::abort();  // refused records, trailing bytes
  return 0;
}
