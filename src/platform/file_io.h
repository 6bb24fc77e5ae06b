#pragma once
// Reading whole files within a bound, and writing them so that a failed write
// never damages the file already there.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/save_failure.h"

namespace tov {

// A new file that Commit puts in the place of the file a save of `path` replaces; one dropped
// uncommitted is removed. A symbolic link at `path` stays and the file it leads to is replaced;
// the new file takes the replaced file's permissions (the umask's when there is none).
//
// Where the folder's file system allows, the file has no name until Commit, so that a save
// killed before it leaves nothing. Elsewhere, and for the instant between naming it and the
// rename, it is named beside the target (.~tov<pid>-<n>.tmp, short, so that a target name of
// the longest length the folder allows still works), and the folder is first noted in this
// process's record (leftover_temporaries.h). The file is locked while its save runs: the
// clean-up removes only what no running save holds.
class TemporaryFile {
public:
  enum class Naming { UnnamedWherePossible, Named };
  // Creates the file, empty and open for writing; throws FileCreateError.
  explicit TemporaryFile(const std::string& path, Naming naming = Naming::UnnamedWherePossible);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // A name the file can be opened by for writing, for writers that take a file name: a link
  // under /proc while the file has no name of its own.
  const std::string& Name() const { return name_; }
  bool Unnamed() const { return unnamed_; }
  // The file Commit replaces: `path`, its symbolic links followed.
  const std::string& Target() const { return target_; }

  // A descriptor of the file open for writing, handed over once to the caller, who closes
  // it; -1 once taken.
  int TakeDescriptor();

  // Flushes the file to disk, puts it in Target's place and flushes the folder. Throws
  // FileCreateError naming Target, the temporary file then removed.
  void Commit();

private:
  std::string target_;
  std::string folder_;  // Target's folder, "" or ending in '/'
  std::string name_;
  int fd_ = -1;          // held to the end: the file's lock, and the file itself when unnamed
  bool unnamed_ = false;
  bool taken_ = false;
  bool done_ = false;    // committed or removed
  mode_t mode_ = 0;      // the replaced file's permissions
  bool keepMode_ = false;
};

// Whether `bytes` more could be written in the folder of `path` now: 0, or the
// system's reason they cannot (no room, the quota, a file too large for the
// disk). Asks the disk for the room in a file of its own, removed at once; 0
// too when no such file can be made, as nothing is known then.
int WhyNoRoomFor(const std::string& path, uint64_t bytes);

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

// The whole content of a regular file of at most maxBytes bytes; throws FileReadError
// naming the file (also for a folder, a device or a FIFO, and for a larger file) and the
// reason, in Hebrew: לא ניתן לקרוא את הקובץ "<name>": <reason>. What to do is the
// caller's to add.
class FileReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);
// The first maxBytes bytes of a regular file, or all of a shorter one; errors as ReadWholeFile.
std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes);

}  // namespace tov
