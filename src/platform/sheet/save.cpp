#include "platform/sheet/save.h"

#include "platform/ascii.h"
#include "platform/file_io.h"

namespace tov {

SaveResult SaveWorkbook(const Workbook& book, const std::filesystem::path& fileName,
                        CsvOptionsAsker* asker) {
  const std::string ext = UpperAscii(fileName.extension().string());
  if (ext == ".CSV") {
    CsvOptions options;
    if (!asker || !asker->Ask(options)) return SaveResult::Cancelled;
    try {
      WriteFileAtomically(fileName.string(), CsvBytes(book, options));
    } catch (const FileCreateError& e) {
      throw SheetWriteError(e.what());
    }
    return SaveResult::Saved;
  }
  if (ext != ".XLSX" && ext != ".XLS")
    throw SheetWriteError("Cannot save \"" + fileName.string() +
                          "\": the file type must be .xlsx, .xls or .csv");
  WriteFileAtomicallyWith(fileName.string(), [&](const std::string& temp) {
    if (ext == ".XLSX")
      WriteXlsx(book, temp);
    else
      WriteXls(book, temp);
  });
  return SaveResult::Saved;
}

}  // namespace tov
