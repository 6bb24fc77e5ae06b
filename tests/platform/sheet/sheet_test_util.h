#pragma once
// The read-back of written .xlsx files (and the temporary folders they are written to).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sheet/workbook.h"
#include "support/temp_folder.h"

namespace tov {

// Sheets of each page setup the writers must carry into their files, and what
// a reader must find: the sheet's size decides a Fitting orientation.
struct PageSetupCase {
  const char* Name;
  PageSetup Setup;
  int Columns, Rows;  // of 100 pixels, of the default height
  bool Landscape;     // as written
};
inline const std::vector<PageSetupCase>& PageSetupCases() {
  static const std::vector<PageSetupCase> cases = {
      {"no page setup", {}, 3, 5, false},
      {"one page, centred", {1, 1, PageOrientation::Portrait, true, 0}, 3, 5, false},
      {"a page wide, header repeated, landscape", {1, 0, PageOrientation::Landscape, false, 1}, 3, 5, true},
      {"a wide table, landscape at the larger scale", {1, 0, PageOrientation::Fitting, false, 2}, 40, 30, true},
      {"a wide long one, portrait on fewer pages", {1, 0, PageOrientation::Fitting, false, 0}, 40, 300, false},
      {"a narrow long one, portrait unscaled", {1, 0, PageOrientation::Fitting, false, 0}, 5, 300, false},
  };
  return cases;
}
inline void AddPageSetupSheets(Workbook& book) {
  for (const PageSetupCase& c : PageSetupCases()) {
    Sheet& sheet = book.AddSheet(c.Name);
    for (int r = 0; r < c.Rows; ++r) {
      sheet.AddRow();
      for (int col = 0; col < c.Columns; ++col) sheet.AddNumber(r * 100 + col);
    }
    for (int col = 0; col < c.Columns; ++col) sheet.SetColumnWidth(col, 100);
    sheet.SetPageSetup(c.Setup);
  }
}

// What read_xlsx.py (openpyxl) finds in the file, by key; empty on failure.
inline std::map<std::string, std::string> ReadXlsx(const std::filesystem::path& file) {
  const std::filesystem::path out = file.string() + ".txt";
  const std::string command = "/usr/bin/python3 '" TOV_SOURCE_DIR "/tests/platform/sheet/read_xlsx.py' '" +
                              file.string() + "' > '" + out.string() + "'";
  std::map<std::string, std::string> facts;
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "openpyxl could not read " << file;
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

// A fact of ReadXlsx, or "<none>" where the file has none.
inline std::string FactOrNone(const std::map<std::string, std::string>& facts,
                              const std::string& key) {
  const auto it = facts.find(key);
  return it == facts.end() ? "<none>" : it->second;
}

}  // namespace tov
