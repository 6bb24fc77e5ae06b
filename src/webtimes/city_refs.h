#pragma once
// The outside day-times service's place ids.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tov {

struct TCityRef {
  int32_t PlaceId;        // the service's id; only the low 16 bits are sent
  std::string_view Name;  // Hebrew, UTF-8
};

inline constexpr size_t kCityRefCount = 399;
// Alphabetical by name in code page 1255 order, except the row of id 478, which
// stands where the names beginning with "יד" sort. Ids and names are unique.
extern const std::array<TCityRef, kCityRefCount> CityRefList;
// "בית שמש", the place a new request starts from.
inline constexpr int kDefaultCityIndex = 60;

// The id of the first row whose name equals `name` byte for byte; none for a name
// the service does not know.
std::optional<uint16_t> PlaceIdOf(std::string_view name);

}  // namespace tov
