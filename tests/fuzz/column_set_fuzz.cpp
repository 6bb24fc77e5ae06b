// The column-set reader on any bytes: a short file is an error, never a crash.
#include <cstdint>
#include <string_view>

#include "export/column_sets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const tov::TColumnSet set =
        tov::DecodeColumnSet(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)tov::CountChosen(set);
  } catch (const tov::ColumnSetFileError&) {
  }
  return 0;
}
