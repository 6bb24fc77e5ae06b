#pragma once
// The places file Cities.Dat: 85-byte place records back to back, no header.
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_files.h"
#include "zmanim/places.h"

namespace tov {

// Its presence beside the program marks a portable copy (platform/program_files.h).
inline constexpr const char* kPlacesFileName = kPortableMarkerFile;

// The bytes of a places file holding these records in order.
std::string EncodePlacesFile(const std::vector<TPlaceRec>& places);

struct TPlacesFileContent {
  std::vector<TPlaceRec> Places;      // the usable records, in file order
  std::vector<std::string> Messages;  // the records refused (one message), trailing bytes
};
// Reads every whole record; a record that PlaceProblem refuses is left out
// and reported, and so are the bytes of a partial record at the end.
TPlacesFileContent DecodePlacesFile(std::string_view bytes);

// Replaces the places file in the program folder with these records (through
// a temporary file: a failure leaves the old file). Throws FileCreateError.
void WritePlacesFile(const std::vector<TPlaceRec>& places);

// Writes a new places file from the built-in places when none exists; true
// when it wrote one. Throws FileCreateError.
bool WriteDefaultPlaces();

// The places of this run: the usable records of the places file, or the
// built-in places when the file cannot be read (not a regular file, larger
// than 32,767 records) or holds no usable place. Never throws; at most one
// message for the user, naming what was refused.
TPlacesFileContent LoadPlaces();

}  // namespace tov
