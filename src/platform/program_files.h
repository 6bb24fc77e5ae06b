#pragma once
// The program folder: where the settings, the places file and the pictures live.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tov {

// The folder of the executable when it can be written to (a portable install,
// the build tree); otherwise the user's data folder ($XDG_DATA_HOME or
// ~/.local/share, then "tovanor"), created when missing. Decided once.
const std::filesystem::path& ProgramFolder();
// Makes every later ProgramFolder() return this folder (tests, and a caller
// that has decided already).
void SetProgramFolder(const std::filesystem::path& folder);
// The decision itself: exeFolder when it can be written to, else the user's
// data folder (created when missing).
std::filesystem::path ChooseProgramFolder(const std::filesystem::path& exeFolder);

// The file of that name in the folder, matched without regard to the case of
// the Latin letters (an exact match first); when none exists, the name as given.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name);
// FindFileNoCase in the program folder.
std::filesystem::path ProgramFile(std::string_view name);
// True when a file of that name (in any case) exists in the program folder.
bool ProgramFileExists(std::string_view name);

// The whole content of a file; throws FileReadError naming the file.
class FileReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace tov
