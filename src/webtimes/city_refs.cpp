#include "webtimes/city_refs.h"

namespace tov {

std::optional<uint16_t> PlaceIdOf(std::string_view name) {
  for (const TCityRef& row : CityRefList)
    if (row.Name == name) return static_cast<uint16_t>(row.PlaceId & 0xFFFF);
  return std::nullopt;
}

}  // namespace tov
