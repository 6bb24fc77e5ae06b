// The yearly tables saved over a user's file on a disk with little room: the
// spreadsheet library runs out of room in its own temporary files, which it
// does not check. Every save either writes the whole table or is refused with
// the message of a full disk, the user's file left as it was; none is short.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "export/reckoning_tables.h"
#include "export/shabbat_times.h"
#include "export/year_table.h"
#include "export/year_table_file_fixture.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/built_in_place.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

class ShortTable : public testing::Test {
protected:
  static TExportSource Source() {
    static const TPlaceRec places[] = {BuiltInPlace("ירושלים")};
    TExportSource source;
    source.Model = &YearModelOf(5786);
    source.Places = places;
    source.Selected = 0;
    return source;
  }
  using Export = std::function<void(const fs::path& file)>;

  // The parts of the table written with room to spare, but for the time it
  // was written; and their bytes.
  struct WholeTable {
    std::map<std::string, std::string> Parts;
    uint64_t Inflated = 0;
  };
  static std::map<std::string, std::string> PartsBarTheTime(const fs::path& file) {
    std::map<std::string, std::string> parts = XlsxParts(file);
    parts.erase("docProps/core.xml");
    return parts;
  }
  static WholeTable Whole(const Export& save) {
    const fs::path folder = MakeTempFolder();
    save(folder / "t.xlsx");
    WholeTable whole{PartsBarTheTime(folder / "t.xlsx")};
    fs::remove_all(folder);
    for (const auto& [name, bytes] : whole.Parts) whole.Inflated += bytes.size();
    return whole;
  }

  // For each free room, a line: the room, then "saved" with the file whole or
  // "no room" with the old file kept (SaveOverAnOldFileLeaving), else what was
  // wrong; "skip: " and why where no small disk can be had.
  static std::string SaveLeaving(const Export& save, const WholeTable& whole, const std::vector<size_t>& rooms) {
    std::string lines;
    for (size_t free : rooms) {
      const SmallFileSystemRun run = OnSmallFileSystem(free + (1 << 20), [&](const fs::path& folder) {
        const fs::path file = folder / "t.xlsx";
        const std::string outcome = SaveOverAnOldFileLeaving(file, free, [&] { save(file); });
        if (outcome != "saved") return outcome;
        return std::string(PartsBarTheTime(file) == whole.Parts ? "saved" : "saved SHORT");
      });
      if (!run.Ran) return "skip: " + run.WhyNot;
      lines += std::to_string(free) + " " + run.Result + "\n";
    }
    return lines;
  }
};

TEST_F(ShortTable, TheRegularTableIsSavedWholeOrRefusedAtEveryRoomFromOnceToTwiceAndAHalfItsSize) {
  const Export save = [](const fs::path& file) { ExportYearTable(RegularTable(), Source(), 0, 0, file, nullptr, nullptr); };
  const WholeTable whole = Whole(save);
  std::vector<size_t> rooms;
  // Small steps where the library runs out of room, larger ones up to where it has enough.
  for (int step = 0; step <= 25; ++step) rooms.push_back(static_cast<size_t>(whole.Inflated * (1.0 + 0.02 * step)));
  for (int step = 1; step <= 20; ++step) rooms.push_back(static_cast<size_t>(whole.Inflated * (1.5 + 0.05 * step)));
  const std::string lines = SaveLeaving(save, whole, rooms);
  if (lines.starts_with("skip: ")) GTEST_SKIP() << "no small disk of the test's own can be made here: " << lines;
  int saved = 0, refused = 0;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const std::string outcome = line.substr(line.find(' ') + 1);
    EXPECT_TRUE(outcome == "saved" || outcome == "no room") << line;
    (outcome == "saved" ? saved : refused) += 1;
  }
  // The sweep reaches both sides of where the library runs out of room.
  EXPECT_GT(saved, 0);
  EXPECT_GT(refused, 0);
  // Room for the library's temporary files, twice the parts, and the file: saved.
  EXPECT_EQ(SaveLeaving(save, whole, {whole.Inflated * 5 / 2}), std::to_string(whole.Inflated * 5 / 2) + " saved\n");
}

TEST_F(ShortTable, TheSabbathTableOfTenKilobytesIsSavedWithAQuarterMegabyteFree) {
  const Export save = [](const fs::path& file) { ExportShabbatTimes(Source(), 0, 0, file, nullptr, nullptr); };
  const WholeTable whole = Whole(save);
  const std::string lines = SaveLeaving(save, whole, {250 << 10});
  if (lines.starts_with("skip: ")) GTEST_SKIP() << lines;
  EXPECT_EQ(lines, std::to_string(250 << 10) + " saved\n");
}

}  // namespace
}  // namespace tov
