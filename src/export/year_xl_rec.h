#pragma once
// The styles of the yearly calendar grids: colours, fonts, sizes, widths,
// heights and line styles, kept in memory and in ".Def" files as one packed
// 412-byte record.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sheet/workbook.h"

namespace tov {

inline constexpr const char* kYearXLFileName = "YearXL.Def";
inline constexpr size_t kYearXLRecSize = 412;
// A font name holds at most this many single-byte characters in the file.
inline constexpr size_t kYearXLFontNameCapacity = 25;

// Colours are 0x00BBGGRR (system colours allowed); font names are UTF-8 in
// memory, a trailing " Bold" naming the bold face; line styles are the codes
// of LineStyle (0 "automatic": no border of the cell's own).
struct TYearXLRec {
  SheetColor A1 = 0, A2 = 0;  // title: background, font colour
  std::string AFN;
  uint8_t AFS = 0;
  SheetColor B1 = 0, B2 = 0;  // weekday row
  std::string BFN;
  uint8_t Bfs = 0;
  SheetColor C1 = 0, C2 = 0;  // Hebrew month names
  std::string CFN;
  uint8_t CFS = 0;
  SheetColor D1 = 0, D2 = 0;  // Gregorian month names
  std::string DFN;
  uint8_t DFS = 0;
  SheetColor E1 = 0, E2 = 0;  // Hebrew day of the month
  std::string EFN;
  uint8_t EFS = 0;
  SheetColor F1 = 0, F2 = 0;  // Gregorian day of the month
  std::string FFN;
  uint8_t FFS = 0;
  SheetColor G1 = 0, G2 = 0;  // details
  std::string GFN;
  uint8_t GFS = 0;
  uint16_t GW = 0;   // width of the details cell, pixels
  SheetColor H1 = 0;  // Sabbath background
  SheetColor H2 = 0;  // Sabbath Hebrew-day font colour
  SheetColor I1 = 0;  // festivals
  SheetColor I2 = 0;  // Chanukah
  SheetColor I3 = 0;  // Purim
  SheetColor I4 = 0;  // Tu BiShvat
  SheetColor I5 = 0;  // fasts
  SheetColor J1 = 0;  // empty cells
  SheetColor J2 = 0;  // plain days
  SheetColor K1 = 0;  // frame
  SheetColor L1 = 0;  // lines between weekdays
  SheetColor M1 = 0;  // lines between months
  std::string HFN;    // Sabbath Hebrew day
  uint8_t HFS = 0;
  SheetColor N1 = 0;  // Sabbath Gregorian day
  std::string NFN;
  uint8_t NFS = 0;
  SheetColor O1 = 0;  // Sabbath details
  std::string OFN;
  uint8_t OFS = 0;
  uint8_t LStyle = 0;  // line between weekdays
  uint8_t MStyle = 0;  // line between months
  bool ENames = false;     // a column of Gregorian month names
  bool isminus90 = false;  // month names read upward (else downward)
  uint8_t L6 = 0;          // height of the sixth week row of a five-week month, pixels
  uint8_t L7 = 0;          // height of the week rows, pixels
  bool IsSbtClr = false;   // kept in the file; nothing reads it

  bool operator==(const TYearXLRec&) const = default;
};

// The values the styles are designed with.
TYearXLRec YearXLDesigned();

using TYearXLBytes = std::array<unsigned char, kYearXLRecSize>;
// Field by field; unnamed bytes are zero, a font name is cut to 25 characters
// (one '?' for a character without a code page 1255 form).
TYearXLBytes EncodeYearXLRec(const TYearXLRec& rec);
// Any 412 bytes: a font-name length above 25 counts as 25, a Boolean byte
// other than 0 as true.
TYearXLRec DecodeYearXLRec(const unsigned char* bytes);

// A styles file that cannot be read or is not one record; the message names
// the file and says why.
class YearXLFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
// The record in the first 412 bytes of a styles file; throws YearXLFileError (also for a
// shorter file).
TYearXLRec ReadYearXLFile(const std::filesystem::path& path);
// Creates or replaces the file through a temporary file; throws FileCreateError.
void WriteYearXLFile(const std::filesystem::path& path, const TYearXLRec& rec);

// Height to width of a grid of 13 (leap) or 12 months of five week rows of
// height L7 against seven days of details width GW and 450 more pixels.
double GridProportion(uint8_t L7, uint16_t GW, bool leap);
// A line-style code of 15 or more counts as 0.
constexpr uint8_t ClampBelow15(uint8_t code) { return code >= 15 ? 0 : code; }

// The names of the line-style codes 0..13, as the styles window offers them.
extern const std::array<const char*, 14> LineStyleNames;

// The font rule of the styles window. The face the font dialog opens on for
// an edit's text: the first " Bold" taken out when the text holds " bold" in
// any case of the Latin letters.
std::string FontDialogFace(std::string_view text);
// The edit's text after the dialog: the face, with " Bold" when the chosen
// style is bold and nothing else.
std::string FontNameOfChoice(std::string_view face, bool exactlyBold);

}  // namespace tov
