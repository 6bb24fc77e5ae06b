#include "app/core/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "support/program_folder_fixture.h"

namespace tov {
namespace {

using SettingsFileTest = ProgramFolderTest;

// n place names in their sorted order, none of them the default place's.
std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("place " + std::to_string(100 + i));
  return names;
}

std::string Bytes(const TSettingsRec& r) {
  TSettingsBytes b = EncodeSettingsRec(r);
  return std::string(b.begin(), b.end());
}

TEST(SettingsRec, Layout) {
  TSettingsRec r;
  r.Margin = 7;
  r.ChazonIshEnd = true;
  r.PlaceIndex = -2;
  r.Zoom = 150;
  r.Method = 10;
  r.Reserved[31] = 0xAB;
  const std::string expected = std::string("\x07\x01\xFE\xFF\x96\x0A", 6) + std::string(31, '\0') + "\xAB";
  EXPECT_EQ(Bytes(r), expected);
  TSettingsBytes b = EncodeSettingsRec(r);
  EXPECT_EQ(DecodeSettingsRec(b.data()), r);
  b[1] = 2;  // any non-zero byte is true
  EXPECT_TRUE(DecodeSettingsRec(b.data()).ChazonIshEnd);
}

TEST_F(SettingsFileTest, SavedSettingsComeBack) {
  TSettingsLoad none = ReadSettingsFile(Names(92));
  EXPECT_FALSE(none.Found);
  EXPECT_TRUE(none.Messages.empty());
  EXPECT_EQ(none.Rec.PlaceIndex, 37);
  EXPECT_EQ(none.Rec.Zoom, 100);
  EXPECT_EQ(none.Rec.Method, 1);

  TSettingsRec r;
  r.Margin = 3;
  r.ChazonIshEnd = true;
  r.PlaceIndex = 12;
  r.Zoom = 125;
  r.Method = 4;
  WriteSettingsFile(r);
  EXPECT_EQ(Files(), std::vector<std::string>{"Tovanor.Def"});
  EXPECT_EQ(Read(In("Tovanor.Def")).size(), 38u);
  TSettingsLoad got = ReadSettingsFile(Names(92));
  EXPECT_TRUE(got.Found);
  EXPECT_TRUE(got.Messages.empty());
  EXPECT_EQ(got.Rec, r);

  // a file saved under another case is read and replaced in place
  std::filesystem::rename(In("Tovanor.Def"), In("TOVANOR.DEF"));
  r.Margin = 5;
  WriteSettingsFile(r);
  EXPECT_EQ(Files(), std::vector<std::string>{"TOVANOR.DEF"});
  EXPECT_EQ(ReadSettingsFile(Names(92)).Rec.Margin, 5);
}

TEST_F(SettingsFileTest, BadFilesGiveDefaultsAndMessages) {
  TSettingsRec good;
  good.Margin = 2;
  good.PlaceIndex = 5;
  good.Zoom = 200;
  auto with = [&](auto change) {
    TSettingsRec r = good;
    change(r);
    return Bytes(r);
  };
  struct Row {
    const char* name;
    std::string bytes;
    int places;
    bool found;
    int margin, placeIndex, zoom;
    size_t messages;
  };
  const Row rows[] = {
      {"empty", "", 92, false, 0, 37, 100, 1},
      {"37 bytes", Bytes(good).substr(0, 37), 92, false, 0, 37, 100, 1},
      {"longer than a record", Bytes(good) + "more", 92, true, 2, 5, 200, 0},
      {"margin 12", with([](auto& r) { r.Margin = 12; }), 92, true, 0, 5, 200, 1},
      {"margin 9", with([](auto& r) { r.Margin = 9; }), 92, true, 9, 5, 200, 0},
      {"zoom 110", with([](auto& r) { r.Zoom = 110; }), 92, true, 2, 5, 100, 1},
      {"zoom 0", with([](auto& r) { r.Zoom = 0; }), 92, true, 2, 5, 100, 1},
      {"place 500", with([](auto& r) { r.PlaceIndex = 500; }), 92, true, 2, 37, 200, 1},
      {"place -7", with([](auto& r) { r.PlaceIndex = -7; }), 92, true, 2, 37, 200, 1},
      {"place none", with([](auto& r) { r.PlaceIndex = -1; }), 92, true, 2, 37, 200, 0},
      {"place 5 of 3", with([](auto& r) { r.PlaceIndex = 5; }), 3, true, 2, 0, 200, 1},
      {"all three bad", with([](auto& r) { r.Margin = 200; r.Zoom = 7; r.PlaceIndex = 92; }), 92,
       true, 0, 37, 100, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Write("Tovanor.Def", row.bytes);
    TSettingsLoad got = ReadSettingsFile(Names(row.places));
    EXPECT_EQ(got.Found, row.found);
    EXPECT_EQ(got.Rec.Margin, row.margin);
    EXPECT_EQ(got.Rec.PlaceIndex, row.placeIndex);
    EXPECT_EQ(got.Rec.Zoom, row.zoom);
    EXPECT_EQ(got.Messages.size(), row.messages);
    for (const std::string& m : got.Messages) EXPECT_NE(m.find("Tovanor.Def"), std::string::npos);
  }

  // The fields reset are told in one message, each with the value found and the one used.
  Write("Tovanor.Def", with([](auto& r) { r.Margin = 98; r.Zoom = 81; r.PlaceIndex = -5227; }));
  std::vector<std::string> names = Names(92);
  names[37] = "ירושלים";
  TSettingsLoad three = ReadSettingsFile(names);
  ASSERT_EQ(three.Messages.size(), 1u);
  const std::string& m = three.Messages[0];
  EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 3) << m;
  for (const std::string& said : {std::string("טווח הביטחון 98 אינו בין 0 ל-9; נקבע 0"),
                                  std::string("הגדלת המסך 81 אינה 100, 125, 150 או 200; נקבע 100"),
                                  "מספר העיר " + Isolated("-5227") + " אינו ברשימת הערים; נבחרה העיר " +
                                      QuotedName("ירושלים")})
    EXPECT_NE(m.find("\n• " + said), std::string::npos) << m;

  std::filesystem::remove(In("Tovanor.Def"));
  std::filesystem::create_directory(In("Tovanor.Def"));  // there, but not readable as a file
  TSettingsLoad got = ReadSettingsFile(Names(92));
  EXPECT_FALSE(got.Found);
  EXPECT_EQ(got.Messages.size(), 1u);
  EXPECT_EQ(got.Rec.PlaceIndex, 37);
}

TEST(DefaultPlaceIndex, ListLengths) {
  EXPECT_EQ(DefaultPlaceIndex(Names(92)), 37);
  EXPECT_EQ(DefaultPlaceIndex(Names(38)), 37);
  EXPECT_EQ(DefaultPlaceIndex(Names(37)), 0);
  EXPECT_EQ(DefaultPlaceIndex(Names(0)), -1);
}

TEST(DefaultPlaceIndex, JerusalemByName) {
  const std::vector<std::string> builtIn = SortedPlaceNames(DefaultPlaces());
  EXPECT_EQ(DefaultPlaceIndex(builtIn), 37);
  EXPECT_EQ(builtIn[37], "ירושלים");

  // Places added before it in the order move it; its name still finds it.
  std::vector<TPlaceRec> more = DefaultPlaces();
  for (const char* name : {"אבו גוש", "Zurich", "אאא"}) {
    TPlaceRec p = more[0];
    p.Name = name;
    more.push_back(p);
  }
  const std::vector<std::string> grown = SortedPlaceNames(more);
  EXPECT_EQ(grown[DefaultPlaceIndex(grown)], "ירושלים");
  EXPECT_EQ(DefaultPlaceIndex(grown), 40);

  std::vector<std::string> few = {"חיפה", "ירושלים"};
  EXPECT_EQ(DefaultPlaceIndex(few), 1);
}

TEST(SortedPlaceNames, CaseOfLatinLettersAndEqualNames) {
  std::vector<TPlaceRec> places(5);
  const char* names[] = {"b", "תל אביב", "A", "a", "אילת"};
  for (int i = 0; i < 5; ++i) places[i].Name = names[i];
  EXPECT_EQ(SortedPlaceNames(places), (std::vector<std::string>{"A", "a", "b", "אילת", "תל אביב"}));
}

TEST_F(SettingsFileTest, SavedPlaceMovesWithItsName) {
  const std::vector<std::string> before = {"אילת", "חיפה", "ירושלים", "צפת"};
  struct Row {
    const char* name;
    int16_t saved;
    std::vector<std::string> after;
    int16_t expected;
  };
  const Row rows[] = {
      {"a place added before it", 1, {"אבו גוש", "אילת", "חיפה", "ירושלים", "צפת"}, 2},
      {"a place deleted before it", 3, {"חיפה", "ירושלים", "צפת"}, 2},
      {"its own name gone: the default place", 1, {"אילת", "ירושלים", "צפת"}, 1},
      {"no place and no default", 1, {"אילת", "צפת"}, 0},
      {"none stays none", -1, {"אבו גוש", "אילת"}, -1},
      {"outside the list stays", 9, {"אבו גוש", "אילת"}, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TSettingsRec rec;
    rec.Margin = 4;
    rec.PlaceIndex = row.saved;
    rec.Reserved[0] = 0x5A;
    const std::string written = Bytes(rec) + "tail";
    Write("Tovanor.Def", written);
    MoveSavedPlace(before, row.after);
    std::string expected = written;
    expected[2] = static_cast<char>(row.expected & 0xFF);
    expected[3] = static_cast<char>((row.expected >> 8) & 0xFF);
    EXPECT_EQ(Read(In("Tovanor.Def")), expected);
  }

  std::filesystem::remove(In("Tovanor.Def"));
  MoveSavedPlace(before, {"אבו גוש"});
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace tov
