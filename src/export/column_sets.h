#pragma once
// Column sets: one flag per entry of the 132-entry column catalogue, the nine
// built-in sets of the reckonings (export/reckonings.h), and the files that
// hold one set (MyShita.Def and the ".STS" files).
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tov {

constexpr int kColumnCount = 132;

// The user's own column set, display method 10, in the program folder.
inline constexpr const char* kMyShitaFileName = "MyShita.Def";

// One flag per catalogue entry, indexed by catalogue index.
using TColumnSet = std::array<bool, kColumnCount>;

// The built-in sets, each of one reckoning.
TColumnSet PresetRegular();
TColumnSet PresetChabad();
TColumnSet PresetOrHaChaim();
TColumnSet PresetKisseRachamim();
TColumnSet PresetHalachaLeMaase();
TColumnSet PresetKornavel();
TColumnSet PresetSludin();
TColumnSet PresetEuropean();
TColumnSet PresetMaaseNissim();

int CountChosen(const TColumnSet& set);

// Raised when a set file cannot be read or written; the set in memory stays.
class ColumnSetFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads the first 132 bytes; any non-zero byte is a chosen entry. A file that is
// not a regular file, is shorter or is far larger raises ColumnSetFileError.
TColumnSet ReadColumnSetFile(const std::string& path);
// The same for bytes already read.
TColumnSet DecodeColumnSet(std::string_view bytes);
// Writes 132 bytes of 0/1 through a temporary file, so a failure keeps the old file.
void WriteColumnSetFile(const std::string& path, const TColumnSet& set);

}  // namespace tov
