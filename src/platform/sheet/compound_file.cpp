#include "platform/sheet/compound_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/bytes.h"
#include "platform/sheet/save.h"

namespace tov {
namespace {

constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kEntriesPerFatSector = kSectorSize / 4;  // 128
constexpr uint32_t kFatSectorsInHeader = 109;
constexpr uint32_t kFatSectorsPerDifatSector = kEntriesPerFatSector - 1;  // the last entry links on
constexpr uint32_t kMiniStreamCutoff = 4096;

constexpr uint32_t kDifSect = 0xFFFFFFFC;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSect = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;
constexpr uint8_t kBlack = 1;

uint64_t CeilDiv(uint64_t a, uint64_t b) {
  return (a + b - 1) / b;
}

// One 128-byte directory entry.
void PutEntry(uint8_t* e, std::u16string_view name, uint8_t type, uint32_t child, uint32_t start,
              uint32_t size) {
  for (size_t i = 0; i < name.size(); ++i) PutLE<uint16_t>(e + 2 * i, name[i]);
  PutLE<uint16_t>(e + 64, 2 * (name.size() + 1));  // with the terminating zero
  e[66] = type;
  e[67] = kBlack;
  PutLE<uint32_t>(e + 68, kNoStream);  // left sibling
  PutLE<uint32_t>(e + 72, kNoStream);  // right sibling
  PutLE<uint32_t>(e + 76, child);
  PutLE<uint32_t>(e + 116, start);
  PutLE<uint32_t>(e + 120, size);  // the high half stays zero in a file of 512-byte sectors
}

}  // namespace

CompoundFileWriter::CompoundFileWriter(const std::filesystem::path& path,
                                       std::string_view streamName)
    : name_(streamName.begin(), streamName.end()), file_(path) {
  if (streamName.empty() || streamName.size() > 31) throw std::invalid_argument("stream name");
  // The header is written last; its sector is held free until then.
  const uint8_t blank[kSectorSize] = {};
  file_.WriteAt(0, blank, sizeof blank);
}

void CompoundFileWriter::Grow(uint64_t size) {
  if (streamSize_ + size > kMaxXlsBytes) throw XlsTooLarge(streamSize_ + size);
  streamSize_ += size;
}

void CompoundFileWriter::Append(const void* data, size_t size) {
  const uint64_t at = kSectorSize + streamSize_;
  Grow(size);
  file_.WriteAt(at, data, size);
}

void CompoundFileWriter::AppendFrom(const SheetOutputFile& from, uint64_t offset, uint64_t size) {
  const uint64_t at = kSectorSize + streamSize_;
  Grow(size);
  file_.CopyFrom(from, offset, at, size);
}

void CompoundFileWriter::Overwrite(uint64_t offset, const void* data, size_t size) {
  if (offset + size > streamSize_) throw std::out_of_range("compound file overwrite");
  file_.WriteAt(kSectorSize + offset, data, size);
}

void CompoundFileWriter::Finish() {
  // A stream under the cutoff would belong in the mini stream: pad it instead.
  if (streamSize_ < kMiniStreamCutoff) {
    const std::vector<uint8_t> zeros(kMiniStreamCutoff - streamSize_, 0);
    Append(zeros.data(), zeros.size());
  }
  const uint64_t streamSectors = CeilDiv(streamSize_, kSectorSize);

  // Sectors: the stream, one directory sector, the FAT, the DIFAT. The FAT
  // also maps its own sectors and the DIFAT's, so their counts are found together.
  uint64_t fatSectors = 0, difatSectors = 0;
  for (;;) {
    const uint64_t total = streamSectors + 1 + fatSectors + difatSectors;
    const uint64_t fat = CeilDiv(total, kEntriesPerFatSector);
    const uint64_t difat = fat > kFatSectorsInHeader
                               ? CeilDiv(fat - kFatSectorsInHeader, kFatSectorsPerDifatSector)
                               : 0;
    if (fat == fatSectors && difat == difatSectors) break;
    fatSectors = fat;
    difatSectors = difat;
  }
  const auto dirSector = static_cast<uint32_t>(streamSectors);
  const uint32_t firstFat = dirSector + 1;
  const auto firstDifat = static_cast<uint32_t>(firstFat + fatSectors);
  const auto totalSectors = static_cast<uint32_t>(firstDifat + difatSectors);

  // The directory, the FAT and the DIFAT follow the stream; they are made a
  // chunk of sectors at a time, so a large file needs no more memory than a small one.
  auto sectorOffset = [](uint64_t sector) { return kSectorSize * (1 + sector); };
  constexpr size_t kChunkSectors = 128;
  std::vector<uint8_t> chunk(kChunkSectors * kSectorSize);

  uint8_t* dir = chunk.data();
  std::fill(dir, dir + kSectorSize, 0);
  static constexpr std::u16string_view kRootName = u"Root Entry";
  PutEntry(dir, kRootName, kTypeRoot, 1, kEndOfChain, 0);
  PutEntry(dir + 128, name_, kTypeStream, kNoStream, 0, static_cast<uint32_t>(streamSize_));
  for (uint8_t* unused = dir + 256; unused < dir + kSectorSize; unused += 128)
    for (int link = 68; link <= 76; link += 4) PutLE<uint32_t>(unused + link, kNoStream);
  file_.WriteAt(sectorOffset(dirSector), dir, kSectorSize);

  // The FAT: the stream's chain, the directory's, the FAT's and DIFAT's own sectors.
  auto fatEntry = [&](uint64_t sector) -> uint32_t {
    if (sector + 1 < dirSector) return static_cast<uint32_t>(sector + 1);
    if (sector <= dirSector) return kEndOfChain;  // the stream's last sector, and the directory's
    if (sector < firstDifat) return kFatSect;
    if (sector < totalSectors) return kDifSect;
    return kFreeSect;
  };
  for (uint64_t first = 0; first < fatSectors; first += kChunkSectors) {
    const uint64_t count = std::min<uint64_t>(kChunkSectors, fatSectors - first);
    for (uint64_t e = 0; e < count * kEntriesPerFatSector; ++e)
      PutLE<uint32_t>(chunk.data() + 4 * e, fatEntry(first * kEntriesPerFatSector + e));
    file_.WriteAt(sectorOffset(firstFat + first), chunk.data(), count * kSectorSize);
  }

  // The first 109 FAT sector numbers sit in the header, the rest in DIFAT sectors.
  for (uint64_t d = 0; d < difatSectors; ++d) {
    uint8_t* sector = chunk.data();
    for (uint32_t i = 0; i < kFatSectorsPerDifatSector; ++i) {
      const uint64_t f = kFatSectorsInHeader + d * kFatSectorsPerDifatSector + i;
      PutLE<uint32_t>(sector + 4 * i, f < fatSectors ? static_cast<uint32_t>(firstFat + f) : kFreeSect);
    }
    PutLE<uint32_t>(sector + 4 * kFatSectorsPerDifatSector,
                    d + 1 < difatSectors ? static_cast<uint32_t>(firstDifat + d + 1) : kEndOfChain);
    file_.WriteAt(sectorOffset(firstDifat + d), sector, kSectorSize);
  }

  uint8_t header[kSectorSize] = {};
  static constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::memcpy(header, kSignature, sizeof kSignature);
  PutLE<uint16_t>(header + 24, 0x003E);  // minor version
  PutLE<uint16_t>(header + 26, 0x0003);  // major version: 512-byte sectors
  PutLE<uint16_t>(header + 28, 0xFFFE);  // little-endian
  PutLE<uint16_t>(header + 30, 9);       // sector size 2^9
  PutLE<uint16_t>(header + 32, 6);       // mini sector size 2^6
  PutLE<uint32_t>(header + 44, static_cast<uint32_t>(fatSectors));
  PutLE<uint32_t>(header + 48, dirSector);
  PutLE<uint32_t>(header + 56, kMiniStreamCutoff);
  PutLE<uint32_t>(header + 60, kEndOfChain);  // no mini FAT
  PutLE<uint32_t>(header + 68, difatSectors ? firstDifat : kEndOfChain);
  PutLE<uint32_t>(header + 72, static_cast<uint32_t>(difatSectors));
  for (uint32_t i = 0; i < kFatSectorsInHeader; ++i)
    PutLE<uint32_t>(header + 76 + 4 * i, i < fatSectors ? firstFat + i : kFreeSect);

  // The stream's last sector is filled out to its end.
  const size_t slack = static_cast<size_t>(sectorOffset(streamSectors) - kSectorSize - streamSize_);
  if (slack > 0) {
    const uint8_t zeros[kSectorSize] = {};
    file_.WriteAt(kSectorSize + streamSize_, zeros, slack);
  }
  file_.WriteAt(0, header, sizeof header);
  file_.Close();
}

}  // namespace tov
