#pragma once
// The places editor's rows: one place as the texts of its list columns, the number test
// of an edited cell, and the conversion back to place records before they are saved.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "zmanim/places.h"

namespace tov {

struct TPlaceColumn {
  const char* Caption;
  int Width;  // pixels; 0 for the name column, which takes the rest
};

// Column 0 is the row's check box (the elevation flag); column k >= 1 is sub-item k - 1.
extern const std::array<TPlaceColumn, 11> kPlaceColumns;
constexpr int kPlaceCheckColumn = 0;
constexpr int kPlaceCandleColumn = 5;
constexpr int kPlaceTimeZoneColumn = 6;
constexpr int kPlaceNameColumn = 10;

// A number with a fixed count of decimals, rounded half away from zero, with the given
// decimal separator ("0.00" with decimals 2).
std::string FormatFixed(double value, int decimals, char decimalSeparator);
// A whole text that reads as a finite number: optional blanks, sign, digits with at most
// one decimal separator, an optional exponent.
bool TryTextToFloat(std::string_view text, char decimalSeparator, double& value);
bool TryTextToInt(std::string_view text, int& value);

// The place a new row starts with: "מיקום חדש" at 0, 0, time zone 2, candles 30 minutes,
// misheyakir -11.5 and -10.5, ridge 0.1, elevation not counted.
TPlaceRec NewPlaceRec();

// One row of the editor: the check box and the texts of columns 1..10.
struct TPlaceRow {
  bool UseElevation = false;
  std::vector<std::string> Cells;
};

TPlaceRow PlaceToRow(const TPlaceRec& place, char decimalSeparator);

// A row that cannot be saved: its index (-1 when converting one row alone), the list
// column at fault (-1 when the place as a whole is out of range) and a message for the user.
class PlaceRowError : public std::runtime_error {
public:
  PlaceRowError(int row, int column, const std::string& message)
      : std::runtime_error(message), row_(row), column_(column) {}
  int Row() const { return row_; }
  int Column() const { return column_; }

private:
  int row_;
  int column_;
};

// Converts and checks one row: every number must read, the candle minutes as a whole
// number, the name must fit the places file (code page 1255, 15 characters), and the
// place must pass PlaceProblem.
TPlaceRec RowToPlaceRec(const TPlaceRow& row, char decimalSeparator);
// Every row, in order; the first bad row throws with its index. An empty list throws too.
std::vector<TPlaceRec> RowsToPlaces(const std::vector<TPlaceRow>& rows, char decimalSeparator);

}  // namespace tov
