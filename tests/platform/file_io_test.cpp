#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/text.h"
#include "support/child_process.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

using FileIoTest = TempFolderTest;

TEST_F(FileIoTest, ReplacesTheFileAndLeavesNothingElse) {
  const fs::path file = folder_ / "a.csv";
  WriteFileAtomically(file, std::string("first\0x", 7));
  EXPECT_EQ(ReadFile(file), std::string("first\0x", 7));
  WriteFileAtomically(file, "");
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(FileIoTest, ANameOfTheLongestLengthIsWritten) {
  const fs::path file = folder_ / (std::string(251, 'x') + ".csv");  // 255 bytes, the limit
  WriteFileAtomically(file, "first");
  WriteFileAtomically(file, "second");
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFileAndNamesIt) {
  // The target is a folder that holds something: the rename onto it must fail.
  const fs::path blocked = folder_ / "blocked";
  fs::create_directories(blocked / "inside");
  try {
    WriteFileAtomically(blocked, "new");
    FAIL() << "no error";
  } catch (const FileCreateError& e) {
    // What failed and what to do in Hebrew, the system's words after them.
    EXPECT_EQ(std::string(e.what()), "לא ניתן לשמור את הקובץ " + QuotedName(blocked.string()) +
                                         ": בשם זה יש תיקייה. יש לבחור שם אחר (" + std::strerror(EISDIR) + ")");
  }
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_EQ(FilesIn(folder_), 1u);  // no temporary left behind

  EXPECT_THROW(WriteFileAtomically("", "x"), FileCreateError);
  // A folder that is not there, chosen by a user or a system folder that takes no files.
  for (const fs::path& nowhere : {folder_ / "missing" / "a.csv", fs::path("/proc/version-tovanor.Xlsx")}) {
    SCOPED_TRACE(nowhere);
    try {
      WriteFileAtomically(nowhere, "x");
      ADD_FAILURE() << "written";
    } catch (const FileCreateError& e) {
      EXPECT_EQ(std::string(e.what()), "לא ניתן לשמור את הקובץ " + QuotedName(nowhere.string()) +
                                           ": התיקייה אינה קיימת. יש לבחור תיקייה קיימת (" + std::strerror(ENOENT) + ")");
    }
  }
}

// Saving through a symbolic link replaces what it points to and keeps the link
// and the file's permissions.
TEST_F(FileIoTest, SavingThroughALinkUpdatesItsTarget) {
  fs::create_directories(folder_ / "real");
  const fs::path target = folder_ / "real" / "Cities.Dat";
  WriteFileAtomically(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real/Cities.Dat", folder_ / "Cities.Dat");

  WriteFileAtomically(folder_ / "Cities.Dat", "new");
  EXPECT_TRUE(fs::is_symlink(folder_ / "Cities.Dat"));
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  WriteFileAtomicallyWith((folder_ / "Cities.Dat").string(), [](const std::string& temp) {
    std::ofstream(temp, std::ios::binary) << "newer";
  });
  EXPECT_TRUE(fs::is_symlink(folder_ / "Cities.Dat"));
  EXPECT_EQ(ReadFile(target), "newer");
}

// The temporary file is made beside the file a link leads to: unnamed where the file system
// allows (nothing shows in the folder), else under the leftover pattern; either way it is
// removed unless committed, and a commit replaces the target.
TEST_F(FileIoTest, ATemporaryFileIsRemovedUnlessCommitted) {
  fs::create_directories(folder_ / "real");
  const fs::path target = folder_ / "real" / "a.pdf";
  fs::create_symlink("real/a.pdf", folder_ / "a.pdf");
  for (const auto naming : {TemporaryFile::Naming::UnnamedWherePossible, TemporaryFile::Naming::Named}) {
    const bool named = naming == TemporaryFile::Naming::Named;
    SCOPED_TRACE(named ? "named" : "unnamed");
    fs::remove(target);
    std::string name;
    {
      TemporaryFile temp((folder_ / "a.pdf").string(), naming);
      name = temp.Name();
      EXPECT_EQ(temp.Target(), target.string());
      EXPECT_EQ(temp.Unnamed(), !named);
      std::ofstream(name, std::ios::binary) << "by name";  // as a writer that takes a name
      EXPECT_EQ(ReadFile(name), "by name");
      if (named) {
        EXPECT_EQ(fs::path(name).parent_path(), folder_ / "real");
        const std::string ours = ".~tov" + std::to_string(::getpid()) + "-";
        EXPECT_EQ(fs::path(name).filename().string().rfind(ours, 0), 0u);
        EXPECT_EQ(FilesIn(folder_ / "real"), 1u);
      } else {
        EXPECT_EQ(FilesIn(folder_ / "real"), 0u);
      }
    }
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(FilesIn(folder_ / "real"), 0u);

    TemporaryFile temp((folder_ / "a.pdf").string(), naming);
    const int fd = temp.TakeDescriptor();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "pdf", 3), 3);
    ::close(fd);
    EXPECT_EQ(temp.TakeDescriptor(), -1);
    temp.Commit();
    EXPECT_EQ(ReadFile(target), "pdf");
    EXPECT_TRUE(fs::is_symlink(folder_ / "a.pdf"));
    EXPECT_EQ(FilesIn(folder_ / "real"), 1u);
  }
}

// A file that cannot be written by others keeps that while the new one is written by name.
TEST_F(FileIoTest, AReadOnlyFileIsReplacedByAWriterThatTakesAName) {
  const fs::path file = folder_ / "locked.xls";
  WriteFileAtomically(file, "old");
  fs::permissions(file, fs::perms::owner_read);
  WriteFileAtomicallyWith(file.string(), [](const std::string& temp) {
    std::ofstream out(temp, std::ios::binary);
    out << "new";
    ASSERT_TRUE(out.good());
  });
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read);
}

// The start of a file: a shorter file whole, a longer one cut; what is not a file is an error.
TEST_F(FileIoTest, TheStartOfAFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string start;
  } cases[] = {
      {"empty", "", ""},
      {"shorter", "abc", "abc"},
      {"exact", "abcde", "abcde"},
      {"longer", "abcdefgh", "abcde"},
      {"far longer", std::string(200000, 'x'), "xxxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder_ / "f", std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(ReadFileStart(folder_ / "f", 5), c.start);
    if (c.bytes.size() > 5) {
      EXPECT_THROW(ReadWholeFile(folder_ / "f", 5), FileReadError);
    }
  }
  EXPECT_THROW(ReadFileStart(folder_, 5), FileReadError);
  EXPECT_THROW(ReadFileStart(folder_ / "missing", 5), FileReadError);
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

// The room a save would take, asked of a disk of 1 MB, of a process whose
// files may not pass 100 kB, and of a folder that is not there.
TEST(WhyNoRoomFor, TheDisksOwnAnswerAndNothingLeftBehind) {
  // Where nothing can be asked, nothing is known.
  EXPECT_EQ(WhyNoRoomFor("/no/such/folder/t.xlsx", 1000), 0);
  const SmallFileSystemRun run = OnSmallFileSystem(1 << 20, [](const std::filesystem::path& folder) {
    const std::string file = (folder / "t.xlsx").string();
    std::string answers =
        std::to_string(WhyNoRoomFor(file, 200 << 10)) + " " + std::to_string(WhyNoRoomFor(file, 2 << 20));
    answers += " " + InChildProcess([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{100 << 10, 100 << 10};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return std::to_string(WhyNoRoomFor(file, 200 << 10));
    });
    return answers + " " + std::to_string(FilesIn(folder));
  });
  if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
  EXPECT_EQ(run.Result, "0 " + std::to_string(ENOSPC) + " " + std::to_string(EFBIG) + " 0");
}

}  // namespace
}  // namespace tov
