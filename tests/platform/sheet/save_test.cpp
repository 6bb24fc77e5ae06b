// Saving a workbook killed at random moments: after the next start's clean-up the folder
// holds the file alone, the old one or the new one.
#include "platform/sheet/save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_io.h"
#include "support/killed_saves.h"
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
    fs::remove(file);
  }
  EXPECT_EQ(FilesIn(program), 0u);
  RecordTemporaryFoldersIn("");
}

}  // namespace
}  // namespace tov
