// The .csv writer: every sheet's rows in turn, values as the spreadsheet shows them.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/csv.h"
#include "platform/date.h"
#include "platform/sheet/output_file.h"
#include "platform/sheet/save.h"
#include "platform/text.h"

namespace tov {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A value as its cell kind shows it: dd/mm/yyyy, HH:MM (seconds cut), HH:MM:SS, a whole number.
std::string ValueText(CellKind kind, double value) {
  switch (kind) {
    case CellKind::Date: return FormatDDMMYYYY(value);
    case CellKind::Time: return FormatHHMM(value);
    case CellKind::TimeSec: return FormatHHMMSS(value);
    default: {
      // Halves away from zero, as the spreadsheet shows a number without decimals.
      char text[320];  // the widest double written whole
      std::snprintf(text, sizeof text, "%.0f", std::round(value) + 0.0);
      return text;
    }
  }
}

void CheckSeparator(char sep) {
  if (sep == '"' || sep == '\r' || sep == '\n' || sep == '\0' || static_cast<unsigned char>(sep) >= 0x80)
    throw SheetWriteError("The CSV field separator cannot be a quote, a line end or a non-ASCII byte");
}

// The sheet's lines in the file's encoding.
std::string SheetBytes(const Workbook& book, const Sheet& sheet, const CsvOptions& options) {
  const char sep = options.Separator;
  const std::string_view eol = options.CrLf ? "\r\n" : "\n";
  std::string out;
  const auto& rows = sheet.Rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<Cell>& cells = rows[r].Cells;
    for (int col = 0; col < sheet.ColumnCount(); ++col) {
      if (col > 0) out += sep;
      if (col >= static_cast<int>(cells.size())) continue;
      const Cell& cell = cells[col];
      if (cell.Kind == CellKind::Empty) continue;
      if (cell.Kind == CellKind::Text) {
        out += CsvQuote(book.TextAt(cell.Text), sep);
        continue;
      }
      try {
        if (!std::isfinite(cell.Value)) throw ConvertError("the value is not a finite number");
        out += CsvQuote(ValueText(cell.Kind, cell.Value), sep);
      } catch (const ConvertError& e) {
        throw SheetWriteError("Sheet \"" + sheet.Name() + "\", row " + std::to_string(r + 1) + ", column " +
                              std::to_string(col + 1) + ": " + e.what());
      }
    }
    out += eol;
  }
  // Lines end between whole characters, so each sheet converts on its own.
  if (options.Encoding == CsvEncoding::Cp1255) return Utf8ToCp1255(out);
  return out;
}

class CsvWriter : public SheetFileWriter {
public:
  CsvWriter(const std::filesystem::path& path, const CsvOptions& options) : options_(options), file_(path) {
    CheckSeparator(options.Separator);
    if (options.Encoding == CsvEncoding::Utf8Bom) Write(kUtf8Bom);
  }

  void AddSheet(const Workbook& book, const Sheet& sheet) override { Write(SheetBytes(book, sheet, options_)); }
  void Finish(const Workbook&) override { file_.Close(); }

private:
  void Write(std::string_view bytes) {
    file_.WriteAt(size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }

  CsvOptions options_;
  SheetOutputFile file_;
  uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<SheetFileWriter> OpenCsvWriter(const std::filesystem::path& path, const CsvOptions& options) {
  return std::make_unique<CsvWriter>(path, options);
}

std::string CsvBytes(const Workbook& book, const CsvOptions& options) {
  CheckSeparator(options.Separator);
  std::string out(options.Encoding == CsvEncoding::Utf8Bom ? kUtf8Bom : "");
  for (const Sheet& sheet : book.Sheets()) out += SheetBytes(book, sheet, options);
  return out;
}

}  // namespace tov
