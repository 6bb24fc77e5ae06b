#pragma once
// The settings file Tovanor.Def: one packed 38-byte record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zmanim/places.h"

namespace tov {

inline constexpr const char* kSettingsFileName = "Tovanor.Def";
inline constexpr size_t kSettingsRecSize = 38;

struct TSettingsRec {
  uint8_t Margin = 0;         // safety margin in minutes, 0..9
  bool ChazonIshEnd = false;  // end of the Sabbath by the Chazon Ish
  int16_t PlaceIndex = -1;    // index in the sorted place list, -1 for none
  uint8_t Zoom = 100;         // 100, 125, 150 or 200
  uint8_t Method = 1;         // display method 1..10; 0 or above 10 for none
  std::array<uint8_t, 32> Reserved{};

  bool operator==(const TSettingsRec&) const = default;
};

using TSettingsBytes = std::array<unsigned char, kSettingsRecSize>;
TSettingsBytes EncodeSettingsRec(const TSettingsRec& rec);
TSettingsRec DecodeSettingsRec(const unsigned char* bytes);  // 38 bytes

// The places of the place list, in its order: sorted without regard to the
// case of Latin letters, equal names in the order of the places; and their names.
std::vector<TPlaceRec> SortedPlaces(const std::vector<TPlaceRec>& places);
std::vector<std::string> SortedPlaceNames(const std::vector<TPlaceRec>& places);

inline constexpr const char* kDefaultPlaceName = "ירושלים";
// The place selected when nothing else says which, in the sorted list: the
// first place named kDefaultPlaceName; without one, item 37 (where the
// built-in list has it), else the first item of a shorter list, -1 for an
// empty one.
int DefaultPlaceIndex(const std::vector<std::string>& names);

struct TSettingsLoad {
  bool Found = false;  // false: no usable file; Rec holds the start-up values
  TSettingsRec Rec;
  std::vector<std::string> Messages;  // at most one: the problems to show the user
};

// Reads the settings file of the program folder, for the sorted place list
// `placeNames`. A missing file is no problem. A file that cannot be read
// or is shorter than the record gives the start-up values; a margin above 9
// counts as 0, a zoom other than 100, 125, 150 and 200 as 100, a place index
// outside the list as DefaultPlaceIndex (-1, "none", silently). At most one
// message, listing every field reset with the value found and the one used.
// Never throws.
TSettingsLoad ReadSettingsFile(const std::vector<std::string>& placeNames);
// The same for the file's bytes (Found is then true for a whole record).
TSettingsLoad DecodeSettingsFile(std::string_view bytes, const std::vector<std::string>& placeNames);

// Replaces the settings file (through a temporary file; the reserved bytes
// are written as they are in rec). Throws FileCreateError.
void WriteSettingsFile(const TSettingsRec& rec);

// After the places were replaced: the settings file's place index, which
// counts in the sorted list `before`, moves to the same name in the sorted
// list `after`, or to the default place when that name is gone. A missing
// file, one shorter than the record, or an index that names no place is left
// as it is; the record's other fields and whatever follows the record are
// kept. Throws FileReadError or FileCreateError.
void MoveSavedPlace(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace tov
