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

#include "platform/sheet/output_file.h"

namespace tov {

class CompoundFileWriter {
public:
  // Creates or truncates the file. `streamName` is ASCII, at most 31 characters.
  // Throws SheetWriteError when the file cannot be opened.
  CompoundFileWriter(const std::filesystem::path& path, std::string_view streamName);
  CompoundFileWriter(const CompoundFileWriter&) = delete;
  CompoundFileWriter& operator=(const CompoundFileWriter&) = delete;

  // Appends bytes to the stream.
  void Append(const void* data, size_t size);
  // Appends `size` bytes of `from`, from its offset `offset` on.
  void AppendFrom(const SheetOutputFile& from, uint64_t offset, uint64_t size);
  // Replaces bytes already appended, from stream offset `offset` on.
  void Overwrite(uint64_t offset, const void* data, size_t size);
  uint64_t StreamSize() const { return streamSize_; }
  // Writes the directory, the allocation tables and the header, and closes the
  // file. Nothing may be appended afterwards.
  void Finish();

private:
  void Grow(uint64_t size);

  std::u16string name_;
  SheetOutputFile file_;
  uint64_t streamSize_ = 0;
};

}  // namespace tov
