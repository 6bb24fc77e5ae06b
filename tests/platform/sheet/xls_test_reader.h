#pragma once
// A small reader of our own for what the .xls writer makes, written from the
// format rules and apart from the writer: the one stream of a compound file
// (through the DIFAT and FAT, checking every chain on the way), the records of
// a workbook stream, and what a test looks up in them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/utf16.h"

namespace tov::xls_test {

inline uint16_t Get16(const std::string& s, size_t at) {
  if (at + 2 > s.size()) throw std::runtime_error("read past the end");
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
inline uint32_t Get32(const std::string& s, size_t at) {
  return Get16(s, at) | static_cast<uint32_t>(Get16(s, at + 2)) << 16;
}
inline double GetF64(const std::string& s, size_t at) {
  if (at + 8 > s.size()) throw std::runtime_error("read past the end");
  double v;
  std::memcpy(&v, s.data() + at, 8);
  return v;
}

struct CompoundFile {
  uint32_t FatSectors = 0;
  uint32_t DifatSectors = 0;
  std::string StreamName;
  std::string Stream;
};

// Throws std::runtime_error on anything a reader could trip over.
inline CompoundFile ReadCompoundFile(const std::filesystem::path& path) {
  constexpr uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFat = 0xFFFFFFFD, kDif = 0xFFFFFFFC;
  const std::string file = ReadFile(path);
  auto fail = [](const std::string& why) { throw std::runtime_error(why); };
  if (file.size() < 512 || file.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") != 0)
    fail("no compound file signature");
  if (file.size() % 512 != 0) fail("file size is not a whole number of sectors");
  if (Get16(file, 26) != 3 || Get16(file, 28) != 0xFFFE || Get16(file, 30) != 9)
    fail("not a version 3 little-endian file of 512-byte sectors");
  if (Get32(file, 40) != 0) fail("directory sector count must be 0 in version 3");
  if (Get32(file, 56) != 4096) fail("mini stream cutoff");
  const uint32_t sectors = static_cast<uint32_t>(file.size() / 512 - 1);
  auto sector = [&](uint32_t s) {
    if (s >= sectors) throw std::runtime_error("sector number past the end of the file");
    return 512 + static_cast<size_t>(s) * 512;
  };

  CompoundFile out;
  out.FatSectors = Get32(file, 44);
  out.DifatSectors = Get32(file, 72);
  std::vector<uint32_t> fatSectors;
  for (uint32_t i = 0; i < 109 && fatSectors.size() < out.FatSectors; ++i)
    fatSectors.push_back(Get32(file, 76 + 4 * i));
  for (uint32_t i = static_cast<uint32_t>(fatSectors.size()); i < 109; ++i)
    if (Get32(file, 76 + 4 * i) != kFree) fail("unused header DIFAT entry not free");
  std::vector<uint32_t> difatChain;
  uint32_t next = Get32(file, 68);
  for (uint32_t d = 0; d < out.DifatSectors; ++d) {
    difatChain.push_back(next);
    const size_t at = sector(next);
    for (uint32_t i = 0; i < 127; ++i) {
      const uint32_t v = Get32(file, at + 4 * i);
      if (fatSectors.size() < out.FatSectors)
        fatSectors.push_back(v);
      else if (v != kFree)
        fail("unused DIFAT entry not free");
    }
    next = Get32(file, at + 508);
  }
  if (next != kEnd) fail("DIFAT chain does not end with ENDOFCHAIN");
  if (fatSectors.size() != out.FatSectors) fail("DIFAT lists too few FAT sectors");

  std::vector<uint32_t> fat;
  for (uint32_t s : fatSectors)
    for (uint32_t i = 0; i < 128; ++i) fat.push_back(Get32(file, sector(s) + 4 * i));
  if (fat.size() < sectors) fail("FAT does not cover the file");
  for (uint32_t s : fatSectors)
    if (fat[s] != kFat) fail("FAT sector not marked FATSECT");
  for (uint32_t s : difatChain)
    if (fat[s] != kDif) fail("DIFAT sector not marked DIFSECT");
  for (size_t s = sectors; s < fat.size(); ++s)
    if (fat[s] != kFree) fail("FAT entry past the end of the file not free");

  auto chain = [&](uint32_t start, size_t bytes) {
    std::string data;
    std::vector<bool> seen(sectors);
    for (uint32_t s = start; s != kEnd; s = fat[s]) {
      if (s >= sectors || seen[s]) throw std::runtime_error("broken sector chain");
      seen[s] = true;
      data.append(file, sector(s), 512);
    }
    if (data.size() < bytes || data.size() >= bytes + 512)
      throw std::runtime_error("chain length does not match the size");
    data.resize(bytes);
    return data;
  };

  const std::string dir = chain(Get32(file, 48), 512);
  if (static_cast<uint8_t>(dir[66]) != 5) fail("first directory entry is not the root");
  if (Get32(dir, 116) != kEnd || Get32(dir, 120) != 0) fail("root holds a mini stream");
  const uint32_t child = Get32(dir, 76);
  if (child != 1) fail("root's child is not entry 1");
  const size_t e = 128;
  if (static_cast<uint8_t>(dir[e + 66]) != 2) fail("entry 1 is not a stream");
  const uint16_t nameBytes = Get16(dir, e + 64);
  for (size_t i = 0; i + 2 < nameBytes; i += 2) out.StreamName += static_cast<char>(dir[e + i]);
  const uint32_t size = Get32(dir, e + 120);
  if (size < 4096) fail("stream under the mini stream cutoff");
  out.Stream = chain(Get32(dir, e + 116), size);
  return out;
}

struct Record {
  uint16_t Type;
  size_t Pos;  // of the header in the stream
  std::string Data;
};

// The records from `pos` up to and including the next EOF.
inline std::vector<Record> ReadSubstream(const std::string& stream, size_t pos) {
  std::vector<Record> records;
  for (;;) {
    const uint16_t type = Get16(stream, pos);
    const uint16_t size = Get16(stream, pos + 2);
    if (size > 8224) throw std::runtime_error("record longer than 8224 bytes");
    if (pos + 4 + size > stream.size()) throw std::runtime_error("record past the stream's end");
    records.push_back({type, pos, stream.substr(pos + 4, size)});
    pos += 4 + size;
    if (type == 0x000A) return records;
  }
}

// The records of the stream, by sheet, with the global tables a cell's look is
// found through.
struct Parsed {
  std::string stream;
  std::vector<Record> globals;
  std::vector<std::vector<Record>> sheets;
  std::vector<std::string> fonts;  // by font index (index 4 unused)
  std::vector<std::string> xfs;
  std::string palette;

  // The records of a type in a sheet, or with sheet -1 in the globals.
  std::vector<const Record*> Of(int sheet, uint16_t type) const {
    std::vector<const Record*> out;
    for (const Record& r : sheet < 0 ? globals : sheets[sheet])
      if (r.Type == type) out.push_back(&r);
    return out;
  }
  // The XF record of the cell at row, col of a sheet.
  const std::string& XfOf(int sheet, int row, int col) const {
    for (const Record& r : sheets[sheet])
      if ((r.Type == 0x00FD || r.Type == 0x0203 || r.Type == 0x0201) && Get16(r.Data, 0) == row &&
          Get16(r.Data, 2) == col)
        return xfs.at(Get16(r.Data, 4));
    throw std::runtime_error("no such cell");
  }
  // The ROW record of a row of a sheet.
  const std::string& RowOf(int sheet, int row) const {
    for (const Record* r : Of(sheet, 0x0208))
      if (Get16(r->Data, 0) == row) return r->Data;
    throw std::runtime_error("no such row");
  }
  // A column's width from its COLINFO, in 1/256 of a digit; -1 where none gives one.
  int WidthOf(int sheet, int col) const {
    int width = -1;
    for (const Record* r : Of(sheet, 0x007D))
      if (Get16(r->Data, 0) <= col && col <= Get16(r->Data, 2)) width = Get16(r->Data, 4);
    return width;
  }
  // The characters of a sheet's HEADER (0x0014) or FOOTER (0x0015): after the
  // count and the option byte, two bytes each. Empty where it has none.
  std::u16string PageTitle(int sheet, uint16_t type) const {
    std::u16string text;
    for (const Record* r : Of(sheet, type)) {
      text.clear();
      for (size_t at = 3; at < r->Data.size(); at += 2) text.push_back(static_cast<char16_t>(Get16(r->Data, at)));
    }
    return text;
  }
  // A palette colour as 0xRRGGBB.
  uint32_t Rgb(uint16_t index) const {
    const size_t at = 2 + 4 * (index - 8);
    return static_cast<uint8_t>(palette.at(at)) << 16 |
           static_cast<uint8_t>(palette.at(at + 1)) << 8 | static_cast<uint8_t>(palette.at(at + 2));
  }
};

inline Parsed Parse(const std::filesystem::path& file) {
  Parsed p;
  p.stream = ReadCompoundFile(file).Stream;
  const std::string& stream = p.stream;
  p.globals = ReadSubstream(stream, 0);
  for (const Record& r : p.globals) {
    if (r.Type == 0x0031) {
      if (p.fonts.size() == 4) p.fonts.emplace_back();
      p.fonts.push_back(r.Data);
    }
    if (r.Type == 0x00E0) p.xfs.push_back(r.Data);
    if (r.Type == 0x0092) p.palette = r.Data;
    if (r.Type == 0x0085) {
      p.sheets.push_back(ReadSubstream(stream, Get32(r.Data, 0)));
      EXPECT_EQ(p.sheets.back().front().Type, 0x0809);
      EXPECT_EQ(Get16(p.sheets.back().front().Data, 2), 0x0010) << "a worksheet's BOF";
    }
  }
  return p;
}

}  // namespace tov::xls_test
