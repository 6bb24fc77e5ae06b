#include "platform/leftover_temporaries.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_io.h"
#include "support/dead_process.h"
#include "support/killed_saves.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

using LeftoverTemporariesTest = TempFolderTest;

// What a save killed half-way leaves is removed when the folder is opened, whichever process
// now has the number in its name, this one included: temporary files, and folders of a
// library's temporary files with what they hold. A running save's and other files stay.
TEST_F(LeftoverTemporariesTest, AreRemovedUnlessARunningSaveHoldsThem) {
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
TEST_F(LeftoverTemporariesTest, TemporaryFoldersAndUnnamedFilesLeaveNothing) {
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

// A run that ends normally after saving outside the program's folder leaves no record, nor
// anything its saves left.
TEST_F(KilledSaveTest, ARunThatEndsNormallyLeavesNothing) {
  { TemporaryFile saved((user_ / "a.xlsx").string(), TemporaryFile::Naming::Named); }
  std::ofstream(user_ / (".~tov" + std::to_string(::getpid()) + "-999999.tmp")) << "a save's leftover";
  ASSERT_EQ(Names(program_).size(), 1u);
  EndTemporaryFolderRecord();
  EXPECT_TRUE(Names(program_).empty());
  EXPECT_TRUE(Names(user_).empty());
  // A later save of the same run starts a new record.
  TemporaryFile later((user_ / "b.xlsx").string(), TemporaryFile::Naming::Named);
  EXPECT_EQ(Names(program_).size(), 1u);
}

}  // namespace
}  // namespace tov
