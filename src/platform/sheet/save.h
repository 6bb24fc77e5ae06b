#pragma once
// Saving a workbook in the format its file name's extension names (xlsx, xls
// or csv, compared without regard to case), through a temporary file in the
// target folder renamed into place, so a failed save keeps any existing file.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/sheet/workbook.h"

namespace tov {

// A workbook that could not be written; the message says why.
class SheetWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum class CsvEncoding : uint8_t { Utf8Bom, Cp1255 };

struct CsvOptions {
  char Separator = ',';
  CsvEncoding Encoding = CsvEncoding::Utf8Bom;
  bool CrLf = true;
};

// Asks the user how to write a CSV file; false when the user cancels.
class CsvOptionsAsker {
public:
  virtual ~CsvOptionsAsker() = default;
  virtual bool Ask(CsvOptions& options) = 0;
};

// Each writes straight to `path` and throws SheetWriteError on failure; the
// message names the sheet and cell at fault, SaveWorkbook adds the file name.
void WriteXlsx(const Workbook& book, const std::filesystem::path& path);
void WriteXls(const Workbook& book, const std::filesystem::path& path);
// The bytes of the CSV file: every sheet's rows in turn.
std::string CsvBytes(const Workbook& book, const CsvOptions& options);

enum class SaveResult : uint8_t { Saved, Cancelled };

// Writes the workbook to `fileName` in the format of its extension. A csv
// file first asks `asker` (Cancelled: nothing written). Throws
// SheetWriteError for an unknown extension or a failed write; the file at
// `fileName` is then as it was.
SaveResult SaveWorkbook(const Workbook& book, const std::filesystem::path& fileName,
                        CsvOptionsAsker* asker);

}  // namespace tov
