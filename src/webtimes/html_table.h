#pragma once
// The rows and cells of the service's tables, as both page readers split them:
// by their tags, whatever the line breaks between them. Tag names match
// without regard to ASCII case ("<TR>", "<Td>"); the marker a row is kept by
// does not (it is a class name).
#include <string>
#include <string_view>
#include <vector>

namespace tov {

struct TableCell {
  std::string_view Tag;    // the opening "<td ...>" as written
  std::string_view Inner;  // what stands between it and where the cell ends
};

// The rows of the text that contain `marker` (case-sensitive), in order. A row
// runs from a "<tr" tag through its "</tr>"; a row whose end was left out ends
// where the next row begins, or at its table's "</table>", or with the text.
std::vector<std::string_view> TableRows(std::string_view text, std::string_view marker);

// The "<td ...>" cells of a row, in order. A cell ends at its "</td>", or, when
// that was left out, where the next cell ("<td", "<th") or the row ("</tr>")
// ends, or with the row. A "<td" without its ">" ends the cells.
std::vector<TableCell> TableCells(std::string_view row);

// A cell's text as both pages are read: without tags, its character references
// decoded (DecodeCharacterReferences), trimmed.
std::string CellText(std::string_view inner);

// The texts between the tags of `html`, each decoded as CellText is and
// trimmed; empty ones left out.
std::vector<std::string> TextRuns(std::string_view html);

}  // namespace tov
