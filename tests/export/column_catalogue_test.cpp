#include "export/column_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include <unistd.h>

namespace tov {
namespace {

namespace fs = std::filesystem;

int Count(const TColumnSet& s) { return std::accumulate(s.begin(), s.end(), 0); }

// Titles as the catalogue was given.
TEST(ColumnCatalogue, EntriesInOrderAsGiven) {
  auto cat = ColumnCatalogue();
  ASSERT_EQ(cat.size(), 132u);
  for (int i = 0; i < 132; ++i) EXPECT_EQ(cat[i].index, i);
  EXPECT_STREQ(cat[0].title, "תאריך");
  EXPECT_STREQ(cat[49].title, "מנחה גדולה חב\"ד");
  EXPECT_STREQ(cat[131].title, "תאריך שעון");
  // Only the time entries have a day-hint line.
  for (const auto& e : cat) {
    if (e.index < 13 || e.index > 105) {
      EXPECT_EQ(e.hint, CatalogueHint::None) << e.index;
    }
  }
}

// Captions as the catalogue was given, or its titles with gershayim.
TEST(ColumnCatalogue, HintCaptionsAsGiven) {
  auto cat = ColumnCatalogue();
  struct Case { int index; const char* caption; } cases[] = {
      {13, "עלות השחר א: "},
      {15, "עלות השחר חב״ד: "},          // gershayim form
      {21, "עלה״ש 120 במעלות: "},         // own caption
      {34, "ק״ש מג״א לחומרא: "},
      {45, "מוסף גר״א: "},
      {75, "מוצאי שבת: "},
      {93, "חצות הלילה: "},
      {95, "אמצע משמר ב גר\"א: "},         // own caption keeps the ASCII mark
      {103, "אמצע משמר ב מלבי״ם: "},
      {60, "שקיעה חזו\"א: "},             // plain title keeps the ASCII mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(HintCaption(cat[c.index]), c.caption);
  }
}

TEST(ColumnCatalogue, ListOrderIsABijection) {
  std::set<int> positions;
  for (int i = 0; i < 132; ++i) {
    int p = ListPositionOfColumn(i);
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 132);
    positions.insert(p);
    EXPECT_EQ(ColumnOfListPosition(p), i);
  }
  EXPECT_EQ(positions.size(), 132u);
  EXPECT_EQ(ListPositionOfColumn(49), 131);
  EXPECT_EQ(ListPositionOfColumn(83), 130);
  EXPECT_EQ(ListPositionOfColumn(50), 49);
  EXPECT_EQ(ListPositionOfColumn(84), 82);
  TColumnSet only49{};
  only49[49] = true;
  auto choices = ColumnSetToChoices(only49);
  EXPECT_TRUE(choices[131]);
  EXPECT_EQ(Count(choices), 1);
}

// Sizes as the presets were given.
TEST(ColumnCatalogue, PresetsAsGiven) {
  const int sizes[] = {92, 79, 84, 77, 85, 80, 81, 84, 75};
  for (int m = 1; m <= 9; ++m) {
    SCOPED_TRACE(m);
    TColumnSet s = PresetOfMethod(m);
    EXPECT_EQ(Count(s), sizes[m - 1]);
    for (int i = 0; i <= 12; ++i) EXPECT_TRUE(s[i]);
    for (int i = 106; i <= 131; ++i) EXPECT_TRUE(s[i]);
    for (int i = 98; i <= 105; ++i) EXPECT_EQ(s[i], m != 2);
    EXPECT_EQ(s[91], m == 9);
    EXPECT_EQ(s[49], m == 2);
    EXPECT_EQ(s[89], m == 2);
    EXPECT_EQ(s[83], m == 3);
    EXPECT_EQ(ChoicesToColumnSet(ColumnSetToChoices(s)), s);
  }
  EXPECT_THROW(PresetOfMethod(10), std::out_of_range);
}

class ColumnSetFileTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("colset_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ColumnSetFileTest, RoundTripIs132Bytes) {
  TColumnSet s = PresetOfMethod(5);
  auto path = (dir_ / "a.STS").string();
  WriteColumnSetFile(path, s);
  EXPECT_EQ(fs::file_size(path), 132u);
  EXPECT_EQ(ReadColumnSetFile(path), s);
  std::ifstream in(path, std::ios::binary);
  char b;
  while (in.get(b)) EXPECT_TRUE(b == 0 || b == 1);
}

TEST_F(ColumnSetFileTest, AnyNonZeroByteIsChosenAndExtraBytesIgnored) {
  auto path = (dir_ / "b.sts").string();
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 140; ++i) out.put(i % 3 == 0 ? static_cast<char>(0x7F) : 0);
  }
  TColumnSet s = ReadColumnSetFile(path);
  for (int i = 0; i < 132; ++i) EXPECT_EQ(s[i], i % 3 == 0);
}

TEST_F(ColumnSetFileTest, ShortOrMissingFileIsAnError) {
  auto path = (dir_ / "short.STS").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(131, '\1');
  }
  EXPECT_THROW(ReadColumnSetFile(path), ColumnSetFileError);
  EXPECT_THROW(ReadColumnSetFile((dir_ / "none.STS").string()), ColumnSetFileError);
}

TEST_F(ColumnSetFileTest, FailedWriteKeepsTheOldFile) {
  auto path = (dir_ / "keep.STS").string();
  TColumnSet s = PresetOfMethod(1);
  WriteColumnSetFile(path, s);
  EXPECT_THROW(WriteColumnSetFile((dir_ / "missing" / "x.STS").string(), PresetOfMethod(2)),
               ColumnSetFileError);
  EXPECT_EQ(ReadColumnSetFile(path), s);
}

}  // namespace
}  // namespace tov
