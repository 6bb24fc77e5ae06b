// The yearly-table styles record on any bytes: it decodes, and what it holds
// encodes again to a record that decodes to the same values.
#include <cstdint>
#include <cstdlib>

#include "export/year_xl_rec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < tov::kYearXLRecSize) return 0;  // a shorter file is refused before decoding
  const tov::TYearXLRec rec = tov::DecodeYearXLRec(data);
  const tov::TYearXLBytes again = tov::EncodeYearXLRec(rec);
  const tov::TYearXLRec back = tov::DecodeYearXLRec(again.data());
  if (tov::EncodeYearXLRec(back) != again) std::abort();
  return 0;
}
