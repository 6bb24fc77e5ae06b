#include "platform/sheet/save.h"

#include "platform/file_io.h"
#include "platform/file_names.h"

namespace tov {
namespace {

std::string CannotSave(const std::filesystem::path& fileName) {
  return "Cannot save \"" + fileName.string() + "\". ";
}

// Thrown through the atomic write so that it drops the temporary file.
struct BuildCancelled {};

bool HasMultiRowMerge(const Workbook& book) {
  for (const Sheet& sheet : book.Sheets())
    for (const MergedRange& m : sheet.Merges())
      if (m.LastRow > m.FirstRow) return true;
  return false;
}

// Opens a writer for the file's format on the temporary file and has `write`
// fill it; Cancelled when the asker or `write` says so.
SaveResult Save(const std::filesystem::path& fileName, CsvOptionsAsker* asker, bool mergesAcrossRows,
                const std::function<bool(SheetFileWriter& writer)>& write) {
  const std::optional<SheetFormat> format = SheetFormatOf(fileName);
  if (!format) throw SheetWriteError(CannotSave(fileName) + "The file type must be .xlsx, .xls or .csv");
  CsvOptions options;
  if (*format == SheetFormat::Csv && (!asker || !asker->Ask(options))) return SaveResult::Cancelled;
  // The writers' own temporary files go beside the target.
  const std::filesystem::path folder = fileName.has_parent_path() ? fileName.parent_path() : ".";
  try {
    WriteFileAtomicallyWith(fileName.string(), [&](const std::string& temp) {
      std::unique_ptr<SheetFileWriter> writer;
      switch (*format) {
        case SheetFormat::Xlsx: writer = OpenXlsxWriter(temp, mergesAcrossRows, folder); break;
        case SheetFormat::Xls: writer = OpenXlsWriter(temp, folder); break;
        case SheetFormat::Csv: writer = OpenCsvWriter(temp, options); break;
      }
      if (!write(*writer)) throw BuildCancelled{};
    });
  } catch (const BuildCancelled&) {
    return SaveResult::Cancelled;
  } catch (const SheetLibraryError& e) {
    throw SheetWriteError(CannotSaveBecause(fileName.string(), e.what()));
  } catch (const FileCreateError& e) {
    throw SheetWriteError(e.what());  // names the file already
  } catch (const SheetFileError& e) {
    // The writer named the temporary file.
    throw SheetWriteError(e.Errno != 0 ? CannotSaveText(fileName.string(), e.Errno)
                                       : CannotSaveWholeText(fileName.string()));
  } catch (const SheetWriteError& e) {
    throw SheetWriteError(CannotSave(fileName) + e.what());
  }
  return SaveResult::Saved;
}

}  // namespace

std::optional<SheetFormat> SheetFormatOf(const std::filesystem::path& fileName) {
  // By the rule that gave the name its extension.
  const std::string name = fileName.string();
  if (EndsInExtension(name, ".xlsx")) return SheetFormat::Xlsx;
  if (EndsInExtension(name, ".xls")) return SheetFormat::Xls;
  if (EndsInExtension(name, ".csv")) return SheetFormat::Csv;
  return std::nullopt;
}

SaveResult SaveWorkbook(const Workbook& book, const std::filesystem::path& fileName, CsvOptionsAsker* asker) {
  return Save(fileName, asker, HasMultiRowMerge(book), [&book](SheetFileWriter& writer) {
    for (const Sheet& sheet : book.Sheets()) writer.AddSheet(book, sheet);
    writer.Finish(book);
    return true;
  });
}

SaveResult SaveWorkbookAsBuilt(const std::filesystem::path& fileName, CsvOptionsAsker* asker,
                               const std::function<bool(Workbook& book, const SheetDone& done)>& build) {
  return Save(fileName, asker, false, [&build](SheetFileWriter& writer) {
    Workbook book;
    const bool built = build(book, [&](Sheet& sheet) {
      writer.AddSheet(book, sheet);
      sheet.DropCells();
    });
    if (built) writer.Finish(book);
    return built;
  });
}

}  // namespace tov
