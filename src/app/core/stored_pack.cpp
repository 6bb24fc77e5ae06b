#include "app/core/stored_pack.h"

#include <zlib.h>

#include <climits>
#include <set>

#include "app/resources/resources.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/file_io.h"

namespace tov {
namespace {

constexpr size_t kHeaderSize = 16;
constexpr size_t kEntryFixedSize = 28;
constexpr int64_t kMaxEntrySize = INT32_MAX;  // entries and packs stay below 2 GiB

[[noreturn]] void FormatError() { throw EJkfStreamException(kPackFormatError); }

[[noreturn]] void DamagedEntry(std::string_view name) {
  throw EJkfStreamException("Error reading file, damaged entry: " + std::string(name));
}

// Inflates exactly one zlib stream that must yield `expected` bytes; stops as
// soon as it would yield more.
std::string Inflate(std::string_view stored, int64_t expected, std::string_view name) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) DamagedEntry(name);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
  z.avail_in = static_cast<uInt>(stored.size());
  std::string out;
  unsigned char chunk[65536];
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    z.next_out = chunk;
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    size_t got = sizeof chunk - z.avail_out;
    bool stuck = rc == Z_BUF_ERROR && got == 0;  // the stream ends before its end marker
    if ((rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) || stuck ||
        static_cast<int64_t>(out.size() + got) > expected) {
      inflateEnd(&z);
      DamagedEntry(name);
    }
    out.append(reinterpret_cast<char*>(chunk), got);
  }
  inflateEnd(&z);
  if (static_cast<int64_t>(out.size()) != expected) DamagedEntry(name);
  return out;
}

}  // namespace

void TJkfStream::LoadFromBytes(std::string_view bytes) {
  Clear();
  if (bytes.empty()) {  // an empty value is a valid pack with no entries
    loaded_ = true;
    return;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < kHeaderSize || bytes.substr(0, 3) != "JKF" || bytes.substr(3, 5) != "002.0")
    FormatError();
  memory_.assign(bytes);
  header_.Kind = GetLE<int32_t>(p + 8);
  header_.DirSize = GetLE<int32_t>(p + 12);
  loaded_ = true;
}

void TJkfStream::Clear() {
  memory_.clear();
  loaded_ = false;
  header_ = TJkfHeader{};
}

std::vector<TJKFFileHeader> TJkfStream::ReadFileList() const {
  std::vector<TJKFFileHeader> list;
  if (!loaded_ || memory_.empty()) return list;
  const auto* p = reinterpret_cast<const unsigned char*>(memory_.data());
  const int64_t size = static_cast<int64_t>(memory_.size());
  const int64_t dirEnd = static_cast<int64_t>(kHeaderSize) + header_.DirSize;
  if (header_.DirSize < 0 || dirEnd > size) FormatError();

  int64_t pos = kHeaderSize;
  int64_t data = dirEnd;  // where the next entry's stream starts
  std::set<std::string> names;
  while (pos < dirEnd) {
    if (pos + static_cast<int64_t>(kEntryFixedSize) > dirEnd) FormatError();
    TJKFFileHeader e;
    e.InflatedSize = GetLE<int64_t>(p + pos);
    e.StoredSize = GetLE<int64_t>(p + pos + 8);
    e.Reserved = GetLE<int64_t>(p + pos + 16);
    int32_t nameLength = GetLE<int32_t>(p + pos + 24);
    pos += kEntryFixedSize;
    if (nameLength < 0 || nameLength > 255 || pos + nameLength > dirEnd) FormatError();
    if (e.InflatedSize < 0 || e.InflatedSize > kMaxEntrySize || e.StoredSize < 0 ||
        e.StoredSize > size - data)
      FormatError();
    e.StoredName.assign(memory_, static_cast<size_t>(pos), static_cast<size_t>(nameLength));
    e.EntryName = UpperAscii(e.StoredName);
    // Names are looked up regardless of case: a second entry of the same name could never be
    // extracted.
    if (!names.insert(e.EntryName).second) FormatError();
    e.DataOffset = data;
    pos += nameLength;
    data += e.StoredSize;
    list.push_back(std::move(e));
  }
  return list;
}

std::string TJkfStream::ExtractToString(std::string_view name) const {
  const std::string key = UpperAscii(name);
  for (const TJKFFileHeader& e : ReadFileList()) {
    if (e.EntryName != key) continue;
    std::string_view stored(memory_.data() + e.DataOffset, static_cast<size_t>(e.StoredSize));
    return Inflate(stored, e.InflatedSize, name);
  }
  throw EJkfStreamException("Error reading file, entry not found: " + std::string(name));
}

bool TJkfStream::ExtractToFile(std::string_view name, const std::filesystem::path& file) const {
  if (!loaded_) return false;
  WriteFileAtomically(file.string(), ExtractToString(name));
  return true;
}

const TJkfStoredPack& ProgramPack() {
  static const TJkfStoredPack pack = [] {
    TJkfStoredPack p;
    p.PackedFile.LoadFromBytes(ProgramPackBytes());
    return p;
  }();
  return pack;
}

}  // namespace tov
