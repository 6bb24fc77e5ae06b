#pragma once
// Writing whole files so that a failed write never damages the file already there.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tov {

// A file that cannot be created or written. The message names the file and the reason:
// Cannot create file "<name>". <reason>
class FileCreateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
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

}  // namespace tov
