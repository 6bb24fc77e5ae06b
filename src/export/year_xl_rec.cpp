#include "export/year_xl_rec.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/text.h"

namespace tov {
namespace {

// Where each field lies in the record.
struct ColorField {
  size_t Offset;
  SheetColor TYearXLRec::*Field;
};
struct FontField {
  size_t Offset;  // the length byte; the characters follow, then the size byte
  std::string TYearXLRec::*Name;
  uint8_t TYearXLRec::*Size;
};
struct ByteField {
  size_t Offset;
  uint8_t TYearXLRec::*Field;
};
struct FlagField {
  size_t Offset;
  bool TYearXLRec::*Field;
};

constexpr ColorField kColors[] = {
    {0, &TYearXLRec::A1},   {4, &TYearXLRec::A2},   {36, &TYearXLRec::B1},  {40, &TYearXLRec::B2},
    {72, &TYearXLRec::C1},  {76, &TYearXLRec::C2},  {108, &TYearXLRec::D1}, {112, &TYearXLRec::D2},
    {144, &TYearXLRec::E1}, {148, &TYearXLRec::E2}, {180, &TYearXLRec::F1}, {184, &TYearXLRec::F2},
    {216, &TYearXLRec::G1}, {220, &TYearXLRec::G2}, {256, &TYearXLRec::H1}, {260, &TYearXLRec::H2},
    {264, &TYearXLRec::I1}, {268, &TYearXLRec::I2}, {272, &TYearXLRec::I3}, {276, &TYearXLRec::I4},
    {280, &TYearXLRec::I5}, {284, &TYearXLRec::J1}, {288, &TYearXLRec::J2}, {292, &TYearXLRec::K1},
    {296, &TYearXLRec::L1}, {300, &TYearXLRec::M1}, {332, &TYearXLRec::N1}, {368, &TYearXLRec::O1},
};
constexpr FontField kFonts[] = {
    {8, &TYearXLRec::AFN, &TYearXLRec::AFS},   {44, &TYearXLRec::BFN, &TYearXLRec::Bfs},
    {80, &TYearXLRec::CFN, &TYearXLRec::CFS},  {116, &TYearXLRec::DFN, &TYearXLRec::DFS},
    {152, &TYearXLRec::EFN, &TYearXLRec::EFS}, {188, &TYearXLRec::FFN, &TYearXLRec::FFS},
    {224, &TYearXLRec::GFN, &TYearXLRec::GFS}, {304, &TYearXLRec::HFN, &TYearXLRec::HFS},
    {340, &TYearXLRec::NFN, &TYearXLRec::NFS}, {376, &TYearXLRec::OFN, &TYearXLRec::OFS},
};
constexpr ByteField kBytes[] = {
    {403, &TYearXLRec::LStyle}, {404, &TYearXLRec::MStyle}, {407, &TYearXLRec::L6}, {408, &TYearXLRec::L7},
};
constexpr FlagField kFlags[] = {
    {405, &TYearXLRec::ENames}, {406, &TYearXLRec::isminus90}, {409, &TYearXLRec::IsSbtClr},
};
constexpr size_t kWidthOffset = 252;

}  // namespace

const std::array<const char*, 14> LineStyleNames = {
    "אוטומטי", "ללא",  "דק",          "בינוני",       "מקוקו",               "מנוקד",
    "עבה",     "כפול", "שערה",        "מקוקו בינוני", "מקוקו ומנוקד",        "מקוקו ומנוקד בינוני",
    "מקוקו נקודה ונקודה", "מקוקו נקודה ונקודה בינוני",
};

TYearXLRec YearXLDesigned() {
  constexpr SheetColor kCream = 0xC9F2FF, kBlue = 0xD58D53, kPale = 0xF1D9C5, kWhite = 0xFFFFFF, kBlack = 0;
  TYearXLRec r;
  r.A1 = kCream, r.A2 = kBlack, r.AFN = "David Bold", r.AFS = 24;
  r.B1 = kBlue, r.B2 = kWhite, r.BFN = "David Bold", r.Bfs = 18;
  r.C1 = kPale, r.C2 = kBlack, r.CFN = "David Bold", r.CFS = 18;
  r.D1 = kBlue, r.D2 = kWhite, r.DFN = "David", r.DFS = 12;
  r.E1 = kWhite, r.E2 = kBlack, r.EFN = "David Bold", r.EFS = 16;
  r.F1 = kWhite, r.F2 = kBlack, r.FFN = "David Bold", r.FFS = 16;
  r.G1 = kWhite, r.G2 = kBlack, r.GFN = "David", r.GFS = 11, r.GW = 130;
  r.H1 = kPale, r.H2 = kBlack;
  r.I1 = kCream, r.I2 = kWhite, r.I3 = kWhite, r.I4 = kWhite, r.I5 = kWhite;
  r.J1 = kWhite, r.J2 = kWhite;
  r.K1 = kBlue, r.L1 = kBlue, r.M1 = kBlue;
  r.HFN = "David Bold", r.HFS = 16;
  r.N1 = kBlack, r.NFN = "David Bold", r.NFS = 16;
  r.O1 = kBlack, r.OFN = "David", r.OFS = 11;
  r.LStyle = 3, r.MStyle = 3;
  r.ENames = false, r.isminus90 = true;
  r.L6 = 1, r.L7 = 40;
  r.IsSbtClr = false;
  return r;
}

TYearXLBytes EncodeYearXLRec(const TYearXLRec& rec) {
  TYearXLBytes b{};
  for (const ColorField& f : kColors) PutLE<uint32_t>(&b[f.Offset], rec.*f.Field);
  for (const FontField& f : kFonts) {
    std::string name = Utf8ToCp1255(rec.*f.Name);
    if (name.size() > kYearXLFontNameCapacity) name.resize(kYearXLFontNameCapacity);
    b[f.Offset] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), b.begin() + static_cast<std::ptrdiff_t>(f.Offset + 1));
    b[f.Offset + 1 + kYearXLFontNameCapacity] = rec.*f.Size;
  }
  PutLE<uint16_t>(&b[kWidthOffset], rec.GW);
  for (const ByteField& f : kBytes) b[f.Offset] = rec.*f.Field;
  for (const FlagField& f : kFlags) b[f.Offset] = rec.*f.Field ? 1 : 0;
  return b;
}

TYearXLRec DecodeYearXLRec(const unsigned char* b) {
  TYearXLRec rec;
  for (const ColorField& f : kColors) rec.*f.Field = GetLE<uint32_t>(b + f.Offset);
  for (const FontField& f : kFonts) {
    const size_t length = std::min<size_t>(b[f.Offset], kYearXLFontNameCapacity);
    rec.*f.Name = Cp1255ToUtf8(std::string_view(reinterpret_cast<const char*>(b + f.Offset + 1), length));
    rec.*f.Size = b[f.Offset + 1 + kYearXLFontNameCapacity];
  }
  rec.GW = GetLE<uint16_t>(b + kWidthOffset);
  for (const ByteField& f : kBytes) rec.*f.Field = b[f.Offset];
  for (const FlagField& f : kFlags) rec.*f.Field = b[f.Offset] != 0;
  return rec;
}

TYearXLRec ReadYearXLFile(const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = ReadFileStart(path, kYearXLRecSize);  // a longer file: its first record
  } catch (const FileReadError& e) {
    throw YearXLFileError(e.what());
  }
  if (bytes.size() < kYearXLRecSize)
    throw YearXLFileError("הקובץ " + QuotedName(path.string()) + " אינו קובץ הגדרות של לוחות שנתיים: גודלו " +
                          ByteSizeText(bytes.size()) + ", פחות מ-" + std::to_string(kYearXLRecSize) +
                          " בתים. יש לבחור קובץ הגדרות אחר או לשמור את ההגדרות מחדש.");
  return DecodeYearXLRec(reinterpret_cast<const unsigned char*>(bytes.data()));
}

void WriteYearXLFile(const std::filesystem::path& path, const TYearXLRec& rec) {
  const TYearXLBytes b = EncodeYearXLRec(rec);
  WriteFileAtomically(path.string(), std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

double GridProportion(uint8_t L7, uint16_t GW, bool leap) {
  return L7 * (leap ? 65.0 : 60.0) / (GW * 7.0 + 450.0);
}

std::string FontDialogFace(std::string_view text) {
  std::string face(text);
  if (UpperAscii(text).find(" BOLD") != std::string::npos)
    if (const size_t at = face.find(" Bold"); at != std::string::npos) face.erase(at, 5);
  return face;
}

std::string FontNameOfChoice(std::string_view face, bool exactlyBold) {
  std::string name(face);
  if (exactlyBold) name += " Bold";
  return name;
}

}  // namespace tov
