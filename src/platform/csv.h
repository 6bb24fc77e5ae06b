#pragma once
// CSV output of a list of texts: the places editor's and the web-times window's export.
// Fields are quoted only where a reader would otherwise split or trim them; the file is
// code page 1255 with CR LF after every line.
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// True when the field holds the separator, CR, LF or a double quote, or starts or ends
// with a space.
bool CsvNeedsQuotes(std::string_view s, char separator);
// One field: double quotes doubled, the whole wrapped in double quotes when needed.
std::string CsvQuote(std::string_view s, char separator);

// The list separator to use where the system names none: "," unless the user's decimal
// separator is a comma, then ";".
char ListSeparatorFor(std::string_view decimalSeparator);

// A list as texts: the column captions and, per row, the caption of the row followed by
// its sub-items. A row may hold fewer texts than there are columns (the rest are empty)
// or more (the extra ones are not written).
struct CsvList {
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
};

// The CSV lines in UTF-8, each ended by CR LF. Every line has max(1, column count)
// fields; with withHeader the first line holds the column captions.
std::string CsvText(const CsvList& list, bool withHeader, char separator);

// Writes CsvText in code page 1255 (characters without a form become '?'), replacing the
// file as a whole. Throws FileCreateError when the file cannot be written; an existing
// file is then left as it was.
void SaveCsvFile(const std::string& fileName, const CsvList& list, bool withHeader,
                 char separator);

}  // namespace tov
