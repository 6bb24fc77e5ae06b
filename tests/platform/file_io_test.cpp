#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "support/dead_process.h"
#include "platform/text.h"
#include "support/killed_saves.h"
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

// The reasons a save fails for the disk and not the program: each names the file, says why in
// Hebrew, what to do, and the system's words last; a reason not known still names the file.
TEST(CannotSaveText, SaysWhyAndWhatToDo) {
  const std::string file = "/media/usb/לוח.Xlsx";
  const std::string named = "לא ניתן לשמור את הקובץ " + QuotedName(file);
  struct Case {
    int err;
    const char* why;
  } cases[] = {
      {ENOSPC, ": אין מקום פנוי בכונן. יש לפנות מקום או לשמור בכונן אחר"},
      {EDQUOT, ": נגמרה המכסה בכונן. יש לפנות מקום או לשמור בכונן אחר"},
      {EROFS, ": הכונן מוגן מפני כתיבה. יש לשמור בכונן אחר"},
      {EACCES, ": אין הרשאה לכתוב בתיקייה. יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
      {EPERM, ": אין הרשאה לכתוב בתיקייה. יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
      // A disk taken out or a network drive lost while the file was written.
      {EIO, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {ENODEV, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {ENXIO, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {EBUSY, ". יש לנסות שוב או לשמור בתיקייה אחרת"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.err));
    EXPECT_EQ(CannotSaveText(file, c.err), named + c.why + " (" + std::strerror(c.err) + ")");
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

// What a save killed half-way leaves is removed when the folder is opened, whichever process
// now has the number in its name, this one included: temporary files, and folders of a
// library's temporary files with what they hold. A running save's and other files stay.
TEST_F(FileIoTest, LeftoverTemporariesAreRemoved) {
  const pid_t dead = EndedProcessId();
  const std::string gone = ".~tov" + std::to_string(dead) + "-7.tmp";
  const std::string reused = ".~tov" + std::to_string(::getpid()) + "-1.tmp";
  const std::string reusedByOther = ".~tov" + std::to_string(::getppid()) + "-2.tmp";
  const std::string goneFolder = ".~tov" + std::to_string(dead) + "-8.dir";
  for (const std::string& name : {gone, reused, reusedByOther, std::string(".~tovx-1.tmp"),
                                  std::string("keep.tmp"), std::string(".~tov12-.tmp")})
    std::ofstream(folder_ / name) << "x";
  for (const std::string& name : {goneFolder, std::string("keep.dir"), std::string(".~tovx-2.dir")}) {
    fs::create_directory(folder_ / name);
    std::ofstream(folder_ / name / "tmp.AbCdEfGhIj") << "x";
  }
  std::ofstream(folder_ / (".~tov" + std::to_string(dead) + "-9.dir")) << "a file, not a folder";
  TemporaryFile running((folder_ / "a.csv").string(), TemporaryFile::Naming::Named);
  TemporaryFolder runningFolder(folder_.string());
  std::ofstream(fs::path(runningFolder.Name()) / "tmp.0123456789") << "x";
  EXPECT_EQ(RemoveLeftoverTemporaries(folder_.string()), 4);
  EXPECT_FALSE(fs::exists(folder_ / gone));
  EXPECT_FALSE(fs::exists(folder_ / reused));
  EXPECT_FALSE(fs::exists(folder_ / reusedByOther));
  EXPECT_FALSE(fs::exists(folder_ / goneFolder));
  EXPECT_TRUE(fs::exists(running.Name()));
  EXPECT_TRUE(fs::exists(fs::path(runningFolder.Name()) / "tmp.0123456789"));
  for (const char* kept : {"keep.tmp", ".~tovx-1.tmp", ".~tov12-.tmp", "keep.dir/tmp.AbCdEfGhIj",
                           ".~tovx-2.dir/tmp.AbCdEfGhIj"})
    EXPECT_TRUE(fs::exists(folder_ / kept)) << kept;
  EXPECT_TRUE(fs::exists(folder_ / (".~tov" + std::to_string(dead) + "-9.dir")));
}

// A library's folder of temporary files goes with what it holds; a file that goes when closed
// leaves nothing behind even where it had a name for an instant.
TEST_F(FileIoTest, TemporaryFoldersAndUnnamedFilesLeaveNothing) {
  {
    TemporaryFolder temp(folder_.string());
    EXPECT_EQ(fs::path(temp.Name()).parent_path(), folder_);
    std::ofstream(fs::path(temp.Name()) / "tmp.AbCdEfGhIj") << "x";
    EXPECT_EQ(FilesIn(folder_), 1u);
  }
  EXPECT_EQ(FilesIn(folder_), 0u);
  EXPECT_THROW(TemporaryFolder((folder_ / "missing").string()), std::system_error);

  const int fd = OpenUnnamedFile(folder_.string());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::pwrite(fd, "cells", 5, 0), 5);
  char back[5] = {};
  EXPECT_EQ(::pread(fd, back, 5, 0), 5);
  EXPECT_EQ(std::string(back, 5), "cells");
  EXPECT_EQ(FilesIn(folder_), 0u);
  ::close(fd);
  EXPECT_LT(OpenUnnamedFile((folder_ / "missing").string()), 0);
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

class KilledSaveTest : public TempFolderTest {
protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    program_ = folder_ / "program";
    user_ = folder_ / "user";
    fs::create_directories(program_);
    fs::create_directories(user_);
    RecordTemporaryFoldersIn(program_.string());  // the program has started
  }
  void TearDown() override {
    RecordTemporaryFoldersIn("");
    TempFolderTest::TearDown();
  }

  // The files of a folder, by name.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path program_;  // where the program keeps its files
  fs::path user_;     // where the user saves
};

struct SaveWay {
  const char* name;
  TemporaryFile::Naming naming;
  bool byName;  // the writer opens the file by its name, as the workbook writers do
};

constexpr SaveWay kSaveWays[] = {
    {"unnamed, descriptor", TemporaryFile::Naming::UnnamedWherePossible, false},
    {"unnamed, by name", TemporaryFile::Naming::UnnamedWherePossible, true},
    {"named, descriptor", TemporaryFile::Naming::Named, false},
    {"named, by name", TemporaryFile::Naming::Named, true},
};

// Writes `bytes` in pieces, in a child process (a failure throws); `halfway` runs when half
// is written.
void Save(const fs::path& file, const SaveWay& way, const std::string& bytes,
          const std::function<void()>& halfway = {}) {
  TemporaryFile temp(file.string(), way.naming);
  const int fd = way.byName ? ::open(temp.Name().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)
                            : temp.TakeDescriptor();
  if (fd < 0) throw std::runtime_error("no descriptor");
  constexpr size_t kPiece = 1 << 16;
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    if (at == bytes.size() / 2 / kPiece * kPiece && halfway) halfway();
    if (::write(fd, bytes.data() + at, std::min(kPiece, bytes.size() - at)) <= 0)
      throw std::runtime_error("write failed");
  }
  ::close(fd);
  temp.Commit();
}

// A save killed half-way: while it runs, an unnamed temporary file shows nowhere; after the
// next start's clean-up nothing of it is left where it wrote, and the file it replaces is whole.
TEST_F(KilledSaveTest, HalfWayNothingIsLeftAfterTheNextStart) {
  const std::string old = "the user's own file";
  const std::string bytes(4 << 20, 'n');
  const fs::path file = user_ / "big.xls";
  for (const SaveWay& way : kSaveWays) {
    SCOPED_TRACE(way.name);
    std::ofstream(file, std::ios::binary) << old;
    const pid_t child =
        StartSaveUntilStop([&](const std::function<void()>& stop) { Save(file, way, bytes, stop); });
    const bool named = way.naming == TemporaryFile::Naming::Named;
    EXPECT_EQ(Names(user_).size(), named ? 2u : 1u);
    KillChild(child);
    EXPECT_EQ(Names(user_).size(), named ? 2u : 1u);

    EXPECT_EQ(RemoveLeftoversOfEndedSaves(program_.string()), named ? 1 : 0);
    EXPECT_EQ(Names(user_), std::vector<std::string>{"big.xls"});
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_TRUE(Names(program_).empty());  // the child's record went with it
  }
}

// Saves killed at random moments, then the next start: the target folder holds the file alone,
// old or new but never torn, and no record is left.
TEST_F(KilledSaveTest, AtRandomMomentsNothingIsLeftAfterTheNextStart) {
  const std::string old = "the user's own file";
  const std::string bytes(8 << 20, 'n');
  const fs::path file = user_ / "big.pdf";
  for (const SaveWay& way : kSaveWays) {
    SCOPED_TRACE(way.name);
    std::ofstream(file, std::ios::binary) << old;
    KillSavesAtRandomMoments(6, [&] { Save(file, way, bytes); });
    RemoveLeftoversOfEndedSaves(program_.string());
    EXPECT_EQ(Names(user_), std::vector<std::string>{"big.pdf"});
    const std::string now = ReadFile(file);
    EXPECT_TRUE(now == old || now == bytes) << now.size() << " bytes";
    EXPECT_TRUE(Names(program_).empty());
  }
}

// A library's folder of temporary files, its save killed: the next start removes it and what it
// holds.
TEST_F(KilledSaveTest, ALibrarysTemporaryFolderIsRemovedAfterTheNextStart) {
  const pid_t child = StartSaveUntilStop([&](const std::function<void()>& stop) {
    TemporaryFolder temp(user_.string());
    std::ofstream(fs::path(temp.Name()) / "tmp.AbCdEfGhIj") << "part of a workbook";
    stop();
  });
  EXPECT_EQ(Names(user_).size(), 1u);
  KillChild(child);
  EXPECT_EQ(RemoveLeftoversOfEndedSaves(program_.string()), 1);
  EXPECT_TRUE(Names(user_).empty());
  EXPECT_TRUE(Names(program_).empty());
}

// A record whose process still runs stays, and the running save's temporary file with it.
TEST_F(KilledSaveTest, ARunningSavesRecordAndFileStay) {
  TemporaryFile running((user_ / "a.csv").string(), TemporaryFile::Naming::Named);
  ASSERT_EQ(Names(program_).size(), 1u);
  const std::string record = Names(program_)[0];
  EXPECT_EQ(record.rfind(".~tov" + std::to_string(::getpid()) + "-", 0), 0u) << record;
  EXPECT_EQ(RemoveLeftoversOfEndedSaves(program_.string()), 0);
  EXPECT_EQ(Names(program_), std::vector<std::string>{record});
  EXPECT_TRUE(fs::exists(running.Name()));
  // A second save in the same folder adds nothing to the record.
  TemporaryFile second((user_ / "b.csv").string(), TemporaryFile::Naming::Named);
  EXPECT_EQ(fs::file_size(program_ / record), user_.string().size() + 1);
}

}  // namespace
}  // namespace tov
