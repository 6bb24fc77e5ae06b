#include "platform/sheet/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/leftover_temporaries.h"
#include "platform/save_failure.h"
#include "platform/sheet/save.h"

namespace tov {

SheetOutputFile::SheetOutputFile(const std::filesystem::path& path) : name_(path.string()) {
  fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(errno);
}

SheetOutputFile SheetOutputFile::Unnamed(const std::filesystem::path& folder) {
  const std::string dir = folder.empty() ? "." : folder.string();
  const int fd = OpenUnnamedFile(dir);
  if (fd < 0) SheetOutputFile(dir, -1).Fail(errno);
  return SheetOutputFile(dir, fd);
}

SheetOutputFile::SheetOutputFile(SheetOutputFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)) {}

SheetOutputFile::~SheetOutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void SheetOutputFile::Fail(int err) const {
  throw SheetFileError(err, CannotSaveText(name_, err));
}

// Repeats a positioned read or write until all `size` bytes are through.
template <typename Io, typename Byte>
void SheetOutputFile::Whole(Io io, Byte* p, size_t size, uint64_t offset) const {
  while (size > 0) {
    const ssize_t n = io(fd_, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    p += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
}

void SheetOutputFile::WriteAt(uint64_t offset, const void* data, size_t size) {
  Whole(::pwrite, static_cast<const uint8_t*>(data), size, offset);
}

void SheetOutputFile::ReadAt(uint64_t offset, void* data, size_t size) const {
  Whole(::pread, static_cast<uint8_t*>(data), size, offset);
}

void SheetOutputFile::CopyFrom(const SheetOutputFile& from, uint64_t fromOffset, uint64_t offset, uint64_t size) {
  // In the kernel where it can; through a buffer where the files do not allow it.
  while (size > 0) {
    auto in = static_cast<off_t>(fromOffset), out = static_cast<off_t>(offset);
    const ssize_t n = ::copy_file_range(from.fd_, &in, fd_, &out, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    fromOffset += static_cast<uint64_t>(n);
    offset += static_cast<uint64_t>(n);
    size -= static_cast<uint64_t>(n);
  }
  constexpr size_t kChunk = size_t{1} << 20;
  std::unique_ptr<uint8_t[]> buffer;
  if (size > 0) buffer = std::make_unique_for_overwrite<uint8_t[]>(kChunk);
  while (size > 0) {
    const auto n = static_cast<size_t>(std::min<uint64_t>(size, kChunk));
    from.ReadAt(fromOffset, buffer.get(), n);
    WriteAt(offset, buffer.get(), n);
    fromOffset += n;
    offset += n;
    size -= n;
  }
}

void SheetOutputFile::Close() {
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0) Fail(errno);
}

}  // namespace tov
