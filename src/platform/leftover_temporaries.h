#pragma once
// The temporary files of saves, and what saves killed half-way leave of them. A save names
// its temporary file .~tov<pid>-<n>.tmp beside its target, and a library's own temporary
// files go in a folder .~tov<pid>-<n>.dir there; before it names one in a folder, the process
// notes that folder in its record (.~tov<pid>-<n>.folders in the program's folder), and it
// holds a lock on what it named while the save runs. The clean-up of the next start removes
// what no running save holds, in the program's folder and in the folders that the records of
// processes that ended name.
#include <string>

namespace tov {

// Creates a new file of the pattern in `folder` ("" or ending in '/'), open with `access`
// (O_WRONLY, O_RDWR) and locked, the folder noted first; its descriptor, or -1 with errno.
// `name` is set to its name.
int CreateTemporaryFile(const std::string& folder, std::string& name, int access);
// A name of the pattern in `folder` ("" or ending in '/'), the folder noted first: for a
// file given a name at the last instant.
std::string NewTemporaryName(const std::string& folder);

// A file open for reading and writing in `folder` that goes when closed, for what a writer holds
// until it is done: without a name where the file system allows, else under the leftover pattern,
// the folder noted first, and unlinked at once. The descriptor, or -1 with errno.
int OpenUnnamedFile(const std::string& folder);

// A folder in `folder` for the temporary files of a library that makes its own, under names of
// its choosing: named, noted and locked as the temporary files are, and removed with what it
// holds when dropped (files a failed library left open there closed), so that what a killed
// save left there is cleared with the rest. Throws std::system_error with the system's reason
// when it cannot be made.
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

// Removes the temporary files and folders saves killed half-way left in `folder` (the program's
// own name pattern, held by no running save); the number removed.
int RemoveLeftoverTemporaries(const std::string& folder);

// Makes this process note in a record in `folder` (the program's folder) each other folder in
// which a save is about to name a temporary file; "" stops it. The record is held while the
// process runs, so that only what a process that ended left is cleared.
void RecordTemporaryFoldersIn(const std::string& folder);
// The end of a run that ends normally: what its saves left in the folders its record notes is
// cleared, and the record removed, so that nothing of the run stays.
void EndTemporaryFolderRecord();
// The clean-up of a start: RemoveLeftoverTemporaries in `folder` and in every folder named by a
// record there of a process that ended; those records are removed. The number of temporary
// files removed.
int RemoveLeftoversOfEndedSaves(const std::string& folder);

}  // namespace tov
