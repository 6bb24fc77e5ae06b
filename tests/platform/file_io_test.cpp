#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace tov {
namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileIoTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tov_file_io_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  size_t FileCount() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path dir;
};

TEST_F(FileIoTest, ReplacesTheFileAndLeavesNothingElse) {
  const fs::path file = dir / "a.csv";
  WriteFileAtomically(file, std::string("first\0x", 7));
  EXPECT_EQ(ReadAll(file), std::string("first\0x", 7));
  WriteFileAtomically(file, "");
  EXPECT_EQ(ReadAll(file), "");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileIoTest, ANameOfTheLongestLengthIsWritten) {
  const fs::path file = dir / (std::string(251, 'x') + ".csv");  // 255 bytes, the limit
  WriteFileAtomically(file, "first");
  WriteFileAtomically(file, "second");
  EXPECT_EQ(ReadAll(file), "second");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFileAndNamesIt) {
  // The target is a folder that holds something: the rename onto it must fail.
  const fs::path blocked = dir / "blocked";
  fs::create_directories(blocked / "inside");
  try {
    WriteFileAtomically(blocked, "new");
    FAIL() << "no error";
  } catch (const FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + blocked.string() + "\". ", 0), 0u)
        << e.what();
  }
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_EQ(FileCount(), 1u);  // no temporary left behind

  EXPECT_THROW(WriteFileAtomically(dir / "missing" / "a.csv", "x"), FileCreateError);
  EXPECT_THROW(WriteFileAtomically("", "x"), FileCreateError);
}

}  // namespace
}  // namespace tov
