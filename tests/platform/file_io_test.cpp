#include "platform/file_io.h"
#include "support/dead_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Saving through a symbolic link replaces what it points to and keeps the link
// and the file's permissions.
TEST_F(FileIoTest, SavingThroughALinkUpdatesItsTarget) {
  fs::create_directories(dir / "real");
  const fs::path target = dir / "real" / "Cities.Dat";
  WriteFileAtomically(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real/Cities.Dat", dir / "Cities.Dat");

  WriteFileAtomically(dir / "Cities.Dat", "new");
  EXPECT_TRUE(fs::is_symlink(dir / "Cities.Dat"));
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  WriteFileAtomicallyWith((dir / "Cities.Dat").string(), [](const std::string& temp) {
    std::ofstream(temp, std::ios::binary) << "newer";
  });
  EXPECT_TRUE(fs::is_symlink(dir / "Cities.Dat"));
  EXPECT_EQ(ReadAll(target), "newer");
}

// What a save killed half-way leaves is removed when the folder is opened;
// a running program's own temporary file and other files stay.
TEST_F(FileIoTest, LeftoverTemporariesAreRemoved) {
  const pid_t dead = EndedProcessId();
  const std::string gone = ".~tov" + std::to_string(dead) + "-7.tmp";
  const std::string mine = ".~tov" + std::to_string(::getpid()) + "-1.tmp";
  for (const std::string& name : {gone, mine, std::string(".~tovx-1.tmp"), std::string("keep.tmp"),
                                  std::string(".~tov12-.tmp")})
    std::ofstream(dir / name) << "x";
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.string()), 1);
  EXPECT_FALSE(fs::exists(dir / gone));
  EXPECT_TRUE(fs::exists(dir / mine));
  EXPECT_TRUE(fs::exists(dir / "keep.tmp"));
  EXPECT_TRUE(fs::exists(dir / ".~tovx-1.tmp"));
  EXPECT_TRUE(fs::exists(dir / ".~tov12-.tmp"));
}

}  // namespace
}  // namespace tov
