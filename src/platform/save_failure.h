#pragma once
// What a failed save tells the user: one message for every writer of the program.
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
// The message's start with a reason in Hebrew of the caller's: לא ניתן לשמור את הקובץ "<name>": <reason>
std::string CannotSaveBecause(const std::string& path, std::string_view reason);
// The message for a file that came out short, where the system gave no reason.
std::string CannotSaveWholeText(const std::string& path);
// Whether `err` is a reason the system gives for a write that failed: no room,
// the quota, a file too large, a read-only disk, a device failing or gone.
bool IsWriteFailure(int err);

}  // namespace tov
