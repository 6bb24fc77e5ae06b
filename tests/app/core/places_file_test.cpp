/*
 * Checks reading and writing Cities.Dat in the program folder that ProgramFolderTest sets up.
 * WriteDefaultPlaces writes the 92 built-in places only when no file of that name exists in any
 * letter case. LoadPlaces decodes the file into places and Hebrew messages, and falls back to
 * DefaultPlaces when no record is usable. WritePlacesFile replaces the file with an edited list.
 * Records have a fixed size: 92 fill 7820 bytes, 85 each.
 */
#include "app/core/places_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <filesystem>
#include <sys/stat.h>
#include <functional>

#include "platform/text.h"
#include "support/program_folder_fixture.h"

namespace tov {
namespace {

using PlacesFileTest = ProgramFolderTest;

// Written by an independent script (tests/zmanim/data/make_builtin_places.py),
// not by this code.
std::string FileByIndependentComputation() {
  return ProgramFolderTest::Read(TOV_SOURCE_DIR "/tests/zmanim/data/builtin_places.dat");
}

// Builds a place that passes validation; the other fields keep TPlaceRec's defaults, and the cases
// below change one field to make it fail.
TPlaceRec Usable(const std::string& name) {
  TPlaceRec r;
  r.Name = name;
  r.Latitude = 31.5;
  r.Longitude = 35;
  r.TimeZone = 2;
  r.CandleMinutes = 20;
  return r;
}

TEST_F(PlacesFileTest, NewFileMatchesTheFileByIndependentComputation) {
  ASSERT_TRUE(WriteDefaultPlaces());
  std::string bytes = Read(In("Cities.Dat"));
  // 92 records of 85 bytes each. The bytes must equal those the separate script wrote, so the
  // encoding is checked against more than its own decoder.
  EXPECT_EQ(bytes.size(), 7820u);
  EXPECT_TRUE(bytes == FileByIndependentComputation());

  const TPlacesFileContent loaded = LoadPlaces();
  EXPECT_TRUE(loaded.Messages.empty());
  ASSERT_EQ(loaded.Places.size(), 92u);
  EXPECT_EQ(loaded.Places[0].Name, "ירושלים");
  for (const TPlaceRec& p : loaded.Places) {
    EXPECT_EQ(p.MisheyakirAngle, -11.5);
    EXPECT_EQ(p.StrictMisheyakirAngle, -10.5);
    EXPECT_TRUE(p.UseElevation);
  }
  EXPECT_EQ(loaded.Places, DefaultPlaces());
}

TEST_F(PlacesFileTest, AnExistingFileInAnyCaseIsKept) {
  // The upper-case name counts as the same file, so nothing is written beside it and its one place
  // loads without messages.
  Write("CITIES.DAT", EncodePlacesFile({Usable("עיר שלי")}));
  EXPECT_FALSE(WriteDefaultPlaces());
  EXPECT_EQ(Files(), std::vector<std::string>{"CITIES.DAT"});
  const TPlacesFileContent loaded = LoadPlaces();
  EXPECT_TRUE(loaded.Messages.empty());
  ASSERT_EQ(loaded.Places.size(), 1u);
  EXPECT_EQ(loaded.Places[0].Name, "עיר שלי");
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
  // A partial record at the end is reported by its byte count, and the whole records before it are
  // kept. Invalid records are skipped and named with the failing value. An empty file, a file of
  // only a partial record and a file of only invalid records give the built-in list.
  const Row rows[] = {
      {"86 bytes: one place and a stray byte", one + "x", {"אחת"}, {"קטע של בית אחד"}},
      {"two records and 84 bytes", one + one + std::string(84, '\0'), {"אחת", "אחת"}, {"84 בתים"}},
      {"empty file", "", {}, {"אין אף עיר תקינה", "נטענה רשימת הערים המובנית"}},
      {"84 bytes only", std::string(84, '\7'), {}, {"84 בתים", "אין אף עיר תקינה"}},
      {"an invalid record among good ones", three, {"א", "ג"},
       {QuotedName("בעייתית"), "קו הרוחב (" + Isolated("95") + ")"}},
      {"only invalid records", EncodePlacesFile({bad, badCandle}), {},
       {QuotedName("בעייתית"), QuotedName("Candles"), "(" + Isolated("75") + ")", "נטענה רשימת הערים המובנית"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Write("Cities.Dat", row.bytes);
    const TPlacesFileContent loaded = LoadPlaces();
    std::vector<std::string> names;
    for (const TPlaceRec& p : loaded.Places) names.push_back(p.Name);
    if (row.names.empty())
      EXPECT_EQ(loaded.Places, DefaultPlaces());
    else
      EXPECT_EQ(names, row.names);
    std::string all;
    for (const std::string& m : loaded.Messages) all += m + "\n";
    for (const std::string& m : row.mentioned) EXPECT_NE(all.find(m), std::string::npos) << all;
  }
}

// Damaged files of every kind: at most one message, and the places that could
// be read (the built-in places when none).
TEST_F(PlacesFileTest, DamagedFilesGiveOneMessage) {
  // A fixed seed makes the same 7820 bytes on every run, so a failure can be repeated.
  std::string random(7820, '\0');
  uint32_t x = 12345;
  for (char& c : random) c = static_cast<char>((x = x * 1103515245 + 12345) >> 16);
  TPlaceRec nanElevation = Usable("גובה");
  nanElevation.Elevation = std::numeric_limits<double>::quiet_NaN();
  const std::string good = EncodePlacesFile({Usable("טובה")});

  struct Row {
    const char* name;
    std::function<void()> make;
    std::vector<std::string> names;  // empty: the built-in places
    std::string mentioned;
  } rows[] = {
      {"random bytes", [&] { Write("Cities.Dat", random); }, {}, "רשומות בקובץ הערים לא נטענו"},
      {"a NaN elevation", [&] { Write("Cities.Dat", good + EncodePlacesFile({nanElevation})); },
       {"טובה"}, "הגובה"},
      {"more than 32767 records",
       [&] {
         Write("Cities.Dat", good);
         // Padding with zero bytes to 32768 records passes the record limit, so the whole file is
         // refused and the message names it.
         std::filesystem::resize_file(In("Cities.Dat"), 32768 * kPlaceRecSize);
       },
       {}, "Cities.Dat"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(In("Cities.Dat").c_str(), 0600), 0); }, {}, "אינו קובץ רגיל"},
      {"a link to a device",
       [&] { std::filesystem::create_symlink("/dev/zero", In("Cities.Dat")); }, {}, "אינו קובץ רגיל"},
      {"a link to a good file",
       [&] {
         Write("real.dat", good);
         std::filesystem::create_symlink(In("real.dat"), In("Cities.Dat"));
       },
       {"טובה"}, ""},
  };
  // Each case starts with no Cities.Dat, because mkfifo, create_symlink and create_directory need
  // the path to be free. A FIFO and a link to a device are refused as not regular files. A link to
  // a good file is followed with no message.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(In("Cities.Dat"));
    row.make();
    const TPlacesFileContent loaded = LoadPlaces();
    const std::vector<std::string>& messages = loaded.Messages;
    std::vector<std::string> names;
    for (const TPlaceRec& p : loaded.Places) names.push_back(p.Name);
    if (row.names.empty())
      EXPECT_EQ(loaded.Places, DefaultPlaces());
    else
      EXPECT_EQ(names, row.names);
    if (row.mentioned.empty()) {
      EXPECT_TRUE(messages.empty());
    } else {
      // Damage of any kind gives exactly one message, however many records are bad.
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find(row.mentioned), std::string::npos) << messages[0];
    }
  }
}

// Names are read as the file has them: a line break or a control character in
// one must not break the numbered list of the records refused.
TEST_F(PlacesFileTest, RefusedRecordsStandOneALine) {
  TPlaceRec broken = Usable("שורה\nשבורה");
  broken.Latitude = 95;
  TPlaceRec escaped = Usable("a\x1B[2Jb\x11");
  escaped.MisheyakirAngle = 1.018009796e+297;
  std::string bytes = EncodePlacesFile({Usable("טובה"), broken, escaped});
  // The byte replaces a character of the second record's name, which also holds a line break. Both
  // must be written as codes for each refused record to keep to one line.
  bytes[kPlaceRecSize + 3] = '\xFB';  // a byte without a character in the name
  const TPlacesFileContent content = DecodePlacesFile(bytes);
  ASSERT_EQ(content.Messages.size(), 1u);
  const std::string& message = content.Messages[0];
  std::vector<std::string> lines;
  // Splits at every line break. Three lines are a first line plus one for each refused record,
  // numbered by its position in the file.
  for (size_t at = 0, end; at <= message.size(); at = end + 1) {
    end = std::min(message.find('\n', at), message.size());
    lines.push_back(message.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u) << message;
  EXPECT_EQ(lines[1].rfind("2: ", 0), 0u) << lines[1];
  // The byte and the line break stand as their codes, not as "�" or an empty box.
  EXPECT_NE(lines[1].find(QuotedName("שו" + Isolated("<0xFB>") + "ה" + Isolated("<0x0A>") + "שבורה")),
            std::string::npos)
      << lines[1];
  EXPECT_EQ(lines[2].rfind("3: ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find(QuotedName("a" + Isolated("<0x1B>") + "[2Jb" + Isolated("<0x11>"))), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[2].find("אינה מספר"), std::string::npos) << lines[2];
  // Only the line break may appear below 0x20, so the escape sequence in the third name reaches
  // the message only as codes.
  for (unsigned char c : message) EXPECT_TRUE(c >= 0x20 || c == '\n');
}

TEST_F(PlacesFileTest, UnreadableFileLeavesTheBuiltInPlaces) {
  // A directory in the file's place cannot be read: the built-in places load, and the one message
  // names the file.
  std::filesystem::create_directory(In("Cities.Dat"));  // not a file
  TPlacesFileContent loaded = LoadPlaces();
  EXPECT_EQ(loaded.Places, DefaultPlaces());
  ASSERT_EQ(loaded.Messages.size(), 1u);
  EXPECT_NE(loaded.Messages[0].find("Cities.Dat"), std::string::npos);

  // In a program folder that does not exist, writing throws instead of returning false, and
  // loading still falls back with one message.
  SetProgramFolder(In("missing") / "folder");
  EXPECT_THROW(WriteDefaultPlaces(), std::runtime_error);
  loaded = LoadPlaces();
  EXPECT_EQ(loaded.Places, DefaultPlaces());
  EXPECT_EQ(loaded.Messages.size(), 1u);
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
  // WritePlacesFile replaces the default file instead of adding one. Two records make 170 bytes,
  // and the first place reads back equal in every field, including the fractions and the cleared
  // UseElevation.
  WritePlacesFile({p, Usable("תל אביב")});
  EXPECT_EQ(Files(), std::vector<std::string>{"Cities.Dat"});
  EXPECT_EQ(Read(In("Cities.Dat")).size(), 170u);
  const TPlacesFileContent loaded = LoadPlaces();
  EXPECT_TRUE(loaded.Messages.empty());
  ASSERT_EQ(loaded.Places.size(), 2u);
  EXPECT_EQ(loaded.Places[0], p);
}

}  // namespace
}  // namespace tov
