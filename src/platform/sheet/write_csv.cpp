// The .csv writer: every sheet's rows in turn, values as the spreadsheet shows them.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/csv.h"
#include "platform/date.h"
#include "platform/sheet/save.h"
#include "platform/text.h"

namespace tov {
namespace {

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

}  // namespace

std::string CsvBytes(const Workbook& book, const CsvOptions& options) {
  const char sep = options.Separator;
  if (sep == '"' || sep == '\r' || sep == '\n' || sep == '\0' || static_cast<unsigned char>(sep) >= 0x80)
    throw SheetWriteError("The CSV field separator cannot be a quote, a line end or a non-ASCII byte");
  const std::string_view eol = options.CrLf ? "\r\n" : "\n";
  std::string out;
  for (const Sheet& sheet : book.Sheets()) {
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
          throw SheetWriteError("Sheet \"" + sheet.Name() + "\", row " +
                                std::to_string(r + 1) + ", column " + std::to_string(col + 1) + ": " +
                                e.what());
        }
      }
      out += eol;
    }
  }
  if (options.Encoding == CsvEncoding::Cp1255) return Utf8ToCp1255(out);
  return "\xEF\xBB\xBF" + out;
}

}  // namespace tov
