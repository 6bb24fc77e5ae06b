#pragma once
// The rows and cells of the service's tables, as both page readers split them:
// by their tags, whatever the line breaks between them.
#include <string_view>
#include <vector>

namespace tov {

struct TableCell {
  std::string_view Tag;    // the opening "<td ...>" as written
  std::string_view Inner;  // what stands between it and its "</td>"
};

// The rows of the text that contain `marker` (case-sensitive), in order. A row
// runs from a "<tr" tag through its "</tr>", or up to the next "<tr" tag when
// that comes first (a row whose end was left out); a row with neither after it
// is not read.
std::vector<std::string_view> TableRows(std::string_view text, std::string_view marker);

// The "<td ...>" .. "</td>" cells of a row, in order, up to the first cell that
// lacks its ">" or its "</td>".
std::vector<TableCell> TableCells(std::string_view row);

// The texts between the tags of `html`, each trimmed; empty ones left out.
std::vector<std::string_view> TextRuns(std::string_view html);

}  // namespace tov
