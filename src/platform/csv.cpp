#include "platform/csv.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/text.h"

namespace tov {

bool CsvNeedsQuotes(std::string_view s, char separator) {
  for (char c : s)
    if (c == separator || c == '\r' || c == '\n' || c == '"') return true;
  return !s.empty() && (s.front() == ' ' || s.back() == ' ');
}

std::string CsvQuote(std::string_view s, char separator) {
  std::string field;
  field.reserve(s.size() + 2);
  for (char c : s) {
    field += c;
    if (c == '"') field += '"';
  }
  if (CsvNeedsQuotes(s, separator)) return '"' + field + '"';
  return field;
}

char ListSeparatorFor(std::string_view decimalSeparator) {
  return decimalSeparator == "," ? ';' : ',';
}

namespace {

void AppendLine(std::string& out, const std::vector<std::string>& texts, size_t fields,
                char separator) {
  for (size_t i = 0; i < fields; ++i) {
    if (i > 0) out += separator;
    if (i < texts.size()) out += CsvQuote(texts[i], separator);
  }
  out += "\r\n";
}

}  // namespace

std::string CsvText(const CsvList& list, bool withHeader, char separator) {
  const size_t fields = std::max<size_t>(1, list.Columns.size());
  std::string out;
  if (withHeader) AppendLine(out, list.Columns, fields, separator);
  for (const auto& row : list.Rows) AppendLine(out, row, fields, separator);
  return out;
}

void SaveCsvFile(const std::string& fileName, const CsvList& list, bool withHeader,
                 char separator) {
  WriteFileAtomically(fileName, Utf8ToCp1255(CsvText(list, withHeader, separator)));
}

}  // namespace tov
