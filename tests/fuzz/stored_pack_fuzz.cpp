// The stored pack on any bytes: a damaged pack or entry is an error, and an
// entry never inflates past its stated size.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/stored_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tov::TJkfStream pack;
  try {
    pack.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const tov::TJKFFileHeader& entry : pack.ReadFileList()) {
      try {
        const std::string bytes = pack.ExtractToString(entry.StoredName);
        if (static_cast<int64_t>(bytes.size()) != entry.InflatedSize) std::abort();
      } catch (const tov::EJkfStreamException&) {
      }
    }
  } catch (const tov::EJkfStreamException&) {
  }
  return 0;
}
