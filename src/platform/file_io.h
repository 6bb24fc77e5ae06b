#pragma once
// Reading whole files within a bound, and writing them so that a failed write
// never damages the file already there.
#include <sys/types.h>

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
// That message for a save of `path` that failed with the system's error `err`,
// or with a library's own words.
std::string CannotSaveText(const std::string& path, int err);
std::string CannotSaveText(const std::string& path, std::string_view libraryWords);

// A new file that Commit puts in the place of the file a save of `path` replaces; one dropped
// uncommitted is removed. A symbolic link at `path` stays and the file it leads to is replaced;
// the new file takes the replaced file's permissions (the umask's when there is none).
//
// Where the folder's file system allows, the file has no name until Commit, so that a save
// killed before it leaves nothing. Elsewhere, and for the instant between naming it and the
// rename, it is named beside the target (.~tov<pid>-<n>.tmp, short, so that a target name of
// the longest length the folder allows still works), and the folder is first noted in this
// process's record (RecordTemporaryFoldersIn). The file is locked while its save runs: the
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

// A file open for reading and writing in `folder` that goes when closed, for what a writer holds
// until it is done: without a name where the file system allows, else under the leftover pattern,
// the folder noted first, and unlinked at once. The descriptor, or -1 with errno.
int OpenUnnamedFile(const std::string& folder);

// A folder in `folder` for the temporary files of a library that makes its own, under names of
// its choosing: named, noted and locked as the temporary files are, and removed with what it
// holds when dropped (files a failed library left open there closed), so that what a killed
// save left there is cleared with the rest. Throws
// std::system_error with the system's reason when it cannot be made.
class TemporaryFolder {
public:
  explicit TemporaryFolder(const std::string& folder);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Name() const { return name_; }

private:
  std::string name_;
  int fd_ = -1;  // held to the end: the folder's lock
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

// Removes the temporary files and folders saves killed half-way left in `folder` (the program's
// own name pattern, held by no running save); the number removed.
int RemoveLeftoverTemporaries(const std::string& folder);

// Makes this process note in a record in `folder` (the program's folder) each other folder in
// which a save is about to name a temporary file; "" stops it. The record is held while the
// process runs, so that only what a process that ended left is cleared.
void RecordTemporaryFoldersIn(const std::string& folder);
// The clean-up of a start: RemoveLeftoverTemporaries in `folder` and in every folder named by a
// record there of a process that ended; those records are removed. The number of temporary
// files removed.
int RemoveLeftoversOfEndedSaves(const std::string& folder);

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
