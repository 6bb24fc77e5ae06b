#include "platform/sheet/save.h"

namespace tov {

void WriteXls(const Workbook&, const std::filesystem::path&) {
  throw SheetWriteError("Saving .xls files is not available yet");
}

}  // namespace tov
