#include "platform/sheet/save.h"

namespace tov {

void WriteXlsx(const Workbook&, const std::filesystem::path&) {
  throw SheetWriteError("Saving .xlsx files is not available yet");
}
std::string CsvBytes(const Workbook&, const CsvOptions&) {
  throw SheetWriteError("Saving .csv files is not available yet");
}

}  // namespace tov
