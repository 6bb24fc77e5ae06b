// Every writer of the program on a disk that is full and on one that is
// read-only: the one message of a failed save, naming the file the user chose
// and saying why and what to do, and the file that was there left as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/places_file.h"
#include "app/core/settings_file.h"
#include "app/core/startup_files.h"
#include "app/core/stored_pack.h"
#include "documents/pdf_canvas.h"
#include "export/column_sets.h"
#include "export/year_xl_rec.h"
#include "platform/csv.h"
#include "platform/file_io.h"
#include "platform/program_files.h"
#include "platform/sheet/save.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

struct YesToCsv : CsvOptionsAsker {
  bool Ask(CsvOptions&) override { return true; }
};

void SaveBook(const fs::path& file) {
  Workbook book;
  Sheet& sheet = book.AddSheet("גיליון");
  for (int r = 0; r < 50; ++r) {
    sheet.AddRow();
    sheet.AddText("שורה " + std::to_string(r));
    sheet.AddNumber(r);
  }
  YesToCsv yes;
  SaveWorkbook(book, file, &yes);
}

struct Writer {
  const char* name;
  const char* file;  // in the program folder, which the test makes the small disk
  std::function<void(const fs::path& file)> write;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"settings", "Tovanor.Def", [](const fs::path&) { WriteSettingsFile(TSettingsRec{}); }},
      {"places", "Cities.Dat", [](const fs::path&) { WritePlacesFile(DefaultPlaces()); }},
      {"column set", "שלי.STS", [](const fs::path& f) { WriteColumnSetFile(f.string(), PresetRegular()); }},
      {"grid styles", "סגנון.Def", [](const fs::path& f) { WriteYearXLFile(f, YearXLDesigned()); }},
      {"CSV of a list", "ערים.CSV",
       [](const fs::path& f) { SaveCsvFile(f.string(), CsvList{{"שם"}, {{"ירושלים"}}}, true, ','); }},
      {"terms of use", kTermsFileName, [](const fs::path& f) { ProgramPack().ExtractFile(kTermsEntry, f); }},
      {"workbook .xlsx", "לוח.Xlsx", SaveBook},
      {"workbook .xls", "לוח.Xls", SaveBook},
      {"workbook .csv", "לוח.CSV", SaveBook},
      {"PDF document", "לוח.PDF",
       [](const fs::path& f) {
         PdfCanvas pdf;
         pdf.OutputFileName = f.string();
         pdf.BeginDocument();
         const int font = pdf.AddFont("David");
         pdf.FirstPage();
         pdf.DrawText("שלום", font, 20, 20, 12);
         pdf.FinishDocument();
       }},
  };
  return writers;
}

// Runs every writer on a small disk made full or read-only by `spoil` after
// each writer's file was written with "old", and checks that each gave the
// message of `err` for its file and left the file as it was.
void CheckOnSpoiledDisk(const std::function<void(const fs::path&)>& spoil, int err) {
  const SmallFileSystemRun run = OnSmallFileSystem(1 << 20, [&](const fs::path& folder) {
    SetProgramFolder(folder);
    for (const Writer& w : Writers()) std::ofstream(folder / w.file, std::ios::binary) << "old";
    spoil(folder);
    // A line for each writer: the message it gave, a tab, what its file then held.
    std::string out;
    for (const Writer& w : Writers()) {
      std::string message = "(saved)";
      try {
        w.write(folder / w.file);
      } catch (const std::exception& e) {
        message = e.what();
      }
      out += message + "\t" + ReadFile(folder / w.file) + "\n";
    }
    return out;
  });
  if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
  std::vector<std::string> lines;
  std::istringstream in(run.Result);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), Writers().size()) << run.Result;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Writer& w = Writers()[i];
    SCOPED_TRACE(w.name);
    const size_t tab = lines[i].find('\t');
    EXPECT_EQ(lines[i].substr(0, tab), CannotSaveText((run.Folder / w.file).string(), err));
    EXPECT_EQ(lines[i].substr(tab + 1), "old");
  }
}

TEST(SaveFailures, AFullDiskIsToldTheSameWayByEveryWriter) { CheckOnSpoiledDisk(FillToTheBrim, ENOSPC); }

TEST(SaveFailures, AReadOnlyDiskIsToldTheSameWayByEveryWriter) {
  CheckOnSpoiledDisk(
      [](const fs::path& folder) {
        if (!MakeReadOnly(folder)) throw std::runtime_error("the disk cannot be made read-only");
      },
      EROFS);
}

}  // namespace
}  // namespace tov
