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
// FileCreateError is thrown.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a writer that makes the file itself: `write` is given the temporary file's
// name (the file exists, empty) and fills it; an exception from it removes the temporary
// file and passes on unchanged.
void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write);

}  // namespace tov
