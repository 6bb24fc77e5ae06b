#pragma once
// Showing a file to the user with the desktop's default program.
#include <filesystem>

namespace tov {

class FileOpener {
public:
  virtual ~FileOpener() = default;
  // false when no program could be started; how the file fares after that is
  // not known here.
  virtual bool Open(const std::filesystem::path& file) = 0;
};

// Runs xdg-open with the path as its one argument (no shell), without waiting.
class XdgOpener final : public FileOpener {
public:
  bool Open(const std::filesystem::path& file) override;
};

}  // namespace tov
