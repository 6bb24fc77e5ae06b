#include "app/core/places_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "places_folder_fixture.h"

namespace tov {
namespace {

using PlacesFileTest = PlacesFolderTest;

std::string Golden() {
  return PlacesFolderTest::Read(TOV_SOURCE_DIR "/tests/zmanim/data/builtin_places.dat");
}

TPlaceRec Usable(const std::string& name) {
  TPlaceRec r;
  r.Name = name;
  r.Latitude = 31.5;
  r.Longitude = 35;
  r.TimeZone = 2;
  r.CandleMinutes = 20;
  return r;
}

TEST_F(PlacesFileTest, NewFileMatchesTheIndependentGoldenFile) {
  ASSERT_TRUE(WriteDefaultPlaces());
  std::string bytes = Read(In("Cities.Dat"));
  EXPECT_EQ(bytes.size(), 7820u);
  EXPECT_TRUE(bytes == Golden());

  EXPECT_TRUE(LoadPlaces().empty());
  ASSERT_EQ(Places.size(), 92u);
  EXPECT_EQ(Places[0].Name, "ירושלים");
  for (const TPlaceRec& p : Places) {
    EXPECT_EQ(p.MisheyakirAngle, -11.5);
    EXPECT_EQ(p.StrictMisheyakirAngle, -10.5);
    EXPECT_TRUE(p.UseElevation);
  }
  EXPECT_EQ(Places, DefaultPlaces());
}

TEST_F(PlacesFileTest, AnExistingFileInAnyCaseIsKept) {
  Write("CITIES.DAT", EncodePlacesFile({Usable("עיר שלי")}));
  EXPECT_FALSE(WriteDefaultPlaces());
  EXPECT_EQ(Files(), std::vector<std::string>{"CITIES.DAT"});
  EXPECT_TRUE(LoadPlaces().empty());
  ASSERT_EQ(Places.size(), 1u);
  EXPECT_EQ(Places[0].Name, "עיר שלי");
}

TEST_F(PlacesFileTest, ShortOddAndInvalidFiles) {
  TPlaceRec bad = Usable("בעייתית");
  bad.Latitude = 95;
  TPlaceRec badCandle = Usable("Candles");
  badCandle.CandleMinutes = 75;
  const std::string one = EncodePlacesFile({Usable("אחת")});
  const std::string three = EncodePlacesFile({Usable("א"), bad, Usable("ג")});

  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;  // empty: the built-in places
    std::vector<std::string> mentioned;
  };
  const Row rows[] = {
      {"86 bytes: one place and a stray byte", one + "x", {"אחת"}, {"1 בתים"}},
      {"two records and 84 bytes", one + one + std::string(84, '\0'), {"אחת", "אחת"}, {"84 בתים"}},
      {"empty file", "", {}, {"אין אף עיר תקינה", "נטענה רשימת הערים המובנית"}},
      {"84 bytes only", std::string(84, '\7'), {}, {"84 בתים", "אין אף עיר תקינה"}},
      {"an invalid record among good ones", three, {"א", "ג"}, {"\"בעייתית\"", "קו הרוחב (95)"}},
      {"only invalid records", EncodePlacesFile({bad, badCandle}), {},
       {"\"בעייתית\"", "\"Candles\"", "(75)", "נטענה רשימת הערים המובנית"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Write("Cities.Dat", row.bytes);
    std::vector<std::string> messages = LoadPlaces();
    std::vector<std::string> names;
    for (const TPlaceRec& p : Places) names.push_back(p.Name);
    if (row.names.empty())
      EXPECT_EQ(Places, DefaultPlaces());
    else
      EXPECT_EQ(names, row.names);
    std::string all;
    for (const std::string& m : messages) all += m + "\n";
    for (const std::string& m : row.mentioned) EXPECT_NE(all.find(m), std::string::npos) << all;
  }
}

TEST_F(PlacesFileTest, UnreadableFileLeavesTheBuiltInPlaces) {
  std::filesystem::create_directory(In("Cities.Dat"));  // not a file
  Places.clear();
  std::vector<std::string> messages = LoadPlaces();
  EXPECT_EQ(Places, DefaultPlaces());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Cities.Dat"), std::string::npos);

  SetProgramFolder(In("missing") / "folder");
  Places.clear();
  EXPECT_THROW(WriteDefaultPlaces(), std::runtime_error);
  messages = LoadPlaces();
  EXPECT_EQ(Places, DefaultPlaces());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PlacesFileTest, EditedPlacesAreWrittenWholeAndReadBack) {
  TPlaceRec p = Usable("Haifa");
  p.Elevation = -12.5;
  p.MisheyakirAngle = -9.75;
  p.HorizonOffset = 0.125;
  p.RidgeOffset = 2.5;
  p.StrictMisheyakirAngle = -12;
  p.UseElevation = false;
  WriteDefaultPlaces();
  WritePlacesFile({p, Usable("תל אביב")});
  EXPECT_EQ(Files(), std::vector<std::string>{"Cities.Dat"});
  EXPECT_EQ(Read(In("Cities.Dat")).size(), 170u);
  EXPECT_TRUE(LoadPlaces().empty());
  ASSERT_EQ(Places.size(), 2u);
  EXPECT_EQ(Places[0], p);
}

}  // namespace
}  // namespace tov
