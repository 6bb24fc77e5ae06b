#include "zmanim/places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/text.h"
#include "support/repeat.h"

namespace tov {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TPlaceRec Place(std::string name, double lat) {
  TPlaceRec r;
  r.Name = std::move(name);
  r.Latitude = lat;
  r.Longitude = 35;
  r.TimeZone = 2;
  r.StrictMisheyakirAngle = -10.5;
  return r;
}

// The expected file comes from an independent script, not from this code:
// tests/zmanim/data/make_builtin_places.py, with Python's struct packing, its
// own code page 1255 codec and its own copy of the table.
TEST(PlaceRecLayout, DefaultPlacesMatchTheFileByIndependentComputation) {
  std::string expected = ReadAll(TOV_TEST_DATA "/builtin_places.dat");
  ASSERT_EQ(expected.size(), 7820u);
  std::vector<TPlaceRec> places = DefaultPlaces();
  ASSERT_EQ(places.size(), 92u);
  for (size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    TPlaceBytes b = EncodePlaceRec(places[i]);
    ASSERT_EQ(std::string(b.begin(), b.end()), expected.substr(i * kPlaceRecSize, kPlaceRecSize));
    // and back: every field survives the round trip
    EXPECT_EQ(DecodePlaceRec(b.data()), places[i]);
  }
  EXPECT_EQ(places[0].Name, "ירושלים");
  EXPECT_EQ(places[91].Name, "עזה");
  EXPECT_EQ(places[10].Elevation, -200);
  EXPECT_EQ(places[28].Latitude, 32.0527);
}

TEST(PlaceRecLayout, FieldOffsets) {
  TPlaceRec r;
  r.Name = "Ab";
  r.Latitude = 1.0;         // 3FF0000000000000
  r.CandleMinutes = -2;     // FEFFFFFF
  r.UseElevation = true;
  TPlaceBytes b = EncodePlaceRec(r);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[1], 'A');
  EXPECT_EQ(b[2], 'b');
  EXPECT_EQ(b[3], 0);
  EXPECT_EQ(b[22], 0xF0);
  EXPECT_EQ(b[23], 0x3F);
  EXPECT_EQ(b[48], 0xFE);
  EXPECT_EQ(b[51], 0xFF);
  EXPECT_EQ(b[84], 1);
}

TEST(PlaceRecLayout, NameLengthClampedAndLongNamesCut) {
  TPlaceBytes b{};
  b[0] = 200;  // a length byte past the 15 bytes of the field
  for (int i = 1; i <= 15; ++i) b[i] = 0xE0;  // alef
  b[84] = 7;  // any non-zero byte is true
  TPlaceRec r = DecodePlaceRec(b.data());
  EXPECT_EQ(r.Name, Repeat("א", 15));
  EXPECT_TRUE(r.UseElevation);

  TPlaceRec longName;
  longName.Name = "abcdefghijklmnopqrstuvwxyz";
  TPlaceBytes w = EncodePlaceRec(longName);
  EXPECT_EQ(w[0], 15);
  EXPECT_EQ(DecodePlaceRec(w.data()).Name, "abcdefghijklmno");
}

// Every number of the record is checked, not only the coordinates: a NaN
// elevation once turned every time of its place into 00:00.
TEST(PlaceValidation, RefusesUnusableValuesNamingThePlace) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    double lat, lon, tz;
    int candle;
    bool ok;
    double TPlaceRec::*field = nullptr;  // one more number, set on top of the others
    double value = 0;
  } rows[] = {
      {"usable", 31.778, 35.235, 2, 40, true},
      {"edges", -89.999, -180, -12, 0, true},
      {"edges2", 89.999, 180, 14, 59, true},
      {"lat90", 90, 35, 2, 20, false},
      {"latm90", -90, 35, 2, 20, false},
      {"latnan", nan, 35, 2, 20, false},
      {"loninf", 31, inf, 2, 20, false},
      {"lon181", 31, 180.5, 2, 20, false},
      {"tz15", 31, 35, 14.5, 20, false},
      {"tzm13", 31, 35, -13, 20, false},
      {"tznan", 31, 35, nan, 20, false},
      {"candle60", 31, 35, 2, 60, false},
      {"candlem1", 31, 35, 2, -1, false},
      {"elevation NaN", 31.778, 35.235, 2, 40, false, &TPlaceRec::Elevation, nan},
      {"elevation 20 km", 31.778, 35.235, 2, 40, false, &TPlaceRec::Elevation, 20000},
      {"misheyakir NaN", 31.778, 35.235, 2, 40, false, &TPlaceRec::MisheyakirAngle, nan},
      {"misheyakir above the horizon", 31.778, 35.235, 2, 40, false, &TPlaceRec::MisheyakirAngle, 5},
      {"strict misheyakir infinite", 31.778, 35.235, 2, 40, false, &TPlaceRec::StrictMisheyakirAngle,
       -inf},
      {"horizon NaN", 31.778, 35.235, 2, 40, false, &TPlaceRec::HorizonOffset, nan},
      {"ridge 45", 31.778, 35.235, 2, 40, false, &TPlaceRec::RidgeOffset, 45},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TPlaceRec r;
    r.Name = row.name;
    r.Latitude = row.lat;
    r.Longitude = row.lon;
    r.TimeZone = row.tz;
    r.CandleMinutes = row.candle;
    if (row.field) r.*row.field = row.value;
    std::string problem = PlaceProblem(r);
    EXPECT_EQ(problem.empty(), row.ok) << problem;
    if (!row.ok) {
      EXPECT_NE(problem.find(std::string("\"") + row.name + "\""), std::string::npos);
      EXPECT_THROW(CheckPlace(r), InvalidPlaceError);
    } else {
      EXPECT_NO_THROW(CheckPlace(r));
    }
  }
  for (const TPlaceRec& p : DefaultPlaces()) EXPECT_EQ(PlaceProblem(p), "") << p.Name;
}

// A refused record is told in words a user can read: its name as printable
// text, its numbers in plain digits, the verb agreeing with the field.
TEST(PlaceValidation, MessagesSayTheValueInPlainWords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    double TPlaceRec::*field;
    double value;
    std::string said;
  } rows[] = {
      {"a latitude in digits", &TPlaceRec::Latitude, 95.25, "קו הרוחב (" + Isolated("95.25") + ") אינו מספר בין "},
      {"a misheyakir angle is feminine", &TPlaceRec::MisheyakirAngle, 1.018009796e+297,
       "זווית משיכיר (מספר גדול מדי) אינה מספר בין " + Isolated("-30") + " ל-0"},
      {"so is the stringent one", &TPlaceRec::StrictMisheyakirAngle, 12.5,
       "זווית משיכיר לחומרא (" + Isolated("12.5") + ") אינה מספר"},
      {"a huge negative", &TPlaceRec::Elevation, -3e300, "הגובה (מספר שלילי גדול מדי) אינו"},
      {"no number", &TPlaceRec::HorizonOffset, nan, "תיקון האופק (ערך שאינו מספר) אינו"},
      {"a tiny positive", &TPlaceRec::MisheyakirAngle, 1e-300, "(מספר קרוב מאוד ל-0) אינה"},
      {"no exponent below the bound", &TPlaceRec::Longitude, 123456789.125, "(" + Isolated("123456789.125") + ")"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TPlaceRec r = Place("עיר\nשנייה\x1B", 31.5);
    r.MisheyakirAngle = -11.5;
    r.*row.field = row.value;
    const std::string problem = PlaceProblem(r);
    EXPECT_NE(problem.find(row.said), std::string::npos) << problem;
    EXPECT_NE(problem.find(QuotedName("עיר" + Isolated("<0x0A>") + "שנייה" + Isolated("<0x1B>"))), std::string::npos)
        << problem;
    EXPECT_EQ(problem.find_first_of("\n\x1B"), std::string::npos);
    EXPECT_EQ(problem.find("e+"), std::string::npos);
  }
}

}  // namespace
}  // namespace tov
