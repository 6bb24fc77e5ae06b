#pragma once
// Reading a written .xlsx file back. The library that writes them does not
// check its writes of its own temporary files: a disk that fills up while it
// works leaves sheets cut short, or with pieces missing, in a file it reports
// written, and may close such a sheet properly afterwards. Only what comes
// back, counted against what was written, shows the file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// What one sheet holds: its rows, and its cells that hold a value (a number
// or a text that is not empty).
struct SheetCount {
  uint64_t Rows = 0;
  uint64_t Values = 0;
  bool operator==(const SheetCount&) const = default;
};

struct XlsxContents {
  std::vector<SheetCount> Sheets;  // in the workbook's order
  uint64_t SharedStrings = 0;      // the texts of the shared table, when it has one
  uint64_t Inflated = 0;           // the bytes of all the parts
  uint64_t SheetBytes = 0;         // of those, the sheets' parts
  // What is wrong with the file itself: a part that does not inflate to the
  // size and checksum its directory gives, or an XML part that is not well
  // formed; empty when nothing is.
  std::string Damage;
};

// What the .xlsx file at `path` holds; none when it may not be read (a file
// its owner may only write).
std::optional<XlsxContents> ReadBackXlsx(const std::string& path);

// The rows and the cells with a value of a sheet's part as the library writes
// it, counted without parsing it whole: a parse costs more than the library
// takes to write the sheet. Its texts are escaped, so "<row " only ever
// starts a row, and "<v>" or "<is>" a cell's value.
SheetCount CountSheetPart(std::string_view xml);

// Why a sheet's part is not well formed but for its rows, which
// CountSheetPart counts (empty when it is): a part cut short after its last
// row loses the sheet's page setup and merges.
std::string SheetFrameFault(std::string_view xml);

// Why an XML text is not well formed; empty when it is.
std::string XmlFault(std::string_view xml);

}  // namespace tov
