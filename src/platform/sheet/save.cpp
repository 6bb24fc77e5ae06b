#include "platform/sheet/save.h"

#include "platform/ascii.h"
#include "platform/file_io.h"

namespace tov {
namespace {

std::string CannotSave(const std::filesystem::path& fileName) {
  return "Cannot save \"" + fileName.string() + "\". ";
}

}  // namespace

SaveResult SaveWorkbook(const Workbook& book, const std::filesystem::path& fileName,
                        CsvOptionsAsker* asker) {
  const std::string ext = UpperAscii(fileName.extension().string());
  const bool csv = ext == ".CSV";
  if (!csv && ext != ".XLSX" && ext != ".XLS")
    throw SheetWriteError(CannotSave(fileName) + "The file type must be .xlsx, .xls or .csv");
  CsvOptions options;
  if (csv && (!asker || !asker->Ask(options))) return SaveResult::Cancelled;
  try {
    if (csv) {
      WriteFileAtomically(fileName.string(), CsvBytes(book, options));
    } else {
      WriteFileAtomicallyWith(fileName.string(), [&](const std::string& temp) {
        if (ext == ".XLSX")
          WriteXlsx(book, temp);
        else
          WriteXls(book, temp);
      });
    }
  } catch (const FileCreateError& e) {
    throw SheetWriteError(e.what());  // names the file already
  } catch (const SheetWriteError& e) {
    throw SheetWriteError(CannotSave(fileName) + e.what());
  }
  return SaveResult::Saved;
}

}  // namespace tov
