// The documents saved over a user's file on a disk with a little less room
// than they take: each is refused as a full disk, and the old file stays.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "documents/calendar_pages.h"
#include "documents/diaries.h"
#include "platform/save_failure.h"
#include "support/built_in_place.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

TEST(DocumentsOnAFullDisk, ADocumentALittleLargerThanTheRoomLeftIsToldAsNoRoom) {
  TYearModel model;
  BuildYearModel(5786, model);
  const TCalendarPictures pictures{TOV_ART_DIR "/TovanorA.JPG", TOV_ART_DIR "/Tovanor.JPG"};
  struct Document {
    const char* name;
    std::function<void(const fs::path&)> write;
  } documents[] = {
      {"calendar", [&](const fs::path& f) { WritePdfCalendar(model, BuiltInPlace("ירושלים"), 0, pictures, {f.string(), {}, nullptr}); }},
      {"Omer diary", [&](const fs::path& f) { WriteOmerDiary(model.YearDays, {f.string(), {}, nullptr}); }},
      {"family-purity diary", [&](const fs::path& f) { WriteFamilyPurityDiary(5786, 1, {f.string(), {}, nullptr}); }},
  };
  for (const Document& d : documents) {
    SCOPED_TRACE(d.name);
    const fs::path folder = MakeTempFolder();
    d.write(folder / "d.pdf");
    const size_t size = fs::file_size(folder / "d.pdf");
    fs::remove_all(folder);
    for (size_t short_by : {size_t{100}, size_t{3000}, size_t{20000}}) {
      const SmallFileSystemRun run = OnSmallFileSystem(size + (1 << 20), [&](const fs::path& disk) {
        const fs::path file = disk / "d.pdf";
        std::ofstream(file) << "old";
        FillLeaving(disk, size - short_by);
        try {
          d.write(file);
        } catch (const std::exception& e) {
          return std::string(e.what() == CannotSaveText(file.string(), ENOSPC) ? "no room" : e.what()) + ", " +
                 ReadFile(file);
        }
        return std::string("saved");
      });
      if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
      EXPECT_EQ(run.Result, "no room, old") << size << " bytes with " << short_by << " fewer free";
    }
  }
}

}  // namespace
}  // namespace tov
