#pragma once
// The stored pack: a small archive of named zlib-compressed entries that the
// program carries inside itself. Header (16 bytes, little-endian): "JKF",
// "002.0", an int32 (2), DirSize (int32); then DirSize bytes of directory
// entries (InflatedSize, StoredSize, Reserved as int64, NameLength as int32,
// the name); then the entries' zlib streams back to back in directory order.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// A pack or an entry that cannot be read.
class EJkfStreamException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kPackFormatError = "Error reading file, not proper file format";

struct TJKFFileHeader {
  std::string StoredName;  // the name as stored
  std::string EntryName;   // the name with a-z upper-cased
  int64_t InflatedSize = 0;
  int64_t StoredSize = 0;
  int64_t Reserved = 0;
  int64_t DataOffset = 0;  // where the entry's stream starts in the pack
};

struct TJkfHeader {
  std::string Magic = "JKF";
  std::string Version = "002.0";
  int32_t Kind = 2;  // not interpreted
  int32_t DirSize = 0;
};

class TJkfStream {
public:
  // Takes a copy of the bytes as the pack. Empty bytes make a valid, empty
  // pack. A pack whose magic or version is wrong, or which is too short for
  // its header, is refused: the pack is emptied, not loaded, and
  // EJkfStreamException(kPackFormatError) is thrown.
  void LoadFromBytes(std::string_view bytes);
  void Clear();
  bool Loaded() const { return loaded_; }
  const TJkfHeader& Header() const { return header_; }
  std::string_view Memory() const { return memory_; }

  // The directory, each entry checked against the size of the pack (name
  // length 0..255, sizes not negative, every stream inside the pack) and
  // against the others (no two names the same without regard to the case of
  // a-z); EJkfStreamException(kPackFormatError) when any is not. Empty when
  // not loaded.
  std::vector<TJKFFileHeader> ReadFileList() const;

  // The inflated bytes of the first entry whose name equals `name` without
  // regard to the case of a-z. Throws EJkfStreamException when the pack is
  // malformed, the entry is missing, or its stream is damaged (bad zlib data,
  // or more or fewer bytes than its InflatedSize; inflating stops there).
  std::string ExtractToString(std::string_view name) const;

  // Writes the entry to the file (replacing it through a temporary file):
  // false, and nothing written, when no pack is loaded. Errors as
  // ExtractToString, or FileCreateError; no file is made then.
  bool ExtractToFile(std::string_view name, const std::filesystem::path& file) const;

private:
  std::string memory_;
  bool loaded_ = false;
  TJkfHeader header_;
};

// The component that holds a pack.
class TJkfStoredPack {
public:
  TJkfStream PackedFile;
  bool ExtractFile(std::string_view name, const std::filesystem::path& file) const {
    return PackedFile.ExtractToFile(name, file);
  }
};

// The program's own pack (the cover picture and the terms of use), loaded
// from the bytes carried in the program on first use.
const TJkfStoredPack& ProgramPack();

}  // namespace tov
