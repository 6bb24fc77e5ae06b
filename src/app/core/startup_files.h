#pragma once
// The program's files at start-up and the terms-of-use document.
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/stored_pack.h"
#include "platform/file_opener.h"
#include "zmanim/places.h"

namespace tov {

inline constexpr const char* kWeekPictureFileName = "Tovanor.JPG";
inline constexpr const char* kCoverPictureFileName = "TovanorA.JPG";
inline constexpr const char* kCoverPictureEntry = "TovanorA.Jpg";
inline constexpr const char* kAllPlacesMarkerFileName = "AllCity.txt";
inline constexpr const char* kTermsEntry = "TOU.PDF";
inline constexpr const char* kTermsFileName = "הסכם שימוש.PDF";

struct TStartupFiles {
  std::vector<TPlaceRec> Places;      // the places of this run, in file order
  bool ShowAllPlaces = false;         // the marker file exists
  std::vector<std::string> Messages;  // problems for the window to show
};

// The start-up file work, in order: makes the program folder when it is missing
// (a folder that cannot be made or written is the only message, and the built-in
// places are used); says when a portable program folder could not be used;
// removes what saves killed half-way left behind, here and in the folders they
// recorded, and records from now on where this run's saves write; writes the
// places file from the built-in places when it is missing and loads the places
// from it; writes the week's background picture and extracts the cover picture from
// `pack` when each is missing (an existing picture, the user's own maybe, is
// kept); looks for the marker of the all-places command. Never throws: every
// failure becomes a message, and the places are always usable (the built-in
// places at worst).
TStartupFiles PrepareProgramFiles(const TJkfStoredPack& pack);
// The same with the program's own pack; a pack that cannot be loaded is a message.
TStartupFiles PrepareProgramFiles();

// Writes the terms of use from the pack to "הסכם שימוש.PDF" in the program
// folder (anew each time) and opens it. Throws EJkfStreamException or
// FileCreateError when the document cannot be written; false when the pack is
// not loaded or the opener could not start.
bool ShowTermsOfUse(const TJkfStoredPack& pack, FileOpener& opener);

}  // namespace tov
