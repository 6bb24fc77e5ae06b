#include "app/resources/resources.h"

#include <cstddef>

namespace tov {
namespace resources {
extern const unsigned char week_background[];
extern const std::size_t week_background_size;
extern const unsigned char program_pack[];
extern const std::size_t program_pack_size;
}  // namespace resources

std::string_view WeekBackgroundJpeg() {
  return {reinterpret_cast<const char*>(resources::week_background), resources::week_background_size};
}

std::string_view ProgramPackBytes() {
  return {reinterpret_cast<const char*>(resources::program_pack), resources::program_pack_size};
}

}  // namespace tov
