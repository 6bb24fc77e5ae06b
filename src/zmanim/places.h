#pragma once
// Places: the place record (also the record of the places file) and its
// checks, and the built-in places. Which places a run has is the program's
// own: the day computations take a record.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tov {

constexpr size_t kPlaceRecSize = 85;   // bytes of one record in the places file
constexpr size_t kPlaceNameMax = 15;   // characters of a name in the file

struct TPlaceRec {
  std::string Name;                // UTF-8 in memory; code page 1255 in the file
  double Latitude = 0;             // degrees, north positive
  double Longitude = 0;            // degrees, east positive
  double Elevation = 0;            // metres, may be negative
  double TimeZone = 0;             // standard time, hours east of UTC
  int32_t CandleMinutes = 0;       // candle lighting, minutes before sunset
  double MisheyakirAngle = 0;      // sun altitude, degrees (negative)
  double HorizonOffset = 0;        // degrees added to the sunrise altitudes
  double RidgeOffset = 0;          // degrees added for the visible sunrise
  double StrictMisheyakirAngle = 0;
  bool UseElevation = false;       // sunset lowered by the elevation dip

  bool operator==(const TPlaceRec&) const = default;
};

using TPlaceBytes = std::array<unsigned char, kPlaceRecSize>;

// The 85-byte packed little-endian form. The name is a length byte and 15
// bytes of code page 1255; a longer name is cut to 15 characters and the
// bytes past the length are zero.
TPlaceBytes EncodePlaceRec(const TPlaceRec& rec);
// Reads 85 bytes. A length byte above 15 counts as 15; the boolean byte is
// true when not 0. No value is checked here (see PlaceProblem).
TPlaceRec DecodePlaceRec(const unsigned char* bytes);

// Why a record cannot serve the day computations (a number that is not finite
// or lies out of its range: latitude, longitude, time zone -12..14, elevation,
// the two misheyakir angles, the two offsets, candle minutes 0..59), as a
// message naming the place; empty when the record is usable.
// The places file loader and the places editor both refuse with it.
std::string PlaceProblem(const TPlaceRec& rec);
// PlaceProblem of the record in these 85 bytes of the places file, naming the
// place by its bytes: one that code page 1255 does not define, and a control
// character, stands as its code.
std::string PlaceRecordProblem(const unsigned char* bytes);

class InvalidPlaceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
// Throws InvalidPlaceError with PlaceProblem's message.
void CheckPlace(const TPlaceRec& rec);

// One row of the built-in table. The misheyakir angles and the elevation flag
// are not part of it: a new places file sets them for every place.
struct TBuiltInPlace {
  const char* Name;
  double Latitude;
  double Longitude;
  double Elevation;
  int32_t CandleMinutes;
  double HorizonOffset;
  double RidgeOffset;
  double TimeZone = 2;
};

extern const std::array<TBuiltInPlace, 92> BuiltInPlaces;

// The values a new places file gives every place.
constexpr double kDefaultMisheyakirAngle = -11.5;
constexpr double kDefaultStrictMisheyakirAngle = -10.5;

// The records of a new places file: every built-in place in table order, with
// misheyakir -11.5, stringent misheyakir -10.5 and the elevation counted.
std::vector<TPlaceRec> DefaultPlaces();

}  // namespace tov
