#include "export/column_sets.h"

#include "export/reckonings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tov {
namespace {

TEST(ColumnSets, PresetsAsGiven) {
  struct Row {
    int method;
    int count;
  };
  // The entry counts of the nine display methods, as the presets were given.
  const Row rows[] = {{1, 92}, {2, 79}, {3, 84}, {4, 77}, {5, 85}, {6, 80}, {7, 81}, {8, 84}, {9, 75}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    const TColumnSet set = PresetOf(static_cast<Reckoning>(row.method));
    EXPECT_EQ(CountChosen(set), row.count);
    for (int i = 0; i <= 12; ++i) EXPECT_TRUE(set[i]) << i;
    for (int i = 106; i <= 131; ++i) EXPECT_TRUE(set[i]) << i;
    for (int i = 98; i <= 105; ++i) EXPECT_EQ(set[i], row.method != 2) << i;
    EXPECT_EQ(set[91], row.method == 9);
    EXPECT_EQ(set[49], row.method == 2);
    EXPECT_EQ(set[89], row.method == 2);
    EXPECT_EQ(set[83], row.method == 3);
  }
}

TEST(ColumnSets, Files) {
  const auto dir = std::filesystem::temp_directory_path() / ("tov_sets_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "MyShita.Def").string();
  const TColumnSet set = PresetOf(Reckoning::OrHaChaim);
  WriteColumnSetFile(path, set);
  EXPECT_EQ(std::filesystem::file_size(path), 132u);
  EXPECT_EQ(ReadColumnSetFile(path), set);
  {  // One byte per entry, 0 or 1.
    std::ifstream in(path, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    for (char b : written) EXPECT_TRUE(b == 0 || b == 1);
  }

  {  // Any byte other than 0 is a chosen entry; bytes past 132, chosen or not, are not read.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string bytes(140, '\0');
    for (size_t i = 0; i < bytes.size(); i += 3) bytes[i] = 0x7F;
    bytes[5] = 7;
    out << bytes;
  }
  TColumnSet expected{};
  for (int i = 0; i < 132; ++i) expected[i] = i % 3 == 0 || i == 5;
  EXPECT_EQ(ReadColumnSetFile(path), expected);

  std::filesystem::resize_file(path, 131);
  EXPECT_THROW(ReadColumnSetFile(path), ColumnSetFileError);
  EXPECT_THROW(ReadColumnSetFile((dir / "missing").string()), ColumnSetFileError);

  // A write that fails keeps the file it would have replaced.
  const std::string kept = (dir / "Keep.STS").string();
  WriteColumnSetFile(kept, PresetOf(Reckoning::Regular));
  EXPECT_THROW(WriteColumnSetFile((dir / "missing" / "x.STS").string(), PresetOf(Reckoning::Chabad)), ColumnSetFileError);
  EXPECT_EQ(ReadColumnSetFile(kept), PresetOf(Reckoning::Regular));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tov
