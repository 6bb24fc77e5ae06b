#pragma once
// A file the sheet writers write, by offset; a failure is a SheetWriteError
// that names the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tov {

class SheetOutputFile {
public:
  // Creates or truncates the file at `path`.
  explicit SheetOutputFile(const std::filesystem::path& path);
  // A file without a name in `folder`, for what a writer must hold until the
  // end; it goes when closed, also when the process is killed (OpenUnnamedFile).
  static SheetOutputFile Unnamed(const std::filesystem::path& folder);
  SheetOutputFile(SheetOutputFile&& other) noexcept;
  SheetOutputFile& operator=(SheetOutputFile&&) = delete;
  ~SheetOutputFile();

  void WriteAt(uint64_t offset, const void* data, size_t size);
  void ReadAt(uint64_t offset, void* data, size_t size) const;
  // Copies `size` bytes from `from` at `fromOffset` to this file at `offset`.
  void CopyFrom(const SheetOutputFile& from, uint64_t fromOffset, uint64_t offset, uint64_t size);
  // Closes the file, reporting an error the close finds.
  void Close();

private:
  SheetOutputFile(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
  [[noreturn]] void Fail(int err) const;
  template <typename Io, typename Byte>
  void Whole(Io io, Byte* p, size_t size, uint64_t offset) const;

  std::string name_;
  int fd_ = -1;
};

}  // namespace tov
