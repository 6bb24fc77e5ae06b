#pragma once
// Saving a workbook in the format its file name's extension names (xlsx, xls
// or csv, compared without regard to case), through a temporary file in the
// target folder renamed into place, so a failed save keeps any existing file.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sheet/workbook.h"

namespace tov {

// A workbook that could not be written; the message says why.
class SheetWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A file could not be written for the system's reason `Errno` (no space, no
// permission, the device gone), or came out short for none the system gave
// (0); the message is the user's, naming the file written, which a save
// replaces by the file the user chose.
class SheetFileError : public SheetWriteError {
public:
  SheetFileError(int err, const std::string& message) : SheetWriteError(message), Errno(err) {}
  int Errno;
};

// The system's spreadsheet library could not be loaded; the message is the
// user's, in Hebrew, without the file's name.
class SheetLibraryError : public SheetWriteError {
public:
  using SheetWriteError::SheetWriteError;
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

enum class SheetFormat : uint8_t { Xlsx, Xls, Csv };
// The format the file name's extension names (compared without regard to case); none for another.
std::optional<SheetFormat> SheetFormatOf(const std::filesystem::path& fileName);

// A workbook file written a sheet at a time: each sheet is added once it is
// complete (its cells may then be dropped) and Finish completes the file. The
// writers throw SheetWriteError on failure; the message names the sheet and
// cell at fault, the savers add the file name.
class SheetFileWriter {
public:
  virtual ~SheetFileWriter() = default;
  virtual void AddSheet(const Workbook& book, const Sheet& sheet) = 0;
  virtual void Finish(const Workbook& book) = 0;
};
// Each writes to `path`. The .xlsx writer keeps one row at a time in the
// library unless `mergesAcrossRows`, which sheets that merge cells of several
// rows need; the library's own temporary files go in a TemporaryFolder in
// `tempFolder` (the target's folder; none: `path`'s). The .xls writer keeps the
// sheets it has written in an unnamed file in `cellsFolder` (the target's
// folder) until Finish.
std::unique_ptr<SheetFileWriter> OpenXlsxWriter(const std::filesystem::path& path, bool mergesAcrossRows,
                                                const std::filesystem::path& tempFolder = {});
std::unique_ptr<SheetFileWriter> OpenXlsWriter(const std::filesystem::path& path,
                                               const std::filesystem::path& cellsFolder);
std::unique_ptr<SheetFileWriter> OpenCsvWriter(const std::filesystem::path& path, const CsvOptions& options);

// Each writes the whole workbook straight to `path`, temporary files beside it.
void WriteXlsx(const Workbook& book, const std::filesystem::path& path);
void WriteXls(const Workbook& book, const std::filesystem::path& path);
// The bytes of the CSV file: every sheet's rows in turn.
std::string CsvBytes(const Workbook& book, const CsvOptions& options);

// The most bytes an .xls workbook stream may have (the format's 2 GB).
constexpr uint64_t kMaxXlsBytes = 0x80000000u;
// At most how many bytes the cells of `rows` rows of these column kinds take
// in an .xls sheet, with the sheet's own records; an upper bound that leaves
// out only the texts of the shared string table.
uint64_t XlsSheetBytesAtMost(const std::vector<CellKind>& columns, size_t rows);
// The error for a workbook whose .xls stream would pass kMaxXlsBytes.
SheetWriteError XlsTooLarge(uint64_t bytes);

enum class SaveResult : uint8_t { Saved, Cancelled };

// Called by a build with each sheet once it is complete.
using SheetDone = std::function<void(Sheet& sheet)>;
// Builds a workbook straight into `fileName`, in the format of its extension:
// `build` fills `book` and hands each complete sheet to `done`, which writes
// it and drops its cells, so the workbook is never held whole. A csv file
// first asks `asker`. Cancelled when the asker was cancelled or `build`
// answered false: nothing is written then. Errors as SaveWorkbook's; an
// exception from `build` passes on unchanged, and in every case the file at
// `fileName` is as it was unless the save completed.
SaveResult SaveWorkbookAsBuilt(const std::filesystem::path& fileName, CsvOptionsAsker* asker,
                               const std::function<bool(Workbook& book, const SheetDone& done)>& build);

// Writes the workbook to `fileName` in the format of its extension. A csv
// file first asks `asker` (Cancelled: nothing written). Throws
// SheetWriteError for an unknown extension or a failed write; the file at
// `fileName` is then as it was.
SaveResult SaveWorkbook(const Workbook& book, const std::filesystem::path& fileName,
                        CsvOptionsAsker* asker);

}  // namespace tov
