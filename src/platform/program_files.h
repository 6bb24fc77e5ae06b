#pragma once
// The program folder: where the settings, the places file and the pictures live.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tov {

// The places file: its presence beside the executable marks a portable copy
// kept on purpose.
inline constexpr const char* kPortableMarkerFile = "Cities.Dat";

// The user's data folder ($XDG_DATA_HOME, else ~/.local/share, then "tovanor"),
// unless the executable's folder holds the places file and can be written to.
// Decided once.
const std::filesystem::path& ProgramFolder();
// Makes every later ProgramFolder() return this folder (tests, and a caller
// that has decided already).
void SetProgramFolder(const std::filesystem::path& folder);

struct ProgramFolderChoice {
  std::filesystem::path Folder;
  std::string Notice;  // for the user, when a portable folder had to be passed over
};
// The decision itself; the data folder is created when missing.
ProgramFolderChoice ChooseProgramFolder(const std::filesystem::path& exeFolder);
// The notice of the decision ProgramFolder() made; empty when there is none.
const std::string& ProgramFolderNotice();

// Makes the program folder when it is missing. Empty when the program can keep
// its files there; else, for the user, why not (the folder and the reason) and
// what to do: mend the permissions or the path, name another data folder in
// XDG_DATA_HOME, or run a portable copy (a places file in the executable's folder).
std::string PrepareProgramFolder();

// The file of that name in the folder, matched without regard to the case of
// the Latin letters (an exact match first); when none exists, the name as given.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name);
// FindFileNoCase in the program folder.
std::filesystem::path ProgramFile(std::string_view name);
// True when a file of that name (in any case) exists in the program folder.
bool ProgramFileExists(std::string_view name);

}  // namespace tov
