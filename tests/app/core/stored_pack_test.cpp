#include "app/core/stored_pack.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "platform/bytes.h"
#include "platform/file_io.h"
#include "support/program_folder_fixture.h"

namespace tov {
namespace {

std::string FixturePack() {
  std::ifstream in(TOV_FIXTURE_PACK, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DataFile(const char* name) {
  std::ifstream in(std::string(TOV_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A pack assembled here, independently of the tool, for streams the tool
// would never write.
struct RawEntry {
  std::string name;
  int64_t inflated;
  std::string stored;
};
std::string AssemblePack(const std::vector<RawEntry>& entries) {
  std::string dir;
  for (const RawEntry& e : entries) {
    unsigned char f[28];
    PutLE<int64_t>(f, e.inflated);
    PutLE<int64_t>(f + 8, static_cast<int64_t>(e.stored.size()));
    PutLE<int64_t>(f + 16, 0);
    PutLE<int32_t>(f + 24, static_cast<int32_t>(e.name.size()));
    dir.append(reinterpret_cast<char*>(f), 28);
    dir += e.name;
  }
  unsigned char h[8];
  PutLE<int32_t>(h, 2);
  PutLE<int32_t>(h + 4, static_cast<int32_t>(dir.size()));
  std::string pack = "JKF002.0" + std::string(reinterpret_cast<char*>(h), 8) + dir;
  for (const RawEntry& e : entries) pack += e.stored;
  return pack;
}

// 100 MB of zeros as one zlib stream (about 100 KB).
std::string ZerosStream(size_t megabytes) {
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  std::string zeros(1 << 20, '\0'), out;
  unsigned char buf[1 << 16];
  for (size_t i = 0; i < megabytes; ++i) {
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    int flush = i + 1 == megabytes ? Z_FINISH : Z_NO_FLUSH;
    int rc;
    do {
      z.next_out = buf;
      z.avail_out = sizeof buf;
      rc = deflate(&z, flush);
      out.append(reinterpret_cast<char*>(buf), sizeof buf - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  }
  deflateEnd(&z);
  return out;
}

using StoredPackTest = ProgramFolderTest;

TEST_F(StoredPackTest, ToolPackReadsBackWithNamesInAnyCase) {
  TJkfStoredPack pack;
  pack.PackedFile.LoadFromBytes(FixturePack());
  ASSERT_TRUE(pack.PackedFile.Loaded());

  std::vector<TJKFFileHeader> list = pack.PackedFile.ReadFileList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].StoredName, "Hello.Txt");
  EXPECT_EQ(list[0].EntryName, "HELLO.TXT");
  EXPECT_EQ(list[1].StoredName, "Table.CSV");
  EXPECT_EQ(list[2].StoredName, "Empty.dat");
  EXPECT_EQ(list[1].InflatedSize, static_cast<int64_t>(DataFile("table.csv").size()));
  // maximum compression, streams back to back after the directory
  std::string_view mem = pack.PackedFile.Memory();
  EXPECT_EQ(list[0].DataOffset, 16 + pack.PackedFile.Header().DirSize);
  EXPECT_EQ(mem.substr(list[0].DataOffset, 2), "\x78\xDA");
  EXPECT_EQ(list[2].DataOffset + list[2].StoredSize, static_cast<int64_t>(mem.size()));

  EXPECT_EQ(pack.PackedFile.ExtractToString("hello.txt"), DataFile("Hello.Txt"));
  EXPECT_EQ(pack.PackedFile.ExtractToString("TABLE.csv"), DataFile("table.csv"));
  EXPECT_EQ(pack.PackedFile.ExtractToString("EMPTY.DAT"), "");

  // Extracting replaces the file, and twice gives the same bytes twice.
  Write("out.csv", "old content");
  ASSERT_TRUE(pack.ExtractFile("table.CSV", In("out.csv")));
  EXPECT_EQ(Read(In("out.csv")), DataFile("table.csv"));
  ASSERT_TRUE(pack.ExtractFile("table.CSV", In("out.csv")));
  EXPECT_EQ(Read(In("out.csv")), DataFile("table.csv"));
  EXPECT_EQ(Files(), std::vector<std::string>{"out.csv"});
}

TEST_F(StoredPackTest, EmptyAndUnloadedPacks) {
  TJkfStoredPack empty;
  empty.PackedFile.LoadFromBytes("");
  EXPECT_TRUE(empty.PackedFile.Loaded());
  EXPECT_EQ(empty.PackedFile.Header().Magic, "JKF");
  EXPECT_EQ(empty.PackedFile.Header().Version, "002.0");
  EXPECT_EQ(empty.PackedFile.Header().Kind, 2);
  EXPECT_TRUE(empty.PackedFile.ReadFileList().empty());
  try {
    empty.ExtractFile("TOU.PDF", In("x.pdf"));
    FAIL() << "no error";
  } catch (const EJkfStreamException& e) {
    EXPECT_STREQ(e.what(), "Error reading file, entry not found: TOU.PDF");
  }

  TJkfStoredPack unloaded;
  EXPECT_FALSE(unloaded.ExtractFile("TOU.PDF", In("x.pdf")));
  EXPECT_TRUE(Files().empty());

  // A refused load leaves the pack empty and not loaded.
  TJkfStoredPack pack;
  pack.PackedFile.LoadFromBytes(FixturePack());
  EXPECT_THROW(pack.PackedFile.LoadFromBytes("JKF002.1" + std::string(8, '\0')), EJkfStreamException);
  EXPECT_FALSE(pack.PackedFile.Loaded());
  EXPECT_TRUE(pack.PackedFile.Memory().empty());
}

TEST_F(StoredPackTest, DamagedPacksGiveAnErrorAndNoFile) {
  const std::string good = FixturePack();
  TJkfStream probe;
  probe.LoadFromBytes(good);
  const std::vector<TJKFFileHeader> list = probe.ReadFileList();
  const TJKFFileHeader& table = list[1];
  const size_t firstEntry = 16;                       // Hello.Txt's directory entry
  const size_t tableEntry = 16 + 28 + list[0].StoredName.size();
  const size_t lastEntry = tableEntry + 28 + table.StoredName.size();

  auto patched = [&](size_t at, auto value) {
    std::string s = good;
    PutLE<decltype(value)>(reinterpret_cast<unsigned char*>(s.data()) + at, value);
    return s;
  };
  const std::string format = kPackFormatError;
  const std::string damaged = "Error reading file, damaged entry: Table.csv";

  struct Row {
    const char* name;
    std::string pack;
    std::string error;
  };
  std::string corrupt = good;
  corrupt[table.DataOffset + table.StoredSize / 2] ^= 0x5A;
  corrupt[table.DataOffset + table.StoredSize / 2 + 1] ^= 0xA5;
  std::string badMagic = good;
  badMagic[1] = 'k';
  std::string badVersion = good;
  badVersion[7] = '1';
  const Row rows[] = {
      {"wrong magic", badMagic, format},
      {"wrong version", badVersion, format},
      {"shorter than its header", good.substr(0, 12), format},
      {"pack cut inside the last stream", good.substr(0, good.size() - 3), format},
      {"stream cut short by its stored size",
       patched(tableEntry + 8, static_cast<int64_t>(table.StoredSize - 6)), damaged},
      {"corrupt zlib bytes", corrupt, damaged},
      {"name length 300", patched(firstEntry + 24, int32_t{300}), format},
      {"negative name length", patched(firstEntry + 24, int32_t{-1}), format},
      {"stream running past the end",
       patched(lastEntry + 8, static_cast<int64_t>(list[2].StoredSize + 1000)), format},
      {"negative stored size", patched(tableEntry + 8, int64_t{-1}), format},
      {"DirSize past the end", patched(12, static_cast<int32_t>(good.size())), format},
      {"DirSize negative", patched(12, int32_t{-40}), format},
      {"DirSize ending inside an entry", patched(12, int32_t{20}), format},
      {"inflated size larger than the stream gives",
       patched(tableEntry, static_cast<int64_t>(table.InflatedSize + 1)), damaged},
      {"100 MB stream that says 10 bytes",
       AssemblePack({{"Table.csv", 10, ZerosStream(100)}}), damaged},
      {"two names that differ only in case",
       AssemblePack({{"Table.csv", table.InflatedSize, good.substr(table.DataOffset, table.StoredSize)},
                     {"TABLE.CSV", 3, ZerosStream(1)}}),
       format},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Write("keep.csv", "the user's file");
    std::string error;
    try {
      TJkfStoredPack pack;
      pack.PackedFile.LoadFromBytes(row.pack);
      pack.ExtractFile("Table.csv", In("new.csv"));
      pack.ExtractFile("Table.csv", In("keep.csv"));
    } catch (const EJkfStreamException& e) {
      error = e.what();
    }
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(Files(), std::vector<std::string>{"keep.csv"});
    EXPECT_EQ(Read(In("keep.csv")), "the user's file");
  }
}

TEST(ProgramPack, HoldsTheCoverPictureAndTheTermsOfUse) {
  const TJkfStoredPack& pack = ProgramPack();
  std::vector<TJKFFileHeader> list = pack.PackedFile.ReadFileList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].StoredName, "TovanorA.jpg");
  EXPECT_EQ(list[1].StoredName, "TOU.PDF");
  std::string jpeg = pack.PackedFile.ExtractToString("TovanorA.Jpg");
  EXPECT_EQ(static_cast<int64_t>(jpeg.size()), list[0].InflatedSize);
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  std::string pdf = pack.PackedFile.ExtractToString("tou.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace tov
