#include "export/year_xl_rec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sheet/sheet_test_util.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

// The designed record as the file layout lists it: offset, size, value (a
// number, or for size 26 a font name).
struct Field {
  size_t offset, size;
  uint32_t value;
  const char* font = nullptr;
};
const Field kDesignedFields[] = {
    {0, 4, 13234943},  {4, 4, 0},          {8, 26, 0, "David Bold"},   {34, 1, 24},
    {36, 4, 13995347}, {40, 4, 16777215},  {44, 26, 0, "David Bold"},  {70, 1, 18},
    {72, 4, 15849925}, {76, 4, 0},         {80, 26, 0, "David Bold"},  {106, 1, 18},
    {108, 4, 13995347}, {112, 4, 16777215}, {116, 26, 0, "David"},     {142, 1, 12},
    {144, 4, 16777215}, {148, 4, 0},        {152, 26, 0, "David Bold"}, {178, 1, 16},
    {180, 4, 16777215}, {184, 4, 0},        {188, 26, 0, "David Bold"}, {214, 1, 16},
    {216, 4, 16777215}, {220, 4, 0},        {224, 26, 0, "David"},      {250, 1, 11},
    {252, 2, 130},
    {256, 4, 15849925}, {260, 4, 0},        {264, 4, 13234943}, {268, 4, 16777215}, {272, 4, 16777215},
    {276, 4, 16777215}, {280, 4, 16777215}, {284, 4, 16777215}, {288, 4, 16777215}, {292, 4, 13995347},
    {296, 4, 13995347}, {300, 4, 13995347}, {304, 26, 0, "David Bold"}, {330, 1, 16},
    {332, 4, 0},        {340, 26, 0, "David Bold"}, {366, 1, 16},
    {368, 4, 0},        {376, 26, 0, "David"},      {402, 1, 11},
    {403, 1, 3}, {404, 1, 3}, {405, 1, 0}, {406, 1, 1}, {407, 1, 1}, {408, 1, 40}, {409, 1, 0},
};

std::string DesignedBytes() {
  std::string b(412, '\0');
  for (const Field& f : kDesignedFields) {
    if (f.font) {
      const std::string name = f.font;
      b[f.offset] = static_cast<char>(name.size());
      b.replace(f.offset + 1, name.size(), name);
      continue;
    }
    for (size_t i = 0; i < f.size; ++i) b[f.offset + i] = static_cast<char>((f.value >> (8 * i)) & 0xFF);
  }
  return b;
}

std::string AsString(const TYearXLBytes& b) { return std::string(b.begin(), b.end()); }

class YearXLFile : public ::testing::Test {
protected:
  void SetUp() override { folder_ = MakeTempFolder(); }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST(YearXLRec, DesignedValuesAreTheDesignedBytes) {
  EXPECT_EQ(AsString(EncodeYearXLRec(YearXLDesigned())), DesignedBytes());
  const std::string bytes = DesignedBytes();
  EXPECT_EQ(DecodeYearXLRec(reinterpret_cast<const unsigned char*>(bytes.data())), YearXLDesigned());
}

TEST_F(YearXLFile, SaveAndLoadKeepEveryField) {
  // Every field set apart from its neighbours, so a field written at another's
  // offset shows.
  TYearXLRec r;
  uint32_t next = 0x01020304;
  for (SheetColor* c : {&r.A1, &r.A2, &r.B1, &r.B2, &r.C1, &r.C2, &r.D1, &r.D2, &r.E1, &r.E2, &r.F1, &r.F2,
                        &r.G1, &r.G2, &r.H1, &r.H2, &r.I1, &r.I2, &r.I3, &r.I4, &r.I5, &r.J1, &r.J2, &r.K1,
                        &r.L1, &r.M1, &r.N1, &r.O1})
    *c = next += 0x01010101;
  r.K1 = 0x8000001A;  // a system colour stays one
  uint8_t size = 7;
  for (auto [name, fontSize] : {std::pair{&r.AFN, &r.AFS}, {&r.BFN, &r.Bfs}, {&r.CFN, &r.CFS}, {&r.DFN, &r.DFS},
                                {&r.EFN, &r.EFS}, {&r.FFN, &r.FFS}, {&r.GFN, &r.GFS}, {&r.HFN, &r.HFS},
                                {&r.NFN, &r.NFS}, {&r.OFN, &r.OFS}}) {
    *name = "Face " + std::to_string(size);
    *fontSize = size++;
  }
  r.AFN = "דוד Bold";  // Hebrew goes to the file in code page 1255
  r.GW = 0xABCD;
  r.LStyle = 13, r.MStyle = 14, r.ENames = true, r.isminus90 = false, r.L6 = 250, r.L7 = 9, r.IsSbtClr = true;

  const fs::path file = folder_ / "styles.Def";
  WriteYearXLFile(file, r);
  const std::string bytes = ReadFile(file);
  ASSERT_EQ(bytes.size(), 412u);
  EXPECT_EQ(bytes.substr(8, 9), std::string("\x08\xE3\xE5\xE3 Bold", 9));
  EXPECT_EQ(bytes.substr(252, 2), "\xCD\xAB");
  EXPECT_EQ(ReadYearXLFile(file), r);
  // Loading and saving again gives the same bytes.
  WriteYearXLFile(folder_ / "again.Def", ReadYearXLFile(file));
  EXPECT_EQ(ReadFile(folder_ / "again.Def"), bytes);
}

TEST(YearXLRec, FontNamesAreCutToTheRecordAndLengthBytesClamped) {
  TYearXLRec r = YearXLDesigned();
  r.DFN = "Thirty Characters Font Name 1";  // 29
  r.DFN += "X";
  const TYearXLBytes b = EncodeYearXLRec(r);
  EXPECT_EQ(b[116], 25);
  EXPECT_EQ(std::string(b.begin() + 117, b.begin() + 142), r.DFN.substr(0, 25));
  EXPECT_EQ(b[142], 12);  // the size byte after the name is untouched

  TYearXLBytes damaged = b;
  damaged[116] = 200;  // a length past the field
  damaged[405] = 7;    // a Boolean other than 1
  const TYearXLRec d = DecodeYearXLRec(damaged.data());
  EXPECT_EQ(d.DFN, r.DFN.substr(0, 25));
  EXPECT_EQ(d.DFS, 12);
  EXPECT_TRUE(d.ENames);
}

// A longer file gives the record in its first 412 bytes, however long it is.
TEST_F(YearXLFile, ALongerFileIsReadForItsFirstRecord) {
  const TYearXLBytes designed = EncodeYearXLRec(YearXLDesigned());
  TYearXLRec other = YearXLDesigned();
  other.GW = 77;
  const TYearXLBytes second = EncodeYearXLRec(other);
  const std::string good(reinterpret_cast<const char*>(designed.data()), designed.size());
  const fs::path file = folder_ / "long.Def";
  for (const std::string& tail : {std::string("x"), std::string(reinterpret_cast<const char*>(second.data()), 412),
                                  std::string(3 << 20, '\xFF')}) {
    SCOPED_TRACE(tail.size());
    std::ofstream(file, std::ios::binary) << good << tail;
    EXPECT_EQ(ReadYearXLFile(file), YearXLDesigned());
    EXPECT_EQ(ReadFile(file), good + tail);  // reading never writes
  }
}

TEST_F(YearXLFile, AShorterFileIsAClearError) {
  const std::string good(reinterpret_cast<const char*>(EncodeYearXLRec(YearXLDesigned()).data()), 412);
  struct Case {
    const char* name;
    std::string bytes;
    const char* part;
  } cases[] = {
      {"empty", "", "0 בתים"},
      {"short", good.substr(0, 411), "411 בתים"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / (std::string(c.name) + ".Def");
    std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      ReadYearXLFile(file);
      ADD_FAILURE() << "no error";
    } catch (const YearXLFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.part), std::string::npos) << what;
    }
    EXPECT_EQ(ReadFile(file), c.bytes);  // reading never writes
  }
  EXPECT_THROW(ReadYearXLFile(folder_), YearXLFileError);                 // a folder
  EXPECT_THROW(ReadYearXLFile(folder_ / "missing.Def"), YearXLFileError);  // no file
}

TEST(YearXLRec, GridProportion) {
  char text[16];
  std::snprintf(text, sizeof text, "%.4f", GridProportion(40, 130, false));
  EXPECT_STREQ(text, "1.7647");
  std::snprintf(text, sizeof text, "%.4f", GridProportion(40, 130, true));
  EXPECT_STREQ(text, "1.9118");
  EXPECT_DOUBLE_EQ(GridProportion(0, 0, false), 0);
}

TEST(YearXLRec, LineStylesOfFifteenOrMoreCountAsAutomatic) {
  EXPECT_EQ(ClampBelow15(14), 14);
  EXPECT_EQ(ClampBelow15(15), 0);
  EXPECT_EQ(ClampBelow15(255), 0);  // a combo without selection
  EXPECT_STREQ(LineStyleNames[3], "בינוני");
  EXPECT_STREQ(LineStyleNames[13], "מקוקו נקודה ונקודה בינוני");
}

TEST(YearXLRec, TheBoldSuffixNamesABoldFace) {
  struct Case {
    const char* text;
    const char* face;
  } faces[] = {
      {"Arial Bold", "Arial"},
      {"Arial", "Arial"},
      {"Arial BOLD", "Arial BOLD"},  // " bold" is there, " Bold" is not
      {"Arial bold Bold", "Arial bold"},
      {"Bold Arial", "Bold Arial"},
      {"", ""},
  };
  for (const Case& c : faces) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FontDialogFace(c.text), c.face);
  }
  EXPECT_EQ(FontNameOfChoice("Arial", true), "Arial Bold");
  EXPECT_EQ(FontNameOfChoice("Arial", false), "Arial");
}

}  // namespace
}  // namespace tov
