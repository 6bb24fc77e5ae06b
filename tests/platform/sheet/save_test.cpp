// Saving a workbook killed at random moments: after the next start's clean-up the folder
// holds the file alone, the old one or the new one; and where the writers keep their
// temporary files.
#include "platform/sheet/save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/leftover_temporaries.h"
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

// A disk that fills up while a workbook is written, with ever more room: the save fails for want
// of room, or the file it calls saved holds every cell. (Where the library's temporary files
// outgrow the room, it leaves parts of the sheet out of a file it says it wrote.)
TEST_F(WorkbookTemporaryFiles, ADiskFillingUpNeverGivesADamagedWorkbook) {
  Workbook book;
  Sheet& sheet = book.AddSheet("S");
  std::string texts;
  for (int r = 0; r < 200; ++r) {
    sheet.AddRow();
    for (int c = 0; c < 20; ++c) {
      const std::string text = "cell " + std::to_string(r) + " " + std::to_string(c) + " text";
      sheet.AddText(text);
      texts += (texts.empty() ? "" : "|") + text;
    }
  }
  const SmallFileSystemRun run = OnSmallFileSystem(2 << 20, [&](const fs::path& disk) {
    std::string out;
    for (size_t room = 0; room <= (1 << 20); room += 16 << 10) {
      const fs::path file = disk / "table.xlsx";
      const std::string result = SaveOverAnOldFileLeaving(file, room, [&] { SaveWorkbook(book, file, nullptr); });
      if (result == "saved") fs::copy_file(file, folder_ / (std::to_string(room) + ".xlsx"));
      out += std::to_string(room) + "\t" + result + "\n";
    }
    return out;
  });
  if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
  int saved = 0, refused = 0;
  std::istringstream results(run.Result);
  for (std::string line; std::getline(results, line);) {
    const std::string result = line.substr(line.find('\t') + 1);
    EXPECT_TRUE(result == "saved" || result == "no room") << line;
    (result == "saved" ? saved : refused) += 1;
  }
  EXPECT_GT(saved, 0);
  EXPECT_GT(refused, 0);
  // Every file said to be saved read back by another reader.
  const std::string listing = (folder_ / "texts.txt").string();
  const std::string command = "cd '" + folder_.string() + "' && /usr/bin/python3 '" TOV_SOURCE_DIR
                              "/tests/platform/sheet/sheet_texts.py' *.xlsx > '" + listing + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(listing);
  int read = 0;
  for (std::string line; std::getline(in, line); ++read) {
    const size_t tab = line.find('\t');
    EXPECT_TRUE(line.substr(tab + 1) == texts) << line.substr(0, tab) << " is damaged";
  }
  EXPECT_EQ(read, saved);
}

}  // namespace
}  // namespace tov
