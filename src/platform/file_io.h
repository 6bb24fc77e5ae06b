#pragma once
// Reading whole files within a bound, and writing them so that a failed write
// never damages the file already there.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tov {

// A file that cannot be created or written. The message, in Hebrew, names the file, the
// reason and what to do, with the system's own words in parentheses:
// לא ניתן לשמור את הקובץ "<name>": <reason>. <what to do> (<system's words>)
class FileCreateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A new file beside the file a save of `path` replaces, which Commit puts in that file's
// place; one dropped uncommitted is removed. A symbolic link at `path` stays and the file it
// leads to is replaced; the new file takes the replaced file's permissions (the umask's when
// there is none). The name is short, so that a target name of the longest length the folder
// allows still works.
class TemporaryFile {
public:
  // Creates the file, empty and open for writing; throws FileCreateError.
  explicit TemporaryFile(const std::string& path);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Name() const { return name_; }
  // The file Commit replaces: `path`, its symbolic links followed.
  const std::string& Target() const { return target_; }

  // The open descriptor, handed over to the caller, who closes it; -1 once taken.
  int TakeDescriptor();

  // Closes the descriptor unless it was taken, flushes the file to disk, renames it over
  // Target and flushes the folder. Throws FileCreateError naming Target, the temporary file
  // then removed.
  void Commit();

private:
  std::string target_;
  std::string name_;
  int fd_ = -1;
  bool done_ = false;  // committed or removed
};

// Writes the bytes to a new file beside `path` and renames it over `path`. On any failure
// the temporary file is removed, an existing file at `path` is left as it was, and
// FileCreateError is thrown. A symbolic link at `path` stays and its target is replaced;
// the replaced file's permissions are kept; the folder is flushed after the rename.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a writer that makes the file itself: `write` is given the temporary file's
// name (the file exists, empty) and fills it; an exception from it removes the temporary
// file and passes on unchanged.
void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write);

// Removes the temporary files a save killed half-way left in `folder` (the program's own
// name pattern, of a process that no longer runs); the number removed.
int RemoveLeftoverTemporaries(const std::string& folder);

// The whole content of a regular file of at most maxBytes bytes; throws FileReadError
// naming the file (also for a folder, a device or a FIFO, and for a larger file) and the
// reason, in Hebrew: לא ניתן לקרוא את הקובץ "<name>": <reason>. What to do is the
// caller's to add.
class FileReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace tov
