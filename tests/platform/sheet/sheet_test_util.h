#pragma once
// The read-back of written .xlsx files (and the temporary folders they are written to).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace tov {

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
