#pragma once
// A compound file (512-byte sectors) that holds one stream, written straight to
// disk: the stream's bytes go out as they are appended, and the directory and
// allocation tables follow them when the file is finished. The stream lives in
// regular sectors (it is padded to 4096 bytes), so no mini stream is needed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tov {

class CompoundFileWriter {
public:
  // Creates or truncates the file. `streamName` is ASCII, at most 31 characters.
  // Throws SheetWriteError when the file cannot be opened.
  CompoundFileWriter(const std::filesystem::path& path, std::string_view streamName);
  ~CompoundFileWriter();
  CompoundFileWriter(const CompoundFileWriter&) = delete;
  CompoundFileWriter& operator=(const CompoundFileWriter&) = delete;

  // Appends bytes to the stream.
  void Append(const void* data, size_t size);
  // Replaces bytes already appended, from stream offset `offset` on.
  void Overwrite(uint64_t offset, const void* data, size_t size);
  uint64_t StreamSize() const { return streamSize_; }
  // Writes the directory, the allocation tables and the header, and closes the
  // file. Nothing may be appended afterwards.
  void Finish();

  // A stream larger than this does not fit a file of 512-byte sectors.
  static constexpr uint64_t kMaxStreamSize = 0x80000000u;

private:
  [[noreturn]] void Fail(int err) const;
  void WriteAt(uint64_t fileOffset, const void* data, size_t size);

  std::string path_;
  std::u16string name_;
  int fd_ = -1;
  uint64_t streamSize_ = 0;
};

}  // namespace tov
