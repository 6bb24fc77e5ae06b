#pragma once
// The read-back of written .xlsx files (and the temporary folders they are written to).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <minizip/unzip.h>

#include "platform/sheet/workbook.h"
#include "support/temp_folder.h"

namespace tov {

// The parts of an .xlsx file by name, inflated; empty when it is no zip file.
inline std::map<std::string, std::string> XlsxParts(const std::filesystem::path& file) {
  std::map<std::string, std::string> parts;
  unzFile zip = unzOpen64(file.c_str());
  if (!zip) return parts;
  for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[512];
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip) != UNZ_OK)
      break;
    std::string& bytes = parts[name];
    bytes.resize(info.uncompressed_size);
    if (!bytes.empty()) unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return parts;
}

// Sheets of each page setup the writers must carry into their files, and what
// a reader must find: the sheet's size decides a Fitting orientation, and the
// size and the text size the orientation and scale of a readable sheet (the
// default text is 11 points in an .xlsx file and 10 in an .xls one).
struct PageSetupCase {
  const char* Name;
  PageSetup Setup;
  int Columns, Rows;  // of 100 pixels, of the default height
  bool Landscape;     // as written
  int ScaleXlsx = 100, ScaleXls = 100;  // per cent, as written
  double FontSize = 0;                  // of the cells; 0: the default size
};
inline const std::vector<PageSetupCase>& PageSetupCases() {
  constexpr auto kFitting = PageOrientation::Fitting;
  static const std::vector<PageSetupCase> cases = {
      {"no page setup", {}, 3, 5, false},
      {"one page, centred", {1, 1, PageOrientation::Portrait, true, 0}, 3, 5, false},
      {"a page wide, header repeated, landscape", {1, 0, PageOrientation::Landscape, false, 1}, 3, 5, true},
      {"a wide table, landscape at the larger scale", {1, 0, kFitting, false, 2}, 40, 30, true},
      {"a wide long one, portrait on fewer pages", {1, 0, kFitting, false, 0}, 40, 300, false},
      {"a narrow long one, portrait unscaled", {1, 0, kFitting, false, 0}, 5, 300, false},
      {"a column on every page, no row", {0, 0, PageOrientation::Landscape, false, 0, 1}, 3, 5, true},
      // 7-point text: 11 points at 64 %, 10 at 70 %; 4,000 pixels take
      // pages across, with two columns and the header on each, across first.
      {"readable and wide, its cells only", {0, 0, kFitting, false, 1, 2, 7, true, true}, 40, 30, true, 64, 70},
      // 800 pixels, and 5 of padding a column, fill 98 % of a portrait page at 76 %.
      {"readable and narrow, a portrait page wide", {0, 0, kFitting, false, 1, 1, 7, true}, 8, 30, false, 76, 76},
      {"readable, a landscape page wide", {0, 0, kFitting, false, 1, 0, 7, false}, 11, 30, true, 83, 83},
      // The smallest text decides: 8-point cells print at 88 % in either file.
      {"readable with smaller text", {0, 0, kFitting, false, 1, 2, 7, true}, 40, 30, true, 88, 88, 8},
      // Side margins of 0.4 inch leave 7.47 inches across: 840 pixels fill 98 % of
      // them at 83 %. A header in three parts, an ampersand in it, and a footer that counts pages.
      {"narrow margins, a header and a footer",
       {0, 0, kFitting, false, 1, 0, 7, false, false, false, "&Lתשפ\"ו&Cירושלים&Rלוח && עוד", "&Cעמוד &P מתוך &N",
        0.4},
       8, 30, false, 83, 83},
      // 300 rows shared out over the pages down by page breaks.
      {"readable and long, its rows shared out evenly", {0, 0, kFitting, false, 1, 0, 7, false, false, true}, 3, 300,
       false},
  };
  return cases;
}
inline void AddPageSetupSheets(Workbook& book) {
  for (const PageSetupCase& c : PageSetupCases()) {
    Sheet& sheet = book.AddSheet(c.Name);
    CellStyle style;
    style.FontSize = c.FontSize;
    const StyleId id = book.AddStyle(style);
    // Neither a larger text shown nor a smaller one in a cell without a
    // value (or in no cell at all) moves the scale.
    CellStyle large, small;
    large.FontSize = 20;
    small.FontSize = 5;
    const StyleId heading = book.AddStyle(large);
    const StyleId unseen = book.AddStyle(small);
    for (int r = 0; r < c.Rows; ++r) {
      sheet.AddRow();
      for (int col = 0; col < c.Columns; ++col) {
        if (r == c.Rows - 1 && col == c.Columns - 1)
          sheet.AddCell(Cell{CellKind::Empty, unseen, 0, 0});
        else
          sheet.AddNumber(r * 100 + col, r == 0 && col == 0 ? heading : id);
      }
    }
    for (int col = 0; col < c.Columns; ++col) sheet.SetColumnWidth(col, 100);
    sheet.SetPageSetup(c.Setup);
  }
}

// What the Python script `script` (a path under the source tree) prints of
// `file` as "key<TAB>value" lines, by key; empty on failure.
inline std::map<std::string, std::string> ReadFacts(const std::string& script, const std::filesystem::path& file) {
  const std::filesystem::path out = file.string() + ".txt";
  const std::string command = "/usr/bin/python3 '" TOV_SOURCE_DIR "/" + script + "' '" + file.string() + "' > '" +
                              out.string() + "'";
  std::map<std::string, std::string> facts;
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << script << " could not read " << file;
    return facts;
  }
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) facts[line.substr(0, tab)] = line.substr(tab + 1);
  }
  std::filesystem::remove(out);
  return facts;
}

// What read_xlsx.py (openpyxl) finds in the file, by key; empty on failure.
inline std::map<std::string, std::string> ReadXlsx(const std::filesystem::path& file) {
  return ReadFacts("tests/platform/sheet/read_xlsx.py", file);
}

// A fact of ReadXlsx, or "<none>" where the file has none.
inline std::string FactOrNone(const std::map<std::string, std::string>& facts,
                              const std::string& key) {
  const auto it = facts.find(key);
  return it == facts.end() ? "<none>" : it->second;
}

}  // namespace tov
