#pragma once
// A fresh, empty program folder for one test.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/leftover_temporaries.h"
#include "platform/program_files.h"
#include "support/temp_folder.h"

namespace tov {

class ProgramFolderTest : public TempFolderTest {
public:
  void SetUp() override {
    TempFolderTest::SetUp();
    SetProgramFolder(folder_);
  }
  void TearDown() override {
    RecordTemporaryFoldersIn("");  // a start in the test recorded in the folder
    TempFolderTest::TearDown();
  }

  std::filesystem::path In(const std::string& name) const { return folder_ / name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(In(name), std::ios::binary) << bytes;
  }

  static std::string Read(const std::filesystem::path& p) { return ReadFile(p); }

  // name -> (size, inode, modification time in ns): any write changes one of them.
  std::map<std::string, std::tuple<off_t, ino_t, long long>> Snapshot() const {
    std::map<std::string, std::tuple<off_t, ino_t, long long>> out;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
      struct stat st {};
      ::stat(e.path().c_str(), &st);
      out[e.path().filename().string()] = {st.st_size, st.st_ino,
                                           st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return out;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : Snapshot()) names.push_back(name);
    return names;
  }
};

}  // namespace tov
