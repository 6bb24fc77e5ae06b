#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/sheet/compound_file.h"
#include "platform/sheet/save.h"
#include "platform/sheet/xls_test_reader.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

using CompoundFileTest = TempFolderTest;

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen());
  return s;
}

// Sizes on either side of the point where the header's 109 FAT sectors no
// longer map the file (109 * 128 sectors, less the directory and the FAT
// itself), and one that needs a second DIFAT sector.
TEST_F(CompoundFileTest, StreamsOfEverySizeReadBackThroughTheFatAndDifat) {
  struct Case {
    const char* name;
    size_t bytes;
    uint32_t difatSectors;
  };
  const Case cases[] = {
      {"one byte", 1, 0},
      {"exactly the mini stream cutoff", 4096, 0},
      {"not a whole sector", 4096 * 3 + 17, 0},
      {"last size the header maps", 13842 * 512, 0},
      {"first size that needs a DIFAT sector", 13842 * 512 + 1, 1},
      {"two DIFAT sectors", 30300 * 512, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / "f.bin";
    const std::string data = RandomBytes(c.bytes, static_cast<unsigned>(c.bytes));
    CompoundFileWriter writer(file, "Workbook");
    // In uneven pieces, as the workbook writer hands them over.
    for (size_t at = 0; at < data.size(); at += 100000)
      writer.Append(data.data() + at, std::min<size_t>(100000, data.size() - at));
    writer.Finish();

    const xls_test::CompoundFile read = xls_test::ReadCompoundFile(file);
    EXPECT_EQ(read.StreamName, "Workbook");
    EXPECT_EQ(read.DifatSectors, c.difatSectors);
    const size_t padded = std::max<size_t>(c.bytes, 4096);
    ASSERT_EQ(read.Stream.size(), padded);
    EXPECT_TRUE(read.Stream.compare(0, data.size(), data) == 0);
    EXPECT_EQ(read.Stream.find_first_not_of('\0', data.size()), std::string::npos);
  }
}

TEST_F(CompoundFileTest, OverwriteReplacesBytesAlreadyWritten) {
  const fs::path file = folder_ / "f.bin";
  std::string data(10000, 'a');
  CompoundFileWriter writer(file, "Workbook");
  writer.Append(data.data(), data.size());
  writer.Overwrite(5000, "XYZ", 3);
  writer.Finish();
  data.replace(5000, 3, "XYZ");
  EXPECT_EQ(xls_test::ReadCompoundFile(file).Stream, data);
}

TEST_F(CompoundFileTest, AFolderThatDoesNotExistIsAWriteError) {
  EXPECT_THROW(CompoundFileWriter(folder_ / "missing" / "f.xls", "Workbook"), SheetWriteError);
}

}  // namespace
}  // namespace tov
