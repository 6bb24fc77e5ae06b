#pragma once
// A temporary folder per test and the read-back of written .xlsx files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tov {

inline std::filesystem::path MakeTempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tov-sheet-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                           std::filesystem::directory_iterator()));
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

}  // namespace tov
