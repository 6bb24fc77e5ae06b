// Saving a workbook killed at random moments: after the next start's clean-up the folder
// holds the file alone, the old one or the new one; and where the writers keep their
// temporary files.
#include "platform/sheet/save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_io.h"
#include "support/killed_saves.h"
#include "support/small_file_system.h"
#include "sheet_test_util.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

using KilledWorkbookSave = TempFolderTest;

// Big enough that a save takes a tenth of a second or more.
void FillBigBook(Workbook& book) {
  for (int s = 0; s < 4; ++s) {
    Sheet& sheet = book.AddSheet("S" + std::to_string(s));
    for (int r = 0; r < 2000; ++r) {
      sheet.AddRow();
      for (int c = 0; c < 20; ++c) {
        if (c % 2)
          sheet.AddNumber(r * 100.0 + c);
        else
          sheet.AddText("תא " + std::to_string(r) + "/" + std::to_string(c));
      }
    }
  }
}

TEST_F(KilledWorkbookSave, NothingIsLeftAfterTheNextStart) {
  const fs::path program = folder_ / "program", user = folder_ / "user";
  fs::create_directories(program);
  fs::create_directories(user);
  // The system's temporary folder is not where the next start looks: no writer may use it.
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string savedTmpdir = tmpdir ? tmpdir : "";
  setenv("TMPDIR", (folder_ / "no such folder").c_str(), 1);
  Workbook book;
  FillBigBook(book);
  RecordTemporaryFoldersIn(program.string());
  for (const char* name : {"all places.xls", "table.xlsx"}) {
    SCOPED_TRACE(name);
    const fs::path file = user / name;
    std::ofstream(file, std::ios::binary) << "old";
    KillSavesAtRandomMoments(5, [&] { SaveWorkbook(book, file, nullptr); });
    RemoveLeftoversOfEndedSaves(program.string());
    EXPECT_EQ(FilesIn(user), 1u);
    EXPECT_TRUE(ReadFile(file) == "old" || fs::file_size(file) > 100000);
    // Not killed, it is saved.
    SaveWorkbook(book, file, nullptr);
    EXPECT_GT(fs::file_size(file), 100000u);
    EXPECT_EQ(FilesIn(user), 1u);
    fs::remove(file);
  }
  // This process's own record, once it ended, goes at the next start too.
  RecordTemporaryFoldersIn("");
  RemoveLeftoversOfEndedSaves(program.string());
  EXPECT_EQ(FilesIn(program), 0u);
  if (tmpdir) setenv("TMPDIR", savedTmpdir.c_str(), 1); else unsetenv("TMPDIR");
}

// The .xlsx library makes temporary files of its own: beside the workbook, not in the system's
// temporary folder, whose being full would stop the save or, worse, leave parts of the sheets
// out of a file said to be saved.
using WorkbookTemporaryFiles = TempFolderTest;

TEST_F(WorkbookTemporaryFiles, AFullSystemTemporaryFolderIsNoMatter) {
  Workbook book;
  Sheet& sheet = book.AddSheet("S");
  for (int r = 0; r < 300; ++r) {
    sheet.AddRow();
    for (int c = 0; c < 10; ++c) sheet.AddNumber(r * 100.0 + c);
  }
  const fs::path file = folder_ / "table.xlsx";
  const SmallFileSystemRun run = OnSmallFileSystem(256 << 10, [&](const fs::path& tmp) {
    FillToTheBrim(tmp);
    setenv("TMPDIR", tmp.c_str(), 1);
    SaveWorkbook(book, file, nullptr);
    return std::string("saved");
  });
  if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
  ASSERT_EQ(run.Result, "saved");
  const auto facts = ReadXlsx(file);
  EXPECT_EQ(FactOrNone(facts, "S0.rows"), "300");
  EXPECT_EQ(FactOrNone(facts, "S0!J300.value"), "29909.0");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

}  // namespace
}  // namespace tov
