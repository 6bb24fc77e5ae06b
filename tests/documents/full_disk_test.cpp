// The documents saved over a user's file on a disk with a little less room
// than they take: each is refused as a full disk, and the old file stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "documents/calendar_pages.h"
#include "documents/diaries.h"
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
        return SaveOverAnOldFileLeaving(file, size - short_by, [&] { d.write(file); });
      });
      if (!run.Ran) GTEST_SKIP() << "no small disk of the test's own can be made here: " << run.WhyNot;
      // Refused as a full disk, the old file kept.
      EXPECT_EQ(run.Result, "no room") << size << " bytes with " << short_by << " fewer free";
    }
  }
}

}  // namespace
}  // namespace tov
